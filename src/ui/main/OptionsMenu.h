#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <array>

class QEvent;
class QKeyEvent;
class QLabel;
class QWidget;

namespace deved {

// The main window's options menu: the "Opciones" button (a picture with a label on it) and the
// panel of nine entries it opens, with their hover look and the keyboard.
//
// The mouse: a click on "Opciones" opens or closes the panel; the button shows its lit picture
// while the mouse is on the label and its normal one once the mouse moves over the window's
// background. An entry under the mouse turns green and bold and stays so until the mouse crosses
// the panel's own background. The keyboard: F10 opens the menu with its first entry lit and
// closes it again, the arrows move between entries, Enter or Space chooses, Esc closes.
// To a screen reader it is a menu button, a menu and menu items; the lit entry of a menu that
// holds the keyboard has the focus.
//
// The menu only says which entry was chosen; the window runs it. The panel closes after every
// entry but "Salir".
class OptionsMenu : public QObject {
    Q_OBJECT
public:
    enum class Entry {
        WebPage,     // "Abrir Pagina Web"
        LoadDraw,    // "Abrir Atari Bango"
        CheckAll,    // "Verificar Todo"
        TicketView,  // "Ver Tekki"
        DrawView,    // "Tekki Atari Bango"
        Save,        // "Guardar"
        InsertLines, // "Insertar Manual"
        Clear,       // "Borrar Todo"
        Exit,        // "Salir"
    };
    static constexpr int kEntries = 9;

    // Builds the button and the hidden panel on `window`, the panel above the window's other
    // controls, which it covers while open.
    explicit OptionsMenu(QWidget* window);

    QLabel* button() const { return button_; }   // the button's picture
    QLabel* caption() const { return caption_; } // "Opciones" on it
    // The panel and its entries (from the top).
    QLabel* panel() const { return panel_; }
    QLabel* entry(int index) const { return entries_.at(index); }
    bool isOpen() const;

    // Closes the panel; a menu opened from the keyboard gives the keyboard back.
    void close();
    // F10: opens the menu with its first entry lit for the keyboard, or closes it.
    void toggleFromKeyboard();
    // The same from wherever the keyboard is: the "press" of the button to a screen reader.
    void toggle();
    // Draws the button's (and an opened panel's) pictures for the window's pixel density, unless
    // they already are.
    void drawPictures();

signals:
    void entryChosen(OptionsMenu::Entry entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int index);
    void closePanel(bool openedFromKeyboard);
    void lightForKeyboard(int index);
    void reportFocus(int index);
    void buildPanel();
    void describeButtonForAssistiveTechnology();
    void describePanelForAssistiveTechnology();
    void setLit(int index, bool lit);
    void setButtonLit(bool lit);
    bool keyPress(const QKeyEvent* key);

    QWidget* window_;
    QLabel* button_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* panel_ = nullptr;
    std::array<QLabel*, kEntries> entries_{};
    QPixmap normalPicture_;             // the button's picture, normal
    QPixmap litPicture_;                // and under the mouse
    bool buttonLit_ = false;            // the button shows its picture under the mouse
    std::array<bool, kEntries> lit_{};  // entries shown green and bold
    int keyboardEntry_ = -1;            // the entry Enter chooses; -1 for none
    QPointer<QWidget> focusBeforeMenu_; // gets the focus back when the menu closes
};

} // namespace deved
