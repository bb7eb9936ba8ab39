/*
 * Checks how IniDocument reads a profile's bytes, edits them with setValue and writes them back
 * with toBytes. Most tests build a document from raw bytes, such as the CRLF fixture below or a
 * file in LF, CR or UTF-16, with a byte-order mark or with binary bytes. They then compare
 * lookups, or the whole written output byte for byte, with what the input should become. Each edit
 * is checked twice: against the input with one expected substitution, and by parsing the output
 * again and reading the value back. The static writeRefusal is checked on its own, without any
 * document.
 */
#include "store/IniDocument.h"

#include <QStringEncoder>
#include <QTest>

using deved::IniDocument;

namespace {

// A profile as the Windows private-profile functions leave it after some hand editing:
// CRLF, comments, mixed case, blanks, quotes, a duplicate key, a repeated section and the
// draw string under the key made of one space.
const QByteArray kFixture = "; Perfil de prueba\r\n"
                            "[happio]\r\n"
                            "=01 02 03 04 05 06 07\r\n"
                            "\r\n"
                            "[TEKI1]\r\n"
                            "A=01 02 03 04 05 06\r\n"
                            "b = 07 08 09 10 11 12 \r\n"
                            "  C=\"13 14 \"\r\n"
                            "D='15 16'\r\n"
                            "E=\"17 18'\r\n"
                            "; F=comentario\r\n"
                            "A=99 99\r\n"
                            "\r\n"
                            "[otra]\r\n"
                            "x=1\r\n"
                            "[teki1]\r\n"
                            "F=de la segunda\r\n";

// Bytes of a literal that may hold NULs.
template <qsizetype N> QByteArray rawBytes(const char (&text)[N]) {
    // N counts the literal's closing NUL, so N - 1 keeps every written byte, embedded NULs
    // included, where the const char* constructor would stop at the first one: "\x00\xFF" has N =
    // 3 and gives two bytes.
    return QByteArray(text, N - 1);
}

// `text` as a Windows editor saves "Unicode" text: UTF-16 with a byte-order mark.
QByteArray utf16(QStringView text, QStringConverter::Encoding encoding) {
    // The encoder writes the mark ahead of the first text it converts; a fresh encoder on each
    // call gives every result its own mark, as a whole saved file has.
    QStringEncoder encode(encoding, QStringEncoder::Flag::WriteBom);
    return encode(text);
}

// Swaps only the first occurrence of `from`, which is how a row names the one line that an edit
// may change. A `from` that is absent gives an empty array, so a mistyped row fails the compare
// instead of matching the untouched fixture.
QByteArray replacedOnce(QByteArray text, const QByteArray& from, const QByteArray& to) {
    const qsizetype at = text.indexOf(from);
    return at < 0 ? QByteArray() : text.replace(at, from.size(), to);
}

} // namespace

// Each *_data slot fills the table for the slot of the same name, and QtTest runs that slot once
// per row, with QFETCH reading the row's columns.
class TestIniDocument : public QObject {
    Q_OBJECT

private slots:
    void readsWindowsFixture_data();
    void readsWindowsFixture();
    void tabsAndTheEndOfFileByteAreBlanks_data();
    void tabsAndTheEndOfFileByteAreBlanks();
    void editKeepsEveryOtherByte_data();
    void editKeepsEveryOtherByte();
    void addedLinesFollowTheFile_data();
    void addedLinesFollowTheFile();
    void valuesReadBackUnchanged_data();
    void valuesReadBackUnchanged();
    void severalValuesInOneEdit();
    void refusesWhatWouldBreakALine_data();
    void refusesWhatWouldBreakALine();
};

