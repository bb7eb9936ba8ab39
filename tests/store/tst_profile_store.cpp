/*
 * Tests ProfileStore, which maps a profile name to "<name>.ini" in its folder, reads keys with
 * readValue and readValues and saves them with writeValue and writeValues. init() gives each test
 * row a fresh temporary folder, and most tests check the bytes on disk and the folder's listing
 * after a call: a save may leave no lock or temporary file behind, and a refused or failed save
 * must change nothing. Permission cases move file checks to the user "nobody" with
 * AsUnprivilegedUser, rows about other owners need root and skip without it, and the lock and
 * size-limit cases use threads, forked children and QLockFile.
 */
#include "TestFiles.h"
#include "store/ProfileStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSemaphore>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using deved::ProfileEntry;
using deved::ProfileReadResult;
using deved::ProfileStore;
using deved::ProfileWriteResult;
using deved::testing::writeFile;

namespace {

// Root passes every permission check, and the tests run as root in CI. While this lives,
// file checks made by this thread run as the unprivileged user "nobody" instead.
class AsUnprivilegedUser {
public:
    // setfsuid changes only the uid used for file permission checks and leaves the effective uid
    // alone; a process that is not root already gets ordinary checks, so then nothing is changed
    // or restored.
    AsUnprivilegedUser() : wasRoot_(geteuid() == 0) {
        if (wasRoot_)
            setfsuid(65534);
    }
    // Back to root's checks, so that the rest of the test can restore permissions and read the
    // files it locked away.
    ~AsUnprivilegedUser() {
        if (wasRoot_)
            setfsuid(0);
    }
    // Not copyable, so that only one object restores the uid.
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    // Whether the constructor switched, and so whether the destructor has to switch back.
    bool wasRoot_;
};

// N includes the literal's closing NUL; N - 1 keeps embedded NULs, which the const char*
// constructor would stop at.
template <qsizetype N> QByteArray rawBytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

// A file that cannot be opened yields a marker text instead of empty bytes, so it never compares
// equal to an expected empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no se pudo leer>");
}

// Hidden and system entries are listed too, so no leftover lock or temporary file escapes a
// listing compare, whatever its name; "." and ".." are left out.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The 26 keys that the save window reads: the draw string and the five lines of each slot.
QList<ProfileEntry> allKeys() {
    // Index 0 is happio/" ", followed by teki1/A to teki5/E in order, so teki2/A is at index 6;
    // each value starts empty for readValues to fill.
    QList<ProfileEntry> entries{{QStringLiteral("happio"), QStringLiteral(" "), {}}};
    for (int slot = 1; slot <= 5; ++slot)
        for (const char* key : {"A", "B", "C", "D", "E"})
            entries.append({QStringLiteral("teki%1").arg(slot), QString::fromLatin1(key), {}});
    return entries;
}

} // namespace

// The test slots run in declaration order, each *_data slot feeding the slot after it; init()
// replaces dir_ before every row.
class TestProfileStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void newFileIsWrittenTheWindowsWay();
    void saveKeepsEveryOtherByte();
    void readsAtMost99Characters_data();
    void readsAtMost99Characters();
    void refusedNamesNeverTouchFiles_data();
    void refusedNamesNeverTouchFiles();
    void everyBlankOrFormatCharacterIsRefused();
    void acceptedNamesRoundTrip_data();
    void acceptedNamesRoundTrip();
    void badFilesReadWhatTheyCanAndKeepTheirBytes_data();
    void badFilesReadWhatTheyCanAndKeepTheirBytes();
    void unreadableTargetIsNeverReplaced();
    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();
    void readOnlyFolderFailsWithAReason();
    void filesASaveMustNotReplaceAreLeftAsTheyWere_data();
    void filesASaveMustNotReplaceAreLeftAsTheyWere();
    void aSaveThatCannotWriteEveryByteChangesNothing_data();
    void aSaveThatCannotWriteEveryByteChangesNothing();
    void aFileOverTheSizeCapIsNeitherReadNorWritten_data();
    void aFileOverTheSizeCapIsNeitherReadNorWritten();
    void aProfileThatIsALinkIsSavedThroughIt();
    void linksAreFollowedAsTheSystemWouldFollowThem_data();
    void linksAreFollowedAsTheSystemWouldFollowThem();
    void aSaveKeepsModeOwnerAclAndAttributes_data();
    void aSaveKeepsModeOwnerAclAndAttributes();
    void aLockFileIsTakenByAnyoneAndOnlyAsALock_data();
    void aLockFileIsTakenByAnyoneAndOnlyAsALock();
    void concurrentSavesKeepEachOther();
    void aSaveWaitsForTheLockAndNeverWritesWithoutIt();
    void aLockLeftByACrashIsTakenOverAtOnce_data();
    void aLockLeftByACrashIsTakenOverAtOnce();
    void onlyOldTemporaryFilesOfTheProfileAreRemoved_data();
    void onlyOldTemporaryFilesOfTheProfileAreRemoved();
    void defaultFolderOfAPortableAndAnInstalledCopy();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    // Joins `name` to the current row's temporary folder.
    QString path(const QString& name) const { return dir_->filePath(name); }
};

// QtTest calls init before each row of each test, so no file carries over from one row to the
// next.
void TestProfileStore::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Open to everyone, so that only the permissions a test sets keep "nobody" out.
    QCOMPARE(chmod(QFile::encodeName(dir_->path()).constData(), 0755), 0);
}

// A first save, into a folder that does not exist yet: the expected bytes show CRLF line ends,
// entries in the order given, and values that end in a blank written in double quotes.
void TestProfileStore::newFileIsWrittenTheWindowsWay() {
    const QString folder = path(QStringLiteral("perfiles/nuevos")); // missing: created
    ProfileStore store(folder);
    QList<ProfileEntry> saved{
        {QStringLiteral("happio"), QStringLiteral(" "), QStringLiteral("01 02 03 04 05 06 07")}};
    for (const char* key : {"A", "B", "C", "D", "E"})
        saved.append({QStringLiteral("teki2"), QString::fromLatin1(key),
                      QStringLiteral("%1 05 ").arg(QLatin1String(key))});

    const ProfileWriteResult result = store.writeValues(QStringLiteral("ZE6"), saved);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.path, folder + QStringLiteral("/ZE6.ini"));
    QVERIFY(result.error.isEmpty());
    QCOMPARE(contents(result.path), QByteArray("[happio]\r\n=01 02 03 04 05 06 07\r\n"
                                               "[teki2]\r\nA=\"A 05 \"\r\nB=\"B 05 \"\r\n"
                                               "C=\"C 05 \"\r\nD=\"D 05 \"\r\nE=\"E 05 \"\r\n"));
    // No lock file or temporary file is left behind.
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("ZE6.ini")});

    // Reads all the keys back. saved[0] is happio and saved[1..5] are teki2/A to E; in allKeys
    // teki2/A is index 6, so read[i] pairs with saved[i - 5], for example read[6] with saved[1].
    // Keys never written read as empty.
    QList<ProfileEntry> read = allKeys();
    store.readValues(QStringLiteral("ZE6"), read);
    QCOMPARE(read[0].value, saved[0].value);
    for (int i = 1; i < read.size(); ++i)
        QCOMPARE(read[i].value,
                 read[i].section == QStringLiteral("teki2") ? saved[i - 5].value : QString());
}

