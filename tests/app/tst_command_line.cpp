/*
 * Runs the built program as a child process in its command-line check mode and compares its
 * standard output, standard error and exit status with exact texts. initTestCase writes a fixture
 * folder of profiles once. Every test then goes through run(), which puts --profile-dir with that
 * folder first and takes the display away, so a program that tried to open a window would fail.
 * Data-driven rows give expected messages without the program-name prefix and with %1 for the
 * fixture folder, which the checking method fills in. Results exit with 0, rejected input with 2,
 * and an output that could not be written with 74.
 */
#include "TestFiles.h"
#include "store/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using deved::testing::writeFile;

namespace {

// The defaults stand for a run that did not end: after a timeout run() returns a default Run, so
// exitCode stays -1 and both outputs are empty.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The saved draw is 01 05 12 23 34 41 + 07.
const QByteArray kProfile = "[happio]\r\n=01 05 12 23 34 41 07\r\n"
                            "[teki1]\r\nA=01 05 12 23 34 41\r\nB=01 05 12 23 34 07\r\n"
                            "C=02 03 04 06 08 09\r\nD=01 44 12 12\r\nE=\r\n"
                            "[teki2]\r\nA=01 05 12 40 42 43\r\nB=08 14 21 28 35 42\r\n"
                            "[teki5]\r\nE=7 5 1 12 23 30\r\n";

} // namespace

// The slots run in the order declared and share folder_, so files written by a later test are not
// yet there for an earlier one.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textOfSlotOne();
    void jsonOfAllSlots();
    void drawGivenOverridesTheProfile();
    void badInput_data();
    void badInput();
    void helpAndVersion();
    void language_data();
    void language();
    void jsonIsTheSameInEveryLanguage();
    void neverWritesTheProfileFolder();
    void anOutputNotWrittenWholeFails_data();
    void anOutputNotWrittenWholeFails();
    void terminalControlsFromAProfileAreShownHarmless();

private:
    // The program run with no display: no DISPLAY or WAYLAND_DISPLAY, and a platform plugin
    // that does not exist, which would end any program that opens a GUI. An English desktop
    // sets the locale's variables to English.
    Run run(QStringList arguments, bool inFixture = true, bool englishDesktop = false);

    // Holds every fixture profile and is removed with the test object; its path appears in
    // expected texts, so those texts are built from it.
    QTemporaryDir folder_;
};