// Per this table, lookups ignore case in section and key names, trim blanks around the query and
// around the file's "=", drop one pair of matching quotes and take the first of two duplicate
// keys: A reads "01 02 03 04 05 06", not "99 99". Anything not found reads as an empty string.
void TestIniDocument::readsWindowsFixture_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The query " " trims to nothing, as the "blanks around query" row shows, and so matches the
    // line whose key before "=" is empty.
    QTest::newRow("key of one space") << "happio"
                                      << " "
                                      << "01 02 03 04 05 06 07";
    QTest::newRow("section case") << "teki1"
                                  << "A"
                                  << "01 02 03 04 05 06";
    QTest::newRow("key case, blanks") << "teki1"
                                      << "B"
                                      << "07 08 09 10 11 12";
    QTest::newRow("blanks around query") << " Teki1 "
                                         << " a "
                                         << "01 02 03 04 05 06";
    // The line's indent is skipped and the quotes are removed, but the blank inside them is kept,
    // so the value ends in a space.
    QTest::newRow("indented, double quotes") << "teki1"
                                             << "c"
                                             << "13 14 ";
    QTest::newRow("single quotes") << "teki1"
                                   << "D"
                                   << "15 16";
    // An opening double quote and a closing single quote make no pair, so the value comes back
    // with both quotes.
    QTest::newRow("unmatched quotes kept") << "teki1"
                                           << "E"
                                           << "\"17 18'";
    // "; F=comentario" is a comment line, so no key named "; F" exists.
    QTest::newRow("comment is no key") << "teki1"
                                       << "; F"
                                       << "";
    // F exists only under the second "[teki1]" header, after "[otra]"; only the first section of
    // that name is searched, so F reads empty.
    QTest::newRow("repeated section unseen") << "teki1"
                                             << "F"
                                             << "";
    QTest::newRow("other section") << "OTRA"
                                   << "X"
                                   << "1";
    QTest::newRow("missing key") << "otra"
                                 << "y"
                                 << "";
    QTest::newRow("missing section") << "teki2"
                                     << "A"
                                     << "";
}

// A fresh document is parsed for each row, so rows share nothing but the fixture's bytes.
void TestIniDocument::readsWindowsFixture() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(IniDocument(kFixture).value(section, key), expected);
}

void TestIniDocument::tabsAndTheEndOfFileByteAreBlanks_data() {
    QTest::addColumn<QByteArray>("file");

    // Each reads as "[teki1]\r\nA=01 02\r\n[happio]\r\n=07\r\n" does.
    QTest::newRow("spaces") << QByteArray("  [ teki1 ]\r\n  A = 01 02 \r\n[happio]\r\n = 07 \r\n");
    // Several rows end without a line end, so the last value must still be read from the file's
    // final line.
    QTest::newRow("tab-indented header") << QByteArray("\t[teki1]\r\nA=01 02\r\n\t[happio]\r\n=07");
    QTest::newRow("tabs inside the brackets")
        << QByteArray("[\tteki1\t]\r\nA=01 02\r\n[happio]\r\n=07");
    QTest::newRow("tab-indented key") << QByteArray("[teki1]\r\n\tA=01 02\r\n[happio]\r\n\t=07");
    QTest::newRow("tabs around =") << QByteArray("[teki1]\r\nA\t=\t01 02\r\n[happio]\r\n\t=\t07");
    QTest::newRow("tabs around the value")
        << QByteArray("[teki1]\r\nA=\t01 02\t\r\n[happio]\r\n=\t07\t\r\n");
    // A DOS end-of-file byte, as old editors left it: the last value keeps its last number.
    QTest::newRow("end byte after the last value")
        << QByteArray("[teki1]\r\nA=01 02\r\n[happio]\r\n=07\x1A");
}

// Every row must give these same two answers, whatever blank bytes surround the brackets, the
// keys, the "=" and the values.
void TestIniDocument::tabsAndTheEndOfFileByteAreBlanks() {
    QFETCH(QByteArray, file);
    const IniDocument document(file);
    QCOMPARE(document.value(QStringLiteral("teki1"), QStringLiteral("A")), QStringLiteral("01 02"));
    QCOMPARE(document.value(QStringLiteral("happio"), QStringLiteral(" ")), QStringLiteral("07"));
}

