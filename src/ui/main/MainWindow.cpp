#include "ui/main/MainWindow.h"

#include "model/Extract.h"
#include "model/FieldText.h"
#include "ui/art/MainWindowArt.h"
#include "ui/celebration/CelebrationWindow.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/kit/WindowDrag.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/main/EntryProblemDisplay.h"
#include "ui/main/PrizeDisplay.h"
#include "ui/main/ResultAnnouncement.h"
#include "ui/marksheet/DrawSheetWindow.h"
#include "ui/marksheet/TicketSheetWindow.h"
#include "ui/save/SaveWindow.h"
#include "ui/summary/PrizeSummaryWindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace deved {

namespace {

constexpr int kLineWidth = 3;  // frame, tick, connector and decorative lines
constexpr int kFrameLines = 5; // the ticket's frame: top, bottom, left, two pieces on the right

// The window's size.
constexpr int kWindowWidthTwips = 10080;
constexpr int kWindowHeightTwips = 7305;

// The colour of a highlight step on a target whose design colour is `design`.
QColor blinkColor(BlinkColor color, const QColor& design) {
    switch (color) {
    case BlinkColor::Design:
        return design;
    case BlinkColor::Yellow:
        return palette::yellow;
    case BlinkColor::Orange:
        return palette::orange;
    case BlinkColor::Green:
        return palette::green;
    case BlinkColor::Black:
        return palette::black;
    }
    return design;
}

} // namespace

