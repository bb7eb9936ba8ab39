#include "ui/save/SaveWindow.h"

#include "model/TicketLayout.h"
#include "store/ProfileLayout.h"
#include "store/ProfileList.h"
#include "store/ProfileSession.h"
#include "ui/art/SaveWindowArt.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/kit/WindowDrag.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/save/SaveWindowEntryMarks.h"
#include "ui/save/SaveWindowVerticalLabel.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace deved {

namespace {

using profile::lineKey;

QString slotCaption(int slot) {
    return QStringLiteral("TEKI %1").arg(slot);
}

// The design names of the controls of a slot, and of a slot's line: the design's arrays count
// from 0, and those of the line boxes and save bars hold slot 1's lines A..E first, then slot 2's.
QString slotDesignName(const char* name, int slot) {
    return designName(name, slot - 1);
}
QString lineDesignName(const char* name, SaveWindow::SlotLine box) {
    return designName(name, kLines * (box.slot - 1) + box.line - 1);
}

// Every slot line box: the lines A..E of slot 1, then those of slot 2, ...
std::array<SaveWindow::SlotLine, profile::kSlots * kLines> everyLine() {
    std::array<SaveWindow::SlotLine, profile::kSlots * kLines> lines;
    auto next = lines.begin();
    for (int slot = 1; slot <= profile::kSlots; ++slot)
        for (int line = 1; line <= kLines; ++line)
            *next++ = {slot, line};
    return lines;
}

// The font of controls for which the design names none.
QFont defaultFont() {
    return designFont(Face::SansSerif, 8.25);
}

QWidget* makePanel(QWidget* parent, const QRect& geometry, const QColor& color) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(geometry);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, color);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    return panel;
}

void setBoxColors(QLineEdit* box, const QColor& text, const QColor& background) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, text);
    box->setPalette(pal);
}

} // namespace

SaveWindow::SaveWindow(ProfileSession& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Guardar"));
    AccessibleControl::describeWindow(this);
    setFixedSize(px(5520), px(5850));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::grey40);
    setPalette(pal);

    askSave = [this](const QString& text) { return askWithMessageBox(this, text); };
    showError = [this](const QString& title, const QString& text) {
        warnWithMessageBox(this, title, text);
    };

    // Esc closes the window as its "X" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    buildTitle();
    buildDrawPanel();
    buildSelectors();
    for (int slot = 1; slot <= kSlots; ++slot)
        buildSlotPanel(slot);

    slotCaption_ = new SaveWindowVerticalLabel(slotCaption(1), palette::green, this);
    slotCaption_->setObjectName(QStringLiteral("Label3"));
    slotCaption_->setGeometry(twipsRect(4200, 3720, 975, 255));
    slotCaption_->setFont(boldFont(Face::Batang, 12));

    // The draw box, not the "X" before it, has the focus when the window first shows.
    drawBox_->setFocus();

    profileSelector_->setEditText(session_.writeProfile());
    showCopies();
    // The boxes are the copies' editors: what the user types, or a clear button empties, is the
    // copy; a reload shows the copies again.
    connect(drawBox_, &QLineEdit::textChanged, &session_, &ProfileSession::setDrawCopy);
    for (const SlotLine box : everyLine())
        connect(lineBox(box), &QLineEdit::textChanged, this, [this, box](const QString& text) {
            session_.setSlotLineCopy(box.slot, box.line, text);
        });
    connect(&session_, &ProfileSession::copiesReloaded, this, &SaveWindow::showCopies);
    for (const SlotLine box : everyLine())
        markLineBoxEntries(lineBox(box), box.line);
    markDrawBoxEntries(drawBox_);
    connect(profileSelector_, &QComboBox::editTextChanged, &session_,
            &ProfileSession::setWriteProfile);
    connect(&session_, &ProfileSession::writeProfileChanged, profileSelector_,
            [this](const QString& name) {
                if (profileSelector_->currentText() != name)
                    profileSelector_->setEditText(name);
            });
    buildAdditions();
}

