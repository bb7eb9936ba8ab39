#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Before the application starts: the offscreen platform shows the screens described in
// `screensJson` (its "screens" list), from a file kept in `folder`. False if it cannot be written.
inline bool useOffscreenScreens(const QTemporaryDir& folder, const QByteArray& screensJson) {
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screensJson) != screensJson.size())
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    return true;
}
