#include "store/FileReplacement.h"

#include "store/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deved {

namespace {

const QLatin1String kTemporaryMark(".deved-");
constexpr qsizetype kSuffixLength = 6;
const QByteArrayView kSuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Links are followed this deep at most; a longer chain is most likely a loop.
constexpr int kMaxLinkDepth = 40;

QByteArray randomSuffix() {
    QByteArray suffix(kSuffixLength, Qt::Uninitialized);
    for (char& c : suffix)
        c = kSuffixCharacters[QRandomGenerator::global()->bounded(int(kSuffixCharacters.size()))];
    return suffix;
}

QString writeFailure(const QString& target, int error) {
    return QCoreApplication::translate("deved::FileReplacement", "No se pudo escribir «%1»: %2.")
        .arg(target, systemReason(error));
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO; // no progress and no reason: never taken for success
            return false;
        }
        written += n;
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file is in place
// by then, so that is no reason to call the save failed.
void syncFolderOf(const QString& target) {
    const int fd = open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

QString replacedFile(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == kMaxLinkDepth)
            return path;
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

QString replaceFileContents(const QString& target, const QByteArray& bytes) {
    const QByteArray targetPath = QFile::encodeName(target);
    QByteArray temporaryPath;
    int fd = -1;
    while (fd < 0) {
        temporaryPath = targetPath + kTemporaryMark.latin1() + randomSuffix();
        fd = open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                  0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            return writeFailure(target, errno);
    }
    const auto fail = [&](int error) {
        if (fd >= 0)
            close(fd);
        unlink(temporaryPath.constData());
        return writeFailure(target, error);
    };

    // The new file takes the old one's owner (where this process may give it) and mode.
    if (struct stat old{}; stat(targetPath.constData(), &old) == 0) {
        [[maybe_unused]] const int owned = fchown(fd, old.st_uid, old.st_gid);
        if (fchmod(fd, old.st_mode & 07777) != 0)
            return fail(errno);
    }
    // Every byte written, and on the disk, before the rename: a short write or a sync that
    // fails (a full disk, a quota, a size limit) leaves the old file in place.
    if (!writeAll(fd, bytes) || fsync(fd) != 0)
        return fail(errno);
    const int written = fd;
    fd = -1;
    if (close(written) != 0 && errno != EINTR)
        return fail(errno);
    if (rename(temporaryPath.constData(), targetPath.constData()) != 0)
        return fail(errno);
    syncFolderOf(target);
    return {};
}

bool isTemporaryFileOf(const QString& name, const QString& fileName) {
    const qsizetype prefix = fileName.size() + kTemporaryMark.size();
    if (name.size() != prefix + kSuffixLength || !name.startsWith(fileName) ||
        QStringView(name).sliced(fileName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const QChar c : QStringView(name).sliced(prefix))
        if (c.unicode() >= 0x80 || !kSuffixCharacters.contains(char(c.unicode())))
            return false;
    return true;
}

void removeAbandonedTemporaries(const QString& target, std::chrono::seconds minAge) {
    const QFileInfo file(target);
    const QString fileName = file.fileName();
    const std::time_t now = std::time(nullptr);
    QDirIterator entries(file.absolutePath(),
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (!isTemporaryFileOf(entries.fileName(), fileName))
            continue;
        const QByteArray native = QFile::encodeName(path);
        struct stat entry {};
        if (lstat(native.constData(), &entry) != 0 || !S_ISREG(entry.st_mode) ||
            now - entry.st_mtime < minAge.count())
            continue;
        unlink(native.constData());
    }
}

} // namespace deved