void SaveWindow::buildAdditions() {
    // The free strip between the slot options and the slot panel: where the tickets shown come
    // from, when that is not where a save writes them.
    elsewhereNotice_ = makeLabel(this, QString(), twipsRect(480, 2055, 4920, 225), palette::yellow,
                                 boldFont(Face::SansSerif, 8.25));
    elsewhereNotice_->setObjectName(QStringLiteral("elsewhereNotice"));
    elsewhereNotice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    elsewhereNotice_->setTextFormat(Qt::PlainText);
    const auto showWhereSavesGo = [this] {
        const QString from = session_.copiesProfile();
        const QString to = session_.writeProfile();
        elsewhereNotice_->setText(
            from == to ? QString() : tr("Se guardan los boletos de %1 en %2").arg(from, to));
    };
    showWhereSavesGo();
    connect(&session_, &ProfileSession::writeProfileChanged, this, showWhereSavesGo);
    connect(&session_, &ProfileSession::copiesReloaded, this, showWhereSavesGo);

    // The free strip under the slot panel: the ticket and draw of the main window into the
    // chosen slot's line boxes and the draw box, to be saved with "GUARDAR" as always.
    copyTicketButton_ =
        new FlatButton(tr("Copiar el boleto de la ventana principal"), palette::greyE0, this);
    copyTicketButton_->setObjectName(QStringLiteral("copyTicketButton"));
    copyTicketButton_->setGeometry(twipsRect(480, 5565, 3495, 255));
    copyTicketButton_->setFont(designFont(Face::SansSerif, 8.25));
    connect(copyTicketButton_, &QPushButton::clicked, this, &SaveWindow::copyTicketRequested);
}

void SaveWindow::putIntoChosenSlot(const std::array<QString, kLines>& lines, const QString& draw) {
    for (int line = 1; line <= kLines; ++line)
        setTextFromCode(lineBox({chosenSlot_, line}), lines[line - 1]);
    setTextFromCode(drawBox_, draw);
}

void SaveWindow::buildTitle() {
    title_ = new SaveWindowVerticalLabel(tr("GUARDAR"), palette::white, this);
    title_->setObjectName(QStringLiteral("Label4"));
    // Its glyphs lying on their side are taller than the label's design height, which starts at
    // the window's top edge: drawn there they run into the window's frame. The label reaches
    // down into the free rest of the title band instead, and its glyphs keep to the part of the
    // band between the frame and the band's rule.
    const QRect room = SaveWindowArt::titleRoom(width());
    QRect title = twipsRect(1920, 0, 1695, 255);
    title.setBottom(room.bottom());
    title_->setGeometry(title);
    title_->setContentsMargins(0, room.top() - title.top(), 0, 0);
    title_->setFont(boldFont(Face::Batang, 12));
    title_->setAlignment(Qt::AlignHCenter);

    closeButton_ = new FlatButton(QStringLiteral("X"), palette::greyE0, this);
    closeButton_->setObjectName(QStringLiteral("Command10"));
    closeButton_->setGeometry(twipsRect(5160, 120, 255, 255));
    closeButton_->setFont(boldFont(Face::SansSerif, 9.75));
    closeButton_->setToolTip(tr("Cerrar"));
    closeButton_->setAccessibleName(tr("Cerrar %1").arg(windowTitle()));
    connect(closeButton_, &QPushButton::clicked, this, &SaveWindow::closeWindow);
}

void SaveWindow::buildDrawPanel() {
    drawPanel_ = makePanel(this, twipsRect(480, 360, 4335, 975), palette::greyC0);
    drawPanel_->setObjectName(QStringLiteral("Picture2"));

    drawBox_ = new QLineEdit(QStringLiteral("00 00 00 00 00 00 00"), drawPanel_);
    drawBox_->setObjectName(designName("happio", 1));
    drawBox_->setGeometry(twipsRect(120, 0, 3975, 495));
    setTypingLimit(drawBox_, kDrawStringLength);
    drawBox_->setFont(boldFont(Face::TimesNewRoman, 21.75));
    setBoxColors(drawBox_, palette::orange, palette::black);
    drawBox_->setAccessibleName(QStringLiteral("Atari Bango"));
    NumberKeyFilter::install(drawBox_);

    saveDrawButton_ = new FlatButton(tr("Guardar"), palette::greyE0, drawPanel_);
    saveDrawButton_->setObjectName(designName("Command1", 5));
    saveDrawButton_->setGeometry(twipsRect(3120, 600, 975, 195));
    saveDrawButton_->setFont(boldFont(Face::SansSerif, 8.25));
    connect(saveDrawButton_, &QPushButton::clicked, this, &SaveWindow::saveDraw);
}

