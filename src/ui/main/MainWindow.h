#pragma once

#include "check/VerificationRun.h"
#include "model/TicketLayout.h"
#include "store/ProfileSession.h"
#include "ui/main/CheckTrail.h"
#include "ui/main/OptionsMenu.h"

#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace deved {

class BlinkingLabel;
class EntryProblemDisplay;
class FlatButton;
class SaveWindow;
class TicketSheetWindow;
class DrawSheetWindow;
class LineShape;
class CelebrationWindow;
class PrizeDisplay;
class PrizeSummaryWindow;
class ResultAnnouncement;
class ProfileSelector;
class ShapeBox;

// The main window: one ticket (30 number fields in lines A to E) and one draw (six main
// numbers and the bonus), the checking run's results, the slot and profile selectors and the
// options menu that opens the other windows.
//
// The window lays out its controls and binds them: the field texts and the commands go to the
// checking run (`run()`) and the profile session (`session()`), and what those report comes
// back to the labels, bars and colours, one way.
//
// Controls keep the names of the design so that the rules can be followed control by control;
// index ranges are those of the design (ticket fields 1..30, draw fields 1..7, lines 1..5).
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(ProfileStore store, QWidget* parent = nullptr);
    ~MainWindow() override;

    VerificationRun& run() { return run_; }
    ProfileSession& session() { return session_; }

    // --- Ticket and draw -----------------------------------------------------------------
    QLineEdit* numeros(int field) const { return numeros_.at(field); }    // ticket fields 1..30
    ShapeBox* Shape1(int field) const { return shape1_.at(field); }       // match bars
    FlatButton* Command1(int field) const { return command1_.at(field); } // "Busc" buttons
    QLineEdit* happio(int k) const { return happio_.at(k); }              // draw fields 1..7
    ShapeBox* Shape2(int k) const { return shape2_.at(k); }               // draw hit bars
    QLabel* Label3(int line) const;                                       // hit counts 1..5
    QLineEdit* Text1(int line) const { return text1_.at(line); }          // line boxes A..E

    // --- Results of the checking run -------------------------------------------------------
    QLabel* Label1() const { return label1_; } // status
    QLabel* Label2() const { return label2_; } // scan cursor: the field checked next
    QLabel* Label4() const { return label4_; } // progress bar inside the track Picture1
    QWidget* Picture1() const { return picture1_; }
    QLabel* Label9() const { return label9_; }                   // how many draw fields were hit
    QListWidget* List1() const { return foundList_; }            // found numbers
    QPlainTextEdit* Text2() const { return trail_; }             // check trail
    PrizeDisplay* prizeDisplay() const { return prizeDisplay_; } // tiers, bonus rings
    EntryProblemDisplay* entryProblems() const { return entryProblems_; } // typing marks
    // The summary of a finished check, for a screen reader.
    ResultAnnouncement* resultAnnouncement() const { return resultAnnouncement_; }

    // --- Highlight targets -------------------------------------------------------------------
    QLabel* Label8(int line) const;                              // line letters "A".."E"
    LineShape* Line1(int i) const { return line1_.at(i); }       // ticket frame 1..5
    LineShape* Line2(int line) const { return line2_.at(line); } // tick lines
    LineShape* Line4(int line) const { return line4_.at(line); } // connectors to the counts
    ShapeBox* Shape3() const { return shape3_; }                 // ticket background

    // --- Commands and selectors --------------------------------------------------------------
    FlatButton* Command3() const { return command3_; }          // "verificar todo"
    FlatButton* Command5() const { return command5_; }          // "<<<< Insertar manual"
    FlatButton* Command8() const { return command8_; }          // "borrar"
    FlatButton* Command10() const { return command10_; }        // "X": ends the program
    FlatButton* Option1(int k) const { return option1_.at(k); } // slot buttons 0..3
    ProfileSelector* Combo1() const { return combo1_; }         // profile selector
    OptionsMenu* optionsMenu() const { return optionsMenu_; }

    // --- The ticket's commands, as their buttons and the other windows run them ---------------
    void insertLines();      // "<<<< Insertar manual": the line boxes into the ticket fields
    void clearTicket();      // "borrar"
    void loadDraw();         // the draw fields from the draw copy ("Abrir Atari Bango")
    void loadSlot(int slot); // slot 1..5 of the read profile into the ticket
    // Selects the slot button of `slot` (1..4) and loads the slot; slot 5 has no button here and is
    // only loaded, the buttons keeping their selection.
    void selectSlot(int slot);
    void pickProfile(const QString& name); // a pick from the profile selector's list

    SaveWindow* saveWindow(); // the save window, built when first needed
    TicketSheetWindow* ticketSheet() const { return ticketSheet_; } // the ticket view, once opened
    DrawSheetWindow* drawSheet() const { return drawSheet_; }       // the draw view, once opened
    CelebrationWindow* celebration() const { return celebration_; } // the celebration, once shown
    // "Resumen de premios", once opened; its button and Ctrl+R open it.
    PrizeSummaryWindow* summaryWindow() const { return summary_; }
    FlatButton* summaryButton() const { return summaryButton_; }
    void openSummary();
    // Runs an entry of the options menu.
    void runMenuEntry(OptionsMenu::Entry entry);

    // Where the results page is; the options menu opens it in the default browser.
    static QUrl resultsPageUrl();
    // Opens a page in the desktop's browser, false when there is none; and tells the user that
    // it could not. Tests put stand-ins here.
    std::function<bool(const QUrl& page)> openInBrowser;
    std::function<void(const QString& text)> showWarning;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildTicket();
    void buildDraw();
    void buildResults();
    void buildCommands();
    void setUpAccessibility();
    void setUpKeys();
    void setUpTabOrder();
    void buildSummaryAccess();
    void bindRun();
    void bindSession();
    void startUp();

    void lineBoxEdited(int line);
    void showFound(int drawField, const QString& text);
    void showMatch(int field, bool matched);
    void showDrawHit(int k, bool hit);
    void showHighlight(const HighlightStep& step);
    void setLineColour(int line, BlinkColor colour);
    void backWithPicture(BlinkingLabel* label);
    void showProgress(int leftTwips, const QString& text);
    void showCelebration();
    void endProgram();

    ProfileSession session_;
    VerificationRun run_;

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

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label9_ = nullptr;
    QWidget* picture1_ = nullptr;
    ShapeBox* shape3_ = nullptr;
    QListWidget* foundList_ = nullptr;
    CheckTrail* trail_ = nullptr;
    ProfileSelector* combo1_ = nullptr;
    FlatButton* command3_ = nullptr;
    FlatButton* command5_ = nullptr;
    FlatButton* command8_ = nullptr;
    FlatButton* command10_ = nullptr;
    OptionsMenu* optionsMenu_ = nullptr;
    PrizeDisplay* prizeDisplay_ = nullptr;
    EntryProblemDisplay* entryProblems_ = nullptr;
    ResultAnnouncement* resultAnnouncement_ = nullptr;

    int selectedSlot_ = 1;  // the slot button selected (1..4)
    int lineBoxCursor_ = 1; // the line box (1..5) that the last filled line box passed the focus to
    bool centred_ = false;  // the window is centred on the screen at its first showing
    QPixmap background_;

    SaveWindow* saveWindow_ = nullptr;
    TicketSheetWindow* ticketSheet_ = nullptr;
    DrawSheetWindow* drawSheet_ = nullptr;
    CelebrationWindow* celebration_ = nullptr;
    PrizeSummaryWindow* summary_ = nullptr;
    FlatButton* summaryButton_ = nullptr;
};

} // namespace deved