// The file holds a comment, a blank line, a commented-out key and a section repeated under another
// case; every one of those bytes must come through the save.
void TestProfileStore::saveKeepsEveryOtherByte() {
    const QByteArray before = "; guardado a mano\r\n[happio]\r\n=01 02\r\n\r\n"
                              "[Teki1]\r\nA=1\r\nb = 2\r\n;C=3\r\n\r\n[teki1]\r\nB=otra\r\n";
    writeFile(path(QStringLiteral("ZE6.ini")), before);
    ProfileStore store(dir_->path());

    QCOMPARE(store.readValue(QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B")),
             QStringLiteral("2"));
    // "b = 2" in the first [Teki1] answers teki1/B, since names match without regard to case; the
    // B=otra in the second [teki1] is never reached.
    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B"), QStringLiteral("05 "));
    QVERIFY2(result.ok, qPrintable(result.error));
    // Only "b = 2" changes: the spelling b stays, the blanks around "=" go, and the trailing blank
    // of "05 " is kept by double quotes.
    QCOMPARE(contents(result.path),
             QByteArray("; guardado a mano\r\n[happio]\r\n=01 02\r\n\r\n"
                        "[Teki1]\r\nA=1\r\nb=\"05 \"\r\n;C=3\r\n\r\n[teki1]\r\nB=otra\r\n"));
    QCOMPARE(store.readValue(QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B")),
             QStringLiteral("05 "));
}

// The value is saved whole but reads back cut to 99 UTF-16 units, without splitting a pair. 98 x's
// and a two-unit emoji would end at unit 100, so the emoji is dropped; 60 emoji are 120 units, and
// 49 × 2 = 98 fit where 50 × 2 = 100 do not.
void TestProfileStore::readsAtMost99Characters_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    const QString x99(99, QLatin1Char('x'));
    QTest::newRow("99") << x99 << x99;
    QTest::newRow("100") << x99 + QLatin1Char('y') << x99;
    QTest::newRow("150") << QString(150, QLatin1Char('z')) << QString(99, QLatin1Char('z'));
    QTest::newRow("two-unit character at the cut")
        << QString(98, QLatin1Char('x')) + QStringLiteral("😀") << QString(98, QLatin1Char('x'));
    // Three bytes each in the file, and four bytes for two units.
    QTest::newRow("150 euro signs")
        << QStringLiteral("€").repeated(150) << QStringLiteral("€").repeated(99);
    QTest::newRow("60 two-unit characters")
        << QStringLiteral("😀").repeated(60) << QStringLiteral("😀").repeated(49);
}

// Both read paths, the single readValue and readValues over all the keys, must cut the value the
// same way.
void TestProfileStore::readsAtMost99Characters() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    ProfileStore store(dir_->path());
    QVERIFY(
        store
            .writeValue(QStringLiteral("ZE6"), QStringLiteral("happio"), QStringLiteral(" "), value)
            .ok);
    QCOMPARE(store.readValue(QStringLiteral("ZE6"), QStringLiteral("happio"), QStringLiteral(" ")),
             expected);
    QList<ProfileEntry> read = allKeys();
    store.readValues(QStringLiteral("ZE6"), read);
    QCOMPARE(read[0].value, expected);
}

void TestProfileStore::refusedNamesNeverTouchFiles_data() {
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << "";
    QTest::newRow("parent folder") << "../fuera";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "..\\fuera";
    QTest::newRow("leading dot") << ".oculto";
    QTest::newRow("dot dot") << "..";
    // One character more than the 64 p's that acceptedNamesRoundTrip accepts.
    QTest::newRow("65 characters") << QString(65, QLatin1Char('p'));
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("DEL") << "a\x7f";
    QTest::newRow("C1 control") << QStringLiteral("a\u0085b");
    // Each character that Windows forbids in file names, between two letters, as a row named after
    // the character.
    for (const char* c : {"<", ">", ":", "\"", "|", "?", "*"})
        QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c));
    // Names that would look like another, or all become one file name once encoded.
    QTest::newRow("unpaired high surrogate") << QStringLiteral("a") + QChar(0xD800);
    QTest::newRow("unpaired low surrogate") << QStringLiteral("a") + QChar(0xDC00);
    QTest::newRow("replacement character") << QStringLiteral("a\uFFFD");
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFZE6");
    QTest::newRow("zero-width space") << QStringLiteral("ZE\u200B6");
    QTest::newRow("format character beyond U+FFFF") << QStringLiteral("ZE6\U000E0041");
    // Characters that show nothing, or only a blank, where they stand.
    QTest::newRow("combining grapheme joiner") << QStringLiteral("ZE6\u034F");
    QTest::newRow("variation selector 16") << QStringLiteral("ZE6\uFE0F");
    QTest::newRow("variation selector 17") << QStringLiteral("ZE6\U000E0100");
    QTest::newRow("soft hyphen") << QStringLiteral("ZE\u00AD6");
    QTest::newRow("Hangul choseong filler") << QStringLiteral("ZE6\u115F");
    QTest::newRow("Hangul jungseong filler") << QStringLiteral("ZE6\u1160");
    QTest::newRow("Hangul filler") << QStringLiteral("ZE6\u3164");
    QTest::newRow("halfwidth Hangul filler") << QStringLiteral("ZE6\uFFA0");
    QTest::newRow("Khmer inherent vowel") << QStringLiteral("ZE6\u17B4");
    QTest::newRow("Mongolian free variation selector 4") << QStringLiteral("ZE6\u180F");
    QTest::newRow("unassigned default-ignorable") << QStringLiteral("ZE6\u2065");
    QTest::newRow("Braille blank") << QStringLiteral("Z\u2800E6");
    QTest::newRow("no-break space inside") << QStringLiteral("Z\u00A0E6");
    QTest::newRow("narrow no-break space") << QStringLiteral("Z\u202FE6");
    QTest::newRow("ideographic space") << QStringLiteral("Z\u3000E6");
    QTest::newRow("en quad") << QStringLiteral("Z\u2000E6");
    QTest::newRow("line separator") << QStringLiteral("Z\u2028E6");
    // Names that Windows cannot hold, or holds as another name.
    QTest::newRow("ending in a dot") << "x.";
    QTest::newRow("ending in a space") << "x ";
    QTest::newRow("ending in a no-break space") << QStringLiteral("x\u00A0");
    QTest::newRow("blanks only") << "   ";
    // Device names are refused in any case, with an extension, with a blank before the dot and
    // with a superscript digit; CONSOLA and COM10, which only begin like device names, are
    // accepted in acceptedNamesRoundTrip.
    QTest::newRow("CON") << "CON";
    QTest::newRow("nul, lower case") << "nul";
    QTest::newRow("Com1") << "Com1";
    QTest::newRow("LPT9 with an extension") << "LPT9.txt";
    QTest::newRow("aux, a blank before the extension") << "aux .v2";
    QTest::newRow("COM with a superscript digit") << QStringLiteral("COM\u00B9");
    // Only a final ".ini" is refused, in any case: "x.ini.v2" is accepted.
    QTest::newRow("ending in .ini") << "x.ini";
    QTest::newRow("ending in .INI") << "x.INI";
}