MainWindow::MainWindow(ProfileStore store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), session_(std::move(store)) {
    setWindowTitle(QStringLiteral("DEVED 6"));
    setFixedSize(px(kWindowWidthTwips), px(kWindowHeightTwips));
    setFont(designFont(Face::SansSerif, 8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::black);
    pal.setColor(QPalette::WindowText, palette::green);
    setPalette(pal);
    setAutoFillBackground(false);

    // Creation order is drawing order among the window's own children: the ticket's frame lines
    // come after the ticket background. The options panel, built when first opened, covers the
    // draw and the ticket while it is open.
    buildDraw();
    buildResults();
    buildTicket();
    buildCommands();
    // What the design does not show, in its free space: prizes, and mistakes in what was typed.
    prizeDisplay_ = new PrizeDisplay(*this);
    entryProblems_ = new EntryProblemDisplay(*this);
    optionsMenu_ = new OptionsMenu(this);
    resultAnnouncement_ = new ResultAnnouncement(*this, run_);
    connect(optionsMenu_, &OptionsMenu::entryChosen, this, &MainWindow::runMenuEntry);
    setUpAccessibility();
    setUpKeys();
    setUpTabOrder();
    buildSummaryAccess();
    numeros_[1]->setFocus(); // typing a ticket starts at its first field

    openInBrowser = [](const QUrl& page) { return QDesktopServices::openUrl(page); };
    showWarning = [this](const QString& text) { warnWithMessageBox(this, kProgramTitle, text); };

    bindRun();
    bindSession();
    startUp();
}

void MainWindow::setUpKeys() {
    // F3 in a ticket field checks it, as its "Busc" button does: the buttons take no focus.
    for (int field = 1; field <= kTicketFields; ++field) {
        auto* check = new QShortcut(QKeySequence(Qt::Key_F3), numeros_[field]);
        check->setContext(Qt::WidgetShortcut);
        connect(check, &QShortcut::activated, this, [this, field] { run_.checkField(field); });
        numeros_[field]->setToolTip(tr("F3: comprobar este número"));
    }
    // A click on a blinking count stops the blinking, as Esc does (keyPressEvent).
    for (int line = 1; line <= kLines; ++line)
        label3_[line]->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        for (int line = 1; line <= kLines; ++line) {
            if (watched == label3_[line] && release->button() == Qt::LeftButton &&
                label3_[line]->rect().contains(release->position().toPoint()) &&
                run_.isBlinking(line))
                run_.stopBlinking();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Esc reaches the window when the widget with the focus has no use for it: the blinking,
    // which would go on until the next check, stops with the lines lit.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        run_.stopBlinking();
        return;
    }
    QWidget::keyPressEvent(event);
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::Label3(int line) const {
    return label3_.at(line);
}

QLabel* MainWindow::Label8(int line) const {
    return label8_.at(line);
}

// --- Building the window ---------------------------------------------------------------------

void MainWindow::buildDraw() {
    const QFont drawFont = boldFont(Face::TimesNewRoman, 18);
    for (int k = 1; k <= kMainDrawFields; ++k) {
        const int left = 1200 + 720 * (k - 1);
        happio_[k] = makeField(this, twipsRect(left, 720, 615, 495), palette::black, palette::white,
                               drawFont, kNumberLength);
        const int barWidth = k == 2 ? 495 : 375;
        shape2_[k] = new ShapeBox(this, palette::darkGreen);
        shape2_[k]->setGeometry(twipsRect(left + (615 - barWidth) / 2, 1320, barWidth, 165));
    }
    happio_[7] = makeField(this, twipsRect(5640, 480, 1095, 1050), palette::black, palette::white,
                           boldFont(Face::TimesNewRoman, 45), kNumberLength);
    shape2_[7] = new ShapeBox(this, palette::darkGreen);
    shape2_[7]->setGeometry(twipsRect(5880, 240, 615, 165));
    // No text yet: start-up fills every field from the profile.
    for (int k = 1; k <= kDrawFields; ++k)
        happio_[k]->setAlignment(Qt::AlignCenter);
}

void MainWindow::buildResults() {
    label9_ = makeLabel(this, QStringLiteral("0"), twipsRect(6360, 1680, 495, 375), palette::orange,
                        boldFont(Face::SansSerif, 18));
    label2_ = makeLabel(this, QStringLiteral("1"), twipsRect(5520, 1680, 255, 255), palette::orange,
                        boldFont(Face::SansSerif, 8.25));
    label1_ = makeLabel(this, QStringLiteral("........"), twipsRect(4680, 1920, 1695, 255),
                        palette::orange, boldFont(Face::SansSerif, 9.75));

    picture1_ = new QWidget(this);
    picture1_->setGeometry(twipsRect(1440, 1560, 3735, 255));
    picture1_->setAutoFillBackground(true);
    QPalette track = picture1_->palette();
    track.setColor(QPalette::Window, palette::systemDark);
    picture1_->setPalette(track);
    picture1_->setAttribute(Qt::WA_NoMousePropagation);
    label4_ = makeLabel(picture1_, QString(),
                        twipsRect(VerificationRun::kProgressStartTwips, 0, 4095, 255),
                        palette::black, boldFont(Face::SansSerif, 9.75));
    label4_->setAutoFillBackground(true);
    QPalette bar = label4_->palette();
    bar.setColor(QPalette::Window, palette::orange);
    label4_->setPalette(bar);

    trail_ = new CheckTrail(this, twipsRect(6960, 480, 2055, 1575), tr("Números comprobados"));

    foundList_ = new QListWidget(this);
    foundList_->setGeometry(twipsRect(9120, 480, 735, 1590));
    QPalette found = foundList_->palette();
    found.setColor(QPalette::Base, palette::black);
    found.setColor(QPalette::Text, palette::greyC0);
    foundList_->setPalette(found);
    foundList_->setAccessibleName(tr("Números acertados"));
}

void MainWindow::buildTicket() {
    // The ticket's background holds the fields, match bars and "Busc" buttons: when it blinks,
    // Qt repaints only the gaps between them (children that cover their pixels are left out, and
    // Qt keeps which those are) instead of weighing each against all of the window's widgets.
    shape3_ = new ShapeBox(this, palette::black);
    shape3_->setGeometry(twipsRect(1080, 2520, 3855, 4455));
    // Unlike other shapes it takes the mouse, or its children would get none; what it does not
    // use (presses and moves over the gaps) goes on to the window, which drags and puts the
    // menu button back to normal.
    shape3_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    shape3_->setMouseTracking(true);
    shape3_->setAccessibleName(tr("Boleto"));
    const auto inTicket = [this](const QRect& inWindow) {
        return inWindow.translated(-shape3_->pos());
    };

    const std::array<std::pair<QPoint, QPoint>, kFrameLines> frame{{
        {{1080, 2520}, {4920, 2520}},
        {{1080, 6960}, {4920, 6960}},
        {{1080, 2520}, {1080, 6960}},
        {{4920, 6960}, {4920, 6720}},
        {{4920, 2760}, {4920, 2520}},
    }};
    for (int i = 1; i <= kFrameLines; ++i)
        line1_[i] =
            new LineShape(this, frame[i - 1].first, frame[i - 1].second, kLineWidth, palette::red);

    const QFont fieldFont = boldFont(Face::SansSerif, 12);
    const std::array<int, 5> connectorY{3120, 3960, 4800, 5640, 6360};
    const std::array<int, 5> countTop{2880, 3720, 4560, 5400, 6120};
    for (int line = 1; line <= kLines; ++line) {
        const int top = 2880 + 840 * (line - 1);
        label8_[line] =
            makeLabel<BlinkingLabel>(this, lineName(line), twipsRect(480, top, 375, 375),
                                     palette::red, boldFont(Face::SansSerif, 18));
        const int tickY = 3120 + 840 * (line - 1);
        line2_[line] = new LineShape(this, {840, tickY}, {1080, tickY}, kLineWidth, palette::red);
        for (int c = 1; c <= kFieldsPerLine; ++c) {
            const int field = firstFieldOfLine(line) + c - 1;
            const int left = 1320 + 600 * (c - 1);
            numeros_[field] = makeField(shape3_, inTicket(twipsRect(left, top, 495, 345)),
                                        palette::white, palette::black, fieldFont, kNumberLength);
            numeros_[field]->setAlignment(Qt::AlignCenter); // filled at start-up
            // The field's rounded corners take the ticket's design black instead of showing
            // the background beneath: the field covers all its pixels and needs no repaint
            // when the background blinks.
            numeros_[field]->setBackgroundRole(QPalette::Window);
            numeros_[field]->setAutoFillBackground(true);
            shape1_[field] = new ShapeBox(shape3_, palette::red);
            shape1_[field]->setGeometry(inTicket(twipsRect(left, top - 120, 495, 75)));
            command1_[field] =
                makeButton(shape3_, tr("Busc"), inTicket(twipsRect(left, top + 360, 495, 195)),
                           palette::grey80, designFont(Face::SansSerif, 8.25));
            command1_[field]->setFocusPolicy(Qt::ClickFocus);
            connect(command1_[field], &QPushButton::clicked, this,
                    [this, field] { run_.checkField(field); });
        }
        line4_[line] = new LineShape(this, {4800, connectorY[line - 1]},
                                     {5160, connectorY[line - 1]}, kLineWidth, palette::yellow);
        label3_[line] = makeLabel<BlinkingLabel>(this, QStringLiteral("0"),
                                                 twipsRect(5280, countTop[line - 1], 375, 495),
                                                 palette::yellow, boldFont(Face::SansSerif, 24));
    }
    // Decorative lines that tie the counts to the line boxes; they never change.
    new LineShape(this, {5160, 3120}, {5160, 6360}, kLineWidth, palette::yellow);
    new LineShape(this, {7440, 3600}, {7440, 6240}, kLineWidth, palette::yellow);
    new LineShape(this, {5160, 3480}, {5880, 3480}, kLineWidth, palette::yellow);
}

void MainWindow::buildCommands() {
    const QFont bold975 = boldFont(Face::SansSerif, 9.75);
    command3_ = makeButton(this, tr("verificar todo"), twipsRect(1920, 1920, 2655, 300),
                           palette::orange, boldFont(Face::SansSerif, 13.5));
    connect(command3_, &QPushButton::clicked, &run_, &VerificationRun::start);

    combo1_ = new ProfileSelector(this);
    combo1_->setGeometry(twipsRect(6000, 2520, 975, 315));
    combo1_->setEditText(session_.readProfile());
    combo1_->setFont(boldFont(Face::SansSerif, 8.25));
    // A typed name is the profile the next read uses; only picking a list entry reloads.
    connect(combo1_, &QComboBox::editTextChanged, &session_, &ProfileSession::setReadProfile);
    connect(combo1_, &QComboBox::activated, this, [this] { pickProfile(combo1_->currentText()); });

    const std::array<QPoint, 4> slotPlaces{
        {{7080, 2520}, {8160, 2520}, {6000, 2880}, {7080, 2880}}};
    // A group of their own: auto-exclusive buttons would also take in the save window's slot
    // options, which live in a child window of this one.
    auto* slotGroup = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        option1_[k] = makeButton(this, QStringLiteral("TEKI %1").arg(k + 1),
                                 twipsRect(slotPlaces[k].x(), slotPlaces[k].y(), 975, 255),
                                 palette::grey40, bold975, palette::yellow);
        option1_[k]->setCheckable(true);
        slotGroup->addButton(option1_[k]);
        connect(option1_[k], &QPushButton::clicked, this, [this, k] { selectSlot(k + 1); });
    }

    command5_ = makeButton(this, tr("<<<< Insertar manual"), twipsRect(6000, 3360, 2295, 255),
                           palette::yellow, bold975);
    connect(command5_, &QPushButton::clicked, this, &MainWindow::insertLines);
    command8_ =
        makeButton(this, tr("borrar"), twipsRect(8400, 3360, 735, 255), palette::red, bold975);
    connect(command8_, &QPushButton::clicked, this, &MainWindow::clearTicket);

    auto* lineBoxFrame = new ShapeBox(this, palette::black, false); // Shape4
    lineBoxFrame->setGeometry(twipsRect(6120, 3840, 2655, 2655));
    lineBoxFrame->setBorder(palette::black, 1);
    const QFont lineFont = designFont(Face::TimesNewRoman, 14.25);
    for (int line = 1; line <= kLines; ++line) {
        text1_[line] = makeField(this, twipsRect(6360, 3960 + 480 * (line - 1), 2175, 375),
                                 palette::grey40, palette::greyE0, lineFont, kLineStringLength);
        connect(text1_[line], &QLineEdit::textEdited, this, [this, line] { lineBoxEdited(line); });
    }

    command10_ = makeButton(this, QStringLiteral("X"), twipsRect(9480, 0, 255, 255),
                            palette::lightBlue, bold975);
    command10_->setFocusPolicy(Qt::ClickFocus);
    connect(command10_, &QPushButton::clicked, this, &MainWindow::endProgram);
}

void MainWindow::setUpAccessibility() {
    AccessibleControl::describeWindow(this);
    for (int k = 0; k < int(option1_.size()); ++k)
        AccessibleControl::describeRadioButton(option1_[k], [this, k] { selectSlot(k + 1); });
    for (int field = 1; field <= kTicketFields; ++field) {
        AccessibleControl::describe(shape1_[field], {QAccessible::StaticText, {}, {}, {}});
        showMatch(field, false);
    }
    for (int k = 1; k <= kDrawFields; ++k) {
        AccessibleControl::describe(shape2_[k], {QAccessible::StaticText, {}, {}, {}});
        showDrawHit(k, false);
    }
    for (int field = 1; field <= kTicketFields; ++field) {
        const int line = lineOfField(field);
        const int place = field - firstFieldOfLine(line) + 1;
        numeros_[field]->setAccessibleName(
            tr("Línea %1, número %2").arg(lineName(line)).arg(place));
        command1_[field]->setAccessibleName(
            tr("Comprobar línea %1, número %2").arg(lineName(line)).arg(place));
    }
    for (int k = 1; k <= kMainDrawFields; ++k)
        happio_[k]->setAccessibleName(tr("Sorteo, número %1").arg(k));
    happio_[7]->setAccessibleName(tr("Número complementario"));
    for (int line = 1; line <= kLines; ++line) {
        text1_[line]->setAccessibleName(tr("Línea %1").arg(lineName(line)));
        // Value labels keep their visible text as their name, so the value itself is read.
        label3_[line]->setAccessibleDescription(tr("Aciertos de la línea %1").arg(lineName(line)));
    }
    label9_->setAccessibleDescription(tr("Números del sorteo acertados"));
    // A fixed name: the cursor changes 32 times a run, and a screen reader would hear each one.
    label2_->setAccessibleName(tr("Número que se comprueba"));
    label1_->setAccessibleDescription(tr("Estado de la comprobación"));
    label4_->setAccessibleDescription(tr("Progreso de la comprobación"));
    command10_->setAccessibleName(tr("Salir"));
}

void MainWindow::setUpTabOrder() {
    // The ticket fields in order, then the line boxes, then the draw and the commands, and last
    // the list of numbers found.
    QList<QWidget*> chain;
    for (int field = 1; field <= kTicketFields; ++field)
        chain.append(numeros_[field]);
    for (int line = 1; line <= kLines; ++line)
        chain.append(text1_[line]);
    for (int k = 1; k <= kDrawFields; ++k)
        chain.append(happio_[k]);
    chain.append(command3_);
    chain.append(combo1_);
    for (FlatButton* option : option1_)
        chain.append(option);
    chain.append(command5_);
    chain.append(command8_);
    chain.append(foundList_);
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void MainWindow::buildSummaryAccess() {
    // The free sixth place of the slot buttons' grid, beside the saved tickets it sums up; the
    // options panel has no room for a tenth entry of the size of the nine.
    summaryButton_ = makeButton(this, tr("Resumen"), twipsRect(8160, 2880, 975, 255),
                                palette::orange, boldFont(Face::SansSerif, 9.75));
    summaryButton_->setAccessibleName(tr("Resumen de premios"));
    summaryButton_->setToolTip(tr("Resumen de premios de los cinco TEKI (Ctrl+R)"));
    connect(summaryButton_, &QPushButton::clicked, this, &MainWindow::openSummary);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
            &MainWindow::openSummary);
    setTabOrder(option1_[3], summaryButton_); // after the slot buttons
}

// --- Bindings --------------------------------------------------------------------------------

void MainWindow::bindRun() {
    // What the fields hold is what the run checks.
    for (int field = 1; field <= kTicketFields; ++field) {
        run_.setTicketText(field, numeros_[field]->text());
        connect(numeros_[field], &QLineEdit::textChanged, this,
                [this, field](const QString& text) { run_.setTicketText(field, text); });
    }
    for (int k = 1; k <= kDrawFields; ++k) {
        run_.setDrawText(k, happio_[k]->text());
        connect(happio_[k], &QLineEdit::textChanged, this,
                [this, k](const QString& text) { run_.setDrawText(k, text); });
    }

    // What the run decides shows on the window.
    connect(&run_, &VerificationRun::scanCursorChanged, label2_,
            [this](int cursor) { label2_->setText(QString::number(cursor)); });
    connect(&run_, &VerificationRun::fieldMatchedChanged, this, &MainWindow::showMatch);
    connect(&run_, &VerificationRun::drawHitChanged, this, &MainWindow::showDrawHit);
    connect(&run_, &VerificationRun::fieldChecked, trail_,
            [this](int, const QString& text) { trail_->append(text); });
    connect(&run_, &VerificationRun::numberFound, this,
            [this](int, int drawField, const QString& text) { showFound(drawField, text); });
    connect(&run_, &VerificationRun::lineCountChanged, this,
            [this](int line, int count) { label3_[line]->setText(QString::number(count)); });
    connect(&run_, &VerificationRun::matchedDrawCountChanged, label9_,
            [this](int count) { label9_->setText(QString::number(count)); });
    connect(&run_, &VerificationRun::statusChanged, label1_, &QLabel::setText);
    connect(&run_, &VerificationRun::progressChanged, this, &MainWindow::showProgress);
    connect(&run_, &VerificationRun::runStarted, this, [this] {
        foundList_->clear();
        trail_->clear();
    });
    connect(&run_, &VerificationRun::highlightChanged, this, &MainWindow::showHighlight);
    connect(&run_, &VerificationRun::celebrationRequested, this, &MainWindow::showCelebration);
}

void MainWindow::bindSession() {
    connect(&session_, &ProfileSession::readProfileChanged, combo1_, [this](const QString& name) {
        if (combo1_->currentText() != name)
            combo1_->setEditText(name);
    });
    // A file too large to be a profile reads as empty; the user is told once the window shows.
    connect(&session_, &ProfileSession::profileTooLarge, this, [this](const QString& notice) {
        QMetaObject::invokeMethod(
            this, [this, notice] { showWarning(notice); }, Qt::QueuedConnection);
    });
    // A save into the profile shows in the ticket: the saved slot, or the draw.
    connect(&session_, &ProfileSession::slotSaved, this, &MainWindow::loadSlot);
    connect(&session_, &ProfileSession::drawSaved, this, &MainWindow::loadDraw);
}

// --- Start-up ------------------------------------------------------------------------------

void MainWindow::startUp() {
    selectSlot(1);
    run_.startHighlighting();
    session_.reloadCopies(); // which the draw fields then load from
    loadDraw();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        keepTopRightCornerOnScreen(this);
        // The background is drawn again at the first paint on a screen of another pixel
        // density; the menu's pictures when the window gets there.
        connect(windowHandle(), &QWindow::screenChanged, optionsMenu_, &OptionsMenu::drawPictures);
    }
}

