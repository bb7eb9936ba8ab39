#pragma once

#include "model/TicketLayout.h"
#include "store/ProfileStore.h"
#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/save/SaveWindowCopies.h"

#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace deved {

class FlatButton;
class Form2;
class Form3;
class Form4;
class LineShape;
class Omedetou;
class ShapeBox;

// The main window: one ticket (30 number fields in lines A to E) and one draw (six main
// numbers and the bonus), the checking run and its results, the slot and profile selectors
// and the options menu that opens the other windows.
//
// Controls keep the names of the design so that the rules can be followed control by control;
// index ranges are those of the design (ticket fields 1..30, draw fields 1..7, lines 1..5).
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(ProfileStore store, QWidget* parent = nullptr);
    ~Form1() override;

    // --- Ticket and draw -----------------------------------------------------------------
    QLineEdit* numeros(int field) const { return numeros_.at(field); }    // ticket fields 1..30
    ShapeBox* Shape1(int field) const { return shape1_.at(field); }       // match bars
    FlatButton* Command1(int field) const { return command1_.at(field); } // "Busc" buttons
    QLineEdit* happio(int k) const { return happio_.at(k); }              // draw fields 1..7
    ShapeBox* Shape2(int k) const { return shape2_.at(k); }               // draw hit bars
    QLabel* Label3(int line) const { return label3_.at(line); }           // hit counts 1..5
    QLineEdit* Text1(int line) const { return text1_.at(line); }          // line boxes A..E

    // --- Results of the checking run -------------------------------------------------------
    QLabel* Label1() const { return label1_; } // status
    QLabel* Label2() const { return label2_; } // scan cursor: the field checked next
    QLabel* Label4() const { return label4_; } // progress bar inside the track Picture1
    QWidget* Picture1() const { return picture1_; }
    QLabel* Label9() const { return label9_; }       // how many draw fields were hit
    QListWidget* List1() const { return list1_; }    // found numbers
    QPlainTextEdit* Text2() const { return text2_; } // check trail
    int progressLeftTwips() const { return progressLeft_; }

    // --- Highlight targets -------------------------------------------------------------------
    QLabel* Label8(int line) const { return label8_.at(line); }  // line letters "A".."E"
    LineShape* Line1(int i) const { return line1_.at(i); }       // ticket frame 1..5
    LineShape* Line2(int line) const { return line2_.at(line); } // tick lines
    LineShape* Line4(int line) const { return line4_.at(line); } // connectors to the counts
    ShapeBox* Shape3() const { return shape3_; }                 // ticket background

    // --- Commands and selectors --------------------------------------------------------------
    FlatButton* Command2() const { return command2_; }          // "Cargar Happio", hidden
    FlatButton* Command3() const { return command3_; }          // "verificar todo"
    FlatButton* Command5() const { return command5_; }          // "<<<< Insertar manual"
    FlatButton* Command8() const { return command8_; }          // "borrar"
    FlatButton* Command10() const { return command10_; }        // "X": ends the program
    FlatButton* Option1(int k) const { return option1_.at(k); } // slot buttons 0..3
    ProfileSelector* Combo1() const { return combo1_; }         // profile selector
    QLabel* Label18() const { return label18_; }                // hidden line box advance counter

    // --- Options menu ------------------------------------------------------------------------
    QLabel* Label5() const { return label5_; }      // "Opciones" on the menu button
    QLabel* bt() const { return bt_; }              // the menu button's picture
    QWidget* Picture2() const { return picture2_; } // the options panel
    // The nine entries from the top: "Abrir Pagina Web" .. "Salir".
    QLabel* menuEntry(int index) const { return menuEntries_.at(index); }
    static constexpr int kMenuEntries = 9;

    // --- Timers ------------------------------------------------------------------------------
    QTimer* Timer1() const { return timer1_; } // scan, one field per tick
    QTimer* Timer2() const { return timer2_; } // count, one line per tick
    QTimer* Timer6() const { return timer6_; } // prize highlight

    // --- Operations used by the other windows -------------------------------------------------
    ProfileStore& store() { return store_; }
    QString readProfile() const; // the profile that LeeIni reads: this selector's text
    void Lee(int k);             // loads slot k+1 (k = 0..4) into the line boxes and ticket
    Form2* form2();              // the save window, built hidden when first needed
    Form3* form3() const { return form3_; }          // the ticket view, once opened
    Form4* form4() const { return form4_; }          // the draw view, once opened
    Omedetou* omedetou() const { return omedetou_; } // the celebration, once shown
    void hideOptionsPanel();
    // Opens the options menu with its first entry lit for the keyboard (F10), or closes it.
    void toggleOptionsFromKeyboard();

    // The texts of the ticket fields 1..30 and the draw fields 1..7, in order.
    std::array<QString, kTicketFields> ticketTexts() const;
    std::array<QString, kDrawFields> drawTexts() const;

    // Where the results page is; the options menu opens it in the default browser.
    static QUrl resultsPageUrl();
    // Opens a page in the desktop's browser, false when there is none; and tells the user that
    // it could not. Tests put stand-ins here.
    std::function<bool(const QUrl& page)> openInBrowser;
    std::function<void(const QString& text)> showWarning;