void SaveWindow::buildSelectors() {
    profileSelector_ = new ProfileSelector(this);
    profileSelector_->setObjectName(QStringLiteral("Combo1"));
    profileSelector_->setFont(boldFont(Face::SansSerif, 9.75));
    profileSelector_->setGeometry(twipsRect(960, 1440, 975, 315));
    // Picking an entry of the list makes it the profile of both windows; a typed name is only
    // where saves go.
    profileSelector_->setNames([this] { return availableProfiles(session_.store()); });
    connect(profileSelector_, &ProfileSelector::picked, this, [this](const QString& name) {
        session_.pickProfile(name);
        emit profilePicked();
    });

    const QPoint places[kSlots] = {
        {2040, 1440}, {3120, 1440}, {960, 1800}, {2040, 1800}, {3120, 1800}};
    auto* slotGroup = new QButtonGroup(this); // apart from the main window's slot buttons
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* option = new FlatButton(slotCaption(slot), palette::greyE0, this);
        option->setObjectName(slotDesignName("Option1", slot));
        const QPoint place = places[slot - 1];
        option->setGeometry(twipsRect(place.x(), place.y(), 975, 255));
        option->setFont(defaultFont());
        option->setCheckable(true);
        slotGroup->addButton(option);
        option->setChecked(slot == 1);
        slotOption(slot) = option;
        const auto choose = [this, slot] {
            if (slot != chosenSlot_)
                chooseSlot(slot);
        };
        connect(option, &QPushButton::clicked, this, choose);
        AccessibleControl::describeRadioButton(option, choose);
    }
}

void SaveWindow::buildSlotPanel(int slot) {
    QWidget* panel = makePanel(this, twipsRect(480, 2280, 3495, 3255), palette::grey40);
    panel->setObjectName(slotDesignName("Picture1", slot));
    panel->setVisible(slot == 1);
    slotPanel(slot) = panel;

    auto* title = new SaveWindowVerticalLabel(slotCaption(slot), palette::orange, panel);
    title->setObjectName(slotDesignName("Label1", slot));
    title->setGeometry(twipsRect(360, 0, 2415, 360));
    title->setFont(boldFont(Face::Batang, 15.75));
    title->setAlignment(Qt::AlignHCenter);
    panelTitles_.at(slot - 1) = title;

    for (int line = 1; line <= kLines; ++line) {
        const int top = 360 + 480 * (line - 1);
        auto* box = new QLineEdit(panel);
        box->setObjectName(lineDesignName("SAV", SlotLine{slot, line}));
        // The design gives lines A..D of slot 1 a height of 375 twips and every other box 420.
        box->setGeometry(twipsRect(360, top, 2415, slot == 1 && line <= 4 ? 375 : 420));
        setTypingLimit(box, kLineStringLength);
        box->setFont(boldFont(Face::SansSerif, 12));
        setBoxColors(box, palette::black, palette::white);
        box->setAccessibleName(tr("%1 línea %2").arg(slotCaption(slot), lineKey(line)));
        NumberKeyFilter::install(box);
        box->installEventFilter(this); // for the click into the box
        // Only the user's typing can fill a line: texts set by code never move the focus.
        connect(box, &QLineEdit::textEdited, this, [this, slot, line] {
            lineEdited({slot, line});
        });
        lineBox({slot, line}) = box;

        auto* bar = new ShapeBox(panel, palette::midGreen);
        bar->setObjectName(lineDesignName("Shape1", SlotLine{slot, line}));
        bar->setGeometry(twipsRect(2880, top, 135, 375));
        bar->setBorder(palette::black, 1);
        saveBar({slot, line}) = bar;
    }

    auto* save = new CommandButton(tr("GUARDAR"), panel);
    save->setObjectName(slotDesignName("Command1", slot));
    save->setGeometry(twipsRect(960, 2760, 1215, 255));
    save->setFont(boldFont(Face::SansSerif, 8.25));
    saveSlotButtons_.at(slot - 1) = save;
    connect(save, &QPushButton::clicked, this, [this, slot] { saveSlot(slot); });

    auto* clear = new FlatButton(tr("Borrar"), palette::red, panel);
    // The design's clear buttons are separate: Command2 for slot 1 up to Command6 for slot 5.
    clear->setObjectName(QStringLiteral("Command%1").arg(slot + 1));
    clear->setGeometry(twipsRect(2760, 2880, 615, 195));
    clear->setFont(defaultFont());
    clearButtons_.at(slot - 1) = clear;
    connect(clear, &QPushButton::clicked, this, [this, slot] { clearSlot(slot); });
}