// Each row is one setValue on the fixture; the written file must equal the fixture with `from`
// replaced once by `to`, with no other byte changed.
void TestIniDocument::editKeepsEveryOtherByte_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("from"); // the fixture's bytes that the edit changes ...
    QTest::addColumn<QByteArray>("to");   // ... and what they become

    // Only the first A line, the one value() reads, is rewritten; the later "A=99 99" stays as it
    // is.
    QTest::newRow("replace") << "teki1"
                             << "A"
                             << "21 22" << QByteArray("A=01 02 03 04 05 06\r\n")
                             << QByteArray("A=21 22\r\n");
    // The line keeps the file's spelling "C" and its two-space indent although the call spells "c"
    // in "TEKI1"; "13" has no edge blanks, so it is written without quotes.
    QTest::newRow("replace keeps spelling, indent")
        << "TEKI1"
        << "c"
        << "13" << QByteArray("  C=\"13 14 \"\r\n") << QByteArray("  C=13\r\n");
    // The blanks around "=" in the old line are not kept: the rewritten line is "b=5".
    QTest::newRow("replace blanks around =")
        << "teki1"
        << "B"
        << "5" << QByteArray("b = 07 08 09 10 11 12 \r\n") << QByteArray("b=5\r\n");
    // The rewritten line still has an empty key before "="; the leading "\r\n" in `from` and `to`
    // ties the match to the start of that line.
    QTest::newRow("key of one space")
        << "happio"
        << " "
        << "31 32" << QByteArray("\r\n=01 02 03 04 05 06 07\r\n") << QByteArray("\r\n=31 32\r\n");
    // F is added to the first "[teki1]" section, right after its last key line "A=99 99", so it
    // comes after the comment and before the blank line; the F under the second "[teki1]" is left
    // alone.
    QTest::newRow("new key after last key line")
        << "teki1"
        << "F"
        << "x" << QByteArray("A=99 99\r\n") << QByteArray("A=99 99\r\nF=x\r\n");
    // " 5" starts with a blank that reading would trim, so it is written in double quotes, which
    // reading removes again.
    QTest::newRow("new key, quoted")
        << "otra"
        << "Y"
        << " 5" << QByteArray("x=1\r\n") << QByteArray("x=1\r\nY=\" 5\"\r\n");
    // No section "teki3" exists, so its header and the key are appended after the file's last
    // line, with the file's CRLF.
    QTest::newRow("new section at the end") << "teki3"
                                            << "A"
                                            << "1" << QByteArray("F=de la segunda\r\n")
                                            << QByteArray("F=de la segunda\r\n[teki3]\r\nA=1\r\n");
}

// The second compare parses the written bytes again, so an edit that is right byte for byte must
// also read back as it was set.
void TestIniDocument::editKeepsEveryOtherByte() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);

    IniDocument document(kFixture);
    document.setValue(section, key, value);
    const QByteArray written = document.toBytes();
    QCOMPARE(written, replacedOnce(kFixture, from, to));
    QCOMPARE(IniDocument(written).value(section, key), value);
}