// The arguments are taken by value so the fixture options can be put in front; with inFixture
// false the program sees only what the test gives, which --help and --version need.
Run TestCommandLine::run(QStringList arguments, bool inFixture, bool englishDesktop) {
    if (inFixture) // first, so that an option left without its value is the last argument
        arguments = QStringList{"--profile-dir", folder_.path()} + arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Qt cannot load this plugin, so a program that built a GUI application would end with an
    // error even on a machine with a display.
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    // Only the language tests set this, to show that the desktop's locale does not choose the
    // program's language.
    if (englishDesktop) {
        environment.insert("LANG", "en_US.UTF-8");
        environment.insert("LANGUAGE", "en");
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(DEVED_PROGRAM, arguments);
    // A process still running after 30 s yields a default Run, whose exitCode of -1 fails every
    // comparison with 0 or 2.
    if (!process.waitForFinished(30000))
        return {};
    // A crash gives -1 rather than the exit code of a killed process, so it never matches an
    // expected status; the outputs are read as UTF-8 because the messages hold «», º and accented
    // letters.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// ZE6.ini is the profile used when --profile is not given, as textOfSlotOne shows; SinSorteo has
// no [happio] section and so no saved draw, and MalSorteo saves a draw with 12 twice.
void TestCommandLine::initTestCase() {
    QVERIFY(folder_.isValid());
    writeFile(folder_.filePath("ZE6.ini"), kProfile);
    writeFile(folder_.filePath("SinSorteo.ini"), "[teki1]\r\nA=01 05 12 23 34 41\r\n");
    writeFile(folder_.filePath("MalSorteo.ini"), "[happio]\r\n=01 05 12 12 34 41 07\r\n");
    // A folder named like a profile, to reach the message for a path that is not a file.
    QVERIFY(QDir(folder_.path()).mkdir("Carpeta.ini"));
    // Bucle.ini is a link to itself and Roto.ini a link to a file that does not exist; both
    // targets are relative, so they resolve inside the fixture folder.
    for (const auto& [link, target] :
         {std::pair{"Bucle.ini", "Bucle.ini"}, {"Roto.ini", "nada.ini"}})
        QVERIFY(QFile::link(target, folder_.filePath(link)));
    QFile huge(folder_.filePath("Enorme.ini")); // sparse: one byte past the size of a profile
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(deved::ProfileStore::kMaxFileBytes + 1));
}

// Without --slot only slot 1 is shown. Line B, 01 05 12 23 34 07 against 01 05 12 23 34 41 + 07,
// hits 01 05 12 23 34 and has 07 as the bonus: five and the bonus, 2º. Line D keeps its typed
// fields with '--' for the two it lacks, counts 01 and 12 once each for 2 hits, lists one problem
// per fault under its row and wins nothing.
void TestCommandLine::textOfSlotOne() {
    const Run result = run({"--check"});
    // Standard error is compared first, so a failing run shows its message rather than a mismatch
    // of the whole table.
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out,
             QString("Perfil ZE6: %1/ZE6.ini\n"
                     "Sorteo: 01 05 12 23 34 41, complementario 07 (guardado en el perfil)\n"
                     "\n"
                     "TEKI  Línea  Números            Aciertos  Complementario  Premio\n"
                     "1     A      01 05 12 23 34 41  6         no              1º\n"
                     "1     B      01 05 12 23 34 07  5         sí              2º\n"
                     "1     C      02 03 04 06 08 09  0         no              -\n"
                     "1     D      01 44 12 12 -- --  2         no              -\n"
                     "             problema: 44 no es un número de 1 a 43\n"
                     "             problema: el 12 está dos veces en la línea D\n"
                     "1     E      -- -- -- -- -- --  0         no              -\n"
                     "\n"
                     "Total: 1 línea con 1º premio y 1 línea con 2º premio\n")
                 .arg(folder_.path()));
}