// Joined as a path, "../fuera" would reach fuera.ini beside the store's folder. The listing shows
// that the store's folder "perfiles" was not even created and that fuera.ini kept its bytes; the
// write error must contain refusalReason's text.
void TestProfileStore::refusedNamesNeverTouchFiles() {
    QFETCH(QString, name);
    // A file that the name would reach if it were taken as a path.
    const QByteArray outside = "[teki1]\r\nA=01\r\n";
    writeFile(path(QStringLiteral("fuera.ini")), outside);
    const QString folder = path(QStringLiteral("perfiles"));
    ProfileStore store(folder);

    const QString reason = ProfileStore::refusalReason(name);
    QVERIFY(!reason.isEmpty());
    QVERIFY(store.pathFor(name).isEmpty());
    QCOMPARE(store.readValue(name, QStringLiteral("teki1"), QStringLiteral("A")), QString());
    const ProfileWriteResult result =
        store.writeValue(name, QStringLiteral("teki1"), QStringLiteral("A"), QStringLiteral("99"));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));

    QCOMPARE(filesIn(dir_->path()), QStringList{QStringLiteral("fuera.ini")});
    QCOMPARE(contents(path(QStringLiteral("fuera.ini"))), outside);
}

// Qt knows the general categories, not Default_Ignorable_Code_Point: every space but U+0020,
// every line or paragraph separator and every format character it knows is refused.
void TestProfileStore::everyBlankOrFormatCharacterIsRefused() {
    // Walks every code point from U+0080 to U+10FFFF; surrogates have a category of their own and
    // are skipped. Accepted ones are collected as "U+hex" with at least four digits, so that a
    // failure lists them all at once.
    QStringList accepted;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        const QChar::Category category = QChar::category(c);
        if (category != QChar::Separator_Space && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph && category != QChar::Other_Format)
            continue;
        // Not QString::fromUcs4(), which takes U+FEFF at the start for a byte-order mark.
        QString name = QStringLiteral("a");
        name += QChar::fromUcs4(c);
        name += u'b';
        if (ProfileStore::refusalReason(name).isEmpty())
            accepted << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    QCOMPARE(accepted, QStringList());
}

// Each name must save to exactly "<name>.ini". The 64-character name is the longest accepted one;
// CONSOLA and COM10 begin like device names and "x.ini.v2" holds ".ini" inside, yet all of them
// pass.
void TestProfileStore::acceptedNamesRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");

    for (const QString& name :
         {QStringLiteral("Zavidar"), QStringLiteral("Prueba 2"), QStringLiteral("perfil.v2"),
          QStringLiteral("Señora Ñandú"), QString(64, QLatin1Char('p')), QStringLiteral("CONSOLA"),
          QStringLiteral("COM10"), QStringLiteral("mini"), QStringLiteral("x.ini.v2"),
          // Scripts whose letters lie near refused blanks and fillers.
          QStringLiteral("\uD55C\uAE00"), QStringLiteral("\u2801\u2803"),
          QStringLiteral("\u65E5\u672C")})
        QTest::newRow(qPrintable(name)) << name << name + QStringLiteral(".ini");
    // "N" and a combining tilde: the file is named as with the one character "Ñ".
    QTest::newRow("decomposed Ñ") << QStringLiteral("N\u0303and\u00FA")
                                  << QStringLiteral("\u00D1and\u00FA.ini");
}

// The folder must hold only `file` after the save, so the decomposed row is written under the
// composed name.
void TestProfileStore::acceptedNamesRoundTrip() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    ProfileStore store(dir_->path());
    QCOMPARE(ProfileStore::refusalReason(name), QString());
    QVERIFY(
        store
            .writeValue(name, QStringLiteral("teki1"), QStringLiteral("A"), QStringLiteral("01 02"))
            .ok);
    // file.chopped(4) drops ".ini": for the decomposed row that is the composed spelling, and for
    // every other row it equals `name`.
    QCOMPARE(filesIn(dir_->path()), QStringList{file});
    // Either spelling reads the one file.
    for (const QString& spelling : {name, file.chopped(4)})
        QCOMPARE(store.readValue(spelling, QStringLiteral("teki1"), QStringLiteral("A")),
                 QStringLiteral("01 02"));
}

// Each row reads teki1/A from a damaged or unusual file, then saves teki1/B = 55 and compares
// every byte of the result.
void TestProfileStore::badFilesReadWhatTheyCanAndKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("lineA");       // what teki1/A reads
    QTest::addColumn<QByteArray>("afterB55"); // the file after saving teki1/B = "55"

    QTest::newRow("empty") << QByteArray() << "" << QByteArray("[teki1]\r\nB=55\r\n");
    // A line of a section without "=" is a key with an empty value, so the new key follows it.
    QTest::newRow("binary, invalid UTF-8")
        << rawBytes("\x00\xFF\xFE\r\n[teki1]\r\nA=01\r\n\xC3(\x00\x80\r\n") << "01"
        << rawBytes("\x00\xFF\xFE\r\n[teki1]\r\nA=01\r\n\xC3(\x00\x80\r\nB=55\r\n");
    QTest::newRow("CR only") << QByteArray("[teki1]\rA=01\r") << "01"
                             << QByteArray("[teki1]\rA=01\rB=55\r");
    // "B=0" is the last line and has no line end: it is replaced in place and still ends the file
    // without one.
    QTest::newRow("truncated") << QByteArray("[teki1]\r\nA=01\r\nB=0") << "01"
                               << QByteArray("[teki1]\r\nA=01\r\nB=55");
    // "[tek" has no "]", so it is a key line of [teki1] with an empty value; B follows it, with a
    // line end added between them but none after.
    QTest::newRow("truncated header") << QByteArray("[teki1]\r\nA=01\r\n[tek") << "01"
                                      << QByteArray("[teki1]\r\nA=01\r\n[tek\r\nB=55");

    // Files close to the size cap, before and after the save: one endless line, and a huge
    // section of short lines.
    const qsizetype nearlyTheCap = ProfileStore::kMaxFileBytes - 64;
    // Staying 64 bytes under the cap leaves room for the lines around the filler and for
    // "B=55\r\n". For the long line the file is cap - 47 bytes before the save (17 bytes follow
    // the line) and cap - 41 after.
    const QByteArray longLine(nearlyTheCap, 'x');
    QTest::newRow("4 MB line") << longLine + "\r\n[teki1]\r\nA=01\r\n"
                               << "01" << longLine + "\r\n[teki1]\r\nA=01\r\nB=55\r\n";
    QByteArray manyLines = "[relleno]\r\n";
    const QByteArray shortLine = "relleno=xxxxxxxxxxxxxxxx\r\n";
    manyLines += shortLine.repeated(nearlyTheCap / shortLine.size() - 1);
    QTest::newRow("4 MB of lines") << manyLines + "[teki1]\r\nA=01\r\n"
                                   << "01" << manyLines + "[teki1]\r\nA=01\r\nB=55\r\n";
}

void TestProfileStore::badFilesReadWhatTheyCanAndKeepTheirBytes() {
    QFETCH(QByteArray, before);
    QFETCH(QString, lineA);
    QFETCH(QByteArray, afterB55);
    const QString file = path(QStringLiteral("ZE6.ini"));
    writeFile(file, before);
    ProfileStore store(dir_->path());

    QCOMPARE(store.readValue(QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("A")),
             lineA);
    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B"), QStringLiteral("55"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(contents(file) == afterB55); // QCOMPARE would print megabytes on failure
}

