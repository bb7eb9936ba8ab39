/*
 * Tables for tokenAt, which returns the 1-based segment of a field text split at single spaces,
 * and for joinedFields, which builds such a text from a row of fields. The last test joins fields
 * and splits the result back, checking that each token equals its trimmed field.
 */
#include "model/FieldText.h"
#include "model/TokenRule.h"

#include <QTest>

using deved::tokenAt;

class TestTokenRule : public QObject {
    Q_OBJECT
private slots:
    void tokens_data();
    void tokens();
    void emptyTextHasOnlyEmptyTokens();
    void joinedFieldsSplitBackIntoThem_data();
    void joinedFieldsSplitBackIntoThem();
};

void TestTokenRule::tokens_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("expected");

    const QString line = "01 05 12 23 34 41";
    QTest::newRow("line first") << line << 1 << "01";
    QTest::newRow("line sixth") << line << 6 << "41";
    // Past the last token the result is an empty string.
    QTest::newRow("line seventh is empty") << line << 7 << "";
    QTest::newRow("draw bonus") << "01 05 12 23 34 41 07" << 7 << "07";
    // Each space ends a token, so two spaces in a row leave an empty token between them.
    QTest::newRow("two spaces give an empty token") << "01  05" << 2 << "";
    QTest::newRow("token after two spaces") << "01  05" << 3 << "05";
    QTest::newRow("leading space, first") << " 01" << 1 << "";
    QTest::newRow("leading space, second") << " 01" << 2 << "01";
    // With a single token the trailing space is kept, yet the last of two tokens loses it, as the
    // rows below show.
    QTest::newRow("single token keeps trailing space") << "05 " << 1 << "05 ";
    QTest::newRow("after single token with space") << "05 " << 2 << "";
    QTest::newRow("single token") << "05" << 1 << "05";
    QTest::newRow("single token, second") << "05" << 2 << "";
    QTest::newRow("first of two") << "05 06" << 1 << "05";
    QTest::newRow("trailing space on last of two") << "05 06 " << 2 << "06";
    // Tokens are cut by position only, and their characters are never read as numbers.
    QTest::newRow("characters are not looked at") << "ab cd" << 2 << "cd";
    // Segment 0 and negative segments give an empty result.
    QTest::newRow("segment 0") << line << 0 << "";
    // At most ten segments are served, so segment 11 is empty although the text has eleven tokens.
    QTest::newRow("segment 11") << "1 2 3 4 5 6 7 8 9 10 11" << 11 << "";
    QTest::newRow("tenth token") << "1 2 3 4 5 6 7 8 9 10 11" << 10 << "10";
    QTest::newRow("negative segment") << line << -3 << "";

    // Without a space, a token is closed at 51 characters and the rest starts a new one.
    const QString longRun = QString(60, 'x');
    // Of sixty x characters, the first 51 make token 1 and the 9 left over make token 2.
    QTest::newRow("long run, first token is cut at 51") << longRun << 1 << QString(51, 'x');
    QTest::newRow("long run, second token is the rest") << longRun << 2 << QString(9, 'x');
    const QString fifty = QString(50, '7');
    // The cut applies only past 51 characters, so texts of 50 and 51 characters stay one token.
    QTest::newRow("exactly 50 characters is whole") << fifty << 1 << fifty;
    const QString fiftyOne = QString(51, '7');
    QTest::newRow("51 characters is whole too") << fiftyOne << 1 << fiftyOne;
    // This text is sixty characters long with spaces, yet it is not cut, because no token is near
    // the 51-character limit.
    QTest::newRow("long text with spaces")
        << QString("01 ").repeated(20) << 10 << "01"; // a tenth token exists
    // Only the space separates tokens, so a tab stays inside the token.
    QTest::newRow("tab is part of a token") << "\t05 06" << 1 << "\t05";
}

void TestTokenRule::tokens() {
    QFETCH(QString, text);
    QFETCH(int, segment);
    QFETCH(QString, expected);
    QCOMPARE(tokenAt(text, segment), expected);
}

void TestTokenRule::emptyTextHasOnlyEmptyTokens() {
    for (int segment = -1; segment <= 12; ++segment)
        QCOMPARE(tokenAt(QString(), segment), QString());
}

void TestTokenRule::joinedFieldsSplitBackIntoThem_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("joined");
    QTest::newRow("a whole line") << QStringList{"01", "05", "12", "23", "34", "41"}
                                  << "01 05 12 23 34 41";
    QTest::newRow("a field left empty")
        << QStringList{"01", "05", "", "23", "34", "41"} << "01 05  23 34 41";
    QTest::newRow("the first empty") << QStringList{"", "05", "", "", "", ""} << " 05";
    // Leading empty fields are kept as spaces, so 41 stays the sixth token.
    QTest::newRow("only the last") << QStringList{"", "", "", "", "", "41"} << "     41";
    // Trailing empty fields are dropped, leaving no trailing spaces.
    QTest::newRow("only the first") << QStringList{"07", "", "", "", "", ""} << "07";
    QTest::newRow("nothing") << QStringList{"", "", "", "", "", ""} << "";
    // Fields are trimmed before joining, so " 5 " becomes 5.
    QTest::newRow("blanks and one digit") << QStringList{" 5 ", "44", "", "", "", ""} << "5 44";
    QTest::newRow("a draw") << QStringList{"01", "05", "12", "23", "34", "41", "07"}
                            << "01 05 12 23 34 41 07";
}

// What the save window gets from the ticket on screen: the fields as a line string that
// "Insertar manual" splits into the same fields again.
void TestTokenRule::joinedFieldsSplitBackIntoThem() {
    QFETCH(QStringList, fields);
    QFETCH(QString, joined);
    const std::vector<QString> texts(fields.begin(), fields.end());
    QCOMPARE(deved::joinedFields(texts), joined);
    // tokenAt is compared with the trimmed field, so " 5 " comes back as 5.
    for (int k = 1; k <= int(fields.size()); ++k)
        QCOMPARE(tokenAt(joined, k), fields[k - 1].trimmed());
}

QTEST_APPLESS_MAIN(TestTokenRule)
#include "tst_token_rule.moc"
