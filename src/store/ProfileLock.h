#pragma once

#include <QCoreApplication>
#include <QString>

namespace deved {

// The lock that keeps two running copies of the program from saving one profile at the same
// time: flock() on a lock file beside the profile, "<file>.lock", removed again on release.
//
// Why flock() and not QLockFile: the system drops a flock the moment the process that holds it
// ends, however it ends. A lock file left by a crash, whether empty, cut short or naming a
// process that is gone, is therefore simply free and is taken over at once, with no guess from
// its contents or its age. QLockFile guesses: it held an empty lock file for its stale-lock
// time (30 s) before taking it, and left ".rmlock" helper files while removing stale ones.
// QLockFile takes the same flock on its file, so a copy of the program that still uses it and
// this lock keep each other out.
class ProfileLock {
    Q_DECLARE_TR_FUNCTIONS(deved::ProfileLock)

public:
    explicit ProfileLock(QString path);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Takes the lock, waiting up to `waitMs` for another copy to let go of it. Returns why it
    // could not be taken (a Spanish sentence), or an empty text once it is held.
    QString acquire(int waitMs);

private:
    void release();

    QString path_;
    int fd_ = -1;
};

} // namespace deved
