#include "../save/SaveWindowControls.h"
#include "MainWindowFixture.h"

#include "ui/main/OptionsMenu.h"

#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"
#include "ui/kit/WindowActivation.h"
#include "ui/marksheet/SheetWindowControls.h"
#include "ui/save/SaveWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace deved;
using namespace deved::testing;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpLoadsSlotOneAndTheDraw();
    void startUpWithoutProfileLeavesEveryFieldEmpty();
    void aProfileTooLargeIsToldOnceAndReadsEmpty();
    void insertLinesKeepsTheResults();
    void clearKeepsTheDraw();
    void slotButtons();
    void clickingTheSelectedSlotReloadsIt_data();
    void clickingTheSelectedSlotReloadsIt();
    void drawOfSixNumbersLeavesTheBonusEmpty();
    void keyFilterOnEveryNumberField();
    void pasteIsCutToFit_data();
    void pasteIsCutToFit();
    void lineBoxesPassTheFocusOn();
    void pickingAProfile_data();
    void pickingAProfile();
    void typingAProfileNameChangesNothingUntilUsed();
    void optionsMenu();
    void menuButtonGoesBackToNormalOffIt_data();
    void menuButtonGoesBackToNormalOffIt();
    void onlyTheLeftButtonUsesTheMenu();
    void menuFromTheKeyboard();
    void keyboardMenuWithTheMouseAndOtherWindows();
    void menuEntriesActAndHideThePanel();
    void webPageEntrySaysWhenNoBrowserOpensIt();
    void secondaryWindowsTakeTheKeyboardAndGiveItBack_data();
    void secondaryWindowsTakeTheKeyboardAndGiveItBack();
    void accessibleNamesAndTabOrder();
    void endingTheProgram_data();
    void endingTheProgram();
    void draggingTheBackgroundMovesTheWindow();
    void clicksOnTheTicketReachItsControls();
    void profileListHoldsTheFolderProfiles();
    void undoBringsBackWhatACommandReplaced_data();
    void undoBringsBackWhatACommandReplaced();

private:
    static void pickProfile(QComboBox* combo, const QString& name) {
        const int index = combo->findText(name);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void moveMouseOver(QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Shows the window and waits until it has the keyboard.
    // Opens the options menu and clicks one of its entries.
    static void chooseFromMenu(MainWindow& w, int entry) {
        QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
        QTest::mouseClick(w.optionsMenu()->entry(entry), Qt::LeftButton);
    }
    static bool showActive(MainWindow& w) {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }
    // After a press at `press` (window coordinates): the mouse moves by `offset` with the
    // button down and is released there. Returns where it ended, on the screen.
    static QPointF moveAndRelease(MainWindow& w, QPoint press, QPointF offset) {
        const QPointF global = w.mapToGlobal(QPointF(press)) + offset;
        QMouseEvent move(QEvent::MouseMove, QPointF(press) + offset, global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(press), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &release);
        return global;
    }
    static QStringList ticket(MainWindow& w) {
        QStringList texts;
        for (const QString& text : w.run().ticketTexts())
            texts.append(text);
        return texts;
    }
};

void TestMainWindow::startUpLoadsSlotOneAndTheDraw() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(slotButton(w, 1)->isChecked());
    QCOMPARE(lineBox(w, 1)->text(), "01 05 12 23 34 41");
    QCOMPARE(lineBox(w, 5)->text(), "09 10 11 16 17 18");
    QCOMPARE(ticket(w).mid(0, 6), QStringList({"01", "05", "12", "23", "34", "41"}));
    QCOMPARE(ticketField(w, 30)->text(), "18");
    const QStringList draw{"01", "05", "12", "23", "34", "41", "07"};
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(drawField(w, k)->text(), draw[k - 1]);
    // The save window is built only when first needed, holding what start-up read.
    QVERIFY(!w.findChild<SaveWindow*>());
    QCOMPARE(drawBox(*w.saveWindow())->text(), "01 05 12 23 34 41 07");
    QCOMPARE(lineBox(*w.saveWindow(), 3, 1)->text(), "33 32 31 30 29 28");
    QVERIFY(!w.saveWindow()->isVisible());
    QVERIFY(!w.optionsMenu()->panel()->isVisible());
    QVERIFY(w.run().isHighlighting());
    QVERIFY(!w.run().isScanning());
    QVERIFY(!w.run().isCounting());
    // Filling the line boxes from the profile is not typing: the focus stays where it was.
    QCOMPARE(w.focusWidget(), ticketField(w, 1));
}

