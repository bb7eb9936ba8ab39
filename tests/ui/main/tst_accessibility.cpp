// What a screen reader is told, through Qt's accessibility interfaces on the offscreen platform
// (no AT-SPI bus): roles and names of the windows and controls, the options menu's focus and
// its opening and closing, the summary at the end of a check, and the keys that run "Busc" and
// stop the blinking.

#include "../save/SaveWindowControls.h"
#include "MainWindowFixture.h"

#include "ui/celebration/CelebrationWindow.h"
#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/VbStyle.h"
#include "ui/main/ResultAnnouncement.h"
#include "ui/marksheet/SheetWindowControls.h"
#include "ui/save/SaveWindow.h"
#include "ui/summary/PrizeSummaryWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace deved;
using namespace deved::testing;

namespace {

using Pick = QWidget* (*)(MainWindow&);

QAccessibleInterface* of(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

// A ticket whose line A holds four of the draw's numbers (it blinks) and no other line any.
void fourOnLineA(MainWindow& w) {
    ticketField(w, 5)->setText("02");
    ticketField(w, 6)->setText("03");
}

} // namespace

Q_DECLARE_METATYPE(Pick)

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rolesAndNames_data();
    void rolesAndNames();
    void slotButtonsReportTheirCheckedState();
    void menuFocusFollowsTheKeyboard();
    void endOfRunSummaryIsTheFocusedWidgetsDescription();
    void keysRunBuscAndStopTheBlinking_data();
    void keysRunBuscAndStopTheBlinking();

private:
    MainWindowFixture checked_; // one check run to its end, for the names of the results
};

void TestAccessibility::initTestCase() {
    MainWindow& w = checked_.w();
    checked_.runToEnd();
    w.runMenuEntry(OptionsMenu::Entry::TicketView);
    w.runMenuEntry(OptionsMenu::Entry::DrawView);
    w.openSummary();
    new CelebrationWindow(&w); // built, never shown: its animation would not come back
}

void TestAccessibility::rolesAndNames_data() {
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* what, Pick pick, QAccessible::Role role, const char* name) {
        QTest::newRow(what) << pick << role << QString::fromUtf8(name);
    };
    using R = QAccessible::Role;
    // Windows: named by their titles, but the celebration, whose title says nothing.
    row(
        "main window", [](MainWindow& w) -> QWidget* { return &w; }, R::Window, "DEVED 6");
    row(
        "save window", [](MainWindow& w) -> QWidget* { return w.saveWindow(); }, R::Window,
        "Guardar");
    row(
        "ticket view", [](MainWindow& w) -> QWidget* { return w.ticketSheet(); }, R::Window,
        "Tekki");
    row(
        "draw view", [](MainWindow& w) -> QWidget* { return w.drawSheet(); }, R::Window,
        "Atari Bango");
    row(
        "summary", [](MainWindow& w) -> QWidget* { return w.summaryWindow(); }, R::Window,
        "Resumen de premios");
    row(
        "celebration", [](MainWindow& w) -> QWidget* { return w.findChild<CelebrationWindow*>(); },
        R::Window, "Felicidades: una línea tiene los seis números del sorteo");
    // Close buttons say what they close.
    row(
        "save window X", [](MainWindow& w) -> QWidget* { return closeButton(*w.saveWindow()); },
        R::Button, "Cerrar Guardar");
    row(
        "ticket view X", [](MainWindow& w) -> QWidget* { return closeButton(*w.ticketSheet()); },
        R::Button, "Cerrar Tekki");
    row(
        "draw view X", [](MainWindow& w) -> QWidget* { return closeButton(*w.drawSheet()); },
        R::Button, "Cerrar Atari Bango");
    row(
        "ticket view numbers",
        [](MainWindow& w) -> QWidget* { return numbersBox(*w.ticketSheet()); }, R::EditableText,
        "Números del boleto");
    row(
        "draw view bonus", [](MainWindow& w) -> QWidget* { return bonusDisplay(*w.drawSheet()); },
        R::StaticText, "Número complementario");
    // The options menu.
    row(
        "Opciones", [](MainWindow& w) -> QWidget* { return w.optionsMenu()->caption(); },
        R::ButtonMenu, "Opciones");
    row(
        "menu", [](MainWindow& w) -> QWidget* { return w.optionsMenu()->panel(); }, R::PopupMenu,
        "Opciones");
    row(
        "first entry", [](MainWindow& w) -> QWidget* { return w.optionsMenu()->entry(0); },
        R::MenuItem, "Abrir Pagina Web");
    row(
        "save entry", [](MainWindow& w) -> QWidget* { return w.optionsMenu()->entry(5); },
        R::MenuItem, "Guardar");
    row(
        "last entry", [](MainWindow& w) -> QWidget* { return w.optionsMenu()->entry(8); },
        R::MenuItem, "Salir");
    // Selectors.
    row(
        "slot button", [](MainWindow& w) -> QWidget* { return slotButton(w, 2); }, R::RadioButton,
        "TEKI 2");
    row(
        "save window slot",
        [](MainWindow& w) -> QWidget* { return slotOption(*w.saveWindow(), 5); }, R::RadioButton,
        "TEKI 5");
    row(
        "profile", [](MainWindow& w) -> QWidget* { return profileBox(w); }, R::ComboBox, "Perfil");
    row(
        "profile text", [](MainWindow& w) -> QWidget* { return profileBox(w)->lineEdit(); },
        R::EditableText, "Perfil");
    row(
        "save window profile",
        [](MainWindow& w) -> QWidget* { return profileSelector(*w.saveWindow()); }, R::ComboBox,
        "Perfil");
    // Results of the check: line A holds the six numbers of the draw, line B none.
    row(
        "hit bar", [](MainWindow& w) -> QWidget* { return matchBar(w, 3); }, R::StaticText,
        "Línea A, número 3: acertado");
    row(
        "missed bar", [](MainWindow& w) -> QWidget* { return matchBar(w, 7); }, R::StaticText,
        "Línea B, número 1: no acertado");
    row(
        "draw bar", [](MainWindow& w) -> QWidget* { return drawHitBar(w, 2); }, R::StaticText,
        "Sorteo, número 2: acertado");
    row(
        "bonus bar", [](MainWindow& w) -> QWidget* { return drawHitBar(w, 7); }, R::StaticText,
        "Número complementario: no se comprueba");
    row(
        "count of six", [](MainWindow& w) -> QWidget* { return hitCount(w, 1); }, R::StaticText,
        "Línea A: 6 aciertos, 1º premio");
    row(
        "count of none", [](MainWindow& w) -> QWidget* { return hitCount(w, 2); }, R::StaticText,
        "Línea B: sin aciertos");
    row(
        "scan cursor", [](MainWindow& w) -> QWidget* { return scanCursor(w); }, R::StaticText,
        "Número que se comprueba");
}

