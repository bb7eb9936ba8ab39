/*
 * Tables for two entry rules. filterTypedCharacter maps a typed character to the one that is
 * inserted, or to 0 when it is rejected. readLotteryNumber reads a field's text as a number from 1
 * to 43, or as none.
 */
#include "model/EntryFilter.h"
#include "model/NumberText.h"

#include <QTest>

using deved::filterTypedCharacter;
using deved::readLotteryNumber;

class TestEntryRules : public QObject {
    Q_OBJECT
private slots:
    void typedCharacter_data();
    void typedCharacter();
    void lotteryNumber_data();
    void lotteryNumber();
};

void TestEntryRules::typedCharacter_data() {
    QTest::addColumn<uint>("typed");
    QTest::addColumn<uint>("inserted");
    // All ten ASCII digits pass through unchanged.
    for (char32_t d = U'0'; d <= U'9'; ++d)
        QTest::addRow("digit %c", char(d)) << uint(d) << uint(d);
    // A point typed is turned into the field separator.
    QTest::newRow("point becomes space") << uint(U'.') << uint(U' ');
    QTest::newRow("space stays space") << uint(U' ') << uint(U' ');
    QTest::newRow("letter") << uint(U'a') << 0u;
    QTest::newRow("comma") << uint(U',') << 0u;
    QTest::newRow("minus") << uint(U'-') << 0u;
    // Control characters such as backspace, enter and control-V are rejected by this filter.
    QTest::newRow("backspace") << 8u << 0u;
    QTest::newRow("enter") << 13u << 0u;
    QTest::newRow("control-V") << 22u << 0u;
    // Only ASCII digits are accepted, so digits from other scripts are rejected.
    QTest::newRow("arabic-indic digit") << 0x0663u << 0u;
    QTest::newRow("fullwidth digit") << 0xFF11u << 0u;
}

void TestEntryRules::typedCharacter() {
    QFETCH(uint, typed);
    QFETCH(uint, inserted);
    QCOMPARE(uint(filterTypedCharacter(char32_t(typed))), inserted);
}

void TestEntryRules::lotteryNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number"); // 0: no number
    QTest::newRow("two digits") << "05" << 5;
    QTest::newRow("one digit") << "5" << 5;
    QTest::newRow("trailing space") << "05 " << 5;
    // Spaces and tabs around the digits are ignored.
    QTest::newRow("blanks around") << " \t41\t " << 41;
    QTest::newRow("lowest") << "01" << 1;
    QTest::newRow("highest") << "43" << 43;
    // Leading zeros do not count against the text's length; only the value read matters.
    QTest::newRow("many leading zeros") << "000000000000000012" << 12;
    // value_or(0) makes "no number" and a read 0 look alike, so this row only shows that 00 gives
    // no number in range.
    QTest::newRow("zero") << "00" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blank") << "  " << 0;
    QTest::newRow("above range") << "44" << 0;
    // Twenty digits are more than a 64-bit integer holds, and the text still gives no number.
    QTest::newRow("far above range") << "99999999999999999999" << 0;
    // A space inside the text makes it no number, unlike spaces around it.
    QTest::newRow("inner space") << "1 2" << 0;
    QTest::newRow("sign") << "+5" << 0;
    QTest::newRow("decimal point") << "5.0" << 0;
    QTest::newRow("letters") << "ab" << 0;
    QTest::newRow("non-ASCII digit") << QString(QChar(0x0665)) << 0;
}

void TestEntryRules::lotteryNumber() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(readLotteryNumber(text).value_or(0), number);
}

QTEST_APPLESS_MAIN(TestEntryRules)
#include "tst_entry_rules.moc"