SaveWindow* MainWindow::saveWindow() {
    if (!saveWindow_) {
        saveWindow_ = new SaveWindow(session_, this);
        connect(saveWindow_, &SaveWindow::slotChosen, this, &MainWindow::selectSlot);
        connect(saveWindow_, &SaveWindow::profilePicked, this, [this] { loadSlot(1); });
    }
    return saveWindow_;
}

void MainWindow::openSummary() {
    if (!summary_)
        summary_ = new PrizeSummaryWindow(session_, run_, this);
    summary_->open();
}

QUrl MainWindow::resultsPageUrl() {
    return QUrl(QStringLiteral(DEVED_RESULTS_URL));
}

// --- The ticket's commands -------------------------------------------------------------------

void MainWindow::loadSlot(int slot) {
    if (slot < 1 || slot > profile::kSlots)
        return;
    const std::array<QString, kLines> lines = session_.readSlot(slot);
    for (int line = 1; line <= kLines; ++line)
        setTextFromCode(text1_[line], lines[line - 1]);
    insertLines();
}

void MainWindow::selectSlot(int slot) {
    if (slot <= int(option1_.size())) {
        option1_[slot - 1]->setChecked(true);
        selectedSlot_ = slot;
    }
    loadSlot(slot);
}

void MainWindow::pickProfile(const QString& name) {
    session_.pickProfile(name);
    // Only "TEKI 1" follows the profile; another slot stays as it was until chosen again.
    if (selectedSlot_ == 1)
        loadSlot(1);
}

