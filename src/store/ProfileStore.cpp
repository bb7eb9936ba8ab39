#include "store/ProfileStore.h"

#include "store/FileReplacement.h"
#include "store/IniDocument.h"
#include "store/ProfileLock.h"
#include "store/ProfileNameRules.h"
#include "store/SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace deved {

namespace {

// The reply buffer of the Windows function holds 100 characters, the last one for the NUL.
constexpr qsizetype kMaxValueLength = 99;

// A save takes milliseconds; another copy of the program holding the lock longer than this
// has most likely hung, and the user is better told than kept waiting.
constexpr int kLockWaitMs = 3000;

// A temporary file of a save this old belongs to no running save: saves hold the profile's
// lock while theirs exists, and take milliseconds. The margin covers a save that is merely
// slow, on a network folder for instance.
constexpr std::chrono::minutes kAbandonedTemporaryAge{5};

QString tooLargeReason(const QString& path) {
    return ProfileStore::tr(
               "El archivo «%1» ocupa más de %2 MB, demasiado para ser un perfil: no se "
               "lee ni se guarda nada en él.")
        .arg(path)
        .arg(ProfileStore::kMaxFileBytes >> 20);
}

// What reading a profile file gave: its bytes (none for a missing file), or why it could not be
// read.
struct FileRead {
    std::optional<QByteArray> bytes;
    QString reason;
    bool tooLarge = false;
};

FileRead readFailure(const QString& path, int error) {
    return {std::nullopt,
            ProfileStore::tr("No se pudo leer «%1»: %2.").arg(path, systemReason(error))};
}

// The bytes of a profile file. Fails (with a reason) for anything that is not a readable
// regular file of at most kMaxFileBytes, so that a save never replaces what it could not read.
// Opening without blocking and checking the type before reading keeps a FIFO or a device under
// the name from blocking; reading stops past the cap even if the file grows meanwhile.
FileRead readProfileFile(const QString& path) {
    const int fd =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? FileRead{QByteArray(), {}} : readFailure(path, errno);
    const auto closed = [fd](FileRead result) {
        close(fd);
        return result;
    };
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return closed(readFailure(path, errno));
    if (!S_ISREG(info.st_mode))
        return closed({std::nullopt, ProfileStore::tr("«%1» no es un archivo normal.").arg(path)});
    const FileRead tooLarge{std::nullopt, tooLargeReason(path), true};
    if (info.st_size > ProfileStore::kMaxFileBytes)
        return closed(tooLarge);
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > ProfileStore::kMaxFileBytes)
                return closed(tooLarge);
            bytes.resize(qsizetype(std::min<qint64>(2 * size, ProfileStore::kMaxFileBytes + 1)));
        }
        const ssize_t n = read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return closed(readFailure(path, errno));
        if (n == 0)
            break;
        size += n;
    }
    if (size > ProfileStore::kMaxFileBytes)
        return closed(tooLarge);
    bytes.truncate(size);
    return closed({std::move(bytes), {}});
}

// Creates `folder` when it is missing; returns why that failed, or an empty text.
QString makeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (!error)
        return {};
    return ProfileStore::tr("No se pudo crear la carpeta «%1»: %2.")
        .arg(folder, systemReason(error.value()));
}

// The window that asked for the save names the profile; the result says only why it failed.
ProfileWriteResult failure(const QString& path, const QString& reason) {
    return {false, path, reason};
}

} // namespace

ProfileStore::ProfileStore(QString folder) : folder_(std::move(folder)), lockWaitMs_(kLockWaitMs) {}

QString ProfileStore::defaultFolder() {
    return defaultFolderFor(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                         : QString());
}