// A folder named "carpeta.ini" stands where the file would be: reading gives nothing, and the save
// fails without removing or replacing the folder.
void TestProfileStore::unreadableTargetIsNeverReplaced() {
    ProfileStore store(dir_->path());

    // A folder under the profile's file name.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("carpeta.ini")));
    QCOMPARE(
        store.readValue(QStringLiteral("carpeta"), QStringLiteral("teki1"), QStringLiteral("A")),
        QString());
    ProfileWriteResult result = store.writeValue(QStringLiteral("carpeta"), QStringLiteral("teki1"),
                                                 QStringLiteral("A"), QStringLiteral("1"));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(QFileInfo(path(QStringLiteral("carpeta.ini"))).isDir());

    // A file that cannot be read, in a folder open to all: saving our keys alone would lose
    // the rest of the file.
    const QString shared = path(QStringLiteral("compartida"));
    QVERIFY(QDir().mkpath(shared));
    // Mode 0777 lets "nobody" create files beside the profile, so a new file could be written; the
    // save must still fail, as it cannot read the file it would replace.
    QCOMPARE(chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const QString secret = shared + QStringLiteral("/secreto.ini");
    const QByteArray before = "[teki1]\r\nA=01\r\n[otra]\r\nx=1\r\n";
    writeFile(secret, before);
    // No permission bits at all: "nobody" can neither read nor write the file.
    QVERIFY(QFile::setPermissions(secret, QFileDevice::Permissions()));
    ProfileStore sharedStore(shared);
    {
        AsUnprivilegedUser unprivileged;
        QCOMPARE(sharedStore.readValue(QStringLiteral("secreto"), QStringLiteral("teki1"),
                                       QStringLiteral("A")),
                 QString());
        result = sharedStore.writeValue(QStringLiteral("secreto"), QStringLiteral("teki1"),
                                        QStringLiteral("A"), QStringLiteral("99"));
    }
    // Owner bits are restored before contents() reads the file back, which a run without root
    // needs.
    QVERIFY(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(!result.ok);
    // The error names the file that could not be read, and the listing shows that nothing was
    // created beside it.
    QVERIFY2(result.error.contains(secret), qPrintable(result.error));
    QCOMPARE(contents(secret), before);
    QCOMPARE(filesIn(shared), QStringList{QStringLiteral("secreto.ini")});
}

// Each row saves A = 02 and then B; the second entry alone makes the save impossible.
void TestProfileStore::refusedSaveWritesNothing_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("valueB");
    QTest::newRow("value with a line break")
        << QByteArray("[teki1]\r\nA=01\r\n") << "03\r\n[happio]\r\n=99";
    // Marked as UTF-16 by its first two bytes, with a last byte that is half a character:
    // written back as UTF-16, that byte would change.
    QStringEncoder toUtf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray utf16 = toUtf16(QStringLiteral("[teki1]\r\nA=01\r\n"));
    // UTF-16 units plus one stray byte: the file's length is odd.
    QTest::newRow("UTF-16 file with a stray byte") << utf16 + 'x' << "03";
}

// The whole save is refused, so A keeps 01 in the file although A alone could be saved.
void TestProfileStore::refusedSaveWritesNothing() {
    QFETCH(QByteArray, before);
    QFETCH(QString, valueB);
    writeFile(path(QStringLiteral("ZE6.ini")), before);
    ProfileStore store(dir_->path());
    QCOMPARE(store.readValue(QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("A")),
             QStringLiteral("01"));
    // The first key alone would be fine: the save is refused as a whole.
    const ProfileWriteResult result =
        store.writeValues(QStringLiteral("ZE6"),
                          {{QStringLiteral("teki1"), QStringLiteral("A"), QStringLiteral("02")},
                           {QStringLiteral("teki1"), QStringLiteral("B"), valueB}});
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(contents(path(QStringLiteral("ZE6.ini"))), before);
}

// A folder with mode 0555: "nobody" may read the file but may create nothing beside it.
void TestProfileStore::readOnlyFolderFailsWithAReason() {
    const QString folder = path(QStringLiteral("solo-lectura"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/ZE6.ini");
    const QByteArray before = "[happio]\r\n=01 02 03\r\n";
    writeFile(file, before);
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);

    ProfileStore store(folder);
    ProfileWriteResult result;
    QString readBack;
    {
        AsUnprivilegedUser unprivileged;
        result = store.writeValue(QStringLiteral("ZE6"), QStringLiteral("happio"),
                                  QStringLiteral(" "), QStringLiteral("09"));
        readBack =
            store.readValue(QStringLiteral("ZE6"), QStringLiteral("happio"), QStringLiteral(" "));
    }
    // Write access comes back so that the folder's contents can be removed with the temporary
    // folder.
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0755), 0);

    QVERIFY(!result.ok);
    // The result names the target path even when the save fails, and the error names the folder.
    QCOMPARE(result.path, file);
    QVERIFY2(result.error.contains(folder), qPrintable(result.error));
    // Reading still works in a folder that forbids writing.
    QCOMPARE(readBack, QStringLiteral("01 02 03"));
    QCOMPARE(contents(file), before);
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("ZE6.ini")});
}

// `mode` is set on the file before the save; `reason` is the text expected after the file's name
// in the error.
void TestProfileStore::filesASaveMustNotReplaceAreLeftAsTheyWere_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("secondName"); // a hard link elsewhere in the folder
    QTest::addColumn<QString>("reason");

    QTest::newRow("read-only") << 0444 << false << "es de solo lectura";
    // The group may write it, the owner not: the owner made it read-only.
    QTest::newRow("read-only for its owner") << 0464 << false << "es de solo lectura";
    // A new file would leave the other name with the old contents.
    QTest::newRow("with a second name") << 0644 << true << "2 nombres (enlaces duros)";
}

// Also as root (the tests run as root in CI), whom the system would let replace the file.
void TestProfileStore::filesASaveMustNotReplaceAreLeftAsTheyWere() {
    QFETCH(int, mode);
    QFETCH(bool, secondName);
    QFETCH(QString, reason);
    const QString file = path(QStringLiteral("ZE6.ini"));
    const QByteArray before = "[happio]\r\n=01 02 03\r\n";
    writeFile(file, before);
    QCOMPARE(chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    if (secondName)
        QCOMPARE(link(QFile::encodeName(file).constData(),
                      QFile::encodeName(path(QStringLiteral("copia.ini"))).constData()),
                 0);
    // Taken before the save, so any lock or temporary file left behind shows as a difference.
    const QStringList listing = filesIn(dir_->path());

    ProfileStore store(dir_->path());
    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("happio"), QStringLiteral(" "), QStringLiteral("09"));
    QVERIFY(!result.ok);
    // The error must be the store's fixed prefix holding the file's path, and then the row's
    // reason.
    QVERIFY2(result.error.startsWith(QStringLiteral("No se pudo escribir «%1»: ").arg(file)) &&
                 result.error.contains(reason),
             qPrintable(result.error));
    QCOMPARE(contents(file), before);
    struct stat after {};
    QCOMPARE(stat(QFile::encodeName(file).constData(), &after), 0);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    QCOMPARE(int(after.st_mode & 07777), mode);
    // With a second name the count stays 2: the profile still shares its inode with copia.ini, so
    // it was not replaced by a new file.
    QCOMPARE(int(after.st_nlink), secondName ? 2 : 1);
    QCOMPARE(filesIn(dir_->path()), listing);
}

