#include "ui/save/SaveWindow.h"

#include "model/TicketLayout.h"
#include "store/ProfileLayout.h"
#include "store/ProfileSession.h"
#include "ui/art/SaveWindowArt.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/CommandButton.h"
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

#include <algorithm>

namespace deved {

namespace {

using profile::kSlots;
using profile::lineKey;

constexpr int kLinesPerSlot = kLines;

QString slotCaption(int k) {
    return QStringLiteral("TEKI %1").arg(k + 1);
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
    for (int k = 0; k < kSlots; ++k)
        buildSlotPanel(k);

    label3_ = new SaveWindowVerticalLabel(slotCaption(0), palette::green, this);
    label3_->setGeometry(twipsRect(4200, 3720, 975, 255));
    label3_->setFont(boldFont(Face::Batang, 12));

    // The draw box, not the "X" before it, has the focus when the window first shows.
    happio_->setFocus();

    combo1_->setEditText(session_.writeProfile());
    showCopies();
    // The boxes are the copies' editors: what the user types, or a clear button empties, is the
    // copy; a reload shows the copies again.
    connect(happio_, &QLineEdit::textChanged, &session_, &ProfileSession::setDrawCopy);
    for (int i = 0; i < ProfileSession::kSlotLines; ++i)
        connect(sav_[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            session_.setSlotLineCopy(i / kLines + 1, i % kLines + 1, text);
        });
    connect(&session_, &ProfileSession::copiesReloaded, this, &SaveWindow::showCopies);
    markSaveWindowEntries(*this);
    connect(combo1_, &QComboBox::editTextChanged, &session_, &ProfileSession::setWriteProfile);
    connect(&session_, &ProfileSession::writeProfileChanged, combo1_, [this](const QString& name) {
        if (combo1_->currentText() != name)
            combo1_->setEditText(name);
    });
}

void SaveWindow::buildTitle() {
    label4_ = new SaveWindowVerticalLabel(tr("GUARDAR"), palette::white, this);
    // Its glyphs lying on their side are taller than the label's design height, which starts at
    // the window's top edge: drawn there they run into the window's frame. The label reaches
    // down into the free rest of the title band instead, and its glyphs keep to the part of the
    // band between the frame and the band's rule.
    const QRect room = SaveWindowArt::titleRoom(width());
    QRect title = twipsRect(1920, 0, 1695, 255);
    title.setBottom(room.bottom());
    label4_->setGeometry(title);
    label4_->setContentsMargins(0, room.top() - title.top(), 0, 0);
    label4_->setFont(boldFont(Face::Batang, 12));
    label4_->setAlignment(Qt::AlignHCenter);

    command10_ = new FlatButton(QStringLiteral("X"), palette::greyE0, this);
    command10_->setGeometry(twipsRect(5160, 120, 255, 255));
    command10_->setFont(boldFont(Face::SansSerif, 9.75));
    command10_->setToolTip(tr("Cerrar"));
    command10_->setAccessibleName(tr("Cerrar %1").arg(windowTitle()));
    connect(command10_, &QPushButton::clicked, this, &SaveWindow::closeWindow);
}

void SaveWindow::buildDrawPanel() {
    picture2_ = makePanel(this, twipsRect(480, 360, 4335, 975), palette::greyC0);

    happio_ = new QLineEdit(QStringLiteral("00 00 00 00 00 00 00"), picture2_);
    happio_->setGeometry(twipsRect(120, 0, 3975, 495));
    setTypingLimit(happio_, kDrawStringLength);
    happio_->setFont(boldFont(Face::TimesNewRoman, 21.75));
    setBoxColors(happio_, palette::orange, palette::black);
    happio_->setAccessibleName(QStringLiteral("Atari Bango"));
    NumberKeyFilter::install(happio_);

    auto* saveDraw = new FlatButton(tr("Guardar"), palette::greyE0, picture2_);
    saveDraw->setGeometry(twipsRect(3120, 600, 975, 195));
    saveDraw->setFont(boldFont(Face::SansSerif, 8.25));
    command1_[kDrawButton] = saveDraw;
    connect(saveDraw, &QPushButton::clicked, this, [this] { save(kDrawButton); });
}

void SaveWindow::buildSelectors() {
    combo1_ = new ProfileSelector(this);
    combo1_->setFont(boldFont(Face::SansSerif, 9.75));
    combo1_->setGeometry(twipsRect(960, 1440, 975, 315));
    // Picking an entry of the list makes it the profile of both windows; a typed name is only
    // where saves go.
    connect(combo1_, &QComboBox::activated, this, [this] {
        session_.pickProfile(combo1_->currentText());
        emit profilePicked();
    });

    const QPoint places[kSlots] = {
        {2040, 1440}, {3120, 1440}, {960, 1800}, {2040, 1800}, {3120, 1800}};
    auto* slotGroup = new QButtonGroup(this); // apart from the main window's slot buttons
    for (int k = 0; k < kSlots; ++k) {
        auto* option = new FlatButton(slotCaption(k), palette::greyE0, this);
        option->setGeometry(twipsRect(places[k].x(), places[k].y(), 975, 255));
        option->setFont(defaultFont());
        option->setCheckable(true);
        slotGroup->addButton(option);
        option->setChecked(k == 0);
        option1_[k] = option;
        const auto choose = [this, k] {
            if (k != selectedSlot_)
                chooseSlot(k);
        };
        connect(option, &QPushButton::clicked, this, choose);
        AccessibleControl::describeRadioButton(option, choose);
    }
}

void SaveWindow::buildSlotPanel(int k) {
    QWidget* panel = makePanel(this, twipsRect(480, 2280, 3495, 3255), palette::grey40);
    panel->setVisible(k == 0);
    picture1_[k] = panel;

    auto* title = new SaveWindowVerticalLabel(slotCaption(k), palette::orange, panel);
    title->setGeometry(twipsRect(360, 0, 2415, 360));
    title->setFont(boldFont(Face::Batang, 15.75));
    title->setAlignment(Qt::AlignHCenter);
    label1_[k] = title;

    for (int j = 0; j < kLinesPerSlot; ++j) {
        const int i = kLinesPerSlot * k + j;
        const int top = 360 + 480 * j;
        auto* box = new QLineEdit(panel);
        // The design gives SAV(0..3) a height of 375 twips and every other box 420.
        box->setGeometry(twipsRect(360, top, 2415, i <= 3 ? 375 : 420));
        setTypingLimit(box, kLineStringLength);
        box->setFont(boldFont(Face::SansSerif, 12));
        setBoxColors(box, palette::black, palette::white);
        box->setAccessibleName(tr("%1 línea %2").arg(slotCaption(k), lineKey(j + 1)));
        NumberKeyFilter::install(box);
        box->installEventFilter(this); // for the click into the box
        // Only the user's typing can fill a line: texts set by code never move the focus.
        connect(box, &QLineEdit::textEdited, this, [this, i] { boxEdited(i); });
        sav_[i] = box;

        auto* bar = new ShapeBox(panel, palette::midGreen);
        bar->setGeometry(twipsRect(2880, top, 135, 375));
        bar->setBorder(palette::black, 1);
        shape1_[i] = bar;
    }

    auto* save = new CommandButton(tr("GUARDAR"), panel);
    save->setGeometry(twipsRect(960, 2760, 1215, 255));
    save->setFont(boldFont(Face::SansSerif, 8.25));
    command1_[k] = save;
    connect(save, &QPushButton::clicked, this, [this, k] { this->save(k); });

    auto* clear = new FlatButton(tr("Borrar"), palette::red, panel);
    clear->setGeometry(twipsRect(2760, 2880, 615, 195));
    clear->setFont(defaultFont());
    clear_[k] = clear;
    connect(clear, &QPushButton::clicked, this, [this, k] { clearSlot(k); });
}

void SaveWindow::showCopies() {
    setTextFromCode(happio_, session_.drawCopy());
    for (int i = 0; i < ProfileSession::kSlotLines; ++i)
        setTextFromCode(sav_[i], session_.slotLineCopies()[i]);
}

QString SaveWindow::saveQuestion(const QString& profile) {
    return tr("¿Desea Guardar Como:  \r\n             %1 ?").arg(profile);
}

void SaveWindow::chooseSlot(int k) {
    selectedSlot_ = k;
    option1_[k]->setChecked(true);
    picture1_[k]->show();
    label3_->setText(slotCaption(k));
    for (int p = 0; p < kSlots; ++p)
        if (p != k)
            picture1_[p]->hide();
    emit slotChosen(k + 1);
}

void SaveWindow::boxEdited(int i) {
    if (sav_[i]->cursorPosition() != kLineStringLength)
        return;
    const int first = kLinesPerSlot * selectedSlot_;
    const auto inPanel = [first](int index) {
        return index >= first && index < first + kLinesPerSlot;
    };
    // The index names the box the user entered by a click, a clear button or an earlier
    // advance. When it names no box of this panel (the user tabbed into the panel after
    // choosing another slot), count from the box that changed instead.
    int index = inPanel(currentBox_) ? currentBox_ : i;
    ++index;
    if (index == first + kLinesPerSlot)
        index = first;
    currentBox_ = index;
    sav_[index]->setFocus(Qt::OtherFocusReason);
}

void SaveWindow::clearSlot(int k) {
    const int first = kLinesPerSlot * k;
    for (int i = first; i < first + kLinesPerSlot; ++i)
        setTextFromCode(sav_[i], QString());
    sav_[first]->setFocus(Qt::OtherFocusReason);
    currentBox_ = first;
}

void SaveWindow::save(int b) {
    const QString profile = session_.writeProfile();
    if (const QString reason = ProfileStore::refusalReason(profile); !reason.isEmpty()) {
        showError(kProgramTitle,
                  tr("No se puede usar «%1» como nombre de perfil.\n%2").arg(profile, reason));
        return;
    }
    if (askSave(saveQuestion(profile)) != QMessageBox::Yes)
        return;

    const ProfileWriteResult result =
        b == kDrawButton ? session_.saveDraw() : session_.saveSlot(b + 1);
    if (!result.ok) {
        const QString path =
            result.path.isEmpty() ? session_.store().pathFor(profile) : result.path;
        const QString reason = result.error.isEmpty() ? tr("motivo desconocido") : result.error;
        showError(kProgramTitle, tr("No se pudo guardar el perfil «%1».\n\nArchivo: %2\nMotivo: %3")
                                     .arg(profile, path, reason));
        return;
    }
    if (b == kDrawButton)
        return;
    for (int j = 0; j < kLinesPerSlot; ++j)
        shape1_[kLinesPerSlot * b + j]->setFillColor(palette::green);
}

void SaveWindow::closeWindow() {
    // Selecting "TEKI 1" shows slot 1 in the ticket, as choosing it does.
    if (selectedSlot_ != 0)
        chooseSlot(0);
    for (ShapeBox* bar : shape1_)
        bar->setFillColor(palette::midGreen);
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
        const auto box = std::find(sav_.begin(), sav_.end(), watched);
        if (box != sav_.end())
            currentBox_ = int(box - sav_.begin());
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
