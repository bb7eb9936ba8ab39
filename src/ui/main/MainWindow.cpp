#include "ui/main/MainWindow.h"

#include "model/FieldText.h"
#include "store/ProfileList.h"
#include "ui/art/MainWindowArt.h"
#include "ui/celebration/CelebrationWindow.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/kit/WindowDrag.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/main/CheckTrail.h"
#include "ui/main/DrawPanel.h"
#include "ui/main/EntryProblemDisplay.h"
#include "ui/main/PrizeDisplay.h"
#include "ui/main/ProgressTrack.h"
#include "ui/main/ResultAnnouncement.h"
#include "ui/main/TicketPanel.h"
#include "ui/main/UndoKeys.h"
#include "ui/marksheet/DrawSheetWindow.h"
#include "ui/marksheet/TicketSheetWindow.h"
#include "ui/save/SaveWindow.h"
#include "ui/summary/PrizeSummaryWindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QWindow>

namespace deved {

namespace {

// The user's settings, in the desktop's usual place (~/.config/deved6/deved6.conf), and the one
// that says whether lines blink.
const QString kSettingsName = QStringLiteral("deved6");
const QString kBlinkingKey = QStringLiteral("main/blinking");

} // namespace

MainWindow::MainWindow(ProfileStore store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), session_(std::move(store)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("DEVED 6"));
    setFixedSize(px(10080), px(7305)); // the design's size, in twips
    setFont(designFont(Face::SansSerif, 8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::black);
    pal.setColor(QPalette::WindowText, palette::green);
    setPalette(pal);
    setAutoFillBackground(false);

    // Creation order is drawing order among the window's own children: the ticket's frame lines
    // come after the ticket's panel. The options panel covers the draw and the ticket while open.
    draw_ = new DrawPanel(*this, run_);
    buildResults();
    ticket_ = new TicketPanel(*this, run_);
    buildSelectorsAndCommands();
    // What the design does not show, in its free space: prizes, and mistakes in what was typed.
    prizeDisplay_ = new PrizeDisplay(*this, run_, ticket_->hitCounts(), ticket_->fields());
    entryProblems_ = new EntryProblemDisplay(*this, run_, ticket_->fields(), draw_->fields());
    optionsMenu_ = new OptionsMenu(this);
    resultAnnouncement_ = new ResultAnnouncement(*this, run_);
    connect(optionsMenu_, &OptionsMenu::entryChosen, this, &MainWindow::runMenuEntry);
    nameForScreenReaders();
    setUpTabOrder();
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
            &MainWindow::openSummary);
    QList<QLineEdit*> boxes(ticket_->fields().begin() + 1, ticket_->fields().end());
    boxes << QList<QLineEdit*>(draw_->fields().begin() + 1, draw_->fields().end())
          << QList<QLineEdit*>(lineBoxes_.begin() + 1, lineBoxes_.end());
    new UndoKeys(*this, entry_, boxes);
    ticket_->fields()[1]->setFocus(); // typing a ticket starts at its first field

    openInBrowser = [](const QUrl& page) { return QDesktopServices::openUrl(page); };
    showWarning = [this](const QString& text) { warnWithMessageBox(this, kProgramTitle, text); };

    bindFields();
    bindRun();
    bindSession();

    // Start-up: the first slot into the ticket, the blinking ready (or off, as the player left
    // it), and the saved draw into the draw fields.
    const QSettings settings(QSettings::UserScope, kSettingsName, kSettingsName);
    steadyButton_->setChecked(!settings.value(kBlinkingKey, true).toBool());
    selectSlot(1);
    run_.startHighlighting();
    session_.reloadCopies();
    loadDraw();
    entry_.forgetUndo();
}

MainWindow::~MainWindow() = default;

// --- Building the window ---------------------------------------------------------------------