void TestAccessibility::rolesAndNames() {
    QFETCH(Pick, pick);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QWidget* widget = pick(checked_.w());
    QVERIFY(widget);
    QAccessibleInterface* iface = of(widget);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestAccessibility::slotButtonsReportTheirCheckedState() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(of(slotButton(w, 1))->state().checked);
    of(slotButton(w, 3))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Pressed by a screen reader, it loads its slot as a click does.
    QVERIFY(slotButton(w, 3)->isChecked());
    QCOMPARE(lineBox(w, 1)->text(), "33 32 31 30 29 28");
    QVERIFY(of(slotButton(w, 3))->state().checkable);
    QVERIFY(of(slotButton(w, 3))->state().checked);
    QVERIFY(!of(slotButton(w, 1))->state().checked);
    // The combo box's value is its text.
    QCOMPARE(of(profileBox(w))->text(QAccessible::Value), "ZE6");
}

// The keyboard opens the menu and moves through it: the entry it lights has the focus, for a
// screen reader. (The offscreen platform passes no accessibility events on; the AT-SPI log of
// the notes shows them.)
void TestAccessibility::menuFocusFollowsTheKeyboard() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    OptionsMenu& menu = *w.optionsMenu();
    QVERIFY(menu.caption()->toolTip().contains("F10"));

    QTest::keyClick(ticketField(w, 1), Qt::Key_F10);
    QVERIFY(menu.isOpen());
    QVERIFY(of(menu.entry(0))->state().focused);
    QVERIFY(of(menu.caption())->state().expanded);

    QTest::keyClick(menu.panel(), Qt::Key_Down);
    QTest::keyClick(menu.panel(), Qt::Key_Down);
    QVERIFY(of(menu.entry(2))->state().focused);
    QVERIFY(!of(menu.entry(0))->state().focused);

    QTest::keyClick(menu.panel(), Qt::Key_Escape);
    QVERIFY(!menu.isOpen());
    QVERIFY(!of(menu.entry(2))->state().focused);
    QVERIFY(!of(menu.caption())->state().expanded);

    // Opened with the mouse, the menu leaves the keyboard where it is: the entry under the
    // mouse is lit, but has no focus.
    QTest::mouseClick(menu.caption(), Qt::LeftButton);
    QVERIFY(menu.isOpen());
    QTest::mouseMove(menu.entry(4));
    QVERIFY(!of(menu.entry(4))->state().focused);
    // Pressed by a screen reader, an entry runs as a click does.
    of(menu.entry(4))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.drawSheet() && w.drawSheet()->isVisible());
    QVERIFY(!menu.isOpen());
}

