#include "MainWindowFixture.h"

#include "ui/celebration/CelebrationWindow.h"
#include "ui/kit/FieldMarks.h"
#include "ui/kit/PrizeTag.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/VbStyle.h"
#include "ui/main/EntryProblemDisplay.h"
#include "ui/main/PrizeDisplay.h"
#include "ui/marksheet/SheetWindowControls.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace deved;
using namespace deved::testing;
using deved::testing::MainWindowFixture;

namespace {

const QStringList kDraw{"01", "05", "12", "23", "34", "41", "07"};
// Six different numbers that are not drawn, to fill a line.
// What a ticket field's tooltip says when no mark says more.
const QString kFieldTip = QStringLiteral("F3: comprobar este número");

const QStringList kMisses{"35", "36", "37", "38", "39", "40"};

// What a screen reader reads as the name of `widget`.
QString spokenName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

bool paints(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

void typeOver(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

// What the main window adds to the design's results: each line's prize tier, the ring on the
// bonus number, the notice of results that belong to an earlier ticket, and the marks of
// mistyped numbers, which change nothing of the check itself.
class TestPrizeAndEntryMarks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lineOfFiveAndTheBonus();
    void mistypedDraw_data();
    void mistypedDraw();
    void mistypedTicketAsLoadedAndTyped();
    void resultsOfAnEarlierTicket();
    void additionsLieInFreeSpace();

private:
    std::unique_ptr<MainWindowFixture> f;
    MainWindow& w() { return f->w(); }
    PrizeDisplay& prizes() { return *w().prizeDisplay(); }
    QString summary() { return w().entryProblems()->summary()->text(); }

    void setDraw(const QStringList& draw) {
        for (int k = 1; k <= 7; ++k)
            drawField(w(), k)->setText(draw.value(k - 1));
    }
    // Lines A..E: the given ones, the others filled with misses.
    void setLines(const QList<QStringList>& lines) {
        for (int line = 1; line <= 5; ++line)
            for (int k = 1; k <= 6; ++k)
                ticketField(w(), 6 * (line - 1) + k)
                    ->setText(lines.value(line - 1, kMisses).value(k - 1));
    }
    QList<int> ringedFields() {
        QList<int> ringed;
        for (int field = 1; field <= 30; ++field)
            if (FieldMarks::of(ticketField(w(), field))->marksBonus())
                ringed << field;
        return ringed;
    }
};

void TestPrizeAndEntryMarks::init() {
    f = std::make_unique<MainWindowFixture>();
    setDraw(kDraw);
    setLines({});
}

void TestPrizeAndEntryMarks::cleanup() {
    f.reset();
}

void TestPrizeAndEntryMarks::lineOfFiveAndTheBonus() {
    // Line B: five drawn numbers and the bonus; line C: five drawn numbers.
    setLines({kMisses, {"01", "05", "12", "23", "34", "07"}, {"41", "34", "23", "12", "05", "40"}});
    f->runToEnd();

    QCOMPARE(hitCount(w(), 2)->text(), "5");
    QCOMPARE(hitCount(w(), 3)->text(), "5");
    QVERIFY(!prizes().tier(2)->isHidden());
    QCOMPARE(prizes().tier(2)->text(), "2º");
    QCOMPARE(prizes().bonusHits(2)->text(), "5+C");
    QCOMPARE(prizes().tier(3)->text(), "3º");
    QCOMPARE(prizes().bonusHits(3)->text(), QString());
    QVERIFY(prizes().tier(1)->isHidden()); // no prize, no tag
    QCOMPARE(ringedFields(), QList<int>{12});
    QVERIFY(paints(ticketField(w(), 12), FieldMarks::kBonusColour));
    QVERIFY(!paints(ticketField(w(), 11), FieldMarks::kBonusColour));
    QCOMPARE(ticketField(w(), 12)->toolTip(), "Número complementario del sorteo");
    QCOMPARE(spokenName(hitCount(w(), 2)), "Línea B: 5 aciertos y el complementario, 2º premio");
    QCOMPARE(spokenName(hitCount(w(), 3)), "Línea C: 5 aciertos, 3º premio");

    // Line B blinks as the five of line C does, lighting the background, and nothing
    // celebrates.
    for (int tick = 0; tick < 4; ++tick) {
        w().run().highlightTick();
        QCOMPARE(ticketPanel(w())->fillColor(), palette::green);
        QCOMPARE(hitCount(w(), 2)->palette().color(QPalette::WindowText),
                 hitCount(w(), 3)->palette().color(QPalette::WindowText));
    }
    QVERIFY(w().celebration() == nullptr);

    // The ticket view shows the check's tiers.
    w().runMenuEntry(OptionsMenu::Entry::TicketView);
    QCOMPARE(testing::tierTag(*w().ticketSheet(), 2)->text(), "2º");
    QVERIFY(testing::tierTag(*w().ticketSheet(), 1)->isHidden());

    // "borrar" takes the tiers and the ring away, as it takes the counts.
    w().entry().clearTicket();
    QVERIFY(prizes().tier(2)->isHidden());
    QCOMPARE(prizes().bonusHits(2)->text(), QString());
    QCOMPARE(ringedFields(), QList<int>());
    QCOMPARE(ticketField(w(), 12)->toolTip(), kFieldTip);
    QCOMPARE(spokenName(hitCount(w(), 2)), "Línea B: sin aciertos");
}

void TestPrizeAndEntryMarks::mistypedDraw_data() {
    QTest::addColumn<QStringList>("draw");
    QTest::addColumn<QStringList>("tips"); // of draw fields 1..7
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("hitsOfLineA"); // 01 05 12 23 34 41
    const QString twice = "el 05 está dos veces en el sorteo";
    const QString bonusAmongMain = "el complementario no puede ser uno de los seis números";
    QTest::newRow("05 twice, 44, the bonus among the six")
        << QStringList{"01", "05", "05", "23", "44", "41", "01"}
        << QStringList{bonusAmongMain, twice, twice, "", "44 no es un número de 1 a 43", "",
                       bonusAmongMain}
        << "3 problemas en el sorteo"
        << "4";
    QTest::newRow("one number missing") << QStringList{"01", "05", "00", "23", "34", "41", "07"}
                                        << QStringList(7) << "Sorteo incompleto"
                                        << "5";
    QTest::newRow("no draw yet") << QStringList(7, "00") << QStringList(7) << ""
                                 << "0";
}

void TestPrizeAndEntryMarks::mistypedDraw() {
    QFETCH(QStringList, draw);
    QFETCH(QStringList, tips);
    QFETCH(QString, summary);
    QFETCH(QString, hitsOfLineA);
    setLines({{"01", "05", "12", "23", "34", "41"}});
    setDraw(draw);
    for (int k = 1; k <= 7; ++k) {
        QCOMPARE(drawField(w(), k)->toolTip(), tips[k - 1]);
        QCOMPARE(FieldMarks::of(drawField(w(), k))->problem(), tips[k - 1]);
        QVERIFY(tips[k - 1].isEmpty() ||
                drawField(w(), k)->accessibleDescription().endsWith(tips[k - 1]));
    }
    QCOMPARE(this->summary(), summary);
    if (!tips[4].isEmpty())
        QVERIFY(paints(drawField(w(), 5), FieldMarks::kProblemColour));

    // The check runs as ever and counts what is there; the marks stay.
    f->runToEnd();
    QCOMPARE(hitCount(w(), 1)->text(), hitsOfLineA);
    QCOMPARE(this->summary(), summary);
    QCOMPARE(drawField(w(), 2)->toolTip(), tips[1]);
}

void TestPrizeAndEntryMarks::mistypedTicketAsLoadedAndTyped() {
    // Numbers that "Insertar manual" puts in are checked as typed ones are.
    lineBox(w(), 1)->setText("12 44 12");
    w().entry().insertLines();
    const QString twice = "el 12 está dos veces en la línea A";
    QCOMPARE(ticketField(w(), 1)->toolTip(), twice);
    QCOMPARE(ticketField(w(), 2)->toolTip(), "44 no es un número de 1 a 43");
    QCOMPARE(ticketField(w(), 3)->toolTip(), twice);
    QCOMPARE(ticketField(w(), 4)->toolTip(), kFieldTip); // an empty field is fine
    QCOMPARE(ticketField(w(), 2)->accessibleDescription(), "44 no es un número de 1 a 43");
    QCOMPARE(summary(), "2 problemas en el boleto");
    QCOMPARE(w().entryProblems()->summary()->accessibleDescription(),
             twice + "\n44 no es un número de 1 a 43");
    QVERIFY(paints(ticketField(w(), 2), FieldMarks::kProblemColour));
    QVERIFY(!paints(ticketField(w(), 4), FieldMarks::kProblemColour));

    typeOver(ticketField(w(), 2), "43");
    QCOMPARE(ticketField(w(), 2)->toolTip(), kFieldTip);
    QCOMPARE(ticketField(w(), 2)->accessibleDescription(), QString());
    QCOMPARE(summary(), "1 problema en el boleto");
    typeOver(ticketField(w(), 3), "13");
    QCOMPARE(ticketField(w(), 1)->toolTip(), kFieldTip);
    QCOMPARE(summary(), QString());
}

void TestPrizeAndEntryMarks::resultsOfAnEarlierTicket() {
    setLines({{"01", "05", "12", "23", "34", "07"}});
    f->runToEnd();
    QLabel* notice = prizes().staleNotice();
    QVERIFY(notice->isHidden());
    const QString countDescription = hitCount(w(), 1)->accessibleDescription();

    // A ticket field typed after the check: the results are of the earlier ticket.
    typeOver(ticketField(w(), 30), "09");
    QVERIFY(!notice->isHidden());
    QCOMPARE(notice->text(), "Resultado anterior: pulse verificar todo");
    QVERIFY(prizes().tier(1)->isHidden());
    QCOMPARE(prizes().bonusHits(1)->text(), QString());
    QCOMPARE(ringedFields(), QList<int>());
    for (int line = 1; line <= 5; ++line)
        QCOMPARE(hitCount(w(), line)->accessibleDescription(), notice->text());
    // What the design keeps stays: the counts and the bars.
    QCOMPARE(hitCount(w(), 1)->text(), "5");
    QCOMPARE(matchBar(w(), 1)->fillColor(), palette::green);
    // The ticket view names no prize of the earlier ticket.
    w().runMenuEntry(OptionsMenu::Entry::TicketView);
    QVERIFY(testing::tierTag(*w().ticketSheet(), 1)->isHidden());

    // The next check starts afresh, and shows the tiers again once it has counted.
    w().run().start();
    QVERIFY(notice->isHidden());
    QVERIFY(prizes().tier(1)->isHidden());
    QCOMPARE(hitCount(w(), 1)->accessibleDescription(), countDescription);
    f->runToEnd();
    QCOMPARE(prizes().tier(1)->text(), "2º");
    QVERIFY(!prizes().tier(1)->isHidden());

    // A draw field changed says the same; "borrar" ends it too.
    typeOver(drawField(w(), 7), "08");
    QVERIFY(!notice->isHidden());
    w().entry().clearTicket();
    QVERIFY(notice->isHidden());
    QCOMPARE(hitCount(w(), 1)->accessibleDescription(), countDescription);
}

void TestPrizeAndEntryMarks::additionsLieInFreeSpace() {
    // Every added label lies inside the window and over none of the design's controls.
    QList<QWidget*> added{prizes().staleNotice(), w().entryProblems()->summary()};
    for (int line = 1; line <= 5; ++line)
        added << prizes().tier(line) << prizes().bonusHits(line);
    const QRect window = w().rect();
    for (QWidget* addition : added) {
        QVERIFY(window.contains(addition->geometry()));
        for (QWidget* control : w().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (added.contains(control) || !control->isVisibleTo(&w()))
                continue;
            QVERIFY2(!addition->geometry().intersects(control->geometry()),
                     qPrintable(addition->objectName() + QStringLiteral(" over ") +
                                control->metaObject()->className()));
        }
    }
}

QTEST_MAIN(TestPrizeAndEntryMarks)
#include "tst_prize_and_entry_marks.moc"