void MainWindow::buildResults() {
    scanCursor_ = named(makeLabel(this, QStringLiteral("1"), twipsRect(5520, 1680, 255, 255),
                                  palette::orange, boldFont(Face::SansSerif, 8.25)),
                        "Label2");
    status_ = named(makeLabel(this, QString(), twipsRect(4680, 1920, 1695, 255), palette::orange,
                              boldFont(Face::SansSerif, 9.75)),
                    "Label1");
    showStatus(run_.status());

    progress_ = named(new ProgressTrack(this, twipsRect(1440, 1560, 3735, 255)), "Picture1");
    progress_->showStep(run_.progressStep(), run_.progressDone());

    trail_ = named(
        new CheckTrail(this, twipsRect(6960, 480, 2055, 1575), tr("Números comprobados")), "Text2");
    foundList_ = named(new QListWidget(this), "List1");
    foundList_->setGeometry(twipsRect(9120, 480, 735, 1590));
    QPalette found = foundList_->palette();
    found.setColor(QPalette::Base, palette::black);
    found.setColor(QPalette::Text, palette::greyC0);
    foundList_->setPalette(found);
}

void MainWindow::buildSelectorsAndCommands() {
    const QFont bold975 = boldFont(Face::SansSerif, 9.75);
    checkAllButton_ = named(makeButton(this, tr("verificar todo"), twipsRect(1920, 1920, 2655, 300),
                                       palette::orange, boldFont(Face::SansSerif, 13.5)),
                            "Command3");
    connect(checkAllButton_, &QPushButton::clicked, &run_, &VerificationRun::start);

    profileBox_ = named(new ProfileSelector(this), "Combo1");
    profileBox_->setGeometry(twipsRect(6000, 2520, 975, 315));
    profileBox_->setEditText(session_.readProfile());
    profileBox_->setFont(boldFont(Face::SansSerif, 8.25));
    profileBox_->setNames([this] { return availableProfiles(session_.store()); });

    const std::array<QPoint, 4> slotPlaces{
        {{7080, 2520}, {8160, 2520}, {6000, 2880}, {7080, 2880}}};
    // A group of their own: auto-exclusive buttons would also take in the save window's slot
    // buttons, which live in a child window of this one.
    auto* slotGroup = new QButtonGroup(this);
    for (int slot = 1; slot <= 4; ++slot) {
        const QPoint place = slotPlaces[slot - 1];
        slotButtons_[slot] = named(makeButton(this, QStringLiteral("TEKI %1").arg(slot),
                                              twipsRect(place.x(), place.y(), 975, 255),
                                              palette::grey40, bold975, palette::yellow),
                                   "Option1", slot - 1);
        slotButtons_[slot]->setCheckable(true);
        slotGroup->addButton(slotButtons_[slot]);
        connect(slotButtons_[slot], &QPushButton::clicked, this,
                [this, slot] { selectSlot(slot); });
    }
    // The free sixth place of the slot buttons' grid, beside the saved tickets it sums up; the
    // options panel has no room for a tenth entry of the size of the nine.
    summaryButton_ = named(
        makeButton(this, tr("Resumen"), twipsRect(8160, 2880, 975, 255), palette::orange, bold975),
        "summaryButton");
    summaryButton_->setToolTip(tr("Resumen de premios de los cinco TEKI (Ctrl+R)"));
    connect(summaryButton_, &QPushButton::clicked, this, &MainWindow::openSummary);

    insertButton_ = named(makeButton(this, tr("<<<< Insertar manual"),
                                     twipsRect(6000, 3360, 2295, 255), palette::yellow, bold975),
                          "Command5");
    connect(insertButton_, &QPushButton::clicked, &entry_, &TicketEntry::insertLines);
    clearButton_ = named(
        makeButton(this, tr("borrar"), twipsRect(8400, 3360, 735, 255), palette::red, bold975),
        "Command8");
    connect(clearButton_, &QPushButton::clicked, &entry_, &TicketEntry::clearTicket);

    auto* lineBoxFrame = named(new ShapeBox(this, palette::black, false), "Shape4");
    lineBoxFrame->setGeometry(twipsRect(6120, 3840, 2655, 2655));
    lineBoxFrame->setBorder(palette::black, 1);
    const QFont lineFont = designFont(Face::TimesNewRoman, 14.25);
    for (int line = 1; line <= kLines; ++line)
        lineBoxes_[line] =
            named(makeField(this, twipsRect(6360, 3960 + 480 * (line - 1), 2175, 375),
                            palette::grey40, palette::greyE0, lineFont, kLineStringLength),
                  "Text1", line);

    // Under the line boxes' frame, free in the design: the blinking is turned off here for good
    // (kept in the user's settings), since it flashes in the player's face.
    steadyButton_ = named(makeButton(this, tr("Sin parpadeo"), twipsRect(7200, 6600, 1455, 255),
                                     palette::grey40, bold975, palette::yellow),
                          "steadyButton");
    steadyButton_->setCheckable(true);
    steadyButton_->setToolTip(tr("Las líneas premiadas se iluminan sin parpadear"));
    connect(steadyButton_, &QPushButton::toggled, this, [this](bool steady) {
        run_.setBlinking(!steady);
        QSettings(QSettings::UserScope, kSettingsName, kSettingsName)
            .setValue(kBlinkingKey, !steady);
    });

    exitButton_ = named(makeButton(this, QStringLiteral("X"), twipsRect(9480, 0, 255, 255),
                                   palette::lightBlue, bold975),
                        "Command10");
    exitButton_->setFocusPolicy(Qt::ClickFocus);
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::endProgram);
}

