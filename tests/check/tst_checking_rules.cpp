/*
 * Table-driven tests of three checking rules, each called directly with fixed arrays and no
 * application object. findInMainDraw() reports which of the six main draw fields hold a ticket's
 * number. countLineHits() counts the distinct numbers in one line's matched fields out of a
 * ticket's thirty. highlightStep() turns the five lines' hit counts and a blink phase into what to
 * light and in which colour. The rows work as examples of each rule.
 */
#include "check/HighlightPhase.h"
#include "check/LineCount.h"
#include "check/NumberSearch.h"

#include <QTest>

using namespace deved;

// Lets the "hits" and "counts" columns carry QList<int> through QTest's data table.
Q_DECLARE_METATYPE(QList<int>)

class TestCheckingRules : public QObject {
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void lineCountUsesOnlyItsOwnSixFields();
    void highlight_data();
    void highlight();
};

void TestCheckingRules::search_data() {
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<QStringList>("draw");
    QTest::addColumn<QList<int>>("hits");

    const QStringList usual{"01", "05", "12", "23", "34", "41"};
    // Hits are 1-based positions of matching draw fields, so 05 against the usual draw is field 2.
    QTest::newRow("two digits") << "05" << usual << QList<int>{2};
    // A one-digit ticket is read as its number, so "5" equals "05" but not 15, 25 or 35.
    QTest::newRow("one digit matches its number only")
        << "5" << QStringList{"05", "15", "25", "35", "41", "02"} << QList<int>{1};
    QTest::newRow("trailing space") << "05 " << usual << QList<int>{2};
    QTest::newRow("draw field with blanks")
        << "12" << QStringList{"", " 12", "", "", "", ""} << QList<int>{2};
    // Matching is by number, not by substring: none of 11, 21, 31, 41, 10 or 13 is the number 1.
    QTest::newRow("digit 1 alone")
        << "1" << QStringList{"11", "21", "31", "41", "10", "13"} << QList<int>{};
    QTest::newRow("digit 1 against 01") << "1" << usual << QList<int>{1};
    // These four rows put the same bad text in every draw field. Text that is not a number from 1
    // to 43 matches nothing, not even the same text in the draw.
    QTest::newRow("zeros never match") << "00" << QStringList(6, "00") << QList<int>{};
    QTest::newRow("empty never matches") << "" << QStringList(6, "") << QList<int>{};
    QTest::newRow("out of range") << "44" << QStringList(6, "44") << QList<int>{};
    QTest::newRow("not a number") << "ab" << QStringList(6, "ab") << QList<int>{};
    // "07" and "7" are one number, so both fields 1 and 3 are reported.
    QTest::newRow("a number drawn twice hits both fields")
        << "07" << QStringList{"07", "01", "7", "02", "03", "04"} << QList<int>{1, 3};
    QTest::newRow("no hit") << "43" << usual << QList<int>{};
}

void TestCheckingRules::search() {
    QFETCH(QString, ticket);
    QFETCH(QStringList, draw);
    QFETCH(QList<int>, hits);
    // Every row's draw has six entries, which fills the array exactly.
    std::array<QString, 6> mainDraw;
    std::copy(draw.begin(), draw.end(), mainDraw.begin());
    QCOMPARE(findInMainDraw(ticket, mainDraw), hits);
}

void TestCheckingRules::lineCountUsesOnlyItsOwnSixFields() {
    std::array<bool, 30> matched{};
    std::array<QString, 30> texts;
    for (int field = 1; field <= 30; ++field)
        texts[field - 1] = QString::number(field);
    for (const int field : {6, 7, 8, 12, 13, 30}) // line A: 1, line B: 3, line C: 1, line E: 1
        matched[field - 1] = true;
    // The counts show that line n reads fields 6n-5 to 6n. Field 12 falls in line B, field 13 in
    // line C and field 30 in line E.
    QCOMPARE(countLineHits(matched, texts, 1), 1);
    QCOMPARE(countLineHits(matched, texts, 2), 3);
    QCOMPARE(countLineHits(matched, texts, 3), 1);
    QCOMPARE(countLineHits(matched, texts, 4), 0);
    QCOMPARE(countLineHits(matched, texts, 5), 1);

    // Line D holds the drawn 05 four times over ('05', '5', '05 ', '05') and the drawn 12: two
    // hits. A matched field whose text no longer reads as a number counts nothing.
    texts[18] = "05";
    texts[19] = "5";
    texts[20] = "05 ";
    texts[21] = "12";
    texts[22] = "05";
    texts[23] = "ab";
    // All six fields of line D are marked, including field 24, whose text is "ab".
    for (int field = 19; field <= 24; ++field)
        matched[field - 1] = true;
    // Only 05 and 12 are distinct numbers among them, so the count is 2.
    QCOMPARE(countLineHits(matched, texts, 4), 2);
}