// --all with --json gives every slot, 5 slots of 5 lines, 25 in all, ordered by slot and then
// line: lines[1] is slot 1 line B and lines[24] slot 5 line E.
void TestCommandLine::jsonOfAllSlots() {
    const Run result = run({"--check", "--all", "--json"});
    QCOMPARE(result.exitCode, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    QCOMPARE(json["profile"].toString(), "ZE6");
    QCOMPARE(json["file"].toString(), folder_.filePath("ZE6.ini"));
    QCOMPARE(json["draw"]["numbers"].toArray(), (QJsonArray{1, 5, 12, 23, 34, 41}));
    QCOMPARE(json["draw"]["bonus"].toInt(), 7);
    QCOMPARE(json["draw"]["source"].toString(), "profile");
    QCOMPARE(json["slots"].toArray(), (QJsonArray{1, 2, 3, 4, 5}));
    // Counts per prize 1º to 5º: 1A gives 1º and 1B 2º; slot 2 line A, 01 05 12 40 42 43, hits 01
    // 05 12 for 5º; slot 5 line E hits 5 1 12 23 with 7 as the bonus for 4º. No line reaches 3º,
    // and 4 lines win.
    QCOMPARE(json["linesPerTier"].toArray(), (QJsonArray{1, 1, 0, 1, 1}));
    QCOMPARE(json["winningLines"].toInt(), 4);
    QCOMPARE(json["total"].toString(), "1 línea con 1º premio, 1 línea con 2º premio, 1 línea "
                                       "con 4º premio y 1 línea con 5º premio");

    const QJsonArray lines = json["lines"].toArray();
    QCOMPARE(lines.size(), 25);
    const QJsonObject bonusLine = lines[1].toObject(); // slot 1, line B
    QCOMPARE(bonusLine["slot"].toInt(), 1);
    QCOMPARE(bonusLine["line"].toString(), "B");
    QCOMPARE(bonusLine["hits"].toInt(), 5);
    QCOMPARE(bonusLine["bonus"].toBool(), true);
    QCOMPARE(bonusLine["tier"].toInt(), 2);
    QCOMPARE(bonusLine["label"].toString(), "Línea B: 5 aciertos y el complementario, 2º premio");
    // A mistyped line keeps each field as typed, '' for a field not given, and a number only where
    // the field is one: 44 is out of range and so null, while both 12s stay. Its tier is null, not
    // 0, and each fault is one entry in problems.
    const QJsonObject mistyped = lines[3].toObject(); // slot 1, line D
    QCOMPARE(mistyped["fields"].toArray(), (QJsonArray{"01", "44", "12", "12", "", ""}));
    QCOMPARE(mistyped["numbers"].toArray(),
             (QJsonArray{1, QJsonValue(), 12, 12, QJsonValue(), QJsonValue()}));
    QVERIFY(mistyped["tier"].isNull());
    QCOMPARE(mistyped["problems"].toArray().size(), 2);
    // Single-digit fields such as 7, 5 and 1 count as 07, 05 and 01.
    const QJsonObject lastLine = lines[24].toObject(); // slot 5, line E: '7 5 1 12 23 30'
    QCOMPARE(lastLine["slot"].toInt(), 5);
    QCOMPARE(lastLine["hits"].toInt(), 4);
    QCOMPARE(lastLine["bonus"].toBool(), true);
    QCOMPARE(lastLine["tier"].toInt(), 4);
}

void TestCommandLine::drawGivenOverridesTheProfile() {
    // Slot 2 line B wins nothing against the saved draw and a 2nd tier against this one.
    const Run result = run({"--check", "--slot", "2", "--draw", " 08 14  21 28 35 40 42 "});
    QCOMPARE(result.exitCode, 0);
    // The draw is printed in two-digit form with its source named. Line B, 08 14 21 28 35 42, hits
    // 08 14 21 28 35 and has 42 as the bonus: five and the bonus, 2º.
    QVERIFY2(result.out.contains("Sorteo: 08 14 21 28 35 40, complementario 42 (de --draw)\n"),
             qPrintable(result.out));
    QVERIFY(result.out.contains("2     B      08 14 21 28 35 42  5         sí              2º\n"));
    // --slot 2 limits the table and the total to slot 2, so that one 2º line is the whole total.
    QVERIFY(result.out.endsWith("Total: 1 línea con 2º premio\n"));
}

// Messages are given without the 'deved6: ' prefix and the closing newline, which badInput adds.
void TestCommandLine::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // %1: the fixture folder

    QTest::newRow("unknown option")
        << QStringList{"--check", "--frob"} << "opción desconocida «--frob»; vea «deved6 --help»";
    // This sentence, capitalised and closed with a full stop unlike the program's own messages,
    // comes from Qt's parser, as the language tests name it.
    QTest::newRow("option without its value")
        << QStringList{"--check", "--slot"} << "Falta valor tras «--slot».";
    QTest::newRow("argument of more")
        << QStringList{"--check", "ZE6"} << "argumento de más «ZE6»; vea «deved6 --help»";
    // --all alone is rejected, though it is valid together with --check.
    QTest::newRow("check option without --check")
        << QStringList{"--all"}
        << "las opciones --profile, --slot, --all, --draw, --profile-dir y --json solo valen "
           "con --check";
    QTest::newRow("slot out of range") << QStringList{"--check", "--slot", "6"}
                                       << "--slot «6»: el boleto guardado es un número de 1 a 5";
    QTest::newRow("slot and all") << QStringList{"--check", "--slot", "2", "--all"}
                                  << "--slot y --all no van juntas: elija una";
    // '../ZE6' is refused for the '/' it holds; no file is named in the message.
    QTest::newRow("refused profile name")
        << QStringList{"--check", "--profile", "../ZE6"}
        << "El nombre del perfil no puede contener el carácter «/».";
    QTest::newRow("empty profile name")
        << QStringList{"--check", "--profile", ""} << "El nombre del perfil está vacío.";
    QTest::newRow("missing profile")
        << QStringList{"--check", "--profile", "Nadie"}
        << "no existe el perfil «Nadie»: falta el archivo «%1/Nadie.ini»";
    // Carpeta.ini exists but is a folder, so the profile is called unreadable, not missing.
    QTest::newRow("unreadable profile")
        << QStringList{"--check", "--profile", "Carpeta"}
        << "no se puede leer el perfil «Carpeta»: «%1/Carpeta.ini» no es un archivo";
    // A file that is there but cannot be read is no missing profile.
    QTest::newRow("a loop of links")
        << QStringList{"--check", "--profile", "Bucle"}
        << "no se puede leer el perfil «Bucle»: no se pudo abrir «%1/Bucle.ini»: hay demasiados "
           "enlaces simbólicos seguidos, o un bucle";
    QTest::newRow("a link to no file")
        << QStringList{"--check", "--profile", "Roto"}
        << "no se puede leer el perfil «Roto»: no se pudo abrir «%1/Roto.ini»: es un enlace "
           "simbólico a un archivo que no existe";
    // Too large a file gets a sentence of its own, not the 'no se puede leer' form.
    QTest::newRow("profile too large")
        << QStringList{"--check", "--profile", "Enorme"}
        << "El archivo «%1/Enorme.ini» ocupa más de 4 MB, demasiado para ser un perfil: no se "
           "lee ni se guarda nada en él.";
    QTest::newRow("no saved draw")
        << QStringList{"--check", "--profile", "SinSorteo"}
        << "el perfil «SinSorteo» no tiene sorteo guardado; indíquelo con --draw";
    // The saved draw is judged as --draw is, and the message names the profile instead of the
    // option.
    QTest::newRow("wrong saved draw")
        << QStringList{"--check", "--profile", "MalSorteo"}
        << "sorteo guardado en el perfil «MalSorteo»: el 12 está dos veces en el sorteo";
    // A bonus equal to one of the six numbers is refused though all seven are in range.
    QTest::newRow("bonus among the main numbers")
        << QStringList{"--check", "--draw", "01 05 12 23 34 41 41"}
        << "--draw «01 05 12 23 34 41 41»: el complementario no puede ser uno de los seis "
           "números";
    QTest::newRow("number out of range")
        << QStringList{"--check", "--draw", "01 05 12 23 34 44 07"}
        << "--draw «01 05 12 23 34 44 07»: 44 no es un número de 1 a 43";
    QTest::newRow("draw without bonus")
        << QStringList{"--check", "--draw", "01 05 12 23 34 41"}
        << "--draw «01 05 12 23 34 41»: sorteo incompleto: falta el complementario";
    QTest::newRow("draw with eight numbers")
        << QStringList{"--check", "--draw", "01 05 12 23 34 41 07 09"}
        << "--draw «01 05 12 23 34 41 07 09»: el sorteo tiene más de siete números";
    // An empty string is taken as the value of --draw and then refused for holding nothing.
    QTest::newRow("empty draw") << QStringList{"--check", "--draw", ""}
                                << "--draw «»: faltan los seis números y el complementario";
    // What the user typed stays on the message's one line.
    QTest::newRow("line break in an unknown option")
        << QStringList{"--check", "--fr\nob"}
        << "opción desconocida «--fr\\x0aob»; vea «deved6 --help»";
    QTest::newRow("line break in --slot")
        << QStringList{"--check", "--slot", "6\n7"}
        << "--slot «6\\x0a7»: el boleto guardado es un número de 1 a 5";
    // The same escape applies inside a path built from --profile-dir, not only to the arguments
    // themselves.
    QTest::newRow("line break in --profile-dir")
        << QStringList{"--check", "--profile-dir", "/no\nhay"}
        << "no existe el perfil «ZE6»: falta el archivo «/no\\x0ahay/ZE6.ini»";
}