void MainWindow::insertLines() {
    for (int line = 1; line <= kLines; ++line) {
        const QString lineString = text1_[line]->text();
        for (int k = 1; k <= kFieldsPerLine; ++k)
            setTextFromCode(numeros_[firstFieldOfLine(line) + k - 1], Extract(lineString, k));
    }
}

void MainWindow::clearTicket() {
    // The highlight colours stay as the last blink step left them: with every count at 0 the
    // steps change nothing, and the next run puts the design colours back.
    run_.clearResults();
    for (int field = 1; field <= kTicketFields; ++field)
        setTextFromCode(numeros_[field], QString());
}

void MainWindow::loadDraw() {
    const QString drawString = session_.drawCopy();
    for (int k = 1; k <= kDrawFields; ++k)
        setTextFromCode(happio_[k], Extract(drawString, k));
}

void MainWindow::lineBoxEdited(int line) {
    if (text1_[line]->cursorPosition() != kLineStringLength)
        return;
    // The focus goes round the five boxes, whichever box was filled.
    lineBoxCursor_ = lineBoxCursor_ % kLines + 1;
    text1_[lineBoxCursor_]->setFocus();
}

// --- What the run shows ----------------------------------------------------------------------

void MainWindow::showFound(int drawField, const QString& text) {
    QLineEdit* field = happio_[drawField];
    field->setSelection(0, int(field->text().size()));
    field->setFocus();
    foundList_->addItem(text);
}

