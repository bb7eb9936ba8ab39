#include "../OffscreenScreens.h"
#include "MainWindowFixture.h"

#include "ui/main/OptionsMenu.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace deved;
using namespace deved::testing;
using deved::testing::MainWindowFixture;

// The main window moved from a screen of one pixel density to one of twice that: its drawn
// pictures follow, so nothing is shown scaled up. Runs on two offscreen screens side by side.
class TestScreenChange : public QObject {
    Q_OBJECT
private slots:
    void picturesFollowTheWindowToADenserScreen();
};

void TestScreenChange::picturesFollowTheWindowToADenserScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
    MainWindowFixture f;
    MainWindow& w = f.w();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen(), screens[0]);
    const auto ratiosShown = [&w] {
        return QList<qreal>{w.optionsMenu()->button()->pixmap().devicePixelRatio(),
                            w.optionsMenu()->panel()->pixmap().devicePixelRatio(),
                            w.grab().devicePixelRatio()};
    };
    QCOMPARE(ratiosShown(), (QList<qreal>{1, 1, 1}));

    w.move(screens[1]->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(w.screen(), screens[1]);
    QTRY_COMPARE(ratiosShown(), (QList<qreal>{2, 2, 2}));
    // The menu button's other picture is there at the new density too.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3),
                     w.optionsMenu()->caption()->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.optionsMenu()->caption(), &move);
    QCOMPARE(w.optionsMenu()->button()->pixmap().devicePixelRatio(), 2.0);
}

int main(int argc, char* argv[]) {
    // Two screens for the offscreen platform: 800 x 800 at one device pixel per pixel, and
    // beside it 1600 x 1600 device pixels at two.
    QTemporaryDir folder;
    if (!useOffscreenScreens(folder, R"({ "screens": [
        { "name": "one", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96,
          "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "two", "x": 800, "y": 0, "width": 1600, "height": 1600, "logicalDpi": 96,
          "logicalBaseDpi": 96, "dpr": 2 } ] })"))
        return 1;
    QApplication app(argc, argv);
    TestScreenChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_change.moc"
