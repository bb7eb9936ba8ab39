#pragma once

#include "check/TicketEntry.h"
#include "check/VerificationRun.h"
#include "model/TicketLayout.h"
#include "store/ProfileSession.h"
#include "ui/main/OptionsMenu.h"

#include <QPixmap>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace deved {

class CelebrationWindow;
class CheckTrail;
class DrawPanel;
class DrawSheetWindow;
class EntryProblemDisplay;
class FlatButton;
class PrizeDisplay;
class PrizeSummaryWindow;
class ProgressTrack;
class ProfileSelector;
class ResultAnnouncement;
class SaveWindow;
class ShapeBox;
class TicketPanel;
class TicketSheetWindow;

// The main window: one ticket (30 number fields in lines A to E) and one draw (six main
// numbers and the bonus), the checking run's results, the slot and profile selectors and the
// options menu that opens the other windows.
//
// The window lays out its controls and binds them, one way: what the player types goes to the
// ticket entry (`entry()`), the checking run (`run()`) and the profile session (`session()`),
// and what those report comes back to the fields, labels, bars and colours. Nothing is decided
// from what a control shows.
//
// Ticket fields count 1..30, draw fields 1..7 (7 is the bonus), lines 1..5 (A..E) and slots
// 1..5, as the player counts them. Every control keeps its design name as its object name
// (docs/architecture.md has the table).
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(ProfileStore store, QWidget* parent = nullptr);
    ~MainWindow() override;

    VerificationRun& run() { return run_; }
    ProfileSession& session() { return session_; }
    TicketEntry& entry() { return entry_; }

    // --- Commands, as the buttons, the menu and the other windows run them ------------------
    void loadDraw(); // the draw fields from the draw copy ("Abrir Atari Bango")
    // Slot `slot` (1..5) of the read profile into the line boxes and the ticket.
    void loadSlot(int slot);
    // Selects the slot button of `slot` (1..4) and loads the slot; slot 5 has no button here
    // and is only loaded, the buttons keeping their selection.
    void selectSlot(int slot);
    void pickProfile(const QString& name); // a pick from the profile selector's list
    void openSummary();                    // "Resumen de premios"
    void runMenuEntry(OptionsMenu::Entry entry);

    // --- The windows it opens, each built when first needed ------------------------------------
    SaveWindow* saveWindow();
    TicketSheetWindow* ticketSheet() const { return ticketSheet_; }
    DrawSheetWindow* drawSheet() const { return drawSheet_; }
    CelebrationWindow* celebration() const { return celebration_; }
    PrizeSummaryWindow* summaryWindow() const { return summary_; }

    // --- What it shows beside the design ---------------------------------------------------------
    OptionsMenu* optionsMenu() const { return optionsMenu_; }
    PrizeDisplay* prizeDisplay() const { return prizeDisplay_; }          // tiers, bonus rings
    EntryProblemDisplay* entryProblems() const { return entryProblems_; } // typing marks
    // The summary of a finished check, for a screen reader.
    ResultAnnouncement* resultAnnouncement() const { return resultAnnouncement_; }

    // Where the results page is; the options menu opens it in the default browser.
    static QUrl resultsPageUrl();
    // Opens a page in the desktop's browser, false when there is none; and tells the user that
    // it could not. Tests put stand-ins here.
    std::function<bool(const QUrl& page)> openInBrowser;
    std::function<void(const QString& text)> showWarning;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildResults();
    void buildSelectorsAndCommands();
    void nameForScreenReaders();
    void setUpTabOrder();
    void bindFields();
    void bindRun();
    void bindSession();

    void lineBoxEdited(int line);
    void showStatus(VerificationRun::Status status);
    void showCelebration();
    void endProgram();

    ProfileSession session_;
    VerificationRun run_;
    TicketEntry entry_{run_};

    // The draw: six main numbers and the bonus, with the bars that light when a ticket number is
    // found in them and how many were found (DrawPanel.h).
    DrawPanel* draw_ = nullptr;

    // The run's progress: the field it checks next, its status ("...OK...") and its bar.
    QLabel* scanCursor_ = nullptr;
    QLabel* status_ = nullptr;
    ProgressTrack* progress_ = nullptr;
    CheckTrail* trail_ = nullptr;      // every number checked
    QListWidget* foundList_ = nullptr; // every number found in the draw

    // The ticket: its 30 number fields with their match bars and "Busc" buttons, the line
    // letters and the hit counts, all that blinks (TicketPanel.h).
    TicketPanel* ticket_ = nullptr;

    // Choosing what to check, and the commands.
    ProfileSelector* profileBox_ = nullptr;
    std::array<FlatButton*, 5> slotButtons_{}; // "TEKI 1".."TEKI 4"
    std::array<QLineEdit*, kLines + 1> lineBoxes_{};
    FlatButton* checkAllButton_ = nullptr; // "verificar todo"
    FlatButton* insertButton_ = nullptr;   // "<<<< Insertar manual"
    FlatButton* clearButton_ = nullptr;    // "borrar"
    FlatButton* summaryButton_ = nullptr;  // "Resumen"
    FlatButton* steadyButton_ = nullptr;   // "Sin parpadeo": lines light up without blinking
    FlatButton* exitButton_ = nullptr;     // "X": ends the program
    OptionsMenu* optionsMenu_ = nullptr;

    PrizeDisplay* prizeDisplay_ = nullptr;
    EntryProblemDisplay* entryProblems_ = nullptr;
    ResultAnnouncement* resultAnnouncement_ = nullptr;

    int selectedSlot_ = 1;  // the slot whose button is selected (1..4)
    int lineBoxCursor_ = 1; // the line box (1..5) that the last filled line box passed the focus to
    bool centred_ = false;  // the window is centred on the screen at its first showing
    QPixmap background_;    // drawn at the first paint, and again on a screen of another density

    SaveWindow* saveWindow_ = nullptr;
    TicketSheetWindow* ticketSheet_ = nullptr;
    DrawSheetWindow* drawSheet_ = nullptr;
    CelebrationWindow* celebration_ = nullptr;
    PrizeSummaryWindow* summary_ = nullptr;
};

} // namespace deved