void TestMainWindow::startUpWithoutProfileLeavesEveryFieldEmpty() {
    MainWindowFixture f(false);
    MainWindow& w = f.w();
    QCOMPARE(ticket(w), QStringList(30, QString()));
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(drawField(w, k)->text(), QString());
    for (int line = 1; line <= 5; ++line)
        QCOMPARE(lineBox(w, line)->text(), QString());
}

// The line boxes go into the ticket through the token rule (tested on its own): a line box of
// one number, two spaces and another gives the fields '01', '', '05'.
void TestMainWindow::aProfileTooLargeIsToldOnceAndReadsEmpty() {
    MainWindowFixture f(false);
    QFile huge(f.folder.filePath("ZE6.ini")); // sparse: one byte past the size of a profile
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(ProfileStore::kMaxFileBytes + 1));
    huge.close();
    f.window = std::make_unique<MainWindow>(ProfileStore(f.folder.path()));
    MainWindow& w = f.w();
    QStringList warnings;
    w.showWarning = [&](const QString& text) { warnings << text; };
    QCOMPARE(ticket(w), QStringList(30, QString()));
    QCoreApplication::processEvents(); // told once the window can show it
    slotButton(w, 3)->click();
    w.saveWindow();
    QCoreApplication::processEvents();
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings[0].contains(f.folder.filePath("ZE6.ini")));
}

void TestMainWindow::insertLinesKeepsTheResults() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    f.runToEnd(); // line A holds the whole draw
    lineBox(w, 3)->setText("01  05");
    insertButton(w)->click();
    QCOMPARE(ticket(w).mid(12, 6), QStringList({"01", "", "05", "", "", ""}));
    QCOMPARE(ticket(w).mid(0, 6), QStringList({"01", "05", "12", "23", "34", "41"}));
    // Flags, counts and the draw are not the command's business.
    QCOMPARE(matchBar(w, 1)->fillColor(), palette::green);
    QCOMPARE(hitCount(w, 1)->text(), "6");
    QCOMPARE(drawField(w, 7)->text(), "07");
}

void TestMainWindow::clearKeepsTheDraw() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    f.runToEnd();
    QCOMPARE(drawHitBar(w, 2)->fillColor(), palette::green);
    clearButton(w)->click();
    QCOMPARE(ticket(w), QStringList(30, QString()));
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(matchBar(w, i)->fillColor(), palette::red);
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(drawHitBar(w, k)->fillColor(), palette::darkGreen);
    for (int line = 1; line <= 5; ++line)
        QCOMPARE(hitCount(w, line)->text(), "0");
    QCOMPARE(drawField(w, 1)->text(), "01");
    QCOMPARE(lineBox(w, 1)->text(), "01 05 12 23 34 41");
}

void TestMainWindow::slotButtons() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    slotButton(w, 3)->click();
    QVERIFY(slotButton(w, 3)->isChecked());
    QVERIFY(!slotButton(w, 1)->isChecked());
    QCOMPARE(ticket(w).mid(0, 6), QStringList({"33", "32", "31", "30", "29", "28"}));
    // A slot that was never saved empties the line boxes and the whole ticket.
    slotButton(w, 2)->click();
    QCOMPARE(ticket(w), QStringList(30, QString()));
    QCOMPARE(lineBox(w, 1)->text(), QString());
    // Out of range does nothing.
    w.loadSlot(6);
    w.loadSlot(0);
    QCOMPARE(ticket(w), QStringList(30, QString()));
}

void TestMainWindow::clickingTheSelectedSlotReloadsIt_data() {
    QTest::addColumn<bool>("saveWindowBuilt");
    QTest::addColumn<int>("saveWindowSlot"); // the slot (1..5) then chosen in the save window
    QTest::newRow("save window not built") << false << 0;
    QTest::newRow("save window built") << true << 1;
    QTest::newRow("the same slot picked in the save window") << true << 3;
}

// The slot buttons of the two windows are separate groups: a click on the main window's
// selected button keeps it selected and reloads its slot over the user's edits, and leaves the
// save window's selection alone.
void TestMainWindow::clickingTheSelectedSlotReloadsIt() {
    QFETCH(bool, saveWindowBuilt);
    QFETCH(int, saveWindowSlot);
    MainWindowFixture f;
    MainWindow& w = f.w();
    slotButton(w, 3)->click();
    if (saveWindowBuilt)
        slotOption(*w.saveWindow(), saveWindowSlot)->click();

    for (int click = 0; click < 2; ++click) {
        setTextFromCode(lineBox(w, 1), "77");
        slotButton(w, 3)->click();
        for (int k = 0; k < 4; ++k)
            QCOMPARE(slotButton(w, k + 1)->isChecked(), k == 2);
        QCOMPARE(lineBox(w, 1)->text(), "33 32 31 30 29 28");
        if (saveWindowBuilt)
            for (int slot = 1; slot <= 5; ++slot)
                QCOMPARE(slotOption(*w.saveWindow(), slot)->isChecked(), slot == saveWindowSlot);
    }
}

