#include "ui/main/OptionsMenu.h"

#include "ui/art/MainWindowArt.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace deved {

namespace {

struct MenuEntry {
    int topTwips;
    const char* caption;
    const char* designName;
};

// The entries from the top, in the order of OptionsMenu::Entry; the captions are translated
// when the entries are made.
constexpr std::array<MenuEntry, OptionsMenu::kEntries> kMenu{{
    {120, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Abrir Pagina Web"), "Label7"},
    {480, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Abrir Atari Bango"), "Label11"},
    {840, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Verificar Todo"), "Label15"},
    {1200, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Ver Tekki"), "Label10"},
    {1560, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Tekki Atari Bango"), "Label17"},
    {2040, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Guardar"), "Label6"},
    {2520, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Insertar Manual"), "Label14"},
    {2880, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Borrar Todo"), "Label12"},
    {3360, QT_TRANSLATE_NOOP("deved::OptionsMenu", "Salir"), "Label16"},
}};

// Whether a button release ends a click of the left button on `label`: released over it.
bool isLeftClick(const QLabel* label, QEvent* release) {
    const auto* mouse = static_cast<QMouseEvent*>(release);
    return mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint());
}

} // namespace

OptionsMenu::OptionsMenu(QWidget* window) : QObject(window), window_(window) {
    button_ = named(new QLabel(window), "bt");
    button_->setGeometry(twipsRect(480, 120, 1785, 345));
    button_->setAttribute(Qt::WA_NoMousePropagation);
    caption_ = named(makeLabel(window, tr("Opciones"), twipsRect(465, 165, 1815, 255),
                               palette::darkTeal, boldFont(Face::SansSerif, 9.75)),
                     "Label5");
    caption_->setMouseTracking(true);
    caption_->setCursor(Qt::PointingHandCursor);
    caption_->installEventFilter(this);
    const QString buttonHelp = tr("Abre y cierra el menú de opciones (F10)");
    caption_->setToolTip(buttonHelp);
    caption_->setAccessibleDescription(buttonHelp);
    buildPanel();
    drawPictures();
    describeButtonForAssistiveTechnology();

    // The button goes back to its normal picture when the mouse moves on the window's background.
    window->setMouseTracking(true);
    window->installEventFilter(this);
    // As with a menu bar, F10 opens the menu from the keyboard.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, &OptionsMenu::toggleFromKeyboard);
}

void OptionsMenu::buildPanel() {
    panel_ = named(new QLabel(window_), "Picture2");
    panel_->setGeometry(twipsRect(480, 480, 1815, 3855));
    panel_->setMouseTracking(true);
    panel_->setAttribute(Qt::WA_NoMousePropagation);
    panel_->installEventFilter(this);
    for (int i = 0; i < kEntries; ++i) {
        auto* entry = named(makeLabel(panel_, tr(kMenu[i].caption),
                                      twipsRect(120, kMenu[i].topTwips, 1575, 255), palette::black,
                                      designFont(Face::SansSerif, 8.25)),
                            kMenu[i].designName);
        entry->setAutoFillBackground(true);
        entry->setMouseTracking(true);
        entry->setCursor(Qt::PointingHandCursor);
        entry->installEventFilter(this);
        entries_[i] = entry;
        lit_[i] = true; // so that the next line gives it the unlit look
        setLit(i, false);
    }
    panel_->hide();
    // The last child of the window, so that the open panel covers every other control.
    panel_->raise();
    describePanelForAssistiveTechnology();
}

bool OptionsMenu::isOpen() const {
    return panel_->isVisible();
}

void OptionsMenu::close() {
    // A menu opened from the keyboard holds the window's focus, which goes back where it was.
    const bool openedFromKeyboard = window_->focusWidget() == panel_;
    // The focus goes back before the panel hides: a panel hidden with the focus passes it on to
    // the next widget of the chain, and a screen reader would announce that one in between.
    if (openedFromKeyboard && focusBeforeMenu_)
        focusBeforeMenu_->setFocus(Qt::OtherFocusReason);
    closePanel(openedFromKeyboard);
}

void OptionsMenu::closePanel(bool openedFromKeyboard) {
    panel_->hide();
    // A menu the keyboard opened puts out the entry it lit; entries the mouse lit stay lit
    // until the mouse crosses the panel, as they always have.
    if (openedFromKeyboard && keyboardEntry_ >= 0)
        setLit(keyboardEntry_, false);
    keyboardEntry_ = -1;
}

void OptionsMenu::describeButtonForAssistiveTechnology() {
    // To a screen reader the button, the panel and its entries are what they do: a menu button,
    // a menu and its items, which take the focus as the keyboard or the mouse lights them.
    AccessibleControl::describe(caption_, {QAccessible::ButtonMenu,
                                           [this](QAccessible::State& state) {
                                               state.hasPopup = true;
                                               state.expandable = true;
                                               state.expanded = isOpen();
                                           },
                                           [this] { toggle(); },
                                           {}});
    caption_->setAccessibleName(caption_->text());
}

void OptionsMenu::describePanelForAssistiveTechnology() {
    AccessibleControl::describe(panel_, {QAccessible::PopupMenu, {}, {}, {}});
    panel_->setAccessibleName(caption_->text());
    for (int i = 0; i < kEntries; ++i) {
        AccessibleControl::describe(entries_[i], {QAccessible::MenuItem,
                                                  [this, i](QAccessible::State& state) {
                                                      state.focusable = true;
                                                      state.focused =
                                                          panel_->hasFocus() && keyboardEntry_ == i;
                                                  },
                                                  [this, i] { choose(i); },
                                                  {}});
        entries_[i]->setAccessibleName(entries_[i]->text());
    }
}

void OptionsMenu::toggleFromKeyboard() {
    // The other windows of the program belong to the main window, so its shortcut also fires in
    // them (and Qt counts the main window as the active one); F10 there is not for this menu.
    if (QGuiApplication::focusWindow() != window_->windowHandle())
        return;
    toggle();
}

void OptionsMenu::toggle() {
    if (isOpen()) {
        close();
        return;
    }
    focusBeforeMenu_ = window_->focusWidget();
    panel_->show();
    panel_->setFocus(Qt::ShortcutFocusReason);
    lightForKeyboard(0);
}

void OptionsMenu::drawPictures() {
    const qreal ratio = window_->devicePixelRatio();
    if (!normalPicture_.isNull() && normalPicture_.devicePixelRatio() == ratio)
        return;
    normalPicture_ = MainWindowArt::menuButton(button_->size(), false, ratio);
    litPicture_ = MainWindowArt::menuButton(button_->size(), true, ratio);
    button_->setPixmap(buttonLit_ ? litPicture_ : normalPicture_);
    panel_->setPixmap(MainWindowArt::optionsPanel(panel_->size(), ratio));
}

void OptionsMenu::choose(int index) {
    const auto chosen = static_cast<Entry>(index);
    emit entryChosen(chosen);
    if (chosen != Entry::Exit)
        close();
}

void OptionsMenu::lightForKeyboard(int index) {
    keyboardEntry_ = index;
    for (int i = 0; i < kEntries; ++i)
        setLit(i, i == index);
    reportFocus(index);
}

void OptionsMenu::reportFocus(int index) {
    // The panel holds the keyboard focus and Enter chooses the lit entry: to a screen reader,
    // that entry has the focus. A panel opened with the mouse leaves the keyboard elsewhere,
    // and a focus report then would send the reader away from where typing goes.
    if (!panel_->hasFocus())
        return;
    QAccessibleEvent focus(entries_[index], QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool OptionsMenu::keyPress(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Down:
        lightForKeyboard((keyboardEntry_ + 1) % kEntries);
        return true;
    case Qt::Key_Up:
        lightForKeyboard(keyboardEntry_ <= 0 ? kEntries - 1 : keyboardEntry_ - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (keyboardEntry_ >= 0) // nothing is chosen once the mouse has crossed the panel
            choose(keyboardEntry_);
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void OptionsMenu::setButtonLit(bool lit) {
    if (buttonLit_ == lit)
        return;
    buttonLit_ = lit;
    button_->setPixmap(lit ? litPicture_ : normalPicture_);
}

void OptionsMenu::setLit(int index, bool lit) {
    // Every mouse move over the menu lands here: change (and repaint) only what differs.
    if (lit_[index] == lit)
        return;
    lit_[index] = lit;
    QLabel* entry = entries_[index];
    QPalette pal = entry->palette();
    pal.setColor(QPalette::Window, lit ? palette::green : palette::greyC0);
    entry->setPalette(pal);
    QFont font = entry->font();
    font.setBold(lit);
    entry->setFont(font);
}

bool OptionsMenu::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == window_) {
        if (type == QEvent::MouseMove)
            setButtonLit(false);
        return false;
    }
    if (watched == caption_) {
        if (type == QEvent::MouseMove)
            setButtonLit(true);
        else if (type == QEvent::MouseButtonRelease && isLeftClick(caption_, event)) {
            if (isOpen())
                close();
            else
                panel_->show();
        }
        return false;
    }
    if (watched == panel_) {
        if (type == QEvent::MouseMove) {
            for (int i = 0; i < kEntries; ++i)
                setLit(i, false);
            keyboardEntry_ = -1;
        } else if (type == QEvent::KeyPress) {
            return keyPress(static_cast<QKeyEvent*>(event));
        } else if (type == QEvent::Show || type == QEvent::Hide) {
            QAccessibleEvent popup(panel_, type == QEvent::Show ? QAccessible::PopupMenuStart
                                                                : QAccessible::PopupMenuEnd);
            QAccessible::updateAccessibility(&popup);
        } else if (type == QEvent::FocusOut && isOpen()) {
            // The focus went elsewhere in the window (Tab, a click): so does the keyboard's
            // attention, and the menu closes. A window that takes over leaves it open.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                closePanel(true);
        }
        return false;
    }
    for (int i = 0; i < kEntries; ++i) {
        if (watched != entries_[i])
            continue;
        if (type == QEvent::MouseMove) {
            setLit(i, true);
            if (std::exchange(keyboardEntry_, i) != i) // Enter chooses what the mouse lit last
                reportFocus(i);
        } else if (type == QEvent::MouseButtonRelease && isLeftClick(entries_[i], event)) {
            choose(i);
        }
        return false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace deved