// Every bad input exits with 2, writes nothing to standard output and exactly one prefixed line to
// standard error.
void TestCommandLine::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, "deved6: " + QString(message).replace("%1", folder_.path()) + "\n");
}

// Run outside the fixture because --profile-dir is accepted only with --check, as a badInput row
// shows.
void TestCommandLine::helpAndVersion() {
    const Run help = run({"--help"}, false);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith("Uso: "), qPrintable(help.out));
    // Each option is looked for with its value placeholder, so a missing placeholder fails too.
    for (const char* option :
         {"--check", "--profile <NOMBRE>", "--slot <N>", "--all", "--draw <SORTEO>",
          "--profile-dir <CARPETA>", "--json", "-h, --help", "-v, --version"})
        QVERIFY2(help.out.contains(option), option);

    const Run version = run({"--version"}, false);
    QCOMPARE(version.exitCode, 0);
    // DEVED_VERSION is a string-literal macro joined to 'deved6 ' by the compiler, so the line
    // must hold the build's own version.
    QCOMPARE(version.out, "deved6 " DEVED_VERSION "\n");
}

// --lang chooses the language, as '--lang en', '--lang=en' or '-lang es'; the desktop's LANG and
// LANGUAGE do not. Expected errors leave out the first 'deved6: ', which language adds.
void TestCommandLine::language_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("englishDesktop");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("outHolds");

    QTest::newRow("help in English")
        << QStringList{"--lang", "en", "--help"} << false << 0 << QString()
        << QStringList{"Usage: ", "[options]\n", "--lang <LANGUAGE>", "Shows this help."};
    QTest::newRow("an English desktop keeps the help Spanish")
        << QStringList{"--help"} << true << 0 << QString()
        << QStringList{"Uso: ", "[opciones]\n", "--lang <IDIOMA>", "Muestra esta ayuda."};
    QTest::newRow("check in English")
        << QStringList{"--lang=en", "--check"} << false << 0 << QString()
        << QStringList{"Profile ZE6: ",
                       "Draw: 01 05 12 23 34 41, bonus 07 (saved in the profile)\n",
                       "TEKI  Line  Numbers            Hits  Bonus  Prize\n",
                       "1     B     01 05 12 23 34 07  5     yes    #2\n",
                       "problem: 44 is not a number from 1 to 43\n",
                       "Total: 1 line with prize #1 and 1 line with prize #2\n"};
    QTest::newRow("an English desktop keeps the check Spanish")
        << QStringList{"--check"} << true << 0 << QString()
        << QStringList{"Perfil ZE6: ", "Total: 1 línea con 1º premio y 1 línea con 2º premio\n"};
    // English messages quote the user's value with straight double quotes instead of « ».
    QTest::newRow("our message in English")
        << QStringList{"--lang", "en", "--check", "--slot", "6"} << false << 2
        << "--slot \"6\": the saved ticket is a number from 1 to 5\n"
        << QStringList();
    QTest::newRow("Qt's message in English") << QStringList{"--lang", "en", "--check", "--slot"}
                                             << false << 2 << "Missing value after '--slot'.\n"
                                             << QStringList();
    QTest::newRow("the profile store's message in English")
        << QStringList{"--lang", "en", "--check", "--profile", ""} << false << 2
        << "The profile name is empty.\n"
        << QStringList();
    // An unknown language gives a warning line and goes on in Spanish; since the prefix is added
    // to the whole err, both lines start with 'deved6: '.
    QTest::newRow("a language without a catalogue goes on in Spanish")
        << QStringList{"--lang", "xx", "--check", "--slot", "6"} << false << 2
        << "no hay traducción al idioma «xx»; el programa sigue en español\n"
           "deved6: --slot «6»: el boleto guardado es un número de 1 a 5\n"
        << QStringList();
    QTest::newRow("Spanish asked for")
        << QStringList{"-lang", "es", "--check", "--slot", "6"} << false << 2
        << "--slot «6»: el boleto guardado es un número de 1 a 5\n"
        << QStringList();
}