void TestMainWindow::drawOfSixNumbersLeavesTheBonusEmpty() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    drawBox(*w.saveWindow())->setText("01 02 03 04 05 06");
    w.loadDraw();
    QCOMPARE(drawField(w, 6)->text(), "06");
    QCOMPARE(drawField(w, 7)->text(), QString());
}

void TestMainWindow::keyFilterOnEveryNumberField() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QList<QLineEdit*> fields;
    for (int i = 1; i <= 30; ++i)
        fields.append(ticketField(w, i));
    for (int k = 1; k <= 7; ++k)
        fields.append(drawField(w, k));
    for (int line = 1; line <= 5; ++line)
        fields.append(lineBox(w, line));
    fields.append(drawBox(*w.saveWindow()));
    for (int slot = 1; slot <= 5; ++slot)
        for (int line = 1; line <= 5; ++line)
            fields.append(lineBox(*w.saveWindow(), slot, line));

    for (QLineEdit* field : fields) {
        field->clear();
        QTest::keyClicks(field, "a1-,");
        QTest::keyClick(field, Qt::Key_Period);
        QTest::keyClick(field, Qt::Key_Backspace); // discarded like every other control key
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), "1 ");
    }
    // In a line box: "12.34" arrives as "12 34"; Delete and the arrows still edit.
    QLineEdit* box = lineBox(w, 2);
    box->clear();
    QTest::keyClicks(box, "12.34");
    QCOMPARE(box->text(), "12 34");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    QCOMPARE(box->text(), "12 3");
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_1, QStringLiteral("1a"), Qt::NoModifier);
    QCOMPARE(box->text(), "12 31"); // only the "1" of a two-character key text
    // A ticket field takes two characters at most.
    ticketField(w, 4)->clear();
    QTest::keyClicks(ticketField(w, 4), "123");
    QCOMPARE(ticketField(w, 4)->text(), "12");
    // A longer text set by code is shown whole; the user can shorten it but not lengthen it.
    setTextFromCode(box, "01 02 03 04 05 06 07");
    QCOMPARE(box->text(), "01 02 03 04 05 06 07");
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), "1 02 03 04 05 06 07");
    QTest::keyClicks(box, "12");
    QCOMPARE(box->text(), "1 02 03 04 05 06 07");
    // Undoing deletions lengthens it again, to exactly what it was.
    const QString stored = "00 00 00 00 00 00 00";
    setTextFromCode(box, stored);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_5); // a text set by code that long takes no more either
    QCOMPARE(box->text(), stored);
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    box->setCursorPosition(6);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(box, Qt::Key_Delete);
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    while (box->isUndoAvailable())
        box->undo();
    QCOMPARE(box->text(), stored);
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text(), stored);
}

void TestMainWindow::pasteIsCutToFit_data() {
    QTest::addColumn<bool>("intoLineBox"); // line box A (17 characters), or ticket field 1 (2)
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");

    QTest::newRow("line of seven into a line box") << true << "" << 0 << "01 05 12 23 34 41 07"
                                                   << "01 05 12 23 34 41";
    QTest::newRow("into the middle") << true << "01 05" << 2 << " 99 98 97 96 95 94"
                                     << "01 99 98 97 96 05";
    QTest::newRow("into a full box") << true << "01 05 12 23 34 41" << 17 << "9"
                                     << "01 05 12 23 34 41";
    QTest::newRow("three digits into a ticket field") << false << "" << 0 << "123"
                                                      << "12";
}

void TestMainWindow::pasteIsCutToFit() {
    QFETCH(bool, intoLineBox);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    MainWindowFixture f;
    QLineEdit* box = intoLineBox ? lineBox(f.w(), 1) : ticketField(f.w(), 1);
    setTextFromCode(box, before);
    box->setCursorPosition(caret);
    QGuiApplication::clipboard()->setText(pasted);
    box->paste();
    QCOMPARE(box->text(), after);
}