using Blink = std::optional<BlinkColor>;
// An empty Blink means unlit. Otherwise the colour tells phase 0 (yellow) from phase 1 (orange).
Q_DECLARE_METATYPE(Blink)

void TestCheckingRules::highlight_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("litLines");
    QTest::addColumn<Blink>("line");
    QTest::addColumn<Blink>("frame");
    QTest::addColumn<Blink>("background");
    QTest::addColumn<bool>("celebrate");

    const Blink none;
    // Line A has three hits and line C has four.
    const QList<int> threeAndFour{3, 0, 4, 0, 0};
    // Lines with three or more hits are lit, and a line with four also lights the frame.
    QTest::newRow("3 and 4, phase 0")
        << 0 << threeAndFour << QList<int>{1, 3} << Blink(BlinkColor::Yellow)
        << Blink(BlinkColor::Yellow) << none << false;
    QTest::newRow("3 and 4, phase 1")
        << 1 << threeAndFour << QList<int>{1, 3} << Blink(BlinkColor::Orange)
        << Blink(BlinkColor::Orange) << none << false;
    // Phase 2 is the pause of the blink: nothing is lit, whatever the counts.
    QTest::newRow("3 and 4, pause")
        << 2 << threeAndFour << QList<int>{} << none << none << none << false;
    QTest::newRow("only threes leave the frame")
        << 0 << QList<int>{0, 3, 0, 0, 3} << QList<int>{2, 5} << Blink(BlinkColor::Yellow) << none
        << none << false;
    // Five hits add a green background, which stays green in both phases.
    QTest::newRow("five, phase 0")
        << 0 << QList<int>{0, 0, 0, 0, 5} << QList<int>{5} << Blink(BlinkColor::Yellow)
        << Blink(BlinkColor::Yellow) << Blink(BlinkColor::Green) << false;
    QTest::newRow("five, phase 1")
        << 1 << QList<int>{0, 0, 0, 0, 5} << QList<int>{5} << Blink(BlinkColor::Orange)
        << Blink(BlinkColor::Orange) << Blink(BlinkColor::Green) << false;
    // The line with six is not lit itself; the six shows only as a celebration, while the three on
    // line A still blinks.
    QTest::newRow("six and three, phase 0") << 0 << QList<int>{3, 6, 0, 0, 0} << QList<int>{1}
                                            << Blink(BlinkColor::Yellow) << none << none << true;
    // At phase 1 a lone six lights nothing and does not celebrate, unlike phase 0 above.
    QTest::newRow("six, phase 1 has no celebration")
        << 1 << QList<int>{0, 6, 0, 0, 0} << QList<int>{} << none << none << none << false;
    QTest::newRow("0 to 2 hits are never touched")
        << 0 << QList<int>{0, 1, 2, 2, 0} << QList<int>{} << none << none << none << false;
}

void TestCheckingRules::highlight() {
    QFETCH(int, phase);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, litLines);
    QFETCH(Blink, line);
    QFETCH(Blink, frame);
    QFETCH(Blink, background);
    QFETCH(bool, celebrate);

    std::array<int, 5> hitCounts;
    std::copy(counts.begin(), counts.end(), hitCounts.begin());
    const HighlightStep step = highlightStep(phase, hitCounts);
    // Lines outside litLines must come back empty, so a stray lit line fails the row.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(step.line[i - 1], litLines.contains(i) ? line : Blink());
    QCOMPARE(step.frame, frame);
    QCOMPARE(step.background, background);
    QCOMPARE(step.celebrate, celebrate);
}

QTEST_APPLESS_MAIN(TestCheckingRules)
#include "tst_checking_rules.moc"