void MainWindow::showMatch(int field, bool matched) {
    ShapeBox* bar = shape1_[field];
    bar->setFillColor(matched ? palette::green : palette::red);
    bar->setCheckMark(matched);
    const int line = lineOfField(field);
    const int place = field - firstFieldOfLine(line) + 1;
    bar->setAccessibleName(
        (matched ? tr("Línea %1, número %2: acertado") : tr("Línea %1, número %2: no acertado"))
            .arg(lineName(line))
            .arg(place));
}

void MainWindow::showDrawHit(int k, bool hit) {
    ShapeBox* bar = shape2_[k];
    bar->setFillColor(hit ? palette::green : palette::darkGreen);
    bar->setCheckMark(hit);
    if (k == kDrawFields) // never searched, so never hit
        bar->setAccessibleName(tr("Número complementario: no se comprueba"));
    else
        bar->setAccessibleName(
            (hit ? tr("Sorteo, número %1: acertado") : tr("Sorteo, número %1: no acertado"))
                .arg(k));
}

void MainWindow::showProgress(int leftTwips, const QString& text) {
    label4_->move(px(leftTwips), 0);
    label4_->setText(text);
}

void MainWindow::showHighlight(const HighlightStep& step) {
    for (int line = 1; line <= kLines; ++line) {
        if (step.line[line - 1])
            setLineColour(line, *step.line[line - 1]);
    }
    if (step.frame) {
        for (int i = 1; i <= kFrameLines; ++i)
            line1_[i]->setColor(blinkColor(*step.frame, palette::red));
    }
    if (step.background)
        shape3_->setFillColor(blinkColor(*step.background, palette::black));
}