void TestMainWindow::lineBoxesPassTheFocusOn() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    const QString fullLine = "01 02 03 04 05 06";
    auto fill = [&](int line) {
        lineBox(w, line)->setFocus();
        lineBox(w, line)->clear();
        QTest::keyClicks(lineBox(w, line), fullLine);
    };
    fill(1);
    QCOMPARE(w.focusWidget(), lineBox(w, 2));
    fill(2);
    QCOMPARE(w.focusWidget(), lineBox(w, 3));
    // The counter goes on from where it stands, whichever box was filled: C sends to D.
    lineBox(w, 3)->clear();
    QTest::keyClicks(lineBox(w, 3), fullLine.left(16));
    QCOMPARE(w.focusWidget(), lineBox(w, 3)); // 16 characters: not yet
    QTest::keyClick(lineBox(w, 3), Qt::Key_6);
    QCOMPARE(w.focusWidget(), lineBox(w, 4));
    fill(4);
    fill(5);
    QCOMPARE(w.focusWidget(), lineBox(w, 1)); // after E it comes back to A

    // The counter is not tied to the box: filling C first sends the focus to B.
    MainWindowFixture fresh;
    MainWindow& v = fresh.w();
    v.show();
    v.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    lineBox(v, 3)->setFocus();
    lineBox(v, 3)->clear();
    QTest::keyClicks(lineBox(v, 3), fullLine);
    QCOMPARE(v.focusWidget(), lineBox(v, 2));
}

void TestMainWindow::pickingAProfile_data() {
    QTest::addColumn<bool>("saveWindowBuilt"); // before the pick, or only after it
    QTest::newRow("save window built before") << true;
    QTest::newRow("save window built after") << false;
}

void TestMainWindow::pickingAProfile() {
    QFETCH(bool, saveWindowBuilt);
    MainWindowFixture f;
    MainWindow& w = f.w();
    if (saveWindowBuilt)
        w.saveWindow();
    // With "TEKI 3" selected the ticket stays; the save window's copies follow the profile.
    slotButton(w, 3)->click();
    pickProfile(profileBox(w), "Zavidar");
    QCOMPARE(profileSelector(*w.saveWindow())->currentText(), "Zavidar");
    QCOMPARE(lineBox(*w.saveWindow(), 1, 1)->text(), "10 20 30 40 41 42");
    QCOMPARE(lineBox(*w.saveWindow(), 3, 1)->text(), QString());
    QCOMPARE(drawBox(*w.saveWindow())->text(), "10 20 30 40 41 42 43");
    QCOMPARE(lineBox(w, 1)->text(), "33 32 31 30 29 28");
    QCOMPARE(drawField(w, 1)->text(), "01"); // the draw fields wait for "Abrir Atari Bango"

    // With "TEKI 1" selected the ticket is reloaded from the new profile.
    slotButton(w, 1)->click();
    pickProfile(profileBox(w), "ZE6");
    pickProfile(profileBox(w), "Zavidar");
    QCOMPARE(lineBox(w, 1)->text(), "10 20 30 40 41 42");
    QCOMPARE(ticketField(w, 6)->text(), "42");
}

void TestMainWindow::typingAProfileNameChangesNothingUntilUsed() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    profileBox(w)->setFocus();
    profileBox(w)->lineEdit()->clear();
    QTest::keyClicks(profileBox(w)->lineEdit(), "Zavi"); // as typed, not completed to "Zavidar"
    QCOMPARE(w.session().readProfile(), "Zavi");
    QCOMPARE(profileSelector(*w.saveWindow())->currentText(), "ZE6");
    QCOMPARE(lineBox(w, 1)->text(), "01 05 12 23 34 41");
    // The next read uses the typed profile, which has no file yet.
    slotButton(w, 2)->click();
    slotButton(w, 1)->click();
    QCOMPARE(lineBox(w, 1)->text(), QString());
    QVERIFY(!QFile::exists(f.folder.filePath("Zavi.ini")));

    // Profile files tell case apart: a list name typed in other case stays as typed.
    profileBox(w)->lineEdit()->clear();
    QTest::keyClicks(profileBox(w)->lineEdit(), "zavidar");
    QCOMPARE(w.session().readProfile(), "zavidar");
}

void TestMainWindow::optionsMenu() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
    QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
    QVERIFY(!w.optionsMenu()->panel()->isVisible());

    // The menu button shows its hover picture under the mouse and its normal one on the
    // background.
    const QImage normal = w.optionsMenu()->button()->pixmap().toImage();
    moveMouseOver(w.optionsMenu()->caption());
    QVERIFY(w.optionsMenu()->button()->pixmap().toImage() != normal);
    moveMouseOver(&w);
    QCOMPARE(w.optionsMenu()->button()->pixmap().toImage(), normal);

    // Entries light up green and bold and stay lit until the mouse crosses the panel.
    QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
    moveMouseOver(w.optionsMenu()->entry(1));
    moveMouseOver(w.optionsMenu()->entry(2));
    for (int i = 0; i < OptionsMenu::kEntries; ++i) {
        const bool lit = i == 1 || i == 2;
        QCOMPARE(w.optionsMenu()->entry(i)->palette().color(QPalette::Window),
                 lit ? palette::green : palette::greyC0);
        QCOMPARE(w.optionsMenu()->entry(i)->font().bold(), lit);
    }
    // Closing and opening the menu leaves them lit.
    QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
    QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
    for (const int i : {1, 2})
        QVERIFY(w.optionsMenu()->entry(i)->font().bold());
    moveMouseOver(w.optionsMenu()->panel());
    for (int i = 0; i < OptionsMenu::kEntries; ++i) {
        QCOMPARE(w.optionsMenu()->entry(i)->palette().color(QPalette::Window), palette::greyC0);
        QVERIFY(!w.optionsMenu()->entry(i)->font().bold());
    }
    QCOMPARE(w.optionsMenu()->entry(0)->text(), "Abrir Pagina Web");
    QCOMPARE(w.optionsMenu()->entry(8)->text(), "Salir");
}

