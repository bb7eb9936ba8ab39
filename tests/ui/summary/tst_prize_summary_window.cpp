#include "../main/MainWindowFixture.h"

#include "check/VerificationRun.h"
#include "store/ProfileSession.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/VbStyle.h"
#include "ui/summary/PrizeSummaryWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

using namespace deved;
using namespace deved::testing;
using deved::testing::writeFile;

namespace {

// Against the draw 01 05 12 23 34 41 + 07: slot 1 holds a 2º, a 4º, a mistyped line, an empty
// line and a 5º; slot 2 a 1º; slot 5 two hits. Zavidar's single line wins nothing against it.
const QByteArray kSummaryProfile = "[happio]\r\n"
                                   "=01 05 12 23 34 41 07\r\n"
                                   "[teki1]\r\n"
                                   "A=01 05 12 23 34 07\r\n"
                                   "B=01 05 12 23 40 42\r\n"
                                   "C=01 02 44 19 19 20\r\n"
                                   "E=1 5 12 30 31 32\r\n"
                                   "[teki2]\r\n"
                                   "A=01 05 12 23 34 41\r\n"
                                   "[teki5]\r\n"
                                   "A=05 01\r\n";
const QByteArray kOtherProfile = "[teki1]\r\nA=02 03 04 06 08 09\r\n";
const QString kFullTally = "1 línea con 1º premio, 1 línea con 2º premio, 1 línea con 4º premio "
                           "y 1 línea con 5º premio";

enum Column { Slot, Line, Numbers, Hits, Bonus, Prize };

// A profile folder, the session and run the main window would hand over, and the window.
struct SummaryFixture {
    QTemporaryDir folder;
    ProfileSession session{ProfileStore(folder.path())};
    VerificationRun run;
    std::unique_ptr<PrizeSummaryWindow> window;

    SummaryFixture() {
        writeFile(folder.filePath("ZE6.ini"), kSummaryProfile);
        writeFile(folder.filePath("Zavidar.ini"), kOtherProfile);
        setDraw("01 05 12 23 34 41 07");
        window = std::make_unique<PrizeSummaryWindow>(session, run);
    }
    void setDraw(const QString& draw) {
        const QStringList numbers = draw.split(' ');
        for (int k = 1; k <= kDrawFields; ++k)
            run.setDrawText(k, numbers.value(k - 1));
    }
    QString cell(int row, int column) const { return window->table()->item(row, column)->text(); }
    QStringList notices() const {
        QStringList texts;
        for (int i = 0; i < window->notices()->count(); ++i)
            texts << window->notices()->item(i)->text();
        return texts;
    }
    bool showActive() {
        window->open();
        return QTest::qWaitForWindowActive(window.get());
    }
};

} // namespace

class TestPrizeSummaryWindow : public QObject {
    Q_OBJECT
private slots:
    void rowsOfEverySlot_data();
    void rowsOfEverySlot();
    void tallyAndNotices();
    void screenReaderReadsTheTableCellByCell();
    void followsChangesOnlyWhileOpen_data();
    void followsChangesOnlyWhileOpen();
    void closesAndDrags_data();
    void closesAndDrags();
    void reachedFromTheMainWindow_data();
    void reachedFromTheMainWindow();
};

void TestPrizeSummaryWindow::rowsOfEverySlot_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("hits");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("prize");

    QTest::newRow("1 A: five and the bonus") << 0 << "01 05 12 23 34 07"
                                             << "5"
                                             << "sí"
                                             << "2º";
    QTest::newRow("1 B: four") << 1 << "01 05 12 23 40 42"
                               << "4"
                               << "no"
                               << "4º";
    QTest::newRow("1 C: mistyped, shown as typed") << 2 << "01 02 44 19 19 20"
                                                   << "1"
                                                   << "no"
                                                   << "-";
    QTest::newRow("1 D: empty") << 3 << "-- -- -- -- -- --"
                                << "0"
                                << "no"
                                << "-";
    QTest::newRow("1 E: three, typed without zeros") << 4 << "01 05 12 30 31 32"
                                                     << "3"
                                                     << "no"
                                                     << "5º";
    QTest::newRow("2 A: all six") << 5 << "01 05 12 23 34 41"
                                  << "6"
                                  << "no"
                                  << "1º";
    QTest::newRow("5 A: two of a half line") << 20 << "05 01 -- -- -- --"
                                             << "2"
                                             << "no"
                                             << "-";
    QTest::newRow("5 E: last row") << 24 << "-- -- -- -- -- --"
                                   << "0"
                                   << "no"
                                   << "-";
}