void MainWindow::setLineColour(int line, BlinkColor colour) {
    if (colour == BlinkColor::Design) {
        // See-through again until they next blink, when they get a picture made for the
        // screen the window is on then.
        label3_[line]->setBackgroundPicture(QPixmap());
        label8_[line]->setBackgroundPicture(QPixmap());
    } else {
        backWithPicture(label3_[line]);
        backWithPicture(label8_[line]);
    }
    label3_[line]->setTextColor(blinkColor(colour, palette::yellow));
    label8_[line]->setTextColor(blinkColor(colour, palette::red));
    line4_[line]->setColor(blinkColor(colour, palette::yellow));
    line2_[line]->setColor(blinkColor(colour, palette::red));
}

void MainWindow::backWithPicture(BlinkingLabel* label) {
    const qreal ratio = devicePixelRatioF();
    const QPixmap& current = label->backgroundPicture();
    if (!current.isNull() && current.devicePixelRatio() == ratio &&
        current.size() == label->size() * ratio)
        return;
    QImage under(label->size() * ratio, QImage::Format_RGB32);
    under.setDevicePixelRatio(ratio);
    render(&under, QPoint(), QRegion(label->geometry()), QWidget::DrawWindowBackground);
    label->setBackgroundPicture(QPixmap::fromImage(under));
}