void TestMainWindow::menuButtonGoesBackToNormalOffIt_data() {
    // Where the mouse goes after the menu button, in the window.
    QTest::addColumn<std::function<QPoint(MainWindow&)>>("place");
    QTest::newRow("bare background")
        << std::function([](MainWindow&) { return QPoint(px(300), px(6000)); });
    QTest::newRow("between two ticket fields") << std::function([](MainWindow& w) {
        const QRect one = ticketField(w, 1)->geometry(), two = ticketField(w, 2)->geometry();
        return ticketPanel(w)->mapTo(&w, QPoint((one.right() + two.left()) / 2, one.center().y()));
    });
    QTest::newRow("on a match bar") << std::function(
        [](MainWindow& w) { return matchBar(w, 8)->mapTo(&w, matchBar(w, 8)->rect().center()); });
}

void TestMainWindow::menuButtonGoesBackToNormalOffIt() {
    // The mouse moves through the window, as the user's does, to whatever lies at its place.
    QFETCH(std::function<QPoint(MainWindow&)>, place);
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage normal = w.optionsMenu()->button()->pixmap().toImage();
    QTest::mouseMove(w.windowHandle(), w.optionsMenu()->caption()->mapTo(
                                           &w, w.optionsMenu()->caption()->rect().center()));
    QVERIFY(w.optionsMenu()->button()->pixmap().toImage() != normal);
    QTest::mouseMove(w.windowHandle(), place(w));
    QCOMPARE(w.optionsMenu()->button()->pixmap().toImage(), normal);
}

void TestMainWindow::onlyTheLeftButtonUsesTheMenu() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    QTest::mouseClick(w.optionsMenu()->caption(), Qt::RightButton);
    QVERIFY(!w.optionsMenu()->panel()->isVisible());
    QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
    const QStringList before = ticket(w);
    QTest::mouseClick(w.optionsMenu()->entry(7), Qt::MiddleButton); // "Borrar Todo"
    QCOMPARE(ticket(w), before);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
}

void TestMainWindow::menuFromTheKeyboard() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    ticketField(w, 5)->setFocus();
    const auto lit = [&w] {
        QList<int> entries;
        for (int i = 0; i < OptionsMenu::kEntries; ++i)
            if (w.optionsMenu()->entry(i)->font().bold())
                entries.append(i);
        return entries;
    };

    QTest::keyClick(ticketField(w, 5), Qt::Key_F10);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
    QCOMPARE(lit(), QList<int>{0});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // round to the last entry
    QCOMPARE(lit(), QList<int>{OptionsMenu::kEntries - 1});
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(lit(), QList<int>{3}); // "Ver Tekki"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(w.ticketSheet() && w.ticketSheet()->isVisible());
    QVERIFY(!w.optionsMenu()->panel()->isVisible());

    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F10);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.optionsMenu()->panel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), ticketField(w, 5)); // where the typing was
    QVERIFY(lit().isEmpty());

    // Tab takes the focus, and the menu closes with it.
    QTest::keyClick(&w, Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!w.optionsMenu()->panel()->isVisible());
    QVERIFY(lit().isEmpty());
}

void TestMainWindow::keyboardMenuWithTheMouseAndOtherWindows() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    ticketField(w, 5)->setFocus();
    const QStringList ticketBefore = ticket(w);

    // Enter chooses the entry the mouse lit last, not the one the arrows reached before.
    QTest::keyClick(&w, Qt::Key_F10);
    for (int i = 0; i < 7; ++i) // "Borrar Todo"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    moveMouseOver(w.optionsMenu()->entry(2)); // "Verificar Todo"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(w.run().isScanning());
    QCOMPARE(ticket(w), ticketBefore);

    // Once the mouse has crossed the panel, nothing is lit and Enter chooses nothing.
    QTest::keyClick(&w, Qt::Key_F10);
    moveMouseOver(w.optionsMenu()->panel());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
    QCOMPARE(ticket(w), ticketBefore);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.optionsMenu()->panel()->isVisible());

    // F10 in the save window, which belongs to the main window, is not for the main menu.
    QTest::keyClick(&w, Qt::Key_F10);
    w.saveWindow()->show();
    w.saveWindow()->windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), w.saveWindow()->windowHandle());
    QVERIFY(w.optionsMenu()->panel()->isVisible()); // a window that takes over leaves the menu open
    QTest::keyClick(w.saveWindow(), Qt::Key_F10);
    QVERIFY(w.optionsMenu()->panel()->isVisible());
}