// Each row sets section/key to "9"; `after` shows which line end, mark and encoding the added or
// replaced line takes from `before`.
void TestIniDocument::addedLinesFollowTheFile_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    // An empty file has no line end to copy, so CRLF is used, as in the fixture's Windows form.
    QTest::newRow("empty file") << QByteArray() << "a"
                                << "k" << QByteArray("[a]\r\nk=9\r\n");
    QTest::newRow("LF, new key") << QByteArray("[a]\nk=1\n") << "a"
                                 << "j" << QByteArray("[a]\nk=1\nj=9\n");
    QTest::newRow("CR only, new section") << QByteArray("[a]\rk=1\r") << "b"
                                          << "k" << QByteArray("[a]\rk=1\r[b]\rk=9\r");
    // A file without a final line end gets one before the new key, and the new key has none of its
    // own, so the file still ends as it did.
    QTest::newRow("no final line end, new key") << QByteArray("[a]\nk=1") << "a"
                                                << "j" << QByteArray("[a]\nk=1\nj=9");
    // A new section is written with a line end after each of its lines, unlike the new key in the
    // row above.
    QTest::newRow("no final line end, new section")
        << QByteArray("[a]\r\nk=1") << "b"
        << "k" << QByteArray("[a]\r\nk=1\r\n[b]\r\nk=9\r\n");
    // After a lone header the new key gets a CRLF in front of it but, as the last line, none after
    // it.
    QTest::newRow("header only, no line end") << QByteArray("[a]") << "a"
                                              << "k" << QByteArray("[a]\r\nk=9");
    // The file mixes CRLF and LF; the replaced line keeps its own line end instead of taking the
    // file's first one.
    QTest::newRow("replace keeps its own line end") << QByteArray("[a]\r\nk=1\nj=2\r\n") << "a"
                                                    << "k" << QByteArray("[a]\r\nk=9\nj=2\r\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[a]\r\nk=1\r\n") << "a"
                                     << "k" << QByteArray("\xEF\xBB\xBF[a]\r\nk=9\r\n");
    // A file of nothing but the UTF-8 mark reads as empty: the mark stays in front, and the new
    // section uses CRLF.
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << "a"
                                          << "k" << QByteArray("\xEF\xBB\xBF[a]\r\nk=9\r\n");
    // A line of a section without "=" is a key with an empty value: new keys follow it, and
    // writing its key replaces it.
    QTest::newRow("binary bytes kept")
        << rawBytes("\x00\xFF\r\n[a]\r\nk=1\r\n\xC3(\x00\r\n") << "a"
        << "j" << rawBytes("\x00\xFF\r\n[a]\r\nk=1\r\n\xC3(\x00\r\nj=9\r\n");
    // The line " k " has no "=" and so is key "k": it is replaced in place, keeping its indent but
    // not its trailing blank.
    QTest::newRow("key without =, replaced") << QByteArray("[a]\r\n k \r\nj=2\r\n") << "a"
                                             << "k" << QByteArray("[a]\r\n k=9\r\nj=2\r\n");
    // The file is decoded from UTF-16 by its mark, and the edited text is encoded back the same
    // way, mark included.
    QTest::newRow("UTF-16 LE, replaced")
        << utf16(u"[a]\r\nk=1\r\n", QStringConverter::Utf16LE) << "a"
        << "k" << utf16(u"[a]\r\nk=9\r\n", QStringConverter::Utf16LE);
    // Only the file's first mark is one; a second is text, and "[a]" after it is no header.
    QTest::newRow("UTF-16, a second mark")
        << utf16(u"\uFEFF[a]\r\nk=1\r\n", QStringConverter::Utf16LE) << "a"
        << "k" << utf16(u"\uFEFF[a]\r\nk=1\r\n[a]\r\nk=9\r\n", QStringConverter::Utf16LE);
    // Big-endian, LF only and a non-ASCII value: all three must survive the added section.
    QTest::newRow("UTF-16 BE, new section")
        << utf16(u"[a]\nk=\u00f1\n", QStringConverter::Utf16BE) << "b"
        << "k" << utf16(u"[a]\nk=\u00f1\n[b]\nk=9\n", QStringConverter::Utf16BE);
    // The new line takes the end of the line it follows: a "\r" before the blank "\n" line
    // would join the two into one "\r\n" and lose a line.
    QTest::newRow("mixed line ends, new key before a blank line")
        << QByteArray("\r[a]\n\n") << "a"
        << "k" << QByteArray("\r[a]\nk=9\n\n");
    // "[b" lacks its "]", so it is no header; k=1 still belongs to [a] and is the line that gets
    // replaced.
    QTest::newRow("header without ]") << QByteArray("[a]\r\n[b\r\nk=1\r\n") << "a"
                                      << "k" << QByteArray("[a]\r\n[b\r\nk=9\r\n");
}

void TestIniDocument::addedLinesFollowTheFile() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);

    IniDocument document(before);
    document.setValue(section, key, QStringLiteral("9"));
    QCOMPARE(document.toBytes(), after);
    QCOMPARE(IniDocument(after).value(section, key), QStringLiteral("9"));
}

// Values that reading could change: edge blanks that trimming drops, quotes that stripping
// removes, "=" and ";" inside a line, a leading "[" like a header's, and a leading U+FEFF, the
// byte-order mark's character. Whatever form setValue writes them in must bring each one back
// exactly.
void TestIniDocument::valuesReadBackUnchanged_data() {
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << "";
    QTest::newRow("trailing space") << "05 ";
    QTest::newRow("leading space") << " 05";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("tabs") << "\t05\t";
    QTest::newRow("in double quotes") << "\"05\"";
    QTest::newRow("in single quotes") << "'05'";
    QTest::newRow("one quote") << "\"";
    QTest::newRow("mixed quotes") << "\"05'";
    QTest::newRow("quotes and space") << "\"05\" ";
    QTest::newRow("= and ; inside") << "a=b;c";
    QTest::newRow("looks like a header") << "[teki1]";
    QTest::newRow("not ASCII") << "ñandú €";
    QTest::newRow("starts with U+FEFF") << QString(QChar(0xFEFF)) + "05";
}

