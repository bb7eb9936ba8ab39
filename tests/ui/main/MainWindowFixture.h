#pragma once

// Helpers shared by the main window's tests: a profile folder with files written the way
// other programs write private-profile files, and a main window opened on it.

#include "TestFiles.h"
#include "store/ProfileStore.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowControls.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace deved::testing {

// A profile file "ZE6.ini" with slot 1, slot 3 and the draw.
inline const QByteArray kZe6Profile = "; saved tickets\r\n"
                                      "[happio]\r\n"
                                      "=01 05 12 23 34 41 07\r\n"
                                      "[teki1]\r\n"
                                      "A=01 05 12 23 34 41\r\n"
                                      "B=02 06 13 24 35 42\r\n"
                                      "C=03 07 14 25 36 43\r\n"
                                      "D=04 08 15 26 37 40\r\n"
                                      "E=09 10 11 16 17 18\r\n"
                                      "[teki3]\r\n"
                                      "A=33 32 31 30 29 28\r\n";

inline const QByteArray kZavidarProfile = "[happio]\r\n"
                                          "=10 20 30 40 41 42 43\r\n"
                                          "[teki1]\r\n"
                                          "A=10 20 30 40 41 42\r\n";

// A temporary profile folder and a main window that reads it.
struct MainWindowFixture {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;

    // With the profiles ZE6 and Zavidar, or none; with the user's settings cleared, or as an
    // earlier fixture of the same test left them.
    explicit MainWindowFixture(bool withProfiles = true, bool keepSettings = false) {
        if (withProfiles) {
            writeFile(folder.filePath("ZE6.ini"), kZe6Profile);
            writeFile(folder.filePath("Zavidar.ini"), kZavidarProfile);
        }
        // The user's settings of this test process, apart from the person's and other tests'.
        static QTemporaryDir settingsFolder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        if (!keepSettings)
            QSettings(QSettings::UserScope, QStringLiteral("deved6"), QStringLiteral("deved6"))
                .clear();
        window = std::make_unique<MainWindow>(ProfileStore(folder.path()));
        // Every step of a run is the test's own.
        window->run().setTicksFromClock(false);
    }
    MainWindow& w() { return *window; }

    // "verificar todo" and every tick of the scan and the count, up to "...OK...".
    void runToEnd() {
        VerificationRun& run = window->run();
        run.start();
        for (int ticks = 0; run.isScanning(); ++ticks) {
            if (ticks > 40)
                qFatal("the scan does not end");
            run.scanTick();
        }
        for (int ticks = 0; run.isCounting(); ++ticks) {
            if (ticks > 10)
                qFatal("the count does not end");
            run.countTick();
        }
    }
};

} // namespace deved::testing
