/*
 * Checks CommandLine::isForWindow, which tells from the program's arguments whether it opens its
 * window or takes the command-line path.
 */
#include "app/CommandLine.h"

#include <QTest>

using namespace deved;

// Which arguments start the window as before and which go to the command line.
class TestStartChoice : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void TestStartChoice::choice_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");

    // Qt's own window options, with or without their values, and --lang alone keep the window.
    QTest::newRow("none") << QStringList{} << true;
    QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("Qt's options, both dash forms and '='")
        << QStringList{"--style=fusion", "-reverse", "-qwindowgeometry", "640x480+0+0"} << true;
    QTest::newRow("Qt's option missing its value") << QStringList{"-platform"} << true;
    // -qwindowtitle takes the next argument as its value, so '--check' there is a title, not an
    // option.
    QTest::newRow("the value of a window option is not read as one of ours")
        << QStringList{"-qwindowtitle", "--check"} << true;
    QTest::newRow("the program's language")
        << QStringList{"--lang", "en", "-platform", "offscreen"} << true;
    QTest::newRow("the language with a check") << QStringList{"--lang=en", "--check"} << false;
    QTest::newRow("check") << QStringList{"--check"} << false;
    QTest::newRow("help") << QStringList{"-h"} << false;
    // --check after window options still chooses the command line.
    QTest::newRow("window option then check")
        << QStringList{"-platform", "offscreen", "--check"} << false;
    // An unknown option, a Qt flag given a value or a bare word goes to the command line, which
    // reports it as an error.
    QTest::newRow("unknown option") << QStringList{"--chek"} << false;
    QTest::newRow("a flag of Qt's with a value") << QStringList{"-reverse=1"} << false;
    QTest::newRow("a word") << QStringList{"ZE6"} << false;
}

void TestStartChoice::choice() {
    QFETCH(QStringList, arguments);
    QTEST(CommandLine::isForWindow(arguments), "window");
}

QTEST_APPLESS_MAIN(TestStartChoice)
#include "tst_start_choice.moc"
