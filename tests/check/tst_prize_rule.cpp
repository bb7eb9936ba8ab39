/*
 * Tests how one line of a ticket is scored against a draw and how the result is worded.
 * prizeOfLine() counts the distinct main numbers a line shares with the draw, notes whether the
 * line holds the bonus, and looks up a tier in the PrizeTable it is given. PrizeLabels turns a
 * LinePrize into short labels and a Spanish sentence. It also turns counts of winning lines per
 * tier into one summary. Rows run against the six-from-forty-three table and against a second
 * table defined here, to show that the tier comes from the table passed in.
 */
#include "check/PrizeLabels.h"
#include "check/PrizeRule.h"
#include "check/PrizeTable.h"

#include <QTest>

using namespace deved;

namespace {

// Another game's tiers, to show that the rule reads its table: it also pays 4 + bonus and
// 2 + bonus.
const PrizeTable& gameWithMoreBonusTiers() {
    // Each entry pairs main hits with whether the bonus is held, from the first tier down. The
    // rows show the seventh entry paying 2 + bonus as tier 7 and 4 without the bonus as tier 5.
    static const PrizeTable table(
        {{6, false}, {5, true}, {5, false}, {4, true}, {4, false}, {3, false}, {2, true}});
    return table;
}

// Missing words also become empty fields, and words past N are ignored.
template <std::size_t N> std::array<QString, N> fields(const QString& spaced) {
    // '_' stands for an empty field, so that rows can show them.
    std::array<QString, N> texts;
    const QStringList words = spaced.split(QLatin1Char(' '));
    for (std::size_t k = 0; k < N; ++k)
        texts[k] = words.value(qsizetype(k)).replace(QLatin1Char('_'), QString());
    return texts;
}

} // namespace

class TestPrizeRule : public QObject {
    Q_OBJECT
private slots:
    void prize_data();
    void prize();
    void labels_data();
    void labels();
    void tally_data();
    void tally();
};

void TestPrizeRule::prize_data() {
    QTest::addColumn<bool>("otherGame");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("draw");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<int>("tier"); // 0: none

    const QString draw = "01 05 12 23 34 41 07";
    // The order of numbers on a line does not matter: reversed, it still takes the first tier.
    QTest::newRow("6") << false << "41 34 23 12 05 01" << draw << 6 << false << 1;
    QTest::newRow("5 + bonus") << false << "01 05 12 23 34 07" << draw << 5 << true << 2;
    QTest::newRow("5") << false << "01 05 12 23 34 43" << draw << 5 << false << 3;
    QTest::newRow("4") << false << "01 05 12 23 42 43" << draw << 4 << false << 4;
    // The standard table gives 4 + bonus the same fourth tier as a plain 4, while holdsBonus still
    // reports the bonus.
    QTest::newRow("4 + bonus is a 4") << false << "01 05 12 23 07 43" << draw << 4 << true << 4;
    QTest::newRow("3") << false << "01 05 12 40 42 43" << draw << 3 << false << 5;
    // 2 + bonus has no tier in the standard table, so no tier is returned.
    QTest::newRow("2 + bonus wins nothing")
        << false << "01 05 07 40 42 43" << draw << 2 << true << 0;
    QTest::newRow("0") << false << "02 03 04 06 08 09" << draw << 0 << false << 0;
    QTest::newRow("'5' and '1' against '05' and '01'")
        << false << "5 1 12 23 34 41" << draw << 6 << false << 1;
    QTest::newRow("one-digit draw against two-digit line") << false << "01 05 12 23 34 07"
                                                           << "1 5 12 23 34 41 7" << 5 << true << 2;
    // Hits count distinct numbers: 05, 5 and 05 are one hit, so 05, 12, 23 and 34 make four.
    QTest::newRow("a number held twice counts once")
        << false << "05 5 05 12 23 34" << draw << 4 << false << 4;
    // A single shared number is one hit and pays no tier.
    QTest::newRow("one drawn number six times is one hit")
        << false << "12 12 12 12 12 12" << draw << 1 << false << 0;
    // Zeros and blanks are not numbers, so they never hit, even against a draw of zeros.
    QTest::newRow("zeros and empty fields never hit") << false << "00 00 _ _ 00 _"
                                                      << "00 00 00 _ _ 00 00" << 0 << false << 0;
    // Only four main draw numbers are present, so at most four can hit.
    QTest::newRow("missing draw numbers give no hits") << false << "01 05 12 23 34 41"
                                                       << "01 05 12 23 00 _ 07" << 4 << false << 4;
    QTest::newRow("incomplete draw still pays what it has")
        << false << "01 05 12 23 34 07"
        << "01 05 12 23 34 00 07" << 5 << true << 2;
    // The draw's bonus 41 repeats a main number, so it is ignored. The line's 41 counts as a main
    // hit and holdsBonus stays false, giving 5 hits and tier 3 rather than 2.
    QTest::newRow("bonus typed as a main number: no 2nd tier")
        << false << "01 05 12 23 41 43"
        << "01 05 12 23 34 41 41" << 5 << false << 3;
    // 44 is out of range, so a line holding it does not hold the bonus.
    QTest::newRow("bonus that is no number") << false << "01 05 12 23 34 44"
                                             << "01 05 12 23 34 41 44" << 5 << false << 3;
    QTest::newRow("other game: 2 + bonus") << true << "01 05 07 40 42 43" << draw << 2 << true << 7;
    QTest::newRow("other game: 4 + bonus") << true << "01 05 12 23 07 43" << draw << 4 << true << 4;
    QTest::newRow("other game: 4") << true << "01 05 12 23 42 43" << draw << 4 << false << 5;
    QTest::newRow("other game: 5 + bonus") << true << "01 05 12 23 34 07" << draw << 5 << true << 2;
    // 1 + bonus is not in this table either, so no tier.
    QTest::newRow("other game: 1 + bonus") << true << "01 07 40 42 43 02" << draw << 1 << true << 0;
}