// Each value takes both paths: replacing the existing teki1/A line, and adding a new section
// "nueva".
void TestIniDocument::valuesReadBackUnchanged() {
    QFETCH(QString, value);
    IniDocument document(kFixture);
    document.setValue(QStringLiteral("teki1"), QStringLiteral("A"), value);
    document.setValue(QStringLiteral("nueva"), QStringLiteral("A"), value);
    const IniDocument reread(document.toBytes());
    QCOMPARE(reread.value(QStringLiteral("teki1"), QStringLiteral("A")), value);
    QCOMPARE(reread.value(QStringLiteral("nueva"), QStringLiteral("A")), value);
}

// Seven edits on one document before it is written. Traced: B and C follow A in [teki2]; "a"
// matches "A" and replaces its value with 4 under the file's spelling; [teki5] and then [happio]
// are appended; "Teki5"/"b" goes into the existing [teki5], before [happio], under the header as
// first written; the last call turns A=5 into A=8.
void TestIniDocument::severalValuesInOneEdit() {
    IniDocument document(QByteArray("[teki2]\r\nA=1\r\n"));
    document.setValue(QStringLiteral("teki2"), QStringLiteral("B"), QStringLiteral("2"));
    document.setValue(QStringLiteral("teki2"), QStringLiteral("C"), QStringLiteral("3"));
    document.setValue(QStringLiteral("teki2"), QStringLiteral("a"), QStringLiteral("4"));
    document.setValue(QStringLiteral("teki5"), QStringLiteral("A"), QStringLiteral("5"));
    document.setValue(QStringLiteral("happio"), QStringLiteral(" "), QStringLiteral("6"));
    document.setValue(QStringLiteral("Teki5"), QStringLiteral("b"), QStringLiteral("7"));
    document.setValue(QStringLiteral("teki5"), QStringLiteral("A"), QStringLiteral("8"));
    QCOMPARE(document.toBytes(), QByteArray("[teki2]\r\nA=4\r\nB=2\r\nC=3\r\n"
                                            "[teki5]\r\nA=8\r\nb=7\r\n"
                                            "[happio]\r\n=6\r\n"));
}

// `refused` tells whether writeRefusal gives a non-empty reason. Refused rows are values with a
// line break or NUL, sections that trim to nothing, and keys that on their line would read as
// another key, a comment or a header; the one-space key stays allowed, as it is written as an
// empty key.
void TestIniDocument::refusesWhatWouldBreakALine_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");

    QTest::newRow("plain") << "teki1"
                           << "A"
                           << "01 02" << false;
    QTest::newRow("key of one space") << "happio"
                                      << " "
                                      << "01" << false;
    // Written as it is, this value would add the lines "[happio]" and "=99" to the file.
    QTest::newRow("value with LF") << "teki1"
                                   << "A"
                                   << "01\n[happio]\n=99" << true;
    QTest::newRow("value with CR") << "teki1"
                                   << "A"
                                   << "01\r02" << true;
    QTest::newRow("value with NUL") << "teki1"
                                    << "A" << QString(QChar(u'\0')) << true;
    QTest::newRow("empty section") << " "
                                   << "A"
                                   << "1" << true;
    QTest::newRow("section with LF") << "a\nb"
                                     << "A"
                                     << "1" << true;
    // On the line "A=B=1" the key and the value could not be told apart.
    QTest::newRow("key with =") << "teki1"
                                << "A=B"
                                << "1" << true;
    QTest::newRow("key like a comment") << "teki1"
                                        << " ;A"
                                        << "1" << true;
    QTest::newRow("key like a header") << "teki1"
                                       << "[A]"
                                       << "1" << true;
    // The end-of-file byte is a blank: after it, ";" still starts a comment.
    QTest::newRow("key like a comment after the end byte") << "teki1"
                                                           << "\x1A;A"
                                                           << "1" << true;
    // The end-of-file byte counts as a blank, so this section trims to nothing, like " ".
    QTest::newRow("section of the end byte") << "\x1A"
                                             << "A"
                                             << "1" << true;
}

// writeRefusal is static: each row is judged from its three strings alone, with no document.
void TestIniDocument::refusesWhatWouldBreakALine() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, refused);
    QCOMPARE(!IniDocument::writeRefusal(section, key, value).isEmpty(), refused);
}

QTEST_GUILESS_MAIN(TestIniDocument)
#include "tst_ini_document.moc"