// The limit is set as RLIMIT_FSIZE in a child process: 0 allows no byte at all, and 64 cuts a
// write short partway.
void TestProfileStore::aSaveThatCannotWriteEveryByteChangesNothing_data() {
    QTest::addColumn<qint64>("sizeLimit"); // the largest file this process may write

    QTest::newRow("not one byte") << qint64(0);
    QTest::newRow("cut short") << qint64(64);
}

// A full disk, as a file-size limit of a process: the new file cannot be written whole. The save
// runs in a child process with SIGXFSZ as every process starts with it, which ends a process
// that writes past the limit unless the store has the write fail instead.
void TestProfileStore::aSaveThatCannotWriteEveryByteChangesNothing() {
    QFETCH(qint64, sizeLimit);
    const QString file = path(QStringLiteral("ZE6.ini"));
    const QByteArray before = "[teki1]\r\nA=01 02 03 04 05 06\r\n";
    writeFile(file, before);
    const QStringList listing = filesIn(dir_->path());

    // The child runs its own copy of the test, whose failures the parent would never see, so it
    // sends the store's error text back through this pipe.
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        // Read first so that the hard limit stays as it was; only the soft limit is lowered.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(sizeLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
        ProfileStore store(dir_->path());
        // The file holds 30 bytes, and "B=" plus 90 x's plus "\r\n" add 94, so the new file would
        // be 124 bytes, over both limits.
        const QByteArray error = store
                                     .writeValue(QStringLiteral("ZE6"), QStringLiteral("teki1"),
                                                 QStringLiteral("B"), QString(90, 'x'))
                                     .error.toUtf8();
        const bool sent =
            write(pipeEnds[1], error.constData(), size_t(error.size())) == ssize_t(error.size());
        // _exit skips the exit handlers and the stdio flushing copied from the parent; status 1
        // means the error text did not go out in one write.
        _exit(sent ? 0 : 1);
    }
    QVERIFY(child > 0);
    // The parent closes its write end, or read() would never see the end of the pipe after the
    // child exits.
    close(pipeEnds[1]);
    QByteArray reply;
    char buffer[512];
    // Reads until the child's end closes, as the message may arrive in several pieces.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        reply.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // An exit by signal means SIGXFSZ ended the child: the store wrote past the limit and its
    // write did not fail.
    QVERIFY2(WIFEXITED(status), "the save was ended by a signal");
    QCOMPARE(WEXITSTATUS(status), 0);

    const QString error = QString::fromUtf8(reply);
    QCOMPARE(error, QStringLiteral("No se pudo escribir «%1»: el archivo pasaría del tamaño máximo "
                                   "permitido.")
                        .arg(file));
    QCOMPARE(contents(file), before);
    QCOMPARE(filesIn(dir_->path()), listing);
}

// `lineA` and `tooLarge` are what readValues reports for a file of `size` bytes; every row must
// refuse the save.
void TestProfileStore::aFileOverTheSizeCapIsNeitherReadNorWritten_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("lineA"); // what teki1/A reads
    QTest::addColumn<bool>("tooLarge");

    // At the cap the file is read, but saving would take it past the cap.
    QTest::newRow("at the cap") << ProfileStore::kMaxFileBytes << "01" << false;
    QTest::newRow("one byte over") << ProfileStore::kMaxFileBytes + 1 << "" << true;
}

void TestProfileStore::aFileOverTheSizeCapIsNeitherReadNorWritten() {
    QFETCH(qint64, size);
    QFETCH(QString, lineA);
    QFETCH(bool, tooLarge);
    const QString file = path(QStringLiteral("ZE6.ini"));
    writeFile(file, "[teki1]\r\nA=01\r\n");
    QVERIFY(QFile::resize(file, size)); // the rest is a hole of NULs, on no disk space
    // Read in full, hole included, so that the check below sees whether any byte changed.
    const QByteArray before = contents(file);
    ProfileStore store(dir_->path());

    // readValues returns a ProfileReadResult whose tooLarge flag and notice text describe the
    // file.
    QList<ProfileEntry> read{{QStringLiteral("teki1"), QStringLiteral("A"), {}}};
    const ProfileReadResult notice = store.readValues(QStringLiteral("ZE6"), read);
    QCOMPARE(read.first().value, lineA);
    QCOMPARE(notice.tooLarge, tooLarge);
    QCOMPARE(notice.notice.contains(file), tooLarge);

    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B"), QStringLiteral("55"));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(file), qPrintable(result.error));
    // For an oversized file the save's error is word for word the read's notice.
    if (tooLarge)
        QCOMPARE(result.error, notice.notice);
    QVERIFY(contents(file) == before); // QCOMPARE would print megabytes on failure
    QCOMPARE(filesIn(dir_->path()), QStringList{QStringLiteral("ZE6.ini")});
}

// The link's relative target is resolved from the link's own folder; the save must change the
// target's bytes, keep ZE6.ini a symbolic link and add no file to either folder.
void TestProfileStore::aProfileThatIsALinkIsSavedThroughIt() {
    const QString elsewhere = path(QStringLiteral("otra"));
    const QString profiles = path(QStringLiteral("perfiles"));
    QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(profiles));
    const QString target = elsewhere + QStringLiteral("/real.ini");
    writeFile(target, "[teki1]\r\nA=01\r\n");
    const QString link = profiles + QStringLiteral("/ZE6.ini");
    QCOMPARE(symlink("../otra/real.ini", QFile::encodeName(link).constData()), 0);

    ProfileStore store(profiles);
    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B"), QStringLiteral("02"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(target), QByteArray("[teki1]\r\nA=01\r\nB=02\r\n"));
    QCOMPARE(filesIn(profiles), QStringList{QStringLiteral("ZE6.ini")});
    QCOMPARE(filesIn(elsewhere), QStringList{QStringLiteral("real.ini")});
}

void TestProfileStore::linksAreFollowedAsTheSystemWouldFollowThem_data() {
    QTest::addColumn<QByteArray>("target");   // what the link names; %1: the victim's folder
    QTest::addColumn<int>("linkOwner");       // -1: the user running the test
    QTest::addColumn<int>("folderOwner");     // of the shared folder, sticky and open to all
    QTest::addColumn<QString>("readA");       // teki1/A read through the link
    QTest::addColumn<QString>("readProblem"); // in the read's reason; "no es un archivo"...
    QTest::addColumn<bool>("saved");

    // "%1" is replaced with the victim folder's path before the link is made.
    const QByteArray victim = "%1/secreto.ini";
    QTest::newRow("the user's own link") << victim << -1 << -1 << "01"
                                         << "" << true;
    // Anyone may put a link into a shared folder: one of another user leads nowhere, as the
    // system's protection (fs.protected_symlinks) has it.
    QTest::newRow("another user's link") << victim << 65534 << -1 << ""
                                         << "es un enlace simbólico de otro usuario" << false;
    // A link owned by the folder's owner is followed as well, as the same system rule allows.
    QTest::newRow("the folder owner's link") << victim << 65534 << 65534 << "01"
                                             << "" << true;
    QTest::newRow("a link to no file") << QByteArray("%1/nada.ini") << -1 << -1 << ""
                                       << "a un archivo que no existe" << false;
    QTest::newRow("a link to a device") << QByteArray("/dev/null") << -1 << -1 << ""
                                        << "no es un archivo" << false;
    // A relative link to its own name in its own folder, so following it loops.
    QTest::newRow("a loop of links") << QByteArray("ZE6.ini") << -1 << -1 << ""
                                     << "un bucle" << false;
}