// Help rows run without the fixture, since --profile-dir would be rejected without --check.
void TestCommandLine::language() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, englishDesktop);
    QFETCH(QString, err);
    QFETCH(QStringList, outHolds);
    const bool help = arguments.contains("--help");
    const Run result = run(arguments, !help, englishDesktop);
    QTEST(result.exitCode, "exitCode");
    // An empty err means nothing may reach standard error; otherwise its first line gets the
    // program prefix.
    QCOMPARE(result.err, err.isEmpty() ? err : "deved6: " + err);
    for (const QString& text : outHolds)
        QVERIFY2(result.out.contains(text), qPrintable(text + " not in:\n" + result.out));
    // Error rows expect nothing on standard output, and rows with expected texts expect some.
    QCOMPARE(result.out.isEmpty(), outHolds.isEmpty());
}

void TestCommandLine::jsonIsTheSameInEveryLanguage() {
    // Its labels, problems and total are values that scripts compare.
    const Run spanish = run({"--check", "--all", "--json"});
    QCOMPARE(spanish.exitCode, 0);
    QVERIFY(spanish.out.contains("Línea B: 5 aciertos y el complementario, 2º premio"));
    // The whole output must be equal, so --lang changes nothing in the JSON and its texts stay
    // Spanish.
    QCOMPARE(run({"--lang", "en", "--check", "--all", "--json"}).out, spanish.out);
}