public slots:
    // Timer steps, public so that tests can drive a run tick by tick.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer6_Timer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTicket();
    void buildDraw();
    void buildResults();
    void buildCommands();
    void buildOptionsMenu();
    void setUpAccessibility();
    void setUpTabOrder();
    void setMenuEntryLit(int index, bool lit);
    // Draws the menu button's two pictures and the options panel's for the window's pixel
    // density, unless they already are.
    void drawMenuPictures();
    void closeOptionsPanel(bool openedFromKeyboard);
    void lightMenuEntryForKeyboard(int index);
    bool menuKeyPress(const QKeyEvent* key);
    void setHighlightColors(int line, const QColor& color);
    void backWithPicture(BlinkingLabel* label);
    void restoreDesignColors();
    void Form_Load();
    // Reads the profile's copies for the save window, which is not built yet.
    void keepSaveCopies();

    void Command1_Click(int field);
    void BuscaDeved();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command8_Click();
    void Option1_Click(int k);
    void Combo1_Click();
    void Text1_Change(int line);
    void CuentaLinea(int c);
    void Resalta(int phase);
    void menuEntry_Click(int index);
    void setProgressLeft(int twips);
    void endProgram();
    void showCelebration();

    ProfileStore store_;

    // Controls are numbered as their names are, numeros(1..30), happio(1..7), ..., so each
    // array has an unused element 0.
    std::array<QLineEdit*, 31> numeros_{};
    std::array<ShapeBox*, 31> shape1_{};
    std::array<FlatButton*, 31> command1_{};
    std::array<QLineEdit*, 8> happio_{};
    std::array<ShapeBox*, 8> shape2_{};
    std::array<BlinkingLabel*, 6> label3_{};
    std::array<BlinkingLabel*, 6> label8_{};
    std::array<QLineEdit*, 6> text1_{};
    std::array<LineShape*, 6> line1_{};
    std::array<LineShape*, 6> line2_{};
    std::array<LineShape*, 6> line4_{};
    std::array<FlatButton*, 4> option1_{};
    std::array<QLabel*, kMenuEntries> menuEntries_{};

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label18_ = nullptr;
    QLabel* bt_ = nullptr;
    QWidget* picture1_ = nullptr;
    QLabel* picture2_ = nullptr;
    ShapeBox* shape3_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    ProfileSelector* combo1_ = nullptr;
    FlatButton* command2_ = nullptr;
    FlatButton* command3_ = nullptr;
    FlatButton* command5_ = nullptr;
    FlatButton* command8_ = nullptr;
    FlatButton* command10_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QTimer* timer6_ = nullptr;

    int progressLeft_ = 0;              // left edge of the progress bar, in twips
    int countCounter_ = 0;              // the line the count timer counts next (0..4), 5 when done
    int phaseCounter_ = 0;              // the highlight phase of the next tick
    int keyboardEntry_ = -1;            // the menu entry Enter chooses; -1 for none
    QPointer<QWidget> focusBeforeMenu_; // gets the focus back when the menu closes
    bool centred_ = false;              // the window is centred on the screen at its first showing
    QPixmap background_;
    QPixmap bt1M_; // the menu button's picture, normal
    QPixmap bt2M_; // and under the mouse

    Form2* form2_ = nullptr;
    // Until the save window is built, what it will show: the profile its selector names and
    // its copies of the profile, which the draw fields load from.
    QString saveProfile_;
    SaveWindowCopies saveCopies_;
    Form3* form3_ = nullptr;
    Form4* form4_ = nullptr;
    Omedetou* omedetou_ = nullptr;
};

} // namespace deved