QString ProfileStore::defaultFolderFor(const QString& programFolder) {
    if (!programFolder.isEmpty()) {
        // An installed copy (its desktop entry lies beside bin/ under the same prefix) keeps
        // profiles in the user's data folder even where its own folder is writable (root).
        const bool installed = QFileInfo::exists(
            programFolder + QStringLiteral("/../share/applications/" DEVED_APP_ID ".desktop"));
        if (!installed && QFileInfo(programFolder).isWritable())
            return programFolder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ProfileStore::refusalReason(const QString& profile) {
    return profileNameRefusal(profile);
}

QString ProfileStore::pathFor(const QString& profile) const {
    if (!refusalReason(profile).isEmpty())
        return {};
    return QDir(folder_).filePath(canonicalProfileName(profile) + QStringLiteral(".ini"));
}

QString ProfileStore::readValue(const QString& profile, const QString& section,
                                const QString& key) const {
    QList<ProfileEntry> entries{{section, key, {}}};
    readValues(profile, entries);
    return entries.first().value;
}

ProfileReadResult ProfileStore::readValues(const QString& profile,
                                           QList<ProfileEntry>& entries) const {
    const QString path = pathFor(profile);
    // A file that cannot be read reads as empty values.
    const FileRead read = path.isEmpty() ? FileRead{} : readProfileFile(path);
    const IniDocument document(read.bytes.value_or(QByteArray()));
    QList<IniDocument::KeyPath> keys;
    keys.reserve(entries.size());
    for (const ProfileEntry& entry : entries)
        keys.append({entry.section, entry.key});
    const QStringList values = document.values(keys, kMaxValueLength);
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].value = values[i];
    if (read.tooLarge)
        return {true, read.reason};
    return {};
}

ProfileWriteResult ProfileStore::writeValue(const QString& profile, const QString& section,
                                            const QString& key, const QString& value) {
    return writeValues(profile, {{section, key, value}});
}

ProfileWriteResult ProfileStore::writeValues(const QString& profile,
                                             const QList<ProfileEntry>& entries) {
    const QString path = pathFor(profile);
    if (path.isEmpty())
        return failure(path, refusalReason(profile));
    for (const ProfileEntry& entry : entries) {
        const QString refusal = IniDocument::writeRefusal(entry.section, entry.key, entry.value);
        if (!refusal.isEmpty())
            return failure(path, refusal);
    }
    if (const QString reason = makeFolder(folder_); !reason.isEmpty())
        return failure(path, reason);
    // A profile that is a symbolic link is written where the link leads, and stays a link.
    const QString target = replacedFile(path);
    // A profile made read-only stays as it is, also for root, whom the system would let replace
    // it (and the new file would not even be read-only).
    constexpr auto kAnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (const QFileInfo file(target); file.exists() && !(file.permissions() & kAnyWrite))
        return failure(path, tr("No se pudo escribir «%1»: es de solo lectura.").arg(target));

    // The lock spans the read as well as the write: another copy of the program saving in
    // between would otherwise have its keys overwritten by our older copy of the file.
    ProfileLock lock(target + QStringLiteral(".lock"));
    if (const QString reason = lock.acquire(lockWaitMs_); !reason.isEmpty())
        return failure(path, reason);
    removeAbandonedTemporaries(target, kAbandonedTemporaryAge);

    const FileRead read = readProfileFile(target);
    if (!read.bytes)
        return failure(path, read.reason);
    IniDocument document(*read.bytes);
    if (const QString refusal = document.rewriteRefusal(); !refusal.isEmpty())
        return failure(path, refusal);
    for (const ProfileEntry& entry : entries)
        document.setValue(entry.section, entry.key, entry.value);
    const QByteArray bytes = document.toBytes();
    // The next start would not read a file past the cap: such a save would lose the profile.
    if (bytes.size() > kMaxFileBytes)
        return failure(path, tr("Con lo guardado, «%1» ocuparía más de %2 MB, "
                                "demasiado para ser un perfil.")
                                 .arg(target)
                                 .arg(kMaxFileBytes >> 20));
    if (const QString reason = replaceFileContents(target, bytes); !reason.isEmpty())
        return failure(path, reason);
    return {true, path, {}};
}

} // namespace deved