void TestMainWindow::menuEntriesActAndHideThePanel() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    auto pick = [&](int entry) {
        QTest::mouseClick(w.optionsMenu()->caption(), Qt::LeftButton);
        QVERIFY(w.optionsMenu()->panel()->isVisible());
        QTest::mouseClick(w.optionsMenu()->entry(entry), Qt::LeftButton);
        QVERIFY(!w.optionsMenu()->panel()->isVisible());
    };
    pick(7); // "Borrar Todo"
    QCOMPARE(ticket(w), QStringList(30, QString()));
    pick(6); // "Insertar Manual"
    QCOMPARE(ticketField(w, 1)->text(), "01");
    drawBox(*w.saveWindow())->setText("11 12");
    pick(1); // "Abrir Atari Bango"
    QCOMPARE(drawField(w, 2)->text(), "12");
    pick(5); // "Guardar"
    QVERIFY(w.saveWindow()->isVisible());
    pick(3); // "Ver Tekki": the ticket as it is now
    QVERIFY(w.ticketSheet()->isVisible());
    QCOMPARE(testing::caption(*w.ticketSheet(), 1)->text(), "01 05 12 23 34 41");
    QVERIFY(w.ticketSheet()->isMarked(5, 18));
    pick(4); // "Tekki Atari Bango"
    QVERIFY(w.drawSheet()->isVisible());
    QCOMPARE(testing::caption(*w.drawSheet())->text(), "11 12    ");
    QVERIFY(w.drawSheet()->isMarked(12));
    pick(2); // "Verificar Todo"
    QVERIFY(w.run().isScanning());
}

void TestMainWindow::webPageEntrySaysWhenNoBrowserOpensIt() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    QList<QUrl> opened;
    QStringList warnings;
    bool browser = true;
    w.openInBrowser = [&](const QUrl& page) {
        opened << page;
        return browser;
    };
    w.showWarning = [&](const QString& text) { warnings << text; };
    for (const bool hasBrowser : {true, false}) {
        browser = hasBrowser;
        chooseFromMenu(w, 0); // "Abrir Pagina Web"
        QCOMPARE(warnings.isEmpty(), hasBrowser);
    }
    QCOMPARE(opened, QList<QUrl>(2, MainWindow::resultsPageUrl()));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.front().contains(MainWindow::resultsPageUrl().toString()));
}

void TestMainWindow::secondaryWindowsTakeTheKeyboardAndGiveItBack_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("closedWith"); // its "X", Esc, or the desktop (a window manager)
    for (const auto& [entry, window] :
         {std::pair{3, "ticket view"}, std::pair{4, "draw view"}, std::pair{5, "save window"}})
        for (const char* closedWith : {"X", "Esc", "desktop"})
            QTest::addRow("%s, %s", window, closedWith) << entry << QString(closedWith);
}