void TestAccessibility::endOfRunSummaryIsTheFocusedWidgetsDescription() {
    MainWindowFixture f;
    MainWindow& w = f.w();
    fourOnLineA(w);
    ticketField(w, 7)->setText("12"); // line B: one
    // A description of its own (a mistyped number's message) stays behind the summary.
    drawField(w, 4)->setAccessibleDescription("propia");
    f.runToEnd();

    // The run leaves the focus in the last draw field it found a number in: 12 of line B.
    QWidget* focused = drawField(w, 3);
    QCOMPARE(w.focusWidget(), focused);
    QCOMPARE(w.resultAnnouncement()->carrier(), focused);
    const QString summary =
        "Comprobación terminada: Línea A: 4 aciertos, 4º premio; Línea B: 1 acierto; Línea C: "
        "solo el complementario; Línea D: sin aciertos; Línea E: sin aciertos; 4 números del "
        "sorteo acertados";
    QCOMPARE(of(focused)->text(QAccessible::Description), summary);

    // The next run takes it away; this one ends where the user put the focus.
    drawField(w, 4)->setFocus();
    ticketField(w, 7)->setText("13");
    f.runToEnd();
    QCOMPARE(drawField(w, 3)->accessibleDescription(), QString());
    const QString second = drawField(w, 4)->accessibleDescription();
    QVERIFY2(second.startsWith("Comprobación terminada: Línea A: 4 aciertos, 4º premio; Línea B: "
                               "sin aciertos;") &&
                 second.endsWith("; 4 números del sorteo acertados\npropia"),
             qPrintable(second));
    // "borrar" takes it away too, and the description of the widget's own stays.
    w.entry().clearTicket();
    QCOMPARE(drawField(w, 4)->accessibleDescription(), "propia");
    QCOMPARE(w.resultAnnouncement()->carrier(), nullptr);
}

void TestAccessibility::keysRunBuscAndStopTheBlinking_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stops");
    QTest::newRow("Esc in a ticket field") << "Esc" << true;
    QTest::newRow("click on the blinking count") << "click A" << true;
    QTest::newRow("click on a count that does not blink") << "click B" << false;
    // Esc closes the open menu first, and only that.
    QTest::newRow("Esc in the open menu") << "Esc in menu" << false;
}

void TestAccessibility::keysRunBuscAndStopTheBlinking() {
    QFETCH(QString, how);
    QFETCH(bool, stops);
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fourOnLineA(w);
    VerificationRun& run = w.run();

    // F3 in a field checks it as its "Busc" button does; the scan then goes on after it.
    QVERIFY(ticketField(w, 2)->toolTip().contains("F3"));
    ticketField(w, 2)->setFocus();
    QTest::keyClick(ticketField(w, 2), Qt::Key_F3);
    QVERIFY(run.isMatched(2));
    QVERIFY(matchBar(w, 2)->showsCheckMark());
    QCOMPARE(run.scanCursor(), 2);

    f.runToEnd();
    run.highlightTick(); // phase 0: lit yellow
    run.highlightTick(); // phase 1: orange
    QVERIFY(run.isBlinking(1));
    if (how == "Esc") {
        QTest::keyClick(ticketField(w, 9), Qt::Key_Escape);
    } else if (how == "Esc in menu") {
        QTest::keyClick(ticketField(w, 9), Qt::Key_F10);
        QTest::keyClick(w.optionsMenu()->panel(), Qt::Key_Escape);
        QVERIFY(!w.optionsMenu()->isOpen());
    } else {
        QTest::mouseClick(hitCount(w, how == "click A" ? 1 : 2), Qt::LeftButton);
    }
    QCOMPARE(run.isBlinking(1), !stops);
    if (stops) // the line stays lit in the colour of the blink's first phase
        QCOMPARE(hitCount(w, 1)->palette().color(QPalette::WindowText), palette::yellow);

    // The next check blinks again.
    f.runToEnd();
    QVERIFY(run.isBlinking(1));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
