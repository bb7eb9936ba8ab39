#include "store/ProfileStore.h"

#include "store/IniDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace deved {

namespace {

constexpr qsizetype kMaxNameLength = 64;

// The reply buffer of the Windows function holds 100 characters, the last one for the NUL.
constexpr qsizetype kMaxValueLength = 99;

// A save takes milliseconds; another copy of the program holding the lock longer than this
// has most likely hung, and the user is better told than kept waiting.
constexpr int kLockWaitMs = 3000;

QString limitedValue(QString value) {
    if (value.size() <= kMaxValueLength)
        return value;
    // Never keep half of a character that needs two UTF-16 units.
    qsizetype length = kMaxValueLength;
    if (value.at(length - 1).isHighSurrogate())
        --length;
    value.truncate(length);
    return value;
}

// The bytes of a profile file; a missing file has none. Fails (with a reason) for anything
// that is not a readable regular file, so that a save never replaces what it could not read.
// Checking the type first also keeps a FIFO or a device under the name from blocking a read.
std::optional<QByteArray> readProfileFile(const QString& path, QString* reason) {
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    if (!info.isFile()) {
        *reason = QStringLiteral("«%1» no es un archivo normal.").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("No se pudo leer «%1»: %2.").arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = QStringLiteral("No se pudo leer «%1»: %2.").arg(path, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

// Creates `folder` when it is missing; returns why that failed, or an empty text.
QString makeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (!error)
        return {};
    return QStringLiteral("No se pudo crear la carpeta «%1»: %2.")
        .arg(folder, QString::fromLocal8Bit(error.message()));
}

QString lockFailure(const QLockFile& lock, const QString& folder) {
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("Otra copia del programa está guardando este perfil; "
                              "inténtelo de nuevo en un momento.");
    case QLockFile::PermissionError:
        return QStringLiteral("No hay permiso para crear archivos en la carpeta «%1».").arg(folder);
    default:
        return QStringLiteral("No se pudo crear el archivo de bloqueo en la carpeta «%1».")
            .arg(folder);
    }
}

// The window that asked for the save names the profile; the result says only why it failed.
ProfileWriteResult failure(const QString& path, const QString& reason) {
    return {false, path, reason};
}

} // namespace

ProfileStore::ProfileStore(QString folder) : folder_(std::move(folder)) {}

QString ProfileStore::defaultFolder() {
    return defaultFolderFor(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                         : QString());
}

QString ProfileStore::defaultFolderFor(const QString& programFolder) {
    if (!programFolder.isEmpty()) {
        // An installed copy (its desktop entry lies beside bin/ under the same prefix) keeps
        // profiles in the user's data folder even where its own folder is writable (root).
        const bool installed = QFileInfo::exists(
            programFolder + QStringLiteral("/../share/applications/deved6.desktop"));
        if (!installed && QFileInfo(programFolder).isWritable())
            return programFolder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ProfileStore::refusalReason(const QString& profile) {
    if (profile.isEmpty())
        return QStringLiteral("El nombre del perfil está vacío.");
    if (profile.size() > kMaxNameLength)
        return QStringLiteral("El nombre del perfil tiene más de %1 caracteres.")
            .arg(kMaxNameLength);
    for (const QChar c : profile) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("El nombre del perfil no puede contener caracteres de control.");
        // Path separators would leave the folder; the rest are characters Windows file systems
        // refuse in names, so a profile folder copies there.
        if (QStringView(u"/\\<>:\"|?*").contains(c))
            return QStringLiteral("El nombre del perfil no puede contener el carácter «%1».")
                .arg(c);
    }
    // Covers "." and "..", and keeps profiles from becoming hidden files.
    if (profile.startsWith(QLatin1Char('.')))
        return QStringLiteral("El nombre del perfil no puede empezar por un punto.");
    return {};
}

QString ProfileStore::pathFor(const QString& profile) const {
    if (!refusalReason(profile).isEmpty())
        return {};
    return QDir(folder_).filePath(profile + QStringLiteral(".ini"));
}

QString ProfileStore::LeeIni(const QString& profile, const QString& section,
                             const QString& key) const {
    QList<ProfileEntry> entries{{section, key, {}}};
    LeeVarios(profile, entries);
    return entries.first().value;
}

void ProfileStore::LeeVarios(const QString& profile, QList<ProfileEntry>& entries) const {
    const QString path = pathFor(profile);
    QString ignored; // a file that cannot be read reads as empty values
    const std::optional<QByteArray> bytes =
        path.isEmpty() ? std::nullopt : readProfileFile(path, &ignored);
    const IniDocument document(bytes.value_or(QByteArray()));
    for (ProfileEntry& entry : entries)
        entry.value = limitedValue(document.value(entry.section, entry.key));
}

ProfileWriteResult ProfileStore::EscribeIni(const QString& profile, const QString& section,
                                            const QString& key, const QString& value) {
    return EscribeVarios(profile, {{section, key, value}});
}

ProfileWriteResult ProfileStore::EscribeVarios(const QString& profile,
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
    // A profile made read-only stays as it is, also for root, whom the system would let replace
    // it (and the new file would not even be read-only).
    constexpr auto kAnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (const QFileInfo file(path); file.exists() && !(file.permissions() & kAnyWrite))
        return failure(path,
                       QStringLiteral("No se pudo escribir «%1»: es de solo lectura.").arg(path));

    // The lock spans the read as well as the write: another copy of the program saving in
    // between would otherwise have its keys overwritten by our older copy of the file.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return failure(path, lockFailure(lock, folder_));

    QString reason;
    const std::optional<QByteArray> bytes = readProfileFile(path, &reason);
    if (!bytes)
        return failure(path, reason);
    IniDocument document(*bytes);
    if (const QString refusal = document.rewriteRefusal(); !refusal.isEmpty())
        return failure(path, refusal);
    for (const ProfileEntry& entry : entries)
        document.setValue(entry.section, entry.key, entry.value);

    // A temporary file beside the profile, renamed over it at commit(): a crash or a full disk
    // leaves either the old file or the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(
            path, QStringLiteral("No se pudo escribir «%1»: %2.").arg(path, file.errorString()));
    file.write(document.toBytes());
    if (!file.commit())
        return failure(
            path, QStringLiteral("No se pudo escribir «%1»: %2.").arg(path, file.errorString()));
    return {true, path, {}};
}

} // namespace deved