// One row per line of the five slots, in the save window's order, with the line's numbers, its
// hits, the bonus and its prize; winning rows stand out by weight and colour.
void TestPrizeSummaryWindow::rowsOfEverySlot() {
    QFETCH(int, row);
    QFETCH(QString, numbers);
    QFETCH(QString, hits);
    QFETCH(QString, bonus);
    QFETCH(QString, prize);

    SummaryFixture f;
    QVERIFY(f.showActive());
    QTableWidget* table = f.window->table();
    QCOMPARE(table->rowCount(), 25);
    QCOMPARE(f.cell(row, Slot), QString::number(row / 5 + 1));
    QCOMPARE(f.cell(row, Line), QString(QChar('A' + row % 5)));
    QCOMPARE(f.cell(row, Numbers), numbers);
    QCOMPARE(f.cell(row, Hits), hits);
    QCOMPARE(f.cell(row, Bonus), bonus);
    QCOMPARE(f.cell(row, Prize), prize);

    const bool won = prize != "-";
    for (int column = Slot; column <= Prize; ++column) {
        const QTableWidgetItem* cell = table->item(row, column);
        QCOMPARE(cell->font().bold(), won);
        QCOMPARE(cell->background().color() == palette::yellow, won);
    }
}

void TestPrizeSummaryWindow::tallyAndNotices() {
    SummaryFixture f;
    QVERIFY(f.showActive());
    QCOMPARE(f.window->tally()->text(), kFullTally);
    QCOMPARE(f.window->drawLine()->text(), "Sorteo: 01 05 12 23 34 41, complementario 07");
    QCOMPARE(f.notices(), QStringList({"TEKI 1, línea C: 44 no es un número de 1 a 43",
                                       "TEKI 1, línea C: el 19 está dos veces en la línea C"}));
    // The mistyped line says why where it stands, too.
    QVERIFY(f.window->table()->item(2, Numbers)->toolTip().contains("44 no es"));

    // A draw with a problem of its own: it is listed first, and its bonus counts for no prize.
    f.setDraw("01 05 12 23 34 41 41");
    QCOMPARE(f.notices().size(), 3);
    QVERIFY(f.notices().first().startsWith("Sorteo: "));
    QCOMPARE(f.cell(0, Prize), "3º");

    f.setDraw("");
    QCOMPARE(f.window->drawLine()->text(), "Sorteo: todavía sin números");
    QCOMPARE(f.window->tally()->text(), "Ningún premio");

    // A profile with nothing mistyped.
    f.session.setReadProfile("Zavidar");
    QCOMPARE(f.notices(), QStringList{"Sin avisos"});
}

// A screen reader meets a table of 25 rows and 6 columns, each cell with its column's header
// and its row's slot and line, and words where the screen shows signs.
void TestPrizeSummaryWindow::screenReaderReadsTheTableCellByCell() {
    SummaryFixture f;
    QVERIFY(f.showActive());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.window->table());
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), "Líneas de los TEKI guardados");
    QCOMPARE(table->tableInterface()->rowCount(), 25);
    QCOMPARE(table->tableInterface()->columnCount(), 6);

    const auto cell = [&](int row, int column) {
        return table->tableInterface()->cellAt(row, column);
    };
    // Qt 6.4 makes a new header cell on each call and keeps no reference to it (a screen
    // reader's bridge leaks them alike): the caller hands them to the cache to delete them.
    const auto onlyName = [](const QList<QAccessibleInterface*>& headers) {
        const QString name =
            headers.size() == 1 ? headers.first()->text(QAccessible::Name) : QString();
        for (QAccessibleInterface* made : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        return name;
    };
    const auto header = [&](int row, int column) {
        return onlyName(cell(row, column)->tableCellInterface()->columnHeaderCells());
    };
    const auto rowName = [&](int row) {
        return onlyName(cell(row, 0)->tableCellInterface()->rowHeaderCells());
    };
    const QStringList headers{"TEKI", "Línea", "Números", "Aciertos", "Complementario", "Premio"};
    for (int column = 0; column < 6; ++column)
        QCOMPARE(header(7, column), headers[column]);
    QCOMPARE(rowName(7), "TEKI 2, línea C");
    QCOMPARE(cell(0, Prize)->text(QAccessible::Name), "2º");
    QCOMPARE(cell(1, Hits)->text(QAccessible::Name), "4");
    QCOMPARE(cell(3, Numbers)->text(QAccessible::Name), "línea vacía");
    QCOMPARE(cell(3, Prize)->text(QAccessible::Name), "sin premio");
    QVERIFY(cell(2, Numbers)->text(QAccessible::Description).contains("44 no es"));
    // The table takes the keyboard first, its cells reached with the arrows.
    QCOMPARE(QApplication::focusWidget(), f.window->table());
}

