#include "store/ProfileStore.h"

#include "store/FileReplacement.h"
#include "store/FileUser.h"
#include "store/IniDocument.h"
#include "store/ProfileFile.h"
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
#include <csignal>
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
// read: as a sentence naming the file for a save, and as the state for a read.
struct FileRead {
    std::optional<QByteArray> bytes;
    QString reason;
    ProfileReadResult state;
};

FileRead unreadable(const QString& path, const QString& why) {
    FileRead read{std::nullopt, ProfileStore::tr("No se pudo leer «%1»: %2.").arg(path, why), {}};
    read.state.unreadable = why;
    return read;
}

FileRead notAFile(const QString& path) {
    FileRead read{std::nullopt, ProfileStore::tr("«%1» no es un archivo normal.").arg(path), {}};
    read.state.notAFile = true;
    return read;
}

FileRead missing() {
    FileRead read{QByteArray(), {}, {}};
    read.state.missing = true;
    return read;
}

// The bytes of the regular file open as `fd`, of at most kMaxFileBytes, so that a save never
// replaces what it could not read. Reading stops past the cap even if the file grows meanwhile.
FileRead readBytes(int fd, const struct stat& info, const QString& path) {
    FileRead tooLarge{std::nullopt, tooLargeReason(path), {}};
    tooLarge.state.tooLarge = true;
    tooLarge.state.notice = tooLarge.reason;
    if (info.st_size > ProfileStore::kMaxFileBytes)
        return tooLarge;
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > ProfileStore::kMaxFileBytes)
                return tooLarge;
            bytes.resize(qsizetype(std::min<qint64>(2 * size, ProfileStore::kMaxFileBytes + 1)));
        }
        const ssize_t n = read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(path, systemReason(errno));
        if (n == 0)
            break;
        size += n;
    }
    if (size > ProfileStore::kMaxFileBytes)
        return tooLarge;
    bytes.truncate(size);
    return {std::move(bytes), {}, {}};
}

// The bytes of a profile's file for a read: anything that is not a readable regular file of
// at most kMaxFileBytes, reached as ProfileFile allows, is not read.
FileRead readProfileFile(const ProfileFile& file) {
    if (!file.problem().isEmpty())
        return unreadable(file.path(), file.problem());
    if (!file.exists())
        return missing();
    if (file.notAFile())
        return notAFile(file.path());
    const ProfileFile::Opened opened = file.open(O_RDONLY);
    if (opened.error == ENOENT) // removed since it was found
        return missing();
    if (opened.error)
        return unreadable(file.path(), systemReason(opened.error));
    if (opened.notAFile)
        return notAFile(file.path());
    return readBytes(opened.fd.get(), opened.info, file.path());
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

// Why the file `file` opened for writing as `old` must not be replaced, or an empty text: a
// missing file is created.
QString replacementRefusal(const ProfileFile& file, const ProfileFile::Opened& old) {
    const QString path = file.path();
    const QString readOnly = ProfileStore::tr("No se pudo escribir «%1»: es de solo lectura.");
    if (old.error == ENOENT)
        return {};
    if (old.error == EACCES || old.error == EPERM) {
        // Said as such where the owner may not write the file either.
        const ProfileFile::Opened readable = file.open(O_RDONLY);
        if (readable.fd.isOpen() && !(readable.info.st_mode & S_IWUSR))
            return readOnly.arg(path);
    }
    if (old.error)
        return ProfileStore::tr("No se pudo escribir «%1»: %2.").arg(path, systemReason(old.error));
    if (old.notAFile)
        return notAFile(path).reason;
    // A file its owner may not write stays as it is, also for root and for a group that may
    // write it: the owner made it read-only.
    if (!(old.info.st_mode & S_IWUSR))
        return readOnly.arg(path);
    // A new file under one name would leave the other names with the old contents; writing in
    // place would not be all or nothing.
    if (old.info.st_nlink > 1)
        return ProfileStore::tr("No se pudo escribir «%1»: el archivo tiene %2 nombres (enlaces "
                                "duros), y guardarlo lo separaría de los demás.")
            .arg(path)
            .arg(old.info.st_nlink);
    return {};
}

// Past a file-size limit the system ends a process that writes, unless the signal is ignored;
// ignored, the write fails with EFBIG, and the save says why. A handler that the program set
// is left alone.
void reportFileSizeLimitAsAnError() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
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
    const FileRead read = path.isEmpty() ? missing() : readProfileFile(ProfileFile::locate(path));
    const IniDocument document(read.bytes.value_or(QByteArray()));
    QList<IniDocument::KeyPath> keys;
    keys.reserve(entries.size());
    for (const ProfileEntry& entry : entries)
        keys.append({entry.section, entry.key});
    const QStringList values = document.values(keys, kMaxValueLength);
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].value = values[i];
    return read.state;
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
    reportFileSizeLimitAsAnError(); // the lock file is written too
    // Through a symbolic link, the file where it leads; never through one that the system's
    // protection of shared folders would not follow.
    const ProfileFile file = ProfileFile::locate(path);
    if (!file.problem().isEmpty())
        return failure(path, tr("No se pudo escribir «%1»: %2.").arg(path, file.problem()));
    if (file.notAFile())
        return failure(path, notAFile(file.path()).reason);

    // The lock spans the read as well as the write: another copy of the program saving in
    // between would otherwise have its keys overwritten by our older copy of the file.
    ProfileLock lock(file.folder(), file.name(), file.path() + QStringLiteral(".lock"));
    if (const QString reason = lock.acquire(lockWaitMs_); !reason.isEmpty())
        return failure(path, reason);

    // The file as it is now, under the lock: another copy may have replaced it meanwhile.
    // Opened for writing, so that the system checks that this user may write it.
    const ProfileFile::Opened old = file.open(O_RDWR);
    if (const QString reason = replacementRefusal(file, old); !reason.isEmpty())
        return failure(path, reason);
    removeAbandonedTemporaries(file.folder(), file.name(),
                               old.fd.isOpen() ? old.info.st_uid : currentFileUser(),
                               kAbandonedTemporaryAge);

    const FileRead read = old.fd.isOpen() ? readBytes(old.fd.get(), old.info, file.path())
                                          : FileRead{QByteArray(), {}, {}};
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
                                 .arg(file.path())
                                 .arg(kMaxFileBytes >> 20));
    if (const QString reason = replaceFileContents(file.folder(), file.name(), file.path(), bytes,
                                                   {old.fd.get(), old.info});
        !reason.isEmpty())
        return failure(path, reason);
    return {true, path, {}};
}

} // namespace deved
