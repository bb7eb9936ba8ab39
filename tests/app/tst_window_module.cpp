#include "app/ExitStatus.h"
#include "app/FontConfigWarmUp.h"
#include "app/WindowModule.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/resource.h>

#include <filesystem>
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
    QList<QSize> iconSizes; // of the application's window icon
    QColor iconBall;        // a pixel of its largest size, on the ball above the number
};
WindowSeen seen;

// Called by the QApplication that the module creates, from its constructor: queues a look at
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
            seen.iconSizes = icon.availableSizes();
            seen.iconBall = icon.pixmap(QSize(64, 64)).toImage().pixelColor(32, 8);
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible())
                    seen.shownWindows << widget->windowTitle();
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

// Set in the processes that opensTheMainWindow() starts of this test.
constexpr char kInChild[] = "DEVED_WINDOW_MODULE_TEST_CHILD";

} // namespace

// The window lives in a module of its own that the executable loads: it must be found beside
// the program in the build tree and in lib/deved6 when installed, and its absence must end the
// program with a clear message.
class TestWindowModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensTheMainWindow_data();
    void opensTheMainWindow();
    void programFindsItsModule_data();
    void programFindsItsModule();
};

void TestWindowModule::initTestCase() {
    qAddPreRoutine(watchTheWindow);
}

void TestWindowModule::opensTheMainWindow_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("cancelButton");
    QTest::addColumn<QString>("firstPrize");

    QTest::newRow("Spanish") << QByteArrayList{} << "Cancelar"
                             << "1º";
    QTest::newRow("--lang en") << QByteArrayList{"--lang", "en"} << "Cancel"
                               << "#1";
}

// The module's entry point, called in this process as the program calls it: the window's
// QApplication, set up by ProgramSetup in the language asked for, with the main window shown.
void TestWindowModule::opensTheMainWindow() {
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

    const WindowModule module{std::filesystem::path(DEVED_PROGRAM)};
    QVERIFY2(module.entry(), qPrintable(module.error()));

    arguments = QByteArrayList{"deved6", "-platform", "offscreen"} + arguments;
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    seen = {};
    FontConfigWarmUp fonts;
    QCOMPARE(module.entry()(int(arguments.size()), argv.data(), fonts), 0);

    QVERIFY(seen.ran);
    QVERIFY(seen.widgetsApplication);
    QCOMPARE(seen.applicationName, "deved6");
    QTEST(seen.cancelButton, "cancelButton");
    QTEST(seen.firstPrize, "firstPrize");
    QCOMPARE(seen.shownWindows, QStringList{"DEVED 6"});
    // The icon, drawn only when asked for (the offscreen platform never asks): every window
    // size, and the red ball.
    QCOMPARE(seen.iconSizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    QCOMPARE(seen.iconBall.alpha(), 255);
    QVERIFY2(seen.iconBall.red() > 2 * seen.iconBall.blue(), qPrintable(seen.iconBall.name()));
}

void TestWindowModule::programFindsItsModule_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("missing"); // the start of the message; empty: the module is found

    QTest::newRow("build tree: beside the program") << "build" << QStringList{} << "";
    QTest::newRow("installed: bin/ and lib/deved6") << "installed" << QStringList{} << "";
    QTest::newRow("the program alone")
        << "alone" << QStringList{} << "deved6: falta el módulo de ventanas ";
    QTest::newRow("the program alone, in English")
        << "alone" << QStringList{"--lang", "en"} << "deved6: the window module ";
}

// The real executable started with no options, as a desktop starts it, but with a platform
// plugin that does not exist: once the module is loaded, the window's QApplication refuses to
// start on it; without the module the program never gets that far.
void TestWindowModule::programFindsItsModule() {
    QFETCH(QString, layout);
    QFETCH(QStringList, arguments);
    QFETCH(QString, missing);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QString program = DEVED_PROGRAM;
    const std::filesystem::path builtModule =
        WindowModule::besideProgram(std::filesystem::path(DEVED_PROGRAM));
    if (layout != "build") {
        QVERIFY(QDir(prefix.path()).mkdir("bin"));
        program = prefix.filePath("bin/deved6");
        QVERIFY(QFile::copy(DEVED_PROGRAM, program));
    }
    const std::filesystem::path installedModule =
        WindowModule::installedFor(QFile::encodeName(program).toStdString());
    if (layout == "installed") {
        std::filesystem::create_directories(installedModule.parent_path());
        std::filesystem::copy_file(builtModule, installedModule);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    QProcess process;
    process.setProcessEnvironment(environment);
    // Qt aborts on the missing platform: no core file of that, please.
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());

    if (missing.isEmpty()) {
        QVERIFY2(err.contains("no-such-platform"), qPrintable(err));
        QVERIFY2(!err.contains("deved6-window.so"), qPrintable(err));
        return;
    }
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), kExitNoWindow);
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.startsWith(missing + QDir::cleanPath(QFile::decodeName(installedModule.c_str()))),
             qPrintable(err));
}

QTEST_APPLESS_MAIN(TestWindowModule)
#include "tst_window_module.moc"