void TestPrizeSummaryWindow::followsChangesOnlyWhileOpen_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text"); // of that cell afterwards
    QTest::addColumn<QString>("tally");

    QTest::newRow("draw") << "draw" << 0 << int(Prize) << "5º"
                          << "2 líneas con 4º premio y 2 líneas con 5º premio";
    QTest::newRow("profile typed") << "profile" << 0 << int(Numbers) << "02 03 04 06 08 09"
                                   << "Ningún premio";
    QTest::newRow("slot saved") << "save" << 10 << int(Prize) << "1º"
                                << "2 líneas con 1º premio, 1 línea con 2º premio, 1 línea con "
                                   "4º premio y 1 línea con 5º premio";
}

// While shown, the window follows the draw fields, the read profile and saves into it; while
// hidden it does nothing, and opening it shows what is there now.
void TestPrizeSummaryWindow::followsChangesOnlyWhileOpen() {
    QFETCH(QString, change);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, tally);

    for (const bool open : {true, false}) {
        SummaryFixture f;
        QVERIFY(f.showActive());
        if (!open)
            f.window->hide();
        if (change == "draw") {
            f.setDraw("01 05 12 40 41 43 07");
        } else if (change == "profile") {
            f.session.setReadProfile("Zavidar");
        } else {
            f.session.reloadCopies();
            f.session.setSlotLineCopy(3, 1, "01 05 12 23 34 41"); // slot 3, line A
            QVERIFY(f.session.saveSlot(3).ok);
        }
        QCOMPARE(f.window->tally()->text() == tally, open);
        if (!open) {
            f.window->open();
            QCOMPARE(f.window->tally()->text(), tally);
        }
        QCOMPARE(f.cell(row, column), text);
    }
}

void TestPrizeSummaryWindow::closesAndDrags_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("X") << "X";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Esc in the notices") << "Esc in the notices";
    QTest::newRow("drag by the background") << "background";
    QTest::newRow("drag by the title") << "title";
    QTest::newRow("no drag from the table") << "table";
}

void TestPrizeSummaryWindow::closesAndDrags() {
    QFETCH(QString, action);
    SummaryFixture f;
    PrizeSummaryWindow* window = f.window.get();
    QVERIFY(f.showActive());
    const QPoint start = window->pos();
    if (action == "X") {
        QTest::mouseClick(window->closeButton(), Qt::LeftButton);
    } else if (action.startsWith("Esc")) {
        if (action.endsWith("notices"))
            window->notices()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        const QPoint press = action == "background" ? QPoint(5, 200)
                             : action == "title"
                                 ? window->drawLine()->geometry().topLeft() - QPoint(0, 12)
                                 : window->table()->geometry().center();
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, press + QPoint(30, 20));
        QTest::mouseRelease(window, Qt::LeftButton, {}, press + QPoint(30, 20));
        QCOMPARE(window->pos(), action == "table" ? start : start + QPoint(30, 20));
        return;
    }
    QVERIFY(!window->isVisible());
}

void TestPrizeSummaryWindow::reachedFromTheMainWindow_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("its button") << "button";
    QTest::newRow("Ctrl+R") << "shortcut";
    QTest::newRow("Ctrl+R in a ticket field") << "shortcut in a field";
    QTest::newRow("Tab to the button and Space") << "tab";
}

// The main window opens the window when first asked for, with the mouse or the keyboard, on the
// draw in its fields and the profile in its selector; closed, the keyboard goes back.
void TestPrizeSummaryWindow::reachedFromTheMainWindow() {
    QFETCH(QString, way);
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.summaryWindow());

    if (way == "button") {
        QTest::mouseClick(summaryButton(w), Qt::LeftButton);
    } else if (way == "tab") {
        slotButton(w, 4)->setFocus();
        QTest::keyClick(&w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), summaryButton(w));
        // It comes between the slot buttons and "Insertar manual".
        QTest::keyClick(&w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), insertButton(w));
        QTest::keyClick(&w, Qt::Key_Backtab);
        QTest::keyClick(summaryButton(w), Qt::Key_Space);
    } else {
        if (way.endsWith("field"))
            ticketField(w, 7)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    }
    PrizeSummaryWindow* summary = w.summaryWindow();
    QVERIFY(summary);
    QTRY_COMPARE(QApplication::activeWindow(), summary);
    // The fixture's ZE6: slot 1 line A is the draw itself, so it holds all six.
    QCOMPARE(summary->table()->item(0, Numbers)->text(), "01 05 12 23 34 41");
    QCOMPARE(summary->table()->item(0, Prize)->text(), "1º");
    drawField(w, 6)->setText("40");
    QCOMPARE(summary->table()->item(0, Prize)->text(), "3º");

    QTest::keyClick(summary->table(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
}

QTEST_MAIN(TestPrizeSummaryWindow)
#include "tst_prize_summary_window.moc"
