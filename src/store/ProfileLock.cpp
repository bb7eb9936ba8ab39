#include "store/ProfileLock.h"

#include "store/SystemReason.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace deved {

namespace {

// How often a waiting save looks again; a save takes milliseconds.
constexpr int kPollMs = 15;

// A lock file holds a process id, a program name and a host name: a larger file under the
// name is something else.
constexpr off_t kMaxLockFileBytes = 1024;

// How often in a row a lock is taken on a lock file that its holder removed in the meantime
// before the save waits as for a busy lock.
constexpr int kMaxRetakes = 8;

// Who holds the lock, in QLockFile's layout (process id, program, host): only for a person
// looking at the file, and for an older copy of the program that reads it as QLockFile does.
void writeHolder(int fd) {
    const QByteArray holder =
        QByteArray::number(qint64(getpid())) + '\n' +
        (QCoreApplication::instance() ? QCoreApplication::applicationName().toUtf8()
                                      : QByteArray()) +
        '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    // The lock works without this text; a full disk that refuses it is no reason to fail.
    if (ftruncate(fd, 0) != 0)
        return;
    [[maybe_unused]] const ssize_t written =
        pwrite(fd, holder.constData(), size_t(holder.size()), 0);
}

// Whether the file open as `fd` is a lock file of the program's, left by a copy that ended: a
// regular file with one name, holding nothing or what writeHolder() writes (a process id, a
// program and a host name, one a line), or the start of that, cut short by a crash. Anything
// else under the name is another program's file, and is never written or removed.
bool isLockFileOfTheProgram(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
        info.st_size > kMaxLockFileBytes)
        return false;
    QByteArray text(qsizetype(info.st_size), Qt::Uninitialized);
    if (pread(fd, text.data(), size_t(text.size()), 0) != ssize_t(text.size()) ||
        text.contains('\0'))
        return false;
    const QList<QByteArray> lines = text.split('\n'); // three lines and what follows the last
    const QByteArray& processId = lines.first();
    return (lines.size() < 4 || (lines.size() == 4 && lines.last().isEmpty())) &&
           std::all_of(processId.begin(), processId.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

ProfileLock::ProfileLock(int folder, const QByteArray& fileName, QString shownPath)
    : folder_(folder), name_(fileName + ".lock"), path_(std::move(shownPath)) {}

ProfileLock::~ProfileLock() {
    release();
}

QString ProfileLock::acquire(int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (takePlaceInLine()) {
            QString reason;
            if (tryTake(&reason) != Attempt::Busy) {
                leaveLine();
                return reason;
            }
        }
        if (deadline.hasExpired()) {
            leaveLine();
            return tr("Otra copia del programa está guardando este perfil; "
                      "inténtelo de nuevo en un momento.");
        }
        QThread::msleep(kPollMs);
    }
}

bool ProfileLock::takePlaceInLine() {
    if (inLine_ || noLine_)
        return true;
    if (flock(folder_, LOCK_EX | LOCK_NB) == 0) {
        inLine_ = true;
        return true;
    }
    if (errno == EWOULDBLOCK || errno == EINTR)
        return false; // another copy is first in line
    // A folder that cannot hold a flock (open for searching only, a file system without flock)
    // keeps no line: the save just tries.
    noLine_ = true;
    return true;
}

bool ProfileLock::isAtName(int fd) const {
    struct stat opened {};
    struct stat named {};
    return fstat(fd, &opened) == 0 &&
           fstatat(folder_, name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

ProfileLock::Attempt ProfileLock::tryTake(QString* reason) {
    const auto failed = [reason](const QString& why) {
        *reason = why;
        return Attempt::Failed;
    };
    for (int take = 0; take < kMaxRetakes; ++take) {
        // Usually there is no lock file, and this one is new and the save's own.
        FileDescriptor fd(openat(folder_, name_.constData(),
                                 O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        const bool created = fd.isOpen();
        bool writable = created;
        if (!created && errno == EEXIST) {
            struct stat named {};
            if (fstatat(folder_, name_.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // removed by its holder meanwhile
            if (S_ISLNK(named.st_mode))
                return failed(tr("No se pudo usar el archivo de bloqueo «%1»: es un enlace "
                                 "simbólico, y no se sigue.")
                                  .arg(path_));
            if (!S_ISREG(named.st_mode))
                return failed(tr("No se pudo usar el archivo de bloqueo «%1»: no es un archivo "
                                 "normal.")
                                  .arg(path_));
            constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
            fd = FileDescriptor(openat(folder_, name_.constData(), O_RDWR | kOpen));
            writable = fd.isOpen();
            if (!fd.isOpen() && (errno == EACCES || errno == EPERM || errno == EROFS))
                fd = FileDescriptor(openat(folder_, name_.constData(), O_RDONLY | kOpen));
            if (!fd.isOpen() && errno == ENOENT)
                continue;
            if (!fd.isOpen())
                return failed(tr("No se pudo abrir el archivo de bloqueo «%1»: %2.")
                                  .arg(path_, systemReason(errno)));
        } else if (!created) {
            if (errno == EINTR)
                continue;
            if (errno == EACCES || errno == EPERM)
                return failed(tr("No hay permiso para crear archivos en la carpeta «%1».")
                                  .arg(QFileInfo(path_).path()));
            return failed(tr("No se pudo crear el archivo de bloqueo «%1»: %2.")
                              .arg(path_, systemReason(errno)));
        }
        if (created) // whatever the umask: anyone may take the lock after a crash
            fchmod(fd.get(), 0644);

        if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || errno == EINTR)
                return Attempt::Busy;
            return failed(
                tr("No se pudo bloquear el archivo «%1»: %2.").arg(path_, systemReason(errno)));
        }
        // The copy that held it removes the file as it lets go: a lock on the removed file
        // would keep out nobody.
        if (!isAtName(fd.get()))
            continue;
        removable_ = created || isLockFileOfTheProgram(fd.get());
        if (writable && removable_)
            writeHolder(fd.get());
        fd_ = std::move(fd);
        return Attempt::Taken;
    }
    return Attempt::Busy;
}

void ProfileLock::leaveLine() {
    if (inLine_)
        flock(folder_, LOCK_UN);
    inLine_ = false;
}

void ProfileLock::release() {
    leaveLine();
    if (!fd_.isOpen())
        return;
    // Removed while still locked, so that whoever waits on this file sees it gone and locks a
    // new one; never a file that someone else has put under the name meanwhile.
    if (removable_ && isAtName(fd_.get()))
        unlinkat(folder_, name_.constData(), 0);
    fd_.reset();
}

} // namespace deved