void MainWindow::nameForScreenReaders() {
    AccessibleControl::describeWindow(this);
    for (int slot = 1; slot <= 4; ++slot)
        AccessibleControl::describeRadioButton(slotButtons_[slot],
                                               [this, slot] { selectSlot(slot); });
    for (int line = 1; line <= kLines; ++line)
        lineBoxes_[line]->setAccessibleName(tr("Línea %1").arg(lineName(line)));
    // A fixed name: the cursor changes 32 times a run, and a screen reader would hear each one.
    scanCursor_->setAccessibleName(tr("Número que se comprueba"));
    status_->setAccessibleDescription(tr("Estado de la comprobación"));
    foundList_->setAccessibleName(tr("Números acertados"));
    summaryButton_->setAccessibleName(tr("Resumen de premios"));
    exitButton_->setAccessibleName(tr("Salir"));
}

void MainWindow::setUpTabOrder() {
    // The ticket fields in order, then the line boxes, then the draw and the commands, and last
    // the list of numbers found.
    QList<QWidget*> chain;
    for (int field = 1; field <= kTicketFields; ++field)
        chain.append(ticket_->fields()[field]);
    for (int line = 1; line <= kLines; ++line)
        chain.append(lineBoxes_[line]);
    for (int k = 1; k <= kDrawFields; ++k)
        chain.append(draw_->fields()[k]);
    chain.append(checkAllButton_);
    chain.append(profileBox_);
    for (int slot = 1; slot <= 4; ++slot)
        chain.append(slotButtons_[slot]);
    chain.append(summaryButton_);
    chain.append(insertButton_);
    chain.append(clearButton_);
    chain.append(steadyButton_);
    chain.append(foundList_);
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

// --- Bindings --------------------------------------------------------------------------------

void MainWindow::bindFields() {
    // What the player types into a line box goes to the entry; what it holds shows in the box.
    // (The ticket and draw fields are bound to the run by their panels.)
    for (int line = 1; line <= kLines; ++line) {
        connect(lineBoxes_[line], &QLineEdit::textChanged, &entry_,
                [this, line](const QString& text) { entry_.setLineString(line, text); });
        connect(lineBoxes_[line], &QLineEdit::textEdited, this,
                [this, line] { lineBoxEdited(line); });
    }
    connect(&entry_, &TicketEntry::lineStringChanged, this, [this](int line, const QString& text) {
        if (lineBoxes_[line]->text() != text)
            setTextFromCode(lineBoxes_[line], text);
    });
}

void MainWindow::bindRun() {
    connect(&run_, &VerificationRun::scanCursorChanged, scanCursor_,
            [this](int cursor) { scanCursor_->setText(QString::number(cursor)); });
    connect(&run_, &VerificationRun::fieldChecked, trail_,
            [this](int, const QString& text) { trail_->append(text); });
    connect(&run_, &VerificationRun::numberFound, foundList_,
            [this](int, int, const QString& text) { foundList_->addItem(text); });
    connect(&run_, &VerificationRun::statusChanged, this, &MainWindow::showStatus);
    connect(&run_, &VerificationRun::progressChanged, progress_, &ProgressTrack::showStep);
    connect(&run_, &VerificationRun::runStarted, this, [this] {
        foundList_->clear();
        trail_->clear();
    });
    connect(&run_, &VerificationRun::celebrationRequested, this, &MainWindow::showCelebration);
}

void MainWindow::bindSession() {
    // A typed name is the profile the next read uses; only picking a list entry reloads.
    connect(profileBox_, &QComboBox::editTextChanged, &session_, &ProfileSession::setReadProfile);
    connect(profileBox_, &ProfileSelector::picked, this, &MainWindow::pickProfile);
    connect(&session_, &ProfileSession::readProfileChanged, profileBox_,
            [this](const QString& name) {
                if (profileBox_->currentText() != name)
                    profileBox_->setEditText(name);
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

// --- Commands --------------------------------------------------------------------------------

void MainWindow::loadDraw() {
    entry_.loadDraw(session_.drawCopy());
}

void MainWindow::loadSlot(int slot) {
    if (slot >= 1 && slot <= profile::kSlots)
        entry_.loadLines(session_.readSlot(slot));
}

void MainWindow::selectSlot(int slot) {
    if (slot <= 4) {
        slotButtons_[slot]->setChecked(true);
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

SaveWindow* MainWindow::saveWindow() {
    if (!saveWindow_) {
        saveWindow_ = new SaveWindow(session_, this);
        connect(saveWindow_, &SaveWindow::slotChosen, this, &MainWindow::selectSlot);
        connect(saveWindow_, &SaveWindow::profilePicked, this, [this] { loadSlot(1); });
        // The ticket and draw on screen, as the lines and draw string they would be saved as.
        connect(saveWindow_, &SaveWindow::copyTicketRequested, this, [this] {
            saveWindow_->putIntoChosenSlot(entry_.fieldLines(), entry_.fieldDraw());
        });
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
        entry_.insertLines();
        break;
    case Entry::Clear:
        entry_.clearTicket();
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

void MainWindow::lineBoxEdited(int line) {
    if (lineBoxes_[line]->cursorPosition() != kLineStringLength)
        return;
    // The focus goes round the five boxes, whichever box was filled.
    lineBoxCursor_ = lineBoxCursor_ % kLines + 1;
    lineBoxes_[lineBoxCursor_]->setFocus();
}

// --- What the run shows ----------------------------------------------------------------------

void MainWindow::showStatus(VerificationRun::Status status) {
    using Status = VerificationRun::Status;
    status_->setText(status == Status::Checking  ? tr("Comprobando...")
                     : status == Status::Checked ? tr("...OK...")
                                                 : QStringLiteral("........"));
}

void MainWindow::showCelebration() {
    if (!celebration_)
        celebration_ = new CelebrationWindow(this);
    celebration_->showFullScreenInFront();
}

// --- Events ----------------------------------------------------------------------------------

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Esc reaches the window when the widget with the focus has no use for it: the blinking,
    // which would go on until the next check, stops with the lines lit.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        run_.stopBlinking();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    startWindowDrag(this, event->globalPosition().toPoint());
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

void MainWindow::paintEvent(QPaintEvent*) {
    if (background_.isNull() || background_.devicePixelRatio() != devicePixelRatioF())
        background_ = MainWindowArt::background(size(), devicePixelRatioF());
    QPainter(this).drawPixmap(0, 0, background_);
}

} // namespace deved