// Reads and saves agree on every link; a refused one changes no file anywhere.
void TestProfileStore::linksAreFollowedAsTheSystemWouldFollowThem() {
    QFETCH(QByteArray, target);
    QFETCH(int, linkOwner);
    QFETCH(int, folderOwner);
    QFETCH(QString, readA);
    QFETCH(QString, readProblem);
    QFETCH(bool, saved);
    // Rows that change the owner of the link or of the folder need chown, so they run only as
    // root.
    if ((linkOwner >= 0 || folderOwner >= 0) && geteuid() != 0)
        QSKIP("files of another user need root to make");
    const QString victimFolder = path(QStringLiteral("victima"));
    const QString shared = path(QStringLiteral("compartida"));
    QVERIFY(QDir().mkpath(victimFolder) && QDir().mkpath(shared));
    const QString victim = victimFolder + QStringLiteral("/secreto.ini");
    const QByteArray before = "[teki1]\r\nA=01\r\n";
    writeFile(victim, before);
    const QByteArray sharedPath = QFile::encodeName(shared);
    // Sticky and writable by all, like a shared temporary folder.
    QCOMPARE(chmod(sharedPath.constData(), 01777), 0);
    if (folderOwner >= 0)
        QCOMPARE(chown(sharedPath.constData(), uid_t(folderOwner), gid_t(-1)), 0);
    const QByteArray link = sharedPath + "/ZE6.ini";
    // QByteArray::replace changes `target` in place before it becomes the link's text.
    QCOMPARE(symlink(target.replace("%1", QFile::encodeName(victimFolder)).constData(),
                     link.constData()),
             0);
    if (linkOwner >= 0)
        QCOMPARE(lchown(link.constData(), uid_t(linkOwner), gid_t(-1)), 0);

    ProfileStore store(shared);
    QList<ProfileEntry> read{{QStringLiteral("teki1"), QStringLiteral("A"), {}}};
    const ProfileReadResult state = store.readValues(QStringLiteral("ZE6"), read);
    QCOMPARE(read.first().value, readA);
    // A target that is no file is reported through the notAFile flag instead of a text, so that
    // flag is mapped to the column's wording.
    const QString problem = state.notAFile ? QStringLiteral("no es un archivo") : state.unreadable;
    QVERIFY2(readProblem.isEmpty() ? problem.isEmpty() : problem.contains(readProblem),
             qPrintable(problem));
    // Even a link to nothing is not "missing": the name ZE6.ini exists.
    QVERIFY(!state.missing);

    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B"), QStringLiteral("02"));
    QCOMPARE(result.ok, saved);
    // A refused save names the same problem as the read did.
    QVERIFY2(saved || result.error.contains(readProblem), qPrintable(result.error));
    // A followed link adds B to the victim's file; a refused one leaves that file as it was.
    QCOMPARE(contents(victim), saved ? before + "B=02\r\n" : before);
    // Nothing but the link in the shared folder, nothing but the file in the victim's.
    QVERIFY(QFileInfo(QFile::decodeName(link)).isSymLink());
    QCOMPARE(filesIn(shared), QStringList{QStringLiteral("ZE6.ini")});
    QCOMPARE(filesIn(victimFolder), QStringList{QStringLiteral("secreto.ini")});
}

namespace {

// What a save must keep of a file besides its bytes: mode, owner, group, extended attributes.
struct FileIdentity {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    QMap<QByteArray, QByteArray> attributes;
    // The defaulted == compares all four fields; QMap keeps the attributes sorted by name, so the
    // order listxattr returns them in does not matter.
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& file) {
    const QByteArray native = QFile::encodeName(file);
    FileIdentity identity;
    struct stat info {};
    // stat follows links, so the identity is that of the file a link names.
    if (stat(native.constData(), &info) != 0)
        return identity;
    identity.mode = info.st_mode & 07777;
    identity.owner = info.st_uid;
    identity.group = info.st_gid;
    // listxattr fills the buffer with NUL-terminated names and returns their total length, or -1
    // on failure, which max turns into no names.
    QByteArray names(4096, '\0');
    const ssize_t size = listxattr(native.constData(), names.data(), size_t(names.size()));
    // The piece after the last NUL is empty and is skipped below.
    for (const QByteArray& name : names.left(std::max<ssize_t>(size, 0)).split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value(4096, '\0');
        // Each value is read into its own buffer and cut to the length returned; a failed read
        // stores an empty value.
        const ssize_t length =
            getxattr(native.constData(), name.constData(), value.data(), size_t(value.size()));
        identity.attributes.insert(name, value.left(std::max<ssize_t>(length, 0)));
    }
    return identity;
}

// QCOMPARE prints values of this type through this toString, found by argument-dependent lookup,
// and QtTest frees the qstrdup'd text. The form is the mode in octal, owner:group, then name=hex
// for each attribute.
char* toString(const FileIdentity& identity) {
    QByteArray text = QByteArray::number(identity.mode, 8) + ' ' +
                      QByteArray::number(identity.owner) + ':' + QByteArray::number(identity.group);
    for (auto it = identity.attributes.begin(); it != identity.attributes.end(); ++it)
        text += ' ' + it.key() + '=' + it.value().toHex();
    return qstrdup(text.constData());
}

// An ACL as Linux keeps it in the attribute "system.posix_acl_access" (or "..._default"): a
// version, then (tag, permissions, id) entries: the owner (1), named users (2), the owning group
// (4), the mask (0x10) and others (0x20); ids only for named users.
QByteArray aclGranting(uid_t user, int ownerBits, int userBits, int otherBits) {
    QByteArray acl;
    // Each entry is two 32-bit words: the first holds the tag in its low half and the permissions
    // in its high half, the second holds the id.
    const auto add = [&acl](quint16 tag, quint16 permissions, quint32 id) {
        for (const quint32 value : {quint32(tag) | quint32(permissions) << 16, id})
            acl.append(reinterpret_cast<const char*>(&value), 4); // little-endian, as on disk
    };
    const quint32 version = 2;
    acl.append(reinterpret_cast<const char*>(&version), 4);
    // For aclGranting(65534, 6, 6, 0): the owner reads and writes, "nobody" reads and writes, the
    // owning group gets nothing, the mask grants read and write so that nobody's rights stay
    // whole, and others get nothing.
    add(0x01, quint16(ownerBits), quint32(-1));
    add(0x02, quint16(userBits), user);
    add(0x04, 0, quint32(-1));
    add(0x10, quint16(userBits), quint32(-1));
    add(0x20, quint16(otherBits), quint32(-1));
    return acl;
}

} // namespace

void TestProfileStore::aSaveKeepsModeOwnerAclAndAttributes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("acl");             // read and write for the user "nobody"
    QTest::addColumn<QByteArray>("attribute"); // a "user." attribute and its value
    QTest::addColumn<int>("owner");            // -1: the user running the test
    QTest::addColumn<bool>("folderDefaultAcl");

    // Mode 0600 plus an ACL that lets "nobody" read and write.
    QTest::newRow("private, with an ACL for another user")
        << 0600 << true << QByteArray() << -1 << false;
    // Owner and group both become 65534, so the saved file has to be given them back; this needs
    // root.
    QTest::newRow("an attribute, another owner and group")
        << 0604 << false << QByteArray("user.nota") << 65534 << false;
    // The new file would take an ACL from the folder's default one; the old file had none.
    QTest::newRow("no ACL, in a folder with a default ACL")
        << 0640 << false << QByteArray() << -1 << true;
}

