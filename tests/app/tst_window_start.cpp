#include "TestFiles.h"
#include "app/ExitStatus.h"
#include "app/WindowStart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/resource.h>

#include <vector>

using namespace deved;

namespace {

// What the window had set up when its event loop first ran, seen from inside the process.
struct WindowSeen {
    bool ran = false;
    bool widgetsApplication = false;
    QString applicationName;
    QString cancelButton; // Qt's own text, from Qt's catalogue of the language
    QString firstPrize;   // one of the program's texts, from its own catalogue
    QStringList shownWindows;
    QList<QSize> iconSizes; // of the application's window icon, asked for at window sizes
    QColor iconBall;        // a pixel of its largest size, on the ball above the number
};
WindowSeen seen;

// Called by the QApplication that startWindow() creates, from its constructor: queues a look at
// what the window set up, then the end of its event loop.
void watchTheWindow() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            seen.ran = true;
            seen.widgetsApplication = QCoreApplication::instance()->inherits("QApplication");
            seen.applicationName = QCoreApplication::applicationName();
            seen.cancelButton = QCoreApplication::translate("QPlatformTheme", "Cancel");
            seen.firstPrize = QCoreApplication::translate("deved::PrizeLabels", "1º");
            const QIcon icon = QApplication::windowIcon();
            for (const int side : {16, 24, 32, 48, 64})
                seen.iconSizes << icon.pixmap(QSize(side, side)).size();
            seen.iconBall = icon.pixmap(QSize(64, 64)).toImage().pixelColor(32, 8);
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible())
                    seen.shownWindows << widget->windowTitle();
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

// Set in the processes that opensTheMainWindow() starts of this test.
constexpr char kInChild[] = "DEVED_WINDOW_START_TEST_CHILD";

} // namespace

// How the program opens its window, and that only the window needs a display.
class TestWindowStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensTheMainWindow_data();
    void opensTheMainWindow();
    void onlyTheWindowNeedsADisplay_data();
    void onlyTheWindowNeedsADisplay();
};

void TestWindowStart::initTestCase() {
    qAddPreRoutine(watchTheWindow);
}

void TestWindowStart::opensTheMainWindow_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("cancelButton");
    QTest::addColumn<QString>("firstPrize");

    QTest::newRow("Spanish") << QByteArrayList{} << "Cancelar"
                             << "1º";
    QTest::newRow("--lang en") << QByteArrayList{"--lang", "en"} << "Cancel"
                               << "#1";
}

// startWindow(), called in this process as main() calls it: the window's QApplication, set up
// by ProgramSetup in the language asked for, with the main window shown.
void TestWindowStart::opensTheMainWindow() {
    QFETCH(QByteArrayList, arguments);

    // The windows allow one QApplication per process, as the program has: each row runs in a
    // fresh process of this test, which runs that row alone.
    if (!qEnvironmentVariableIsSet(kInChild)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kInChild, "1");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start("/proc/self/exe",
                    {QStringLiteral("opensTheMainWindow:") + QTest::currentDataTag()});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAll().constData());
        return;
    }

    arguments = QByteArrayList{"deved6", "-platform", "offscreen"} + arguments;
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    seen = {};
    QCOMPARE(startWindow(int(arguments.size()), argv.data()), 0);

    QVERIFY(seen.ran);
    QVERIFY(seen.widgetsApplication);
    QCOMPARE(seen.applicationName, "deved6");
    QTEST(seen.cancelButton, "cancelButton");
    QTEST(seen.firstPrize, "firstPrize");
    QCOMPARE(seen.shownWindows, QStringList{"DEVED 6"});
    // The icon, at every window size, with the red ball.
    QCOMPARE(seen.iconSizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    QCOMPARE(seen.iconBall.alpha(), 255);
    QVERIFY2(seen.iconBall.red() > 2 * seen.iconBall.blue(), qPrintable(seen.iconBall.name()));
}

void TestWindowStart::onlyTheWindowNeedsADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // the start of the one line on stderr, if any

    QTest::newRow("--check") << QStringList{"--check", "--draw", "01 05 12 23 34 41 07"}
                             << kExitChecked << "";
    QTest::newRow("the window") << QStringList{} << kExitNoWindow
                                << "deved6: no hay pantalla donde abrir la ventana";
    QTest::newRow("the window, in English")
        << QStringList{"--lang", "en"} << kExitNoWindow << "deved6: there is no display";
}

// The real program, started where there is no display and no platform is named: a
// QApplication would abort there, so a check that runs shows that it made none, and the window
// says why it cannot open instead.
void TestWindowStart::onlyTheWindowNeedsADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    QTemporaryDir profiles;
    QVERIFY(profiles.isValid());
    if (arguments.contains("--check"))
        arguments << "--profile-dir" << profiles.path();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    // Should Qt abort after all, no core file of that, please.
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    deved::testing::writeFile(profiles.filePath("ZE6.ini"), "[teki1]\r\nA=01 05 12 23 34 41\r\n");
    process.start(DEVED_PROGRAM, arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QTEST(process.exitCode(), "exitCode");
    if (error.isEmpty()) {
        QCOMPARE(err, QString());
        QVERIFY(process.readAllStandardOutput().contains("1º"));
    } else {
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith(error), qPrintable(err));
    }
}

QTEST_APPLESS_MAIN(TestWindowStart)
#include "tst_window_start.moc"