void TestPrizeRule::prize() {
    QFETCH(bool, otherGame);
    QFETCH(QString, line);
    QFETCH(QString, draw);
    QFETCH(int, hits);
    QFETCH(bool, bonus);
    QFETCH(int, tier);
    const PrizeTable& table =
        otherGame ? gameWithMoreBonusTiers() : PrizeTable::sixFromFortyThree();
    // The line texts fill six fields, and the draw texts fill the main numbers followed by the
    // bonus.
    const LinePrize prize =
        prizeOfLine(fields<kFieldsPerLine>(line), fields<kDrawFields>(draw), table);
    QCOMPARE(prize.mainHits, hits);
    QCOMPARE(prize.holdsBonus, bonus);
    // A row's tier 0 stands for no tier.
    QCOMPARE(prize.tier.value_or(0), tier);
}

void TestPrizeRule::labels_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<int>("tier");
    QTest::addColumn<QString>("hitsLabel");
    QTest::addColumn<QString>("tierLabel");
    QTest::addColumn<QString>("sentence");

    // The hits label shows the count, with +C added when the bonus is held. The tier label is the
    // ordinal, or empty when there is no tier.
    QTest::newRow("6") << 1 << 6 << false << 1 << "6"
                       << "1º"
                       << "Línea A: 6 aciertos, 1º premio";
    QTest::newRow("5 + bonus") << 2 << 5 << true << 2 << "5+C"
                               << "2º"
                               << "Línea B: 5 aciertos y el complementario, 2º premio";
    QTest::newRow("4") << 1 << 4 << false << 4 << "4"
                       << "4º"
                       << "Línea A: 4 aciertos, 4º premio";
    QTest::newRow("2 + bonus") << 5 << 2 << true << 0 << "2+C"
                               << ""
                               << "Línea E: 2 aciertos y el complementario";
    // One hit takes the singular "acierto".
    QTest::newRow("1") << 3 << 1 << false << 0 << "1"
                       << ""
                       << "Línea C: 1 acierto";
    QTest::newRow("1 + bonus") << 3 << 1 << true << 0 << "1+C"
                               << ""
                               << "Línea C: 1 acierto y el complementario";
    // No hits reads "sin aciertos", while no hits with the bonus reads "solo el complementario".
    QTest::newRow("0") << 4 << 0 << false << 0 << "0"
                       << ""
                       << "Línea D: sin aciertos";
    QTest::newRow("0 + bonus") << 4 << 0 << true << 0 << "0+C"
                               << ""
                               << "Línea D: solo el complementario";
}

void TestPrizeRule::labels() {
    QFETCH(int, line);
    QFETCH(int, hits);
    QFETCH(bool, bonus);
    QFETCH(int, tier);
    // Tier 0 in the rows becomes no tier, as for a losing line.
    const LinePrize prize{hits, bonus, tier ? std::optional<int>(tier) : std::nullopt};
    QTEST(PrizeLabels::hits(prize), "hitsLabel");
    QTEST(PrizeLabels::tier(prize.tier), "tierLabel");
    QTEST(PrizeLabels::sentence(line, prize), "sentence");
}

void TestPrizeRule::tally_data() {
    QTest::addColumn<QList<int>>("linesPerTier");
    QTest::addColumn<QString>("sentence");

    // Entry k of the list counts the lines in tier k + 1, and an all-zero list reads "Ningún
    // premio".
    QTest::newRow("nothing") << QList<int>{0, 0, 0, 0, 0} << "Ningún premio";
    QTest::newRow("one") << QList<int>{0, 1, 0, 0, 0} << "1 línea con 2º premio";
    // Tiers with no lines are left out, and the last two named are joined with "y".
    QTest::newRow("two tiers") << QList<int>{0, 0, 0, 2, 1}
                               << "2 líneas con 4º premio y 1 línea con 5º premio";
    // With three tiers, the earlier ones are separated by commas.
    QTest::newRow("three tiers") << QList<int>{1, 0, 3, 0, 2}
                                 << "1 línea con 1º premio, 3 líneas con 3º premio y 2 líneas "
                                    "con 5º premio";
}

void TestPrizeRule::tally() {
    QFETCH(QList<int>, linesPerTier);
    QTEST(PrizeLabels::tally(linesPerTier), "sentence");
}

QTEST_APPLESS_MAIN(TestPrizeRule)
#include "tst_prize_rule.moc"
