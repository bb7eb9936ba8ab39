/*
 * Pins how PrizeSummary reads a profile's saved lines against a draw: for each line its six
 * fields, main hits, bonus, prize tier and entry problems, then the tally over all lines and the
 * state of the draw. Every test builds the summary from fixtureLines and a draw split by
 * drawFields, and line(slot, line) looks up one entry by 1-based slot and line.
 */
#include "check/PrizeSummary.h"

#include <QTest>

using namespace deved;

namespace {

const QString kDraw = "01 05 12 23 34 41 07";

// Slots 1, 2 and 5 of a profile; the others were never saved.
std::array<QString, kSummaryLines> fixtureLines() {
    // Entries that are never set stay empty QStrings, so other slots read as six empty fields, as
    // row 3A shows.
    std::array<QString, kSummaryLines> lines;
    const QStringList slot1{"01 05 12 23 34 41", "01 05 12 23 34 07", "01 05 12 23 34 43",
                            "01 05 12 23 42 43", "01 05 12 40 42 43"};
    const QStringList slot2{"02 03 04 06 08 07", "01 44 12 12", "", "5 1 12 23 34 41",
                            "05 5 12 23 34"};
    // Slot 1 takes the first kLines entries and slot 2 the next kLines.
    for (int line = 0; line < kLines; ++line) {
        lines[std::size_t(line)] = slot1[line];
        lines[std::size_t(kLines + line)] = slot2[line];
    }
    lines[kSummaryLines - 1] = "01  05 12 23 34 41"; // two spaces: an empty field, 41 pushed out
    return lines;
}

std::array<QString, kDrawFields> drawFields(const QString& spaced) {
    std::array<QString, kDrawFields> fields;
    // The text is split at each single space, so the seven fields of kDraw fill the array in
    // order.
    const QStringList words = spaced.split(QLatin1Char(' '));
    std::copy(words.begin(), words.end(), fields.begin());
    return fields;
}

} // namespace

class TestPrizeSummary : public QObject {
    Q_OBJECT
private slots:
    void line_data();
    void line();
    void tallyCountsEveryWinningLine();
    void wrongDrawShowsItsProblemsAndPaysNoBonus();
};

void TestPrizeSummary::line_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fields"); // '_' for an empty field
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<int>("tier"); // 0: none
    QTest::addColumn<int>("problems");

    // Slot 1 steps down from six hits. 1A is tier 1, and 1B's five hits plus the bonus 07 is tier
    // 2. A plain five is tier 3, four is tier 4 and three is tier 5.
    QTest::newRow("1A") << 1 << 1 << "01 05 12 23 34 41" << 6 << false << 1 << 0;
    QTest::newRow("1B") << 1 << 2 << "01 05 12 23 34 07" << 5 << true << 2 << 0;
    QTest::newRow("1C") << 1 << 3 << "01 05 12 23 34 43" << 5 << false << 3 << 0;
    QTest::newRow("1D") << 1 << 4 << "01 05 12 23 42 43" << 4 << false << 4 << 0;
    QTest::newRow("1E") << 1 << 5 << "01 05 12 40 42 43" << 3 << false << 5 << 0;
    // Holding the bonus with no main hits pays nothing.
    QTest::newRow("2A") << 2 << 1 << "02 03 04 06 08 07" << 0 << true << 0 << 0;
    // Only 01 and 12 are drawn, and the repeated 12 counts once, which gives 2 hits. The two
    // fields that were never given show as empty.
    QTest::newRow("2B") << 2 << 2 << "01 44 12 12 _ _" << 2 << false << 0 << 2;
    QTest::newRow("2C") << 2 << 3 << "_ _ _ _ _ _" << 0 << false << 0 << 0;
    // The one-digit 5 and 1 read as 05 and 01, so this line matches all six numbers.
    QTest::newRow("2D") << 2 << 4 << "5 1 12 23 34 41" << 6 << false << 1 << 0;
    // 05 and 5 are one number, so 05, 12, 23 and 34 give 4 hits and one problem.
    QTest::newRow("2E") << 2 << 5 << "05 5 12 23 34 _" << 4 << false << 4 << 1;
    QTest::newRow("3A") << 3 << 1 << "_ _ _ _ _ _" << 0 << false << 0 << 0;
    // The two spaces leave field 2 empty and push 41 past the sixth field, so 01, 05, 12, 23 and
    // 34 give five hits and tier 3.
    QTest::newRow("5E") << 5 << 5 << "01 _ 05 12 23 34" << 5 << false << 3 << 0;
}

void TestPrizeSummary::line() {
    QFETCH(int, slot);
    QFETCH(int, line);
    QFETCH(QString, fields);
    const PrizeSummary summary(fixtureLines(), drawFields(kDraw));
    const SummaryLine& entry = summary.line(slot, line);
    QCOMPARE(entry.slot, slot);
    QCOMPARE(entry.line, line);
    QStringList shown;
    // Empty fields are shown as '_' so that the six fields compare as one string.
    for (const QString& field : entry.fields)
        shown << (field.isEmpty() ? QStringLiteral("_") : field);
    QCOMPARE(shown.join(' '), fields);
    QTEST(entry.prize.mainHits, "hits");
    QTEST(entry.prize.holdsBonus, "bonus");
    QTEST(entry.prize.tier.value_or(0), "tier");
    QTEST(int(entry.problems.size()), "problems");
}

void TestPrizeSummary::tallyCountsEveryWinningLine() {
    const PrizeSummary summary(fixtureLines(), drawFields(kDraw));
    // Tier 1 comes from 1A and 2D, tier 2 from 1B, tier 3 from 1C and 5E, tier 4 from 1D and 2E,
    // and tier 5 from 1E. 2+1+2+2+1 gives the 8 winning lines.
    QCOMPARE(summary.linesPerTier(), (QList<int>{2, 1, 2, 2, 1}));
    QCOMPARE(summary.winningLines(), 8);
    QCOMPARE(summary.tally(), "2 líneas con 1º premio, 1 línea con 2º premio, 2 líneas con 3º "
                              "premio, 2 líneas con 4º premio y 1 línea con 5º premio");
    QCOMPARE(summary.drawState(), DrawState::Complete);
    QVERIFY(summary.drawProblems().isEmpty());

    // An empty draw array means the draw has not happened yet, and the tally then reads as no
    // prize.
    const PrizeSummary noDraw(fixtureLines(), {});
    QCOMPARE(noDraw.drawState(), DrawState::NotYet);
    QCOMPARE(noDraw.tally(), "Ningún premio");
}

void TestPrizeSummary::wrongDrawShowsItsProblemsAndPaysNoBonus() {
    // The bonus 34 repeats a main number, and that is reported as the one draw problem.
    const PrizeSummary summary(fixtureLines(), drawFields("01 05 12 23 34 41 34"));
    QCOMPARE(summary.drawProblems().size(), 1);
    QCOMPARE(summary.drawProblems().first().kind, EntryProblemKind::BonusAmongMain);
    QCOMPARE(summary.line(1, 2).prize.tier, 3); // 5 + "bonus" is a plain 5
    QCOMPARE(summary.line(2, 1).prize.holdsBonus, false);
}

QTEST_APPLESS_MAIN(TestPrizeSummary)
#include "tst_prize_summary.moc"