// Hidden entries are listed too, so any file left beside the profiles would show, and the failed
// run for Nueva must not create Nueva.ini.
void TestCommandLine::neverWritesTheProfileFolder() {
    const QDir folder(folder_.path());
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden);
    QCOMPARE(run({"--check", "--all", "--json"}).exitCode, 0);
    QCOMPARE(run({"--check", "--profile", "Nueva"}).exitCode, 2);
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden), before);
    QFile profile(folder.filePath("ZE6.ini"));
    QVERIFY(profile.open(QIODevice::ReadOnly));
    // The profile is compared byte for byte, CRLF endings included.
    QCOMPARE(profile.readAll(), kProfile);
}

// Each redirection is a sh -c script in which $0 is the program and "$@" its arguments, so exec
// replaces the shell with the program under that redirection.
void TestCommandLine::anOutputNotWrittenWholeFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("redirection"); // a shell's, of the program's standard output
    QTest::addColumn<QString>("reason");

    const QString toFile = QStringLiteral("exec \"$0\" \"$@\" >\"$OUT\"");
    // /dev/full opens but fails every write for lack of space.
    QTest::newRow("check to a full disk")
        << QStringList{"--check"} << "exec \"$0\" \"$@\" >/dev/full"
        << "no queda espacio en el disco";
    // ulimit -f 1 caps the size of a file the program may write, too small for the 25-line JSON.
    QTest::newRow("JSON past a file-size limit")
        << QStringList{"--check", "--all", "--json"} << "ulimit -f 1; " + toFile
        << "el archivo pasaría del tamaño máximo permitido";
    // >&- starts the program with its standard output closed.
    QTest::newRow("check with the output closed")
        << QStringList{"--check"} << "exec \"$0\" \"$@\" >&-"
        << "la salida estándar está cerrada";
    QTest::newRow("help to a full disk") << QStringList{"--help"} << "exec \"$0\" \"$@\" >/dev/full"
                                         << "no queda espacio en el disco";
    QTest::newRow("version with the output closed")
        << QStringList{"--version"} << "exec \"$0\" \"$@\" >&-"
        << "la salida estándar está cerrada";
    QTest::newRow("English") << QStringList{"--lang", "en", "--check"}
                             << "exec \"$0\" \"$@\" >/dev/full"
                             << "there is no space left on the disk";
}

