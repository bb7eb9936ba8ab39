#pragma once

#include "store/FileDescriptor.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace deved {

// The lock that keeps two running copies of the program from saving one profile at the same
// time: flock() on a lock file beside the profile's file, "<file>.lock", removed again on
// release.
//
// Why flock() and not QLockFile: the system drops a flock the moment the process that holds it
// ends, however it ends. A lock file left by a crash, whether empty, cut short or naming a
// process that is gone, is therefore simply free and is taken over at once, with no guess from
// its contents or its age. QLockFile guesses: it held an empty lock file for its stale-lock
// time (30 s) before taking it, and left ".rmlock" helper files while removing stale ones.
// QLockFile takes the same flock on its file, so a copy of the program that still uses it and
// this lock keep each other out.
//
// Anyone may take the lock: a flock needs a descriptor open for reading only, so a lock file
// left by another user (root, say) is opened read-only when it cannot be opened for writing.
// The lock file is never reached through a link, and only a lock file of the program's (one
// this lock created, or one holding what it writes) is ever written or removed.
//
// Waiting is fair between copies: a copy that waits first holds a flock on the folder, its
// place in line, until it has the lock. A copy that saved a moment ago and saves again queues
// behind it, instead of taking the lock again in the instant between two of its saves.
class ProfileLock {
    Q_DECLARE_TR_FUNCTIONS(deved::ProfileLock)

public:
    // The lock of the file `fileName` in the folder open as `folder`, which must stay open as
    // long as the lock lives. `shownPath` is the lock file's path, for messages.
    ProfileLock(int folder, const QByteArray& fileName, QString shownPath);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Takes the lock, waiting up to `waitMs` for another copy to let go of it. Returns why it
    // could not be taken (a Spanish sentence), or an empty text once it is held.
    QString acquire(int waitMs);

private:
    enum class Attempt { Taken, Busy, Failed };
    Attempt tryTake(QString* reason);
    bool isAtName(int fd) const;
    // Whether this copy may try the lock now: it is first in line, or the folder keeps none.
    bool takePlaceInLine();
    void leaveLine();
    void release();

    int folder_;
    QByteArray name_;
    QString path_;
    FileDescriptor fd_;
    bool removable_ = false; // a lock file that this lock may write and remove
    bool inLine_ = false;    // holds the folder's flock, the first place in line
    bool noLine_ = false;    // the folder cannot hold a flock
};

} // namespace deved
