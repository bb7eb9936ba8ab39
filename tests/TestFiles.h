#pragma once

// Files the tests write as other programs would, and read back byte for byte.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace deved::testing {

// Writes `bytes` to `path`, replacing what was there; a failure fails the calling test.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace deved::testing