// A window chosen in the menu comes forward with the keyboard, also when it is open already
// under another; closed, it hands the keyboard back to the main window. Closed with Esc or by
// the desktop, a window goes through what its "X" does.
void TestMainWindow::secondaryWindowsTakeTheKeyboardAndGiveItBack() {
    QFETCH(int, entry);
    QFETCH(QString, closedWith);
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    chooseFromMenu(w, entry);
    QWidget* window = entry == 3   ? static_cast<QWidget*>(w.ticketSheet())
                      : entry == 4 ? static_cast<QWidget*>(w.drawSheet())
                                   : static_cast<QWidget*>(w.saveWindow());
    QTRY_COMPARE(QApplication::activeWindow(), window);
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    chooseFromMenu(w, entry);
    QTRY_COMPARE(QApplication::activeWindow(), window);

    // What "X" sets back: the ticket view's numbers toggle, the save window's slot and bars.
    if (entry == 3)
        testing::numbersToggle(*w.ticketSheet())->click();
    if (entry == 5) {
        slotOption(*w.saveWindow(), 3)->click();
        saveBar(*w.saveWindow(), 3, 1)->setFillColor(palette::green);
    }
    if (closedWith == "desktop")
        window->close();
    else if (closedWith == "Esc")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (entry == 3)
        testing::closeButton(*w.ticketSheet())->click();
    else if (entry == 4)
        testing::closeButton(*w.drawSheet())->click();
    else
        closeButton(*w.saveWindow())->click();
    QVERIFY(!window->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    if (entry == 3)
        QVERIFY(!w.ticketSheet()->rowLabelsVisible());
    if (entry == 5) {
        QVERIFY(slotOption(*w.saveWindow(), 1)->isChecked());
        QCOMPARE(saveBar(*w.saveWindow(), 3, 1)->fillColor(), palette::midGreen);
    }
}

void TestMainWindow::accessibleNamesAndTabOrder() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QCOMPARE(ticketField(w, 8)->accessibleName(), "Línea B, número 2");
    QCOMPARE(drawField(w, 3)->accessibleName(), "Sorteo, número 3");
    QCOMPARE(drawField(w, 7)->accessibleName(), "Número complementario");
    QCOMPARE(lineBox(w, 5)->accessibleName(), "Línea E");
    // Before any check, as after one, the count is named with its line's result.
    QCOMPARE(hitCount(w, 1)->accessibleName(), "Línea A: sin aciertos");
    QCOMPARE(hitCount(w, 1)->accessibleDescription(), "Aciertos de la línea A");

    QVERIFY(showActive(w));
    QCOMPARE(QApplication::focusWidget(), ticketField(w, 1)); // where typing a ticket starts
    for (int i = 2; i <= 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ticketField(w, i));
    }
    for (int line = 1; line <= 5; ++line) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lineBox(w, line));
    }
    // The found list comes last, after the commands and "Sin parpadeo", and the chain goes
    // round.
    clearButton(w)->setFocus();
    QTest::keyClick(clearButton(w), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), steadyButton(w));
    QTest::keyClick(steadyButton(w), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), foundList(w));
    QTest::keyClick(foundList(w), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ticketField(w, 1));
}

void TestMainWindow::endingTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Salir in the menu") << "Salir";
    QTest::newRow("X") << "X";
    // The save window left open does not keep the program going.
    QTest::newRow("main window closed by the desktop") << "desktop";
}

// Each way out ends the program with status 0, asking nothing and saving nothing.
void TestMainWindow::endingTheProgram() {
    QFETCH(QString, how);
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    if (how == "desktop")
        showInFront(w.saveWindow());
    QTimer::singleShot(0, &w, [&] {
        if (how == "Salir")
            chooseFromMenu(w, 8); // "Salir"
        else if (how == "X")
            exitButton(w)->click();
        else
            w.close();
    });
    QTimer::singleShot(10000, &w, [] { QCoreApplication::exit(-1); }); // it did not end
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMainWindow::draggingTheBackgroundMovesTheWindow() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint start = w.pos();
    const QPoint press(px(300), px(6000)); // bare background left of line E
    QVERIFY(w.childAt(press) == nullptr);
    QTest::mousePress(&w, Qt::LeftButton, {}, press);
    const QPointF global = moveAndRelease(w, press, QPointF(40, 25));
    QCOMPARE(w.pos(), start + QPoint(40, 25));

    // A press on a label is not a press on the background.
    const QPoint before = w.pos();
    QTest::mousePress(hitCount(w, 1), Qt::LeftButton);
    QMouseEvent again(QEvent::MouseMove, QPointF(1, 1), global + QPointF(30, 30), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hitCount(w, 1), &again);
    QTest::mouseRelease(hitCount(w, 1), Qt::LeftButton);
    QCOMPARE(w.pos(), before);
}

void TestMainWindow::clicksOnTheTicketReachItsControls() {
    // Clicks go through the window, as the user's do, to whatever lies at their place.
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    const auto centreOf = [&w](QWidget* widget) {
        return widget->mapTo(&w, widget->rect().center());
    };
    // A press of another mouse button on a command is the command's: it drags nothing.
    for (QWidget* command : std::initializer_list<QWidget*>{checkAllButton(w), checkButton(w, 8)}) {
        const QPoint before = w.pos();
        const QPoint at = centreOf(command);
        QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at) + QPointF(40, 25),
                         w.mapToGlobal(QPointF(at) + QPointF(40, 25)), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, at);
        QCOMPARE(w.pos(), before);
    }
    QSignalSpy busc(checkButton(w, 8), &QPushButton::clicked);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, centreOf(checkButton(w, 8)));
    QCOMPARE(busc.count(), 1);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, centreOf(ticketField(w, 20)));
    QCOMPARE(QApplication::focusWidget(), ticketField(w, 20));
    // A match bar takes no press: it goes on to the window, which drags.
    const QPoint start = w.pos();
    const QPoint bar = centreOf(matchBar(w, 20));
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, bar);
    moveAndRelease(w, bar, QPointF(40, 25));
    QCOMPARE(w.pos(), start + QPoint(40, 25));
    QCOMPARE(QApplication::focusWidget(), ticketField(w, 20));
}

