#include "store/FileReplacement.h"

#include "store/FileAttributes.h"
#include "store/FileDescriptor.h"
#include "store/FileUser.h"
#include "store/SystemReason.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace deved {

namespace {

const QLatin1String kTemporaryMark(".deved-");
constexpr qsizetype kSuffixLength = 6;
const QByteArrayView kSuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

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

bool syncToDisk(int fd) {
    int result = 0;
    do
        result = fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

QString replaceFileContents(int folder, const QByteArray& name, const QString& shownPath,
                            const QByteArray& bytes, const ReplacedFile& old) {
    QByteArray temporaryName;
    FileDescriptor fd;
    while (!fd.isOpen()) {
        temporaryName = name + kTemporaryMark.latin1() + randomSuffix();
        // Nobody else may open it before it has the old file's access; a new file gets the
        // usual mode, which the umask and the folder's default ACL shape.
        fd = FileDescriptor(openat(folder, temporaryName.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                   old.fd >= 0 ? 0600 : 0666));
        if (!fd.isOpen() && errno != EEXIST && errno != EINTR)
            return writeFailure(shownPath, errno);
    }
    const auto fail = [&](const QString& reason) {
        fd.reset();
        unlinkat(folder, temporaryName.constData(), 0);
        return reason;
    };

    if (old.fd >= 0)
        if (const QString reason = FileAttributes::copy(old.fd, old.info, fd.get(), shownPath);
            !reason.isEmpty())
            return fail(reason);
    // Every byte written, and on the disk, before the rename: a short write or a sync that
    // fails (a full disk, a quota, a size limit) leaves the old file in place.
    if (const int error = writeAll(fd.get(), bytes))
        return fail(writeFailure(shownPath, error));
    if (!syncToDisk(fd.get()))
        return fail(writeFailure(shownPath, errno));
    if (fd.reset() != 0 && errno != EINTR)
        return fail(writeFailure(shownPath, errno));
    if (renameat(folder, temporaryName.constData(), folder, name.constData()) != 0)
        return fail(writeFailure(shownPath, errno));
    // Makes the rename itself durable. Some file systems cannot sync a folder; the file is in
    // place by then, so that is no reason to call the save failed.
    syncToDisk(folder);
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

void removeAbandonedTemporaries(int folder, const QByteArray& name, uid_t owner,
                                std::chrono::seconds minAge) {
    // A listing of its own: the folder's descriptor stays as it is. A folder that may only be
    // searched cannot be listed, and keeps its leftovers.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    const QString fileName = QFile::decodeName(name);
    const uid_t user = currentFileUser();
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(entries)) {
        if (!isTemporaryFileOf(QFile::decodeName(entry->d_name), fileName))
            continue;
        struct stat info {};
        if (fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
            (info.st_uid != user && info.st_uid != owner) || now - info.st_mtime < minAge.count())
            continue;
        unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
}

} // namespace deved