void MainWindow::showCelebration() {
    if (!celebration_)
        celebration_ = new CelebrationWindow(this);
    celebration_->showFullScreenInFront();
}

// --- Options menu, exit and dragging ---------------------------------------------------------

void MainWindow::runMenuEntry(OptionsMenu::Entry entry) {
    using Entry = OptionsMenu::Entry;
    switch (entry) {
    case Entry::WebPage:
        if (!openInBrowser(resultsPageUrl()))
            showWarning(tr("No se pudo abrir la página de resultados (%1): no hay "
                           "ningún navegador para abrirla.")
                            .arg(resultsPageUrl().toString()));
        break;
    case Entry::LoadDraw:
        loadDraw();
        break;
    case Entry::CheckAll:
        run_.start();
        break;
    case Entry::TicketView:
        if (!ticketSheet_)
            ticketSheet_ = new TicketSheetWindow(this);
        ticketSheet_->open(run_.ticketTexts(), prizeDisplay_->currentTiers());
        break;
    case Entry::DrawView:
        if (!drawSheet_)
            drawSheet_ = new DrawSheetWindow(this);
        drawSheet_->open(run_.drawTexts());
        break;
    case Entry::Save:
        showInFront(saveWindow());
        break;
    case Entry::InsertLines:
        insertLines();
        break;
    case Entry::Clear:
        clearTicket();
        break;
    case Entry::Exit:
        endProgram();
        break;
    }
}

void MainWindow::endProgram() {
    // Nothing is asked and nothing is saved: every window goes at once.
    QCoreApplication::exit(0);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    MueveVentana(this, event->globalPosition().toPoint());
}

void MainWindow::paintEvent(QPaintEvent*) {
    if (background_.isNull() || background_.devicePixelRatio() != devicePixelRatioF())
        background_ = MainWindowArt::background(size(), devicePixelRatioF());
    QPainter(this).drawPixmap(0, 0, background_);
}

} // namespace deved
