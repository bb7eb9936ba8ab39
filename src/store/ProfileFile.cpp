#include "store/ProfileFile.h"

#include "store/FileUser.h"
#include "store/SystemReason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace deved {

namespace {

// The rule of fs.protected_symlinks: in a folder that is sticky and writable by all, where
// anyone may put a link and nobody may take away another's, a link is followed only for its
// owner, or when it is the folder owner's.
bool mayFollow(const struct stat& folder, const struct stat& link) {
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kShared) != kShared || link.st_uid == currentFileUser() ||
           link.st_uid == folder.st_uid;
}

// A folder to look up names in. Without read permission it can still be searched.
FileDescriptor openFolder(const QByteArray& path) {
    int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return FileDescriptor(fd);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where the system found the file open as `fd`: its path, as the system tells it, or an empty
// text when it cannot (no /proc).
QByteArray pathOf(int fd) {
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = readlink(link.constData(), path.data(), size_t(path.size()));
    if (size <= 0 || size >= path.size() || path.front() != '/')
        return {};
    path.truncate(size);
    return path;
}

} // namespace

ProfileFile ProfileFile::locate(const QString& path) {
    ProfileFile file;
    const QFileInfo given(path);
    file.name_ = QFile::encodeName(given.fileName());
    file.path_ = path;
    file.folder_ = openFolder(QFile::encodeName(given.path()));
    if (!file.folder_.isOpen()) {
        if (errno != ENOENT) // no folder: no file yet
            file.problem_ = systemReason(errno);
        return file;
    }
    struct stat entry {};
    if (fstatat(file.folder(), file.name_.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            file.problem_ = systemReason(errno);
        return file;
    }
    file.exists_ = true;
    if (!S_ISLNK(entry.st_mode)) {
        file.notAFile_ = !S_ISREG(entry.st_mode);
        return file;
    }

    struct stat folder {};
    if (fstat(file.folder(), &folder) != 0) {
        file.problem_ = systemReason(errno);
        return file;
    }
    if (!mayFollow(folder, entry)) {
        file.problem_ = tr("es un enlace simbólico de otro usuario en una carpeta que todos "
                           "pueden modificar, y por seguridad no se sigue");
        return file;
    }
    // The system follows the link, and applies its own protection to every link on the way.
    // O_PATH opens nothing: a device at the end is not even touched.
    const FileDescriptor target(openat(file.folder(), file.name_.constData(), O_PATH | O_CLOEXEC));
    struct stat info {};
    if (!target.isOpen() || fstat(target.get(), &info) != 0) {
        file.problem_ = errno == ENOENT ? tr("es un enlace simbólico a un archivo que no existe")
                                        : systemReason(errno);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.notAFile_ = true;
        return file;
    }
    // The file's own folder, where a save replaces it and keeps its lock, as the system found
    // it; the name there must be that very file.
    const QByteArray real = pathOf(target.get());
    const qsizetype slash = real.lastIndexOf('/');
    FileDescriptor realFolder = real.isEmpty()
                                    ? FileDescriptor()
                                    : openFolder(slash == 0 ? QByteArray("/") : real.left(slash));
    const QByteArray realName = real.mid(slash + 1);
    struct stat named {};
    if (!realFolder.isOpen() ||
        fstatat(realFolder.get(), realName.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameFile(named, info)) {
        file.problem_ = tr("es un enlace simbólico, y no se pudo saber dónde está el archivo al "
                           "que lleva");
        return file;
    }
    file.folder_ = std::move(realFolder);
    file.name_ = realName;
    file.path_ = QFile::decodeName(real);
    return file;
}

ProfileFile::Opened ProfileFile::open(int flags) const {
    Opened opened;
    opened.fd = FileDescriptor(openat(folder(), name_.constData(),
                                      flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.fd.isOpen() || fstat(opened.fd.get(), &opened.info) != 0) {
        opened.error = errno;
        opened.fd.reset();
        return opened;
    }
    opened.notAFile = !S_ISREG(opened.info.st_mode);
    return opened;
}

} // namespace deved
