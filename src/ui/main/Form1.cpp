#include "ui/main/Form1.h"

#include "check/HighlightPhase.h"
#include "check/LineCount.h"
#include "check/NumberSearch.h"
#include "model/Extract.h"
#include "model/TicketLayout.h"
#include "store/ProfileLayout.h"
#include "ui/art/MainWindowArt.h"
#include "ui/celebration/Omedetou.h"
#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/kit/WindowDrag.h"
#include "ui/marksheet/Form3.h"
#include "ui/marksheet/Form4.h"
#include "ui/save/Form2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace deved {

namespace {

constexpr int kScanIntervalMs = 50;
constexpr int kCountIntervalMs = 50;
constexpr int kHighlightIntervalMs = 100;
constexpr int kProgressStartTwips = -3960; // the bar starts almost wholly outside its track
constexpr int kProgressStepTwips = 115;    // and moves this far per scan tick
constexpr int kLineWidth = 3;              // frame, tick, connector and decorative lines
constexpr int kFrameLines = 5; // the ticket's frame: top, bottom, left, two pieces on the right

// The scan cursor value that ends a scan: the tick after field 30 (cursor 31) presses no button,
// and the next one, at 32, hands over to the count timer.
const QString kScanEnd = QStringLiteral("32");

// The window's size.
constexpr int kWindowWidthTwips = 10080;
constexpr int kWindowHeightTwips = 7305;

QColor blinkColor(BlinkColor color) {
    switch (color) {
    case BlinkColor::Yellow:
        return palette::yellow;
    case BlinkColor::Orange:
        return palette::orange;
    case BlinkColor::Green:
        return palette::green;
    case BlinkColor::Black:
        return palette::black;
    }
    return palette::black;
}

// A label with a transparent background, centred text and the given colour and font.
template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QColor& color,
                 const QFont& font) {
    auto* label = new Label(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    setTextColor(label, color);
    // A press on a label is the label's own, not the window background's: it never drags.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

FlatButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry,
                       const QColor& background, const QFont& font,
                       const QColor& text = palette::black) {
    auto* button = new FlatButton(caption, background, parent);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setTextColor(text);
    return button;
}

// A one-line text box with the colours of the design.
QLineEdit* makeField(QWidget* parent, const QRect& geometry, const QColor& base, const QColor& text,
                     const QFont& font, int typingLimit) {
    auto* field = new QLineEdit(parent);
    field->setGeometry(geometry);
    field->setFont(font);
    setTypingLimit(field, typingLimit);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, text);
    field->setPalette(pal);
    NumberKeyFilter::install(field);
    return field;
}

// Whether a button release ends a click of the left button on `label`: released over it.
bool isLeftClick(const QLabel* label, QEvent* release) {
    const auto* mouse = static_cast<QMouseEvent*>(release);
    return mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint());
}

struct MenuEntry {
    int topTwips;
    const char* caption;
};

// The options menu from the top; the index is the entry's place in this list.
constexpr std::array<MenuEntry, Form1::kMenuEntries> kMenu{{
    {120, "Abrir Pagina Web"},   // Label7
    {480, "Abrir Atari Bango"},  // Label11
    {840, "Verificar Todo"},     // Label15
    {1200, "Ver Tekki"},         // Label10
    {1560, "Tekki Atari Bango"}, // Label17
    {2040, "Guardar"},           // Label6
    {2520, "Insertar Manual"},   // Label14
    {2880, "Borrar Todo"},       // Label12
    {3360, "Salir"},             // Label16
}};

enum MenuIndex {
    kMenuWebPage,
    kMenuLoadDraw,
    kMenuCheckAll,
    kMenuTicketView,
    kMenuDrawView,
    kMenuSave,
    kMenuInsert,
    kMenuClear,
    kMenuExit,
};

QString lineName(int line) {
    return QString(QChar(lineLetter(line)));
}

} // namespace

