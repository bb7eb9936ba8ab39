#include "store/ProfileLock.h"

#include "store/SystemReason.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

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

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `fd` is still the file under `path`: the holder before us removes the file as it
// lets go, and a lock taken on that removed file would keep out nobody.
bool isFileAt(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(fd, &opened) == 0 && stat(path.constData(), &named) == 0 &&
           sameFile(opened, named);
}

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

} // namespace

ProfileLock::ProfileLock(QString path) : path_(std::move(path)) {}

ProfileLock::~ProfileLock() {
    release();
}

QString ProfileLock::acquire(int waitMs) {
    const QByteArray path = QFile::encodeName(path_);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // Not following a link keeps the lock file, which is written, inside the folder.
        const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EACCES || errno == EPERM)
                return tr("No hay permiso para crear archivos en la carpeta «%1».")
                    .arg(QFileInfo(path_).path());
            return tr("No se pudo crear el archivo de bloqueo «%1»: %2.")
                .arg(path_, systemReason(errno));
        }
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (isFileAt(fd, path)) {
                fd_ = fd;
                writeHolder(fd_);
                return {};
            }
            close(fd);
            continue; // removed by the copy that held it: lock the new one
        }
        const int error = errno;
        close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            return tr("No se pudo bloquear el archivo «%1»: %2.").arg(path_, systemReason(error));
        if (deadline.hasExpired())
            return tr("Otra copia del programa está guardando este perfil; "
                      "inténtelo de nuevo en un momento.");
        QThread::msleep(kPollMs);
    }
}

void ProfileLock::release() {
    if (fd_ < 0)
        return;
    // Removed while still locked, so that whoever waits on this file sees it gone and locks a
    // new one; never a file that someone else has put under the name meanwhile.
    const QByteArray path = QFile::encodeName(path_);
    if (isFileAt(fd_, path))
        unlink(path.constData());
    close(fd_);
    fd_ = -1;
}

} // namespace deved