// The list offers the two profiles the program always has, then every file of the folder that
// names a profile, sorted as people sort names; it is read again each time it opens.
void TestMainWindow::profileListHoldsTheFolderProfiles() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    for (const char* file :
         {"Pepe.ini", "ana.ini", "Ana 10.ini", "Ana 9.ini", "CON.ini", ".oculto.ini", "notas.txt"})
        writeFile(f.folder.filePath(QString::fromUtf8(file)), "[teki1]\r\n");
    QVERIFY(QDir(f.folder.path()).mkdir("carpeta.ini"));
    const auto listed = [&w] {
        profileBox(w)->showPopup();
        QStringList names;
        for (int entry = 0; entry < profileBox(w)->count(); ++entry)
            names << profileBox(w)->itemText(entry);
        profileBox(w)->hidePopup();
        return names;
    };
    QCOMPARE(listed(), (QStringList{"ZE6", "Zavidar", "ana", "Ana 9", "Ana 10", "Pepe"}));
    QFile::remove(f.folder.filePath("Pepe.ini"));
    QCOMPARE(listed(), (QStringList{"ZE6", "Zavidar", "ana", "Ana 9", "Ana 10"}));
    QCOMPARE(profileBox(w)->currentText(), "ZE6"); // the name shown stays
}

using Command = std::function<void(MainWindow&)>;

void TestMainWindow::undoBringsBackWhatACommandReplaced_data() {
    QTest::addColumn<Command>("beforeTyping");
    QTest::addColumn<Command>("command");
    const Command nothing = [](MainWindow&) {};
    QTest::newRow("a slot") << nothing << Command([](MainWindow& w) { slotButton(w, 3)->click(); });
    QTest::newRow("a profile") << nothing << Command([](MainWindow& w) {
        pickProfile(profileBox(w), "Zavidar");
    });
    QTest::newRow("Insertar manual")
        << nothing << Command([](MainWindow& w) { insertButton(w)->click(); });
    QTest::newRow("borrar") << nothing << Command([](MainWindow& w) { clearButton(w)->click(); });
    QTest::newRow("Borrar Todo") << nothing << Command([](MainWindow& w) {
        w.runMenuEntry(OptionsMenu::Entry::Clear);
    });
    QTest::newRow("Abrir Atari Bango")
        << nothing << Command([](MainWindow& w) { w.runMenuEntry(OptionsMenu::Entry::LoadDraw); });
    // Open on "TEKI 2": closed, the save window shows "TEKI 1" again.
    QTest::newRow("closing the save window") << Command([](MainWindow& w) {
        w.runMenuEntry(OptionsMenu::Entry::Save);
        slotOption(*w.saveWindow(), 2)->click();
        w.activateWindow();
    }) << Command([](MainWindow& w) { closeButton(*w.saveWindow())->click(); });
}

// The player types a ticket, a draw number and a line; a command replaces some of it; Ctrl+Z
// brings all of it back, and Ctrl+Shift+Z what the undo took away. In a box with typing of its
// own, Ctrl+Z first undoes that typing, as in any text box.
void TestMainWindow::undoBringsBackWhatACommandReplaced() {
    QFETCH(Command, beforeTyping);
    QFETCH(Command, command);
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(showActive(w));
    beforeTyping(w);
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    typeInto(ticketField(w, 1), "09");
    typeInto(ticketField(w, 8), "44");
    typeInto(drawField(w, 2), "40");
    typeInto(lineBox(w, 1), "02 03 04");
    const auto shown = [&w] {
        QStringList texts = ticket(w);
        for (int k = 1; k <= 7; ++k)
            texts << drawField(w, k)->text();
        for (int line = 1; line <= 5; ++line)
            texts << lineBox(w, line)->text();
        return texts;
    };
    const QStringList typed = shown();

    command(w);
    const QStringList replaced = shown();
    QVERIFY(replaced != typed);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(), replaced);

    // Typing of a box's own comes first: "5" typed into field 3 goes, and only that.
    ticketField(w, 3)->setFocus();
    const QString field3 = ticketField(w, 3)->text();
    ticketField(w, 3)->selectAll();
    QTest::keyClicks(ticketField(w, 3), "5");
    QTest::keyClick(ticketField(w, 3), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ticketField(w, 3)->text(), field3);
    QCOMPARE(shown(), replaced);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