Form1::Form1(ProfileStore store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), store_(std::move(store)) {
    setWindowTitle(QStringLiteral("DEVED 6"));
    setFixedSize(px(kWindowWidthTwips), px(kWindowHeightTwips));
    setFont(designFont(Face::SansSerif, 8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::black);
    pal.setColor(QPalette::WindowText, palette::green);
    setPalette(pal);
    setAutoFillBackground(false);
    setMouseTracking(true); // the menu button returns to its normal picture on the background

    // Creation order is drawing order among the window's own children: the ticket's frame lines
    // come after the ticket background, and the options panel, built last, covers the draw and
    // the ticket while it is open.
    buildDraw();
    buildResults();
    buildTicket();
    buildCommands();
    buildOptionsMenu();
    setUpAccessibility();
    setUpTabOrder();
    numeros_[1]->setFocus(); // typing a ticket starts at its first field

    openInBrowser = [](const QUrl& page) { return QDesktopServices::openUrl(page); };
    showWarning = [this](const QString& text) { warnWithMessageBox(this, kProgramTitle, text); };

    timer1_ = new QTimer(this);
    timer2_ = new QTimer(this);
    timer6_ = new QTimer(this);
    connect(timer1_, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(timer2_, &QTimer::timeout, this, &Form1::Timer2_Timer);
    connect(timer6_, &QTimer::timeout, this, &Form1::Timer6_Timer);

    Form_Load();
}

Form1::~Form1() = default;

// --- Building the window ---------------------------------------------------------------------

void Form1::buildDraw() {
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
    for (int k = 1; k <= kDrawFields; ++k) {
        happio_[k]->setAlignment(Qt::AlignCenter);
        happio_[k]->setText(QStringLiteral("00"));
    }
}

void Form1::buildResults() {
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
    label4_ = makeLabel(picture1_, QString(), twipsRect(kProgressStartTwips, 0, 4095, 255),
                        palette::black, boldFont(Face::SansSerif, 9.75));
    progressLeft_ = kProgressStartTwips;
    label4_->setAutoFillBackground(true);
    QPalette bar = label4_->palette();
    bar.setColor(QPalette::Window, palette::orange);
    label4_->setPalette(bar);

    text2_ = new QPlainTextEdit(this);
    text2_->setGeometry(twipsRect(6960, 480, 2055, 1575));
    text2_->setFont(designFont(Face::SansSerif, 12));
    text2_->setEnabled(false); // the trail is written by the checks only
    QPalette trail = text2_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        trail.setColor(group, QPalette::Base, palette::black);
        trail.setColor(group, QPalette::Text, palette::green);
    }
    text2_->setPalette(trail);

    list1_ = new QListWidget(this);
    list1_->setGeometry(twipsRect(9120, 480, 735, 1590));
    QPalette found = list1_->palette();
    found.setColor(QPalette::Base, palette::black);
    found.setColor(QPalette::Text, palette::greyC0);
    list1_->setPalette(found);
}

void Form1::buildTicket() {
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
    shape3_->setAccessibleName(QStringLiteral("Boleto"));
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
            numeros_[field]->setAlignment(Qt::AlignCenter);
            numeros_[field]->setText(QStringLiteral("00"));
            // The field's rounded corners take the ticket's design black instead of showing
            // the background beneath: the field covers all its pixels and needs no repaint
            // when the background blinks.
            numeros_[field]->setBackgroundRole(QPalette::Window);
            numeros_[field]->setAutoFillBackground(true);
            shape1_[field] = new ShapeBox(shape3_, palette::red);
            shape1_[field]->setGeometry(inTicket(twipsRect(left, top - 120, 495, 75)));
            command1_[field] = makeButton(shape3_, QStringLiteral("Busc"),
                                          inTicket(twipsRect(left, top + 360, 495, 195)),
                                          palette::grey80, designFont(Face::SansSerif, 8.25));
            command1_[field]->setFocusPolicy(Qt::ClickFocus);
            connect(command1_[field], &QPushButton::clicked, this,
                    [this, field] { Command1_Click(field); });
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

void Form1::buildCommands() {
    const QFont bold975 = boldFont(Face::SansSerif, 9.75);
    command3_ = makeButton(this, QStringLiteral("verificar todo"), twipsRect(1920, 1920, 2655, 300),
                           palette::orange, boldFont(Face::SansSerif, 13.5));
    connect(command3_, &QPushButton::clicked, this, &Form1::Command3_Click);

    combo1_ = new ProfileSelector(this);
    combo1_->setGeometry(twipsRect(6000, 2520, 975, 315));
    combo1_->setEditText(QStringLiteral("ZE6"));
    combo1_->setFont(boldFont(Face::SansSerif, 8.25));
    // Only picking a list entry changes profile; typing a name changes nothing until used.
    connect(combo1_, &QComboBox::activated, this, &Form1::Combo1_Click);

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
        connect(option1_[k], &QPushButton::clicked, this, [this, k] { Option1_Click(k); });
    }

    command5_ = makeButton(this, QStringLiteral("<<<< Insertar manual"),
                           twipsRect(6000, 3360, 2295, 255), palette::yellow, bold975);
    connect(command5_, &QPushButton::clicked, this, &Form1::Command5_Click);
    command8_ = makeButton(this, QStringLiteral("borrar"), twipsRect(8400, 3360, 735, 255),
                           palette::red, bold975);
    connect(command8_, &QPushButton::clicked, this, &Form1::Command8_Click);

    auto* lineBoxFrame = new ShapeBox(this, palette::black, false); // Shape4
    lineBoxFrame->setGeometry(twipsRect(6120, 3840, 2655, 2655));
    lineBoxFrame->setBorder(palette::black, 1);
    const QFont lineFont = designFont(Face::TimesNewRoman, 14.25);
    for (int line = 1; line <= kLines; ++line) {
        text1_[line] = makeField(this, twipsRect(6360, 3960 + 480 * (line - 1), 2175, 375),
                                 palette::grey40, palette::greyE0, lineFont, kLineStringLength);
        connect(text1_[line], &QLineEdit::textEdited, this, [this, line] { Text1_Change(line); });
    }
    label18_ = new QLabel(QStringLiteral("1"), this);
    label18_->hide();

    command2_ = new FlatButton(QStringLiteral("Cargar Happio"), palette::greyC0, this);
    command2_->hide();
    connect(command2_, &QPushButton::clicked, this, &Form1::Command2_Click);

    command10_ = makeButton(this, QStringLiteral("X"), twipsRect(9480, 0, 255, 255),
                            palette::lightBlue, bold975);
    command10_->setFocusPolicy(Qt::ClickFocus);
    connect(command10_, &QPushButton::clicked, this, &Form1::endProgram);
}

void Form1::buildOptionsMenu() {
    bt_ = new QLabel(this);
    bt_->setGeometry(twipsRect(480, 120, 1785, 345));
    bt_->setAttribute(Qt::WA_NoMousePropagation);
    label5_ = makeLabel(this, QStringLiteral("Opciones"), twipsRect(465, 165, 1815, 255),
                        palette::darkTeal, boldFont(Face::SansSerif, 9.75));
    label5_->setMouseTracking(true);
    label5_->setCursor(Qt::PointingHandCursor);
    label5_->installEventFilter(this);

    picture2_ = new QLabel(this);
    picture2_->setGeometry(twipsRect(480, 480, 1815, 3855));
    drawMenuPictures();
    picture2_->setMouseTracking(true);
    picture2_->setAttribute(Qt::WA_NoMousePropagation);
    picture2_->installEventFilter(this);
    for (int i = 0; i < kMenuEntries; ++i) {
        auto* entry = makeLabel(picture2_, QString::fromUtf8(kMenu[i].caption),
                                twipsRect(120, kMenu[i].topTwips, 1575, 255), palette::black,
                                designFont(Face::SansSerif, 8.25));
        entry->setAutoFillBackground(true);
        entry->setMouseTracking(true);
        entry->setCursor(Qt::PointingHandCursor);
        entry->installEventFilter(this);
        menuEntries_[i] = entry;
        setMenuEntryLit(i, false);
    }
    picture2_->hide();
    // As with a menu bar, F10 opens the menu from the keyboard; the arrows go from entry to
    // entry, Enter chooses one and Esc closes the menu.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &Form1::toggleOptionsFromKeyboard);
}

void Form1::setUpAccessibility() {
    for (int field = 1; field <= kTicketFields; ++field) {
        const int line = lineOfField(field);
        const int place = field - firstFieldOfLine(line) + 1;
        numeros_[field]->setAccessibleName(
            QStringLiteral("Línea %1, número %2").arg(lineName(line)).arg(place));
        command1_[field]->setAccessibleName(
            QStringLiteral("Comprobar línea %1, número %2").arg(lineName(line)).arg(place));
    }
    for (int k = 1; k <= kMainDrawFields; ++k)
        happio_[k]->setAccessibleName(QStringLiteral("Sorteo, número %1").arg(k));
    happio_[7]->setAccessibleName(QStringLiteral("Número complementario"));
    for (int line = 1; line <= kLines; ++line) {
        text1_[line]->setAccessibleName(QStringLiteral("Línea %1").arg(lineName(line)));
        // Value labels keep their visible text as their name, so the value itself is read.
        label3_[line]->setAccessibleDescription(
            QStringLiteral("Aciertos de la línea %1").arg(lineName(line)));
    }
    label9_->setAccessibleDescription(QStringLiteral("Números del sorteo acertados"));
    label2_->setAccessibleDescription(QStringLiteral("Número que se comprueba"));
    label1_->setAccessibleDescription(QStringLiteral("Estado de la comprobación"));
    label4_->setAccessibleDescription(QStringLiteral("Progreso de la comprobación"));
    text2_->setAccessibleName(QStringLiteral("Números comprobados"));
    list1_->setAccessibleName(QStringLiteral("Números acertados"));
    command10_->setAccessibleName(QStringLiteral("Salir"));
    label5_->setAccessibleDescription(QStringLiteral("Abre y cierra el menú de opciones"));
}

void Form1::setUpTabOrder() {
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
    chain.append(list1_);
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

// --- Start-up ------------------------------------------------------------------------------

void Form1::Form_Load() {
    option1_[0]->click(); // selects "TEKI 1", which loads slot 1
    timer6_->setInterval(kHighlightIntervalMs);
    timer6_->start();
    keepSaveCopies(); // which the draw fields then load from
    command2_->click();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        // The background is drawn again at the first paint on a screen of another pixel
        // density; the menu's pictures when the window gets there.
        connect(windowHandle(), &QWindow::screenChanged, this, &Form1::drawMenuPictures);
    }
}

void Form1::drawMenuPictures() {
    const qreal ratio = devicePixelRatio();
    if (!bt1M_.isNull() && bt1M_.devicePixelRatio() == ratio)
        return;
    const bool lit = !bt2M_.isNull() && bt_->pixmap().cacheKey() == bt2M_.cacheKey();
    bt1M_ = MainWindowArt::menuButton(bt_->size(), false, ratio);
    bt2M_ = MainWindowArt::menuButton(bt_->size(), true, ratio);
    bt_->setPixmap(lit ? bt2M_ : bt1M_);
    picture2_->setPixmap(MainWindowArt::optionsPanel(picture2_->size(), ratio));
}

QString Form1::readProfile() const {
    return combo1_->currentText();
}

Form2* Form1::form2() {
    if (!form2_)
        form2_ = new Form2(*this, saveProfile_, saveCopies_);
    return form2_;
}

QUrl Form1::resultsPageUrl() {
    return QUrl(QStringLiteral(DEVED_RESULTS_URL));
}

std::array<QString, kTicketFields> Form1::ticketTexts() const {
    std::array<QString, kTicketFields> texts;
    for (int field = 1; field <= kTicketFields; ++field)
        texts[field - 1] = numeros_[field]->text();
    return texts;
}

std::array<QString, kDrawFields> Form1::drawTexts() const {
    std::array<QString, kDrawFields> texts;
    for (int k = 1; k <= kDrawFields; ++k)
        texts[k - 1] = happio_[k]->text();
    return texts;
}

// --- Ticket commands and the profile ---------------------------------------------------------

void Form1::Lee(int k) {
    if (k < 0 || k >= profile::kSlots)
        return;
    QList<ProfileEntry> lines;
    for (int line = 1; line <= kLines; ++line)
        lines.append({profile::slotSection(k), profile::lineKey(line), {}});
    store_.LeeVarios(readProfile(), lines);
    for (int line = 1; line <= kLines; ++line)
        setTextFromCode(text1_[line], lines[line - 1].value);
    command5_->click();
}

void Form1::Command5_Click() {
    for (int line = 1; line <= kLines; ++line) {
        const QString lineString = text1_[line]->text();
        for (int k = 1; k <= kFieldsPerLine; ++k)
            setTextFromCode(numeros_[firstFieldOfLine(line) + k - 1], Extract(lineString, k));
    }
}

void Form1::Command8_Click() {
    // The highlight colours stay as the last blink step left them: with every count at "0" the
    // steps change nothing, and the next run puts the design colours back.
    for (int k = 1; k <= kDrawFields; ++k)
        shape2_[k]->setFillColor(palette::darkGreen);
    for (int line = 1; line <= kLines; ++line)
        label3_[line]->setText(QStringLiteral("0"));
    for (int field = 1; field <= kTicketFields; ++field) {
        setTextFromCode(numeros_[field], QString());
        shape1_[field]->setFillColor(palette::red);
    }
}

void Form1::Command2_Click() {
    const QString drawString = form2_ ? form2_->happio()->text() : saveCopies_.draw;
    for (int k = 1; k <= kDrawFields; ++k)
        setTextFromCode(happio_[k], Extract(drawString, k));
}

void Form1::Option1_Click(int k) {
    if (option1_[k]->isChecked())
        Lee(k);
}

void Form1::Combo1_Click() {
    if (option1_[0]->isChecked())
        Lee(0);
    // The save window follows the profile; until it is built, its copies do.
    if (form2_) {
        form2_->Combo1()->setEditText(combo1_->currentText());
        form2_->Cad1();
    } else {
        keepSaveCopies();
    }
}

void Form1::keepSaveCopies() {
    saveProfile_ = readProfile();
    saveCopies_ = SaveWindowCopies::read(store_, saveProfile_);
}

void Form1::Text1_Change(int line) {
    if (text1_[line]->cursorPosition() != kLineStringLength)
        return;
    int counter = label18_->text().toInt() + 1;
    if (counter > kLines)
        counter = 1;
    label18_->setText(QString::number(counter));
    text1_[counter]->setFocus();
}

// --- Number search and the verification run -------------------------------------------------

void Form1::Command1_Click(int field) {
    label2_->setText(QString::number(field));
    shape1_[label2_->text().toInt()]->setFillColor(palette::red);
    QTextCursor caret = text2_->textCursor();
    caret.insertText(numeros_[field]->text() + QLatin1Char(' '));
    text2_->setTextCursor(caret);
    BuscaDeved();
}

void Form1::BuscaDeved() {
    const int field = label2_->text().toInt();
    const QString needle = numeros_[field]->text();
    if (needle.isEmpty())
        return;
    std::array<QString, kMainDrawFields> mainDraw;
    for (int i = 1; i <= kMainDrawFields; ++i)
        mainDraw[i - 1] = happio_[i]->text();
    for (const int i : findInMainDraw(needle, mainDraw)) {
        happio_[i]->setSelection(0, int(happio_[i]->text().size()));
        happio_[i]->setFocus();
        list1_->addItem(needle);
        shape2_[i]->setFillColor(palette::green);
        shape1_[label2_->text().toInt()]->setFillColor(palette::green);
    }
}

void Form1::Command3_Click() {
    shape3_->setFillColor(palette::black);
    label9_->setText(QStringLiteral("0"));
    list1_->clear();
    text2_->clear();
    for (int k = 1; k <= kDrawFields; ++k)
        shape2_[k]->setFillColor(palette::darkGreen);
    label4_->setText(QString());
    setProgressLeft(kProgressStartTwips);
    for (int field = 1; field <= kTicketFields; ++field)
        shape1_[field]->setFillColor(palette::red);
    for (int line = 1; line <= kLines; ++line)
        label3_[line]->setText(QStringLiteral("0"));
    timer1_->setInterval(kScanIntervalMs);
    timer1_->start();
    timer6_->stop();
    if (timer2_->isActive()) {
        // A press while the lines are being counted: the new run counts from line A again.
        timer2_->stop();
        countCounter_ = 0;
    }
    restoreDesignColors();
    // Every run checks the whole ticket, whichever field a "Busc" press checked last.
    label2_->setText(QStringLiteral("1"));
}

void Form1::Timer1_Timer() {
    if (label2_->text() == kScanEnd) {
        timer1_->stop();
        label2_->setText(QStringLiteral("0"));
        timer2_->setInterval(kCountIntervalMs);
        timer2_->start();
    }
    const int cursor = label2_->text().toInt();
    if (cursor >= 1 && cursor <= kTicketFields)
        command1_[cursor]->click();
    label2_->setText(QString::number(label2_->text().toInt() + 1));
    setProgressLeft(progressLeft_ + kProgressStepTwips);
    label1_->setText(QStringLiteral("Comprobando..."));
}

void Form1::Timer2_Timer() {
    if (countCounter_ > 4) {
        countCounter_ = 0;
        return;
    }
    CuentaLinea(countCounter_);
    ++countCounter_;
}

void Form1::CuentaLinea(int c) {
    const int line = c + 1;
    label3_[line]->setText(QStringLiteral("0"));
    std::array<bool, kTicketFields> matched{};
    for (int field = 1; field <= kTicketFields; ++field)
        matched[field - 1] = shape1_[field]->fillColor() == palette::green;
    label3_[line]->setText(QString::number(countLineHits(matched, ticketTexts(), line)));
    if (c != 4)
        return;
    timer2_->stop();
    int drawHits = 0;
    for (int k = 1; k <= kDrawFields; ++k)
        drawHits += shape2_[k]->fillColor() == palette::green ? 1 : 0;
    label9_->setText(QString::number(drawHits));
    label1_->setText(QStringLiteral("...OK..."));
    label4_->setText(QStringLiteral("...OK..."));
    timer6_->start();
}

void Form1::setProgressLeft(int twips) {
    progressLeft_ = twips;
    label4_->move(px(twips), 0);
}

// --- Prize highlight -------------------------------------------------------------------------

void Form1::Timer6_Timer() {
    // Three ticks make one cycle: phase 0, phase 1, and a tick that changes nothing.
    if (phaseCounter_ > 1) {
        phaseCounter_ = 0;
        return;
    }
    Resalta(phaseCounter_);
    ++phaseCounter_;
}

void Form1::Resalta(int phase) {
    std::array<QString, kLines> counts;
    for (int line = 1; line <= kLines; ++line)
        counts[line - 1] = label3_[line]->text();
    const HighlightStep step = highlightStep(phase, counts);
    for (int line = 1; line <= kLines; ++line) {
        if (step.line[line - 1])
            setHighlightColors(line, blinkColor(*step.line[line - 1]));
    }
    if (step.frame) {
        for (int i = 1; i <= kFrameLines; ++i)
            line1_[i]->setColor(blinkColor(*step.frame));
    }
    if (step.background)
        shape3_->setFillColor(blinkColor(*step.background));
    if (step.celebrate) {
        // Six hits: the celebration opens and the blinking stops for good.
        showCelebration();
        timer6_->stop();
    }
}

void Form1::backWithPicture(BlinkingLabel* label) {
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

void Form1::setHighlightColors(int line, const QColor& color) {
    backWithPicture(label3_[line]);
    backWithPicture(label8_[line]);
    label3_[line]->setTextColor(color);
    label8_[line]->setTextColor(color);
    line4_[line]->setColor(color);
    line2_[line]->setColor(color);
}

void Form1::restoreDesignColors() {
    for (int line = 1; line <= kLines; ++line) {
        // See-through again until they next blink, when they get a picture made for the
        // screen the window is on then.
        label3_[line]->setBackgroundPicture(QPixmap());
        label8_[line]->setBackgroundPicture(QPixmap());
        label3_[line]->setTextColor(palette::yellow);
        label8_[line]->setTextColor(palette::red);
        line4_[line]->setColor(palette::yellow);
        line2_[line]->setColor(palette::red);
    }
    for (int i = 1; i <= kFrameLines; ++i)
        line1_[i]->setColor(palette::red);
}

void Form1::showCelebration() {
    if (!omedetou_)
        omedetou_ = new Omedetou(this);
    omedetou_->Show();
}

// --- Options menu, exit and dragging ---------------------------------------------------------

void Form1::hideOptionsPanel() {
    // A menu opened from the keyboard holds the window's focus, which goes back where it was.
    const bool openedFromKeyboard = focusWidget() == picture2_;
    closeOptionsPanel(openedFromKeyboard);
    if (openedFromKeyboard && focusBeforeMenu_)
        focusBeforeMenu_->setFocus(Qt::OtherFocusReason);
}

void Form1::closeOptionsPanel(bool openedFromKeyboard) {
    picture2_->hide();
    // A menu the keyboard opened puts out the entry it lit; entries the mouse lit stay lit
    // until the mouse crosses the panel, as they always have.
    if (openedFromKeyboard && keyboardEntry_ >= 0)
        setMenuEntryLit(keyboardEntry_, false);
    keyboardEntry_ = -1;
}

void Form1::toggleOptionsFromKeyboard() {
    // The other windows of the program belong to this one, so its shortcut also fires in them
    // (and Qt counts this window as the active one); F10 there is not for this menu.
    if (QGuiApplication::focusWindow() != windowHandle())
        return;
    if (picture2_->isVisible()) {
        hideOptionsPanel();
        return;
    }
    focusBeforeMenu_ = focusWidget();
    picture2_->show();
    picture2_->setFocus(Qt::ShortcutFocusReason);
    lightMenuEntryForKeyboard(0);
}

void Form1::lightMenuEntryForKeyboard(int index) {
    keyboardEntry_ = index;
    for (int i = 0; i < kMenuEntries; ++i)
        setMenuEntryLit(i, i == index);
}

bool Form1::menuKeyPress(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Down:
        lightMenuEntryForKeyboard((keyboardEntry_ + 1) % kMenuEntries);
        return true;
    case Qt::Key_Up:
        lightMenuEntryForKeyboard(keyboardEntry_ <= 0 ? kMenuEntries - 1 : keyboardEntry_ - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (keyboardEntry_ >= 0) // nothing is chosen once the mouse has crossed the panel
            menuEntry_Click(keyboardEntry_);
        return true;
    case Qt::Key_Escape:
        hideOptionsPanel();
        return true;
    default:
        return false;
    }
}

void Form1::setMenuEntryLit(int index, bool lit) {
    QLabel* entry = menuEntries_[index];
    const QColor background = lit ? palette::green : palette::greyC0;
    // Every mouse move over the menu lands here: change (and repaint) only what differs.
    if (entry->palette().color(QPalette::Window) == background && entry->font().bold() == lit)
        return;
    QPalette pal = entry->palette();
    pal.setColor(QPalette::Window, background);
    entry->setPalette(pal);
    QFont font = entry->font();
    font.setBold(lit);
    entry->setFont(font);
}

void Form1::menuEntry_Click(int index) {
    switch (index) {
    case kMenuWebPage:
        if (!openInBrowser(resultsPageUrl()))
            showWarning(QStringLiteral("No se pudo abrir la página de resultados (%1): no hay "
                                       "ningún navegador para abrirla.")
                            .arg(resultsPageUrl().toString()));
        break;
    case kMenuLoadDraw:
        command2_->click();
        break;
    case kMenuCheckAll:
        command3_->click();
        break;
    case kMenuTicketView:
        if (!form3_)
            form3_ = new Form3(this);
        form3_->open(ticketTexts());
        break;
    case kMenuDrawView:
        if (!form4_)
            form4_ = new Form4(this);
        form4_->open(drawTexts());
        break;
    case kMenuSave:
        showInFront(form2());
        break;
    case kMenuInsert:
        command5_->click();
        break;
    case kMenuClear:
        command8_->click();
        break;
    case kMenuExit:
        endProgram();
        return;
    }
    hideOptionsPanel();
}

void Form1::endProgram() {
    // Nothing is asked and nothing is saved: every window goes at once.
    QCoreApplication::exit(0);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == label5_) {
        if (type == QEvent::MouseMove && bt_->pixmap().cacheKey() != bt2M_.cacheKey())
            bt_->setPixmap(bt2M_);
        else if (type == QEvent::MouseButtonRelease && isLeftClick(label5_, event)) {
            if (picture2_->isVisible())
                hideOptionsPanel();
            else
                picture2_->show();
        }
        return false;
    }
    if (watched == picture2_) {
        if (type == QEvent::MouseMove) {
            for (int i = 0; i < kMenuEntries; ++i)
                setMenuEntryLit(i, false);
            keyboardEntry_ = -1;
        } else if (type == QEvent::KeyPress) {
            return menuKeyPress(static_cast<QKeyEvent*>(event));
        } else if (type == QEvent::FocusOut && picture2_->isVisible()) {
            // The focus went elsewhere in the window (Tab, a click): so does the keyboard's
            // attention, and the menu closes. A window that takes over leaves it open.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                closeOptionsPanel(true);
        }
        return false;
    }
    for (int i = 0; i < kMenuEntries; ++i) {
        if (watched != menuEntries_[i])
            continue;
        if (type == QEvent::MouseMove) {
            setMenuEntryLit(i, true);
            keyboardEntry_ = i; // Enter chooses what the mouse lit last
        } else if (type == QEvent::MouseButtonRelease && isLeftClick(menuEntries_[i], event)) {
            menuEntry_Click(i);
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::mousePressEvent(QMouseEvent* event) {
    MueveVentana(this, event->globalPosition().toPoint());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (bt_->pixmap().cacheKey() != bt1M_.cacheKey())
        bt_->setPixmap(bt1M_);
    QWidget::mouseMoveEvent(event);
}

void Form1::paintEvent(QPaintEvent*) {
    if (background_.isNull() || background_.devicePixelRatio() != devicePixelRatioF())
        background_ = MainWindowArt::background(size(), devicePixelRatioF());
    QPainter(this).drawPixmap(0, 0, background_);
}

} // namespace deved