// A script trusts the status: an output that did not reach its file whole is a failure, said in
// one line, and what did reach a file is taken back, so that no part passes for the whole.
void TestCommandLine::anOutputNotWrittenWholeFails() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, redirection);
    QFETCH(QString, reason);
    // The file is filled first, so a run that never touched it would leave 'antes' and fail the
    // last comparison.
    const QString output = folder_.filePath("salida.json");
    writeFile(output, "antes\n");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OUT", output);
    process.setProcessEnvironment(environment);
    const bool check = arguments.contains("--check");
    // Only --check takes --profile-dir; help and version would reject it.
    if (check)
        arguments = QStringList{"--profile-dir", folder_.path()} + arguments;
    // DEVED_PROGRAM is the word after the script and so becomes $0.
    process.start("/bin/sh", QStringList{"-c", redirection, DEVED_PROGRAM} + arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit); // no signal, SIGXFSZ included
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Only the English row has 'en' among its arguments.
    const QString failed =
        arguments.contains("en") ? "could not write the output" : "no se pudo escribir la salida";
    QCOMPARE(err, "deved6: " + failed + ": " + reason + "\n");
    // 74 keeps a failed write apart from bad input, which exits with 2.
    QCOMPARE(process.exitCode(), 74);
    // Only the $OUT redirection leaves a file to inspect; /dev/full and a closed output leave
    // none.
    if (redirection.contains("$OUT")) {
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray()); // ">" emptied it; the cut part was taken back
    }
}

void TestCommandLine::terminalControlsFromAProfileAreShownHarmless() {
    // An escape sequence that clears the screen, a bell, a backspace, a vertical tab and a
    // right-to-left override, in the fields and so in the problems about them.
    const QByteArray line = "01\x1b[2J 05\x07 12\b \xe2\x80\xae"
                            "23 3\x0b"
                            "4 41";
    writeFile(folder_.filePath("Raro.ini"),
              "[happio]\r\n=01 05 12 23 34 41 07\r\n[teki1]\r\nA=" + line + "\r\n");

    const Run text = run({"--check", "--profile", "Raro"});
    QCOMPARE(text.exitCode, 0);
    // None of the five control characters may reach standard output as itself.
    for (const char16_t c : {u'\x1b', u'\x07', u'\b', u'\x0b', u'\u202e'})
        QVERIFY2(!text.out.contains(QChar(c)), qPrintable(text.out));
    QVERIFY2(text.out.contains("1     A      01\\x1b[2J 05\\x07 12\\x08 \\u202e23 3\\x0b4 41  "),
             qPrintable(text.out));
    // The problem quotes the field in « » with the same escapes.
    QVERIFY2(text.out.contains("problema: «01\\x1b[2J» no es un número de 1 a 43\n"),
             qPrintable(text.out));

    // The JSON keeps the texts as they are: its own escapes make them harmless.
    const Run json = run({"--check", "--profile", "Raro", "--json"});
    QCOMPARE(json.exitCode, 0);
    QVERIFY(json.out.contains("\\u001b[2J"));
    const QJsonArray fields =
        QJsonDocument::fromJson(json.out.toUtf8())["lines"][0]["fields"].toArray();
    // Parsed back, the field holds the original characters, not the text output's escapes.
    QCOMPARE(fields.first().toString(), "01\x1b[2J");
    // The literal is split after \xae, as the fixture line is after \xae and \x0b, because a hex
    // escape takes every hex digit after it; unsplit, the '2' would join the escape.
    QCOMPARE(fields[3].toString(), QString::fromUtf8("\xe2\x80\xae"
                                                     "23"));
}

// The test makes no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