void TestProfileStore::aSaveKeepsModeOwnerAclAndAttributes() {
    QFETCH(int, mode);
    QFETCH(bool, acl);
    QFETCH(QByteArray, attribute);
    QFETCH(int, owner);
    QFETCH(bool, folderDefaultAcl);
    if (owner >= 0 && geteuid() != 0)
        QSKIP("files of another user need root to make");
    const QString file = path(QStringLiteral("ZE6.ini"));
    const QByteArray native = QFile::encodeName(file);
    writeFile(file, "[teki1]\r\nA=01\r\n");
    QCOMPARE(chmod(native.constData(), mode_t(mode)), 0);
    // Returns whether setxattr succeeded and leaves errno for the checks below.
    const auto set = [](const QByteArray& where, const char* name, const QByteArray& value) {
        return setxattr(where.constData(), name, value.constData(), size_t(value.size()), 0) == 0;
    };
    const QByteArray nobodyMayWrite = aclGranting(65534, 6, 6, 0);
    // ENOTSUP means the file system lacks ACLs and the row is skipped; any other error fails it.
    // The folder's default ACL gives the owner and "nobody" every right and others read and
    // search.
    if ((acl && !set(native, "system.posix_acl_access", nobodyMayWrite)) ||
        (folderDefaultAcl && !set(QFile::encodeName(dir_->path()), "system.posix_acl_default",
                                  aclGranting(65534, 7, 7, 5)))) {
        QVERIFY2(errno == ENOTSUP, strerror(errno));
        QSKIP("the file system of the temporary folder has no ACLs");
    }
    if (!attribute.isEmpty() && !set(native, attribute.constData(), "de la usuaria")) {
        QVERIFY2(errno == ENOTSUP, strerror(errno));
        QSKIP("the file system of the temporary folder has no extended attributes");
    }
    if (owner >= 0)
        QCOMPARE(chown(native.constData(), uid_t(owner), gid_t(owner)), 0);
    // Taken after every change, so it is the identity that the save must keep.
    const FileIdentity before = identityOf(file);
    // With an ACL, the group bits show its mask: read and write, for "nobody" only.
    QCOMPARE(int(before.mode), acl ? (mode | 060) : mode);

    ProfileStore store(dir_->path());
    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B"), QStringLiteral("02"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(contents(file), QByteArray("[teki1]\r\nA=01\r\nB=02\r\n"));
    // Mode, owner, group, ACL and user attributes must all match; for the default-ACL row this
    // also means the saved file took no ACL from the folder.
    QCOMPARE(identityOf(file), before);
    QCOMPARE(filesIn(dir_->path()), QStringList{QStringLiteral("ZE6.ini")});
}

// `saved` and `kept` are the expected outcomes for each kind of thing found under the lock's name.
void TestProfileStore::aLockFileIsTakenByAnyoneAndOnlyAsALock_data() {
    QTest::addColumn<QString>("lock"); // what lies under "ZE6.ini.lock"
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("kept"); // the lock file is still there, unchanged

    // A root copy that crashed in the user's folder: the user may open it for reading only.
    QTest::newRow("another user's, left by a crash") << "root's" << true << false;
    QTest::newRow("a link to another file") << "link" << false << true;
    // Any regular file may serve as the lock: the save goes ahead, and the file keeps its inode
    // and size.
    QTest::newRow("another program's file") << "other" << true << true;
    QTest::newRow("a second name of another file") << "hard link" << true << true;
    QTest::newRow("a folder") << "folder" << false << true;
}

void TestProfileStore::aLockFileIsTakenByAnyoneAndOnlyAsALock() {
    QFETCH(QString, lock);
    QFETCH(bool, saved);
    QFETCH(bool, kept);
    // Only the root's-lock row needs root, to own the lock while another user saves.
    const bool foreign = lock == QStringLiteral("root's");
    if (foreign && geteuid() != 0)
        QSKIP("a lock file of another user needs root to make");
    const QString folder = path(QStringLiteral("perfiles"));
    QVERIFY(QDir().mkpath(folder));
    const QString lockFile = folder + QStringLiteral("/ZE6.ini.lock");
    const QByteArray lockPath = QFile::encodeName(lockFile);
    const QString other = path(QStringLiteral("otro.txt")); // a file that is no lock
    const QByteArray otherBytes = "no es un bloqueo\n";
    writeFile(other, otherBytes);
    writeFile(folder + QStringLiteral("/ZE6.ini"), "[teki1]\r\nA=01\r\n");
    if (foreign) {
        writeFile(lockFile, "4242\ndeved6\notra\n"); // root's, 0644 under the usual umask
        QCOMPARE(chmod(lockPath.constData(), 0644), 0);
        // The folder and the profile go to "nobody", who saves below, while the lock stays root's
        // with mode 0644.
        for (const QString& mine : {folder, folder + QStringLiteral("/ZE6.ini")})
            QCOMPARE(chown(QFile::encodeName(mine).constData(), 65534, 65534), 0);
    } else if (lock == QStringLiteral("link")) {
        QCOMPARE(symlink(QFile::encodeName(other).constData(), lockPath.constData()), 0);
    } else if (lock == QStringLiteral("other")) {
        writeFile(lockFile, "held by another program\n");
    } else if (lock == QStringLiteral("hard link")) {
        QCOMPARE(::link(QFile::encodeName(other).constData(), lockPath.constData()), 0);
    } else {
        QVERIFY(QDir().mkpath(lockFile));
    }
    struct stat before {};
    // lstat, so that a link's own inode is recorded and not its target's.
    QCOMPARE(lstat(lockPath.constData(), &before), 0);

    ProfileStore store(folder);
    store.setLockWaitMs(0); // one try: a lock that had to be waited for would fail
    ProfileWriteResult result;
    {
        std::optional<AsUnprivilegedUser> unprivileged;
        if (foreign) // the folder's owner saves
            unprivileged.emplace();
        result = store.writeValue(QStringLiteral("ZE6"), QStringLiteral("teki1"),
                                  QStringLiteral("B"), QStringLiteral("02"));
    }
    QCOMPARE(result.ok, saved);
    QVERIFY2(saved || result.error.contains(lockFile), qPrintable(result.error));
    struct stat after {};
    QCOMPARE(lstat(lockPath.constData(), &after) == 0, kept);
    if (kept) {
        // The same inode and size: the lock file was neither replaced nor written.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
    }
    // The file that the link or the second name points to keeps its bytes.
    QCOMPARE(contents(other), otherBytes);
}

void TestProfileStore::concurrentSavesKeepEachOther() {
    // Two copies of the program saving different keys into one profile at the same time.
    constexpr int kSaves = 8;
    // Each thread builds its own store, as a separate copy of the program would, and writes keys
    // "<prefix><i>" with the value i.
    auto saver = [this](QChar prefix) {
        return QThread::create([this, prefix] {
            ProfileStore store(dir_->path());
            // The results are not checked here; a failed or lost save shows only as a key that
            // reads empty below.
            for (int i = 0; i < kSaves; ++i)
                store.writeValue(QStringLiteral("ZE6"), QStringLiteral("carrera"),
                                 QString(prefix) + QString::number(i), QString::number(i));
        });
    };
    std::unique_ptr<QThread> first(saver(QLatin1Char('a')));
    std::unique_ptr<QThread> second(saver(QLatin1Char('b')));
    first->start();
    second->start();
    QVERIFY(first->wait(30000));
    QVERIFY(second->wait(30000));

    ProfileStore store(dir_->path());
    QList<ProfileEntry> read;
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < kSaves; ++i)
            read.append(
                {QStringLiteral("carrera"), QLatin1String(prefix) + QString::number(i), {}});
    store.readValues(QStringLiteral("ZE6"), read);
    // key.mid(1) drops the prefix, so "b7" must read "7"; a save lost to the other thread's
    // rewrite reads empty.
    for (const ProfileEntry& entry : read)
        QCOMPARE(entry.value, entry.key.mid(1));
}

