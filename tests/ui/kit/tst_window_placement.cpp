/*
 * Opens each window of the program on one offscreen screen of 1024 x 768 device pixels scaled by
 * 1.5, and checks that the window's "X" button lies wholly inside the screen's available area. The
 * celebration is checked instead for covering the whole screen. Each row builds a fresh main
 * window on an empty temporary profile folder, opens its window through the menu or the main
 * window's methods, and waits for it to be exposed. The screen and the scale factor must be set in
 * main before the QApplication exists.
 */
#include "../OffscreenScreens.h"
#include "store/ProfileStore.h"
#include "ui/celebration/CelebrationWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/marksheet/DrawSheetWindow.h"
#include "ui/marksheet/TicketSheetWindow.h"
#include "ui/save/SaveWindow.h"
#include "ui/summary/PrizeSummaryWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace deved;

// Every window on a small screen at a large scale: 1024 x 768 device pixels at 1.5, so the
// screen is about 683 x 512 pixels and the ticket view is wider than that.
class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void windowsOpenWithTheirCloseButtonOnScreen_data();
    void windowsOpenWithTheirCloseButtonOnScreen();
};

namespace {

enum class Window { Main, Save, TicketView, DrawView, Summary, Celebration };

} // namespace

void TestWindowPlacement::windowsOpenWithTheirCloseButtonOnScreen_data() {
    QTest::addColumn<Window>("window");
    QTest::newRow("main window") << Window::Main;
    QTest::newRow("save window") << Window::Save;
    QTest::newRow("ticket view") << Window::TicketView;
    QTest::newRow("draw view") << Window::DrawView;
    QTest::newRow("prize summary") << Window::Summary;
    QTest::newRow("celebration") << Window::Celebration;
}

void TestWindowPlacement::windowsOpenWithTheirCloseButtonOnScreen() {
    QFETCH(Window, window);

    // The ratio of 1.5 comes from QT_SCALE_FACTOR set in main; checking it first stops a row from
    // passing on an unscaled screen where everything fits.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), 1.5);
    QTemporaryDir folder;
    MainWindow main(ProfileStore(folder.path()));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QWidget* shown = &main;
    switch (window) {
    case Window::Main:
        break;
    case Window::Save:
        main.runMenuEntry(OptionsMenu::Entry::Save);
        shown = main.saveWindow();
        break;
    case Window::TicketView:
        main.runMenuEntry(OptionsMenu::Entry::TicketView);
        shown = main.ticketSheet();
        QVERIFY(shown->width() > screen->availableGeometry().width()); // the case in point
        break;
    case Window::DrawView:
        main.runMenuEntry(OptionsMenu::Entry::DrawView);
        shown = main.drawSheet();
        break;
    case Window::Summary:
        main.openSummary();
        shown = main.summaryWindow();
        break;
    case Window::Celebration: {
        auto* celebration = new CelebrationWindow(&main);
        celebration->showFullScreenInFront();
        shown = celebration;
        break;
    }
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    // The celebration has no "X" to find, so it passes only by filling the full screen geometry.
    if (window == Window::Celebration) {
        QVERIFY(shown->isFullScreen());
        QCOMPARE(shown->geometry(), screen->geometry());
        return;
    }
    const QList<QAbstractButton*> closers = shown->findChildren<QAbstractButton*>();
    // findChildren also reaches buttons in windows parented to this one, so the match keeps only
    // an "X" whose own window is the one shown.
    const auto x = std::find_if(closers.begin(), closers.end(), [shown](QAbstractButton* button) {
        return button->text() == QStringLiteral("X") && button->window() == shown;
    });
    QVERIFY(x != closers.end());
    // mapToGlobal gives the top-left in logical pixels, the unit of availableGeometry, so
    // contains() needs the whole button on screen.
    const QRect xOnScreen((*x)->mapToGlobal(QPoint(0, 0)), (*x)->size());
    QVERIFY2(screen->availableGeometry().contains(xOnScreen),
             qPrintable(QStringLiteral("X at %1,%2 %3x%4")
                            .arg(xOnScreen.x())
                            .arg(xOnScreen.y())
                            .arg(xOnScreen.width())
                            .arg(xOnScreen.height())));
}

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    // Any failure to set up the offscreen screens ends the run with exit code 1 before any test
    // runs.
    if (!useOffscreenScreens(folder, R"({ "screens": [
        { "name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96,
          "logicalBaseDpi": 96, "dpr": 1 } ] })"))
        return 1;
    // Set before QApplication is built so that it takes effect; 1024 / 1.5 gives the screen's
    // width of about 683 logical pixels.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_placement.moc"