void SaveWindow::showCopies() {
    setTextFromCode(drawBox_, session_.drawCopy());
    for (const SlotLine box : everyLine())
        setTextFromCode(lineBox(box), session_.slotLineCopy(box.slot, box.line));
}

QString SaveWindow::saveQuestion(const QString& profile) {
    return tr("¿Desea Guardar Como:  \r\n             %1 ?").arg(profile);
}

void SaveWindow::chooseSlot(int slot) {
    chosenSlot_ = slot;
    slotOption(slot)->setChecked(true);
    slotPanel(slot)->show();
    slotCaption_->setText(slotCaption(slot));
    for (int other = 1; other <= kSlots; ++other)
        if (other != slot)
            slotPanel(other)->hide();
    emit slotChosen(slot);
}

void SaveWindow::lineEdited(SlotLine edited) {
    if (lineBox(edited)->cursorPosition() != kLineStringLength)
        return;
    // The advance counts from the box the user entered by a click, a clear button or an
    // earlier advance. When that is no box of the shown panel (the user tabbed into the panel
    // after choosing another slot), it counts from the box that changed instead.
    const SlotLine from = advanceFrom_.slot == chosenSlot_ ? advanceFrom_ : edited;
    advanceFrom_ = {from.slot, from.line % kLines + 1};
    lineBox(advanceFrom_)->setFocus(Qt::OtherFocusReason);
}

void SaveWindow::clearSlot(int slot) {
    for (int line = 1; line <= kLines; ++line)
        setTextFromCode(lineBox({slot, line}), QString());
    lineBox({slot, 1})->setFocus(Qt::OtherFocusReason);
    advanceFrom_ = {slot, 1};
}

void SaveWindow::saveSlot(int slot) {
    const QString profile = session_.writeProfile();
    if (!askToSave(profile) || !written(session_.saveSlot(slot), profile))
        return;
    for (int line = 1; line <= kLines; ++line)
        saveBar({slot, line})->setFillColor(palette::green);
}

void SaveWindow::saveDraw() {
    const QString profile = session_.writeProfile();
    if (askToSave(profile))
        written(session_.saveDraw(), profile);
}

bool SaveWindow::askToSave(const QString& profile) {
    if (const QString reason = ProfileStore::refusalReason(profile); !reason.isEmpty()) {
        showError(kProgramTitle,
                  tr("No se puede usar «%1» como nombre de perfil.\n%2").arg(profile, reason));
        return false;
    }
    return askSave(saveQuestion(profile)) == QMessageBox::Yes;
}

bool SaveWindow::written(const ProfileWriteResult& result, const QString& profile) {
    if (result.ok)
        return true;
    const QString path = result.path.isEmpty() ? session_.store().pathFor(profile) : result.path;
    const QString reason = result.error.isEmpty() ? tr("motivo desconocido") : result.error;
    showError(kProgramTitle, tr("No se pudo guardar el perfil «%1».\n\nArchivo: %2\nMotivo: %3")
                                 .arg(profile, path, reason));
    return false;
}

void SaveWindow::closeWindow() {
    // Choosing "TEKI 1" shows slot 1 in the ticket, as its slot option does.
    if (chosenSlot_ != 1)
        chooseSlot(1);
    for (const SlotLine bar : everyLine())
        saveBar(bar)->setFillColor(palette::midGreen);
    hide();
}

// Closed from the desktop (a window manager's close), the window closes as its "X" closes it.
void SaveWindow::closeEvent(QCloseEvent* event) {
    // Windows left open when the program ends are closed too: then it only goes.
    if (parentWidget() && parentWidget()->isVisible())
        closeWindow();
    event->accept();
}

void SaveWindow::showEvent(QShowEvent* event) {
    keepTopRightCornerOnScreen(this);
    QWidget::showEvent(event);
}

void SaveWindow::hideEvent(QHideEvent* event) {
    handBackActivation(this, event);
    QWidget::hideEvent(event);
}

bool SaveWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const SlotLine box : everyLine())
            if (watched == lineBox(box))
                advanceFrom_ = box;
    }
    return QWidget::eventFilter(watched, event);
}

void SaveWindow::mousePressEvent(QMouseEvent* event) {
    // Presses that controls and panels let through end up here too; only the bare background
    // moves the window.
    if (childAt(event->position().toPoint()) != nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    startWindowDrag(this, event->globalPosition().toPoint());
}

void SaveWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    background_.paint(painter, size(), devicePixelRatioF(), event->rect());
}

} // namespace deved