// A plain QLockFile on "ZE6.ini.lock" stands in for the other copy; that is the lock name the
// other tests see the store use.
void TestProfileStore::aSaveWaitsForTheLockAndNeverWritesWithoutIt() {
    const QString file = path(QStringLiteral("ZE6.ini"));
    writeFile(file, "[teki1]\r\nA=01\r\n");
    ProfileStore store(dir_->path());
    const auto saveB = [&] {
        return store.writeValue(QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("B"),
                                QStringLiteral("02"));
    };

    // Another copy of the program holds the profile's lock while it writes its own key, then
    // lets go: the save waits for it and keeps that key.
    QSemaphore locked;
    // The lock is released when `lock` is destroyed at the end of the thread, after its write.
    std::unique_ptr<QThread> other(QThread::create([&] {
        QLockFile lock(file + QStringLiteral(".lock"));
        QVERIFY(lock.lock());
        // Lets the main thread start the save only once the lock is held, so that the save has to
        // wait.
        locked.release();
        QThread::msleep(300);
        writeFile(file, "[teki1]\r\nA=01\r\nM=otra\r\n");
    }));
    other->start();
    locked.acquire();
    // This save succeeds only if the store's default wait outlasts the 300 ms hold.
    QVERIFY(saveB().ok);
    QVERIFY(other->wait(10000));
    // M=otra, written while the lock was held, survives and B follows it: the save read the file
    // only after it got the lock.
    QCOMPARE(contents(file), QByteArray("[teki1]\r\nA=01\r\nM=otra\r\nB=02\r\n"));

    // Held for longer than the save waits: the save fails with the reason and writes nothing.
    store.setLockWaitMs(500);
    // `held` keeps the lock until the test ends, longer than the 500 ms wait.
    QLockFile held(file + QStringLiteral(".lock"));
    QVERIFY(held.lock());
    const QByteArray before = contents(file);
    const ProfileWriteResult refused = saveB();
    QVERIFY(!refused.ok);
    // The error must say that another copy of the program holds the profile.
    QVERIFY2(refused.error.contains(QStringLiteral("Otra copia del programa")),
             qPrintable(refused.error));
    QCOMPARE(contents(file), before);
}

// All three rows describe a lock whose holder cannot be running.
void TestProfileStore::aLockLeftByACrashIsTakenOverAtOnce_data() {
    QTest::addColumn<QByteArray>("lock");

    // A process that has ended, for a lock that names it.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // After waitpid the child is reaped, so its pid names no live process.
    QVERIFY(child > 0 && waitpid(child, nullptr, 0) == child);

    QTest::newRow("empty") << QByteArray();
    // The first two digits of that pid, as a write cut short by a crash could leave them.
    QTest::newRow("cut short") << QByteArray::number(child).left(2);
    // The full three lines, in the order QLockFile writes them: pid, application name and host
    // name.
    QTest::newRow("naming a process that has ended")
        << QByteArray::number(child) + "\ndeved6\n" + QSysInfo::machineHostName().toUtf8() + '\n';
}

void TestProfileStore::aLockLeftByACrashIsTakenOverAtOnce() {
    QFETCH(QByteArray, lock);
    writeFile(path(QStringLiteral("ZE6.ini.lock")), lock);
    ProfileStore store(dir_->path());
    store.setLockWaitMs(0); // one try: a save that had to wait would fail

    const ProfileWriteResult result = store.writeValue(
        QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("A"), QStringLiteral("01"));
    QVERIFY2(result.ok, qPrintable(result.error));
    // The lock is gone with the save, and no helper file stays.
    QCOMPARE(filesIn(dir_->path()), QStringList{QStringLiteral("ZE6.ini")});
}

// The rows change one part of the leftover's name at a time: the profile's exact file name, the
// ".deved-" mark, six letters or digits, no suffix, and the file's age.
void TestProfileStore::onlyOldTemporaryFilesOfTheProfileAreRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageMinutes");
    QTest::addColumn<bool>("removed");

    // The same name ten minutes old is removed, and one minute old is kept.
    QTest::newRow("the store's, old") << "ZE6.ini.deved-Ab12Cd" << 10 << true;
    QTest::newRow("the store's, young") << "ZE6.ini.deved-Ab12Cd" << 1 << false;
    QTest::newRow("another profile's") << "ZE.ini.deved-Ab12Cd" << 10 << false;
    // Names are matched with their case.
    QTest::newRow("other case") << "ze6.ini.deved-Ab12Cd" << 10 << false;
    QTest::newRow("five characters") << "ZE6.ini.deved-Ab12C" << 10 << false;
    QTest::newRow("seven characters") << "ZE6.ini.deved-Ab12Cde" << 10 << false;
    QTest::newRow("not a letter or digit") << "ZE6.ini.deved-Ab12C~" << 10 << false;
    QTest::newRow("without the mark") << "ZE6.ini.Ab12Cd" << 10 << false;
    QTest::newRow("with an extension") << "ZE6.ini.deved-Ab12Cd.bak" << 10 << false;
}

void TestProfileStore::onlyOldTemporaryFilesOfTheProfileAreRemoved() {
    QFETCH(QString, name);
    QFETCH(int, ageMinutes);
    QFETCH(bool, removed);
    QFile leftover(path(name));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    // Backdates the modification time by ageMinutes, the age the rows describe.
    QVERIFY(leftover.setFileTime(QDateTime::currentDateTime().addSecs(-60 * ageMinutes),
                                 QFileDevice::FileModificationTime));
    leftover.close();

    ProfileStore store(dir_->path());
    // A save of ZE6 must sweep the profile's old temporary files.
    QVERIFY(store
                .writeValue(QStringLiteral("ZE6"), QStringLiteral("teki1"), QStringLiteral("A"),
                            QStringLiteral("01"))
                .ok);
    QCOMPARE(QFileInfo::exists(leftover.fileName()), !removed);
}

// A copy run from a writable folder of its own keeps its profiles beside it; an installed copy
// (its desktop entry beside bin/) keeps them in the user's data folder, writable bin/ or not.
void TestProfileStore::defaultFolderOfAPortableAndAnInstalledCopy() {
    const QString bin = dir_->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    // A writable bin with no desktop entry beside it: its profiles stay in bin.
    QCOMPARE(ProfileStore::defaultFolderFor(bin), bin);

    const QString entries = dir_->filePath(QStringLiteral("share/applications"));
    QVERIFY(QDir().mkpath(entries));
    // A desktop entry in share/applications, beside bin, marks an installed copy.
    writeFile(entries + QStringLiteral("/" DEVED_APP_ID ".desktop"), "[Desktop Entry]\n");
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(ProfileStore::defaultFolderFor(bin), userData);
    QCOMPARE(ProfileStore::defaultFolderFor(QString()), userData); // no application
}

QTEST_GUILESS_MAIN(TestProfileStore)
#include "tst_profile_store.moc"
