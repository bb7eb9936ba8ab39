#include "store/FileDescriptor.h"
#include "store/ProfileLock.h"

#include <QAtomicInt>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <memory>

using deved::FileDescriptor;
using deved::ProfileLock;

class TestProfileLock : public QObject {
    Q_OBJECT

private slots:
    void twoCopiesSavingBackToBackTakeTurns();
};

// Two copies that each save again the moment a save ends, on a disk so slow that a save holds
// the lock for 150 ms: the copy that waits gets the lock before the other takes it again, so
// neither gives up while the other keeps saving.
void TestProfileLock::twoCopiesSavingBackToBackTakeTurns() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int kSaves = 6;
    QAtomicInt failures;
    QMutex mutex;
    QList<int> holders; // which copy held the lock, in order
    const auto copy = [&](int number) {
        return QThread::create([&, number] {
            for (int save = 0; save < kSaves; ++save) {
                // Each save opens the folder anew, as ProfileStore does.
                const FileDescriptor folder(
                    open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY));
                ProfileLock lock(folder.get(), "ZE6.ini", dir.filePath("ZE6.ini.lock"));
                if (!lock.acquire(1500).isEmpty()) {
                    failures.ref();
                    continue;
                }
                {
                    const QMutexLocker locked(&mutex);
                    holders << number;
                }
                QThread::msleep(150);
            }
        });
    };
    const std::unique_ptr<QThread> first(copy(1));
    const std::unique_ptr<QThread> second(copy(2));
    first->start();
    second->start();
    QVERIFY(first->wait(30000));
    QVERIFY(second->wait(30000));

    QCOMPARE(failures.loadRelaxed(), 0);
    QCOMPARE(holders.count(1), kSaves);
    QCOMPARE(holders.count(2), kSaves);
}

QTEST_GUILESS_MAIN(TestProfileLock)
#include "tst_profile_lock.moc"
