#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace deved {

// One key of a profile file, with the value to write or the value read.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// The outcome of a write: on failure `error` says why, in Spanish, for the user.
struct ProfileWriteResult {
    bool ok = false;
    QString path;  // the file that was (or would have been) written
    QString error; // empty on success
};

// What a read learnt besides the values.
struct ProfileReadResult {
    bool tooLarge = false; // the file is larger than ProfileStore::kMaxFileBytes: not read
    QString notice;        // when tooLarge: why, naming the file, in Spanish, for the user
    bool missing = false;  // no file under the name, nor a link: nothing to read
    bool notAFile = false; // a folder, a device, ... under the name or where its link leads
    // Why an existing file could not be read otherwise, as the end of a Spanish sentence ("no
    // hay permiso", "es un enlace simbólico a un archivo que no existe"); empty when it was.
    QString unreadable;
};

// The profile files: one private-profile (INI) file per profile name, "<folder>/<name>.ini",
// the name in Unicode NFC. Sections "happio" (key " ", the draw string) and "teki1".."teki5"
// (keys "A".."E").
//
// Every call opens and closes the file; nothing is cached. Reads never fail: a missing,
// unreadable, refused or too large file reads as empty values. Writes replace the file
// atomically (through a symbolic link, the file it leads to: see ProfileFile), keep every byte
// they do not change and the file's owner, mode, ACL and extended attributes, and succeed only
// once every byte of the new file is on the disk.
class ProfileStore {
    Q_DECLARE_TR_FUNCTIONS(deved::ProfileStore)

public:
    // A real profile holds well under a kilobyte; a file a thousand times larger is none, and
    // reading it would only stall the program.
    static constexpr qint64 kMaxFileBytes = qint64(4) << 20;

    explicit ProfileStore(QString folder);

    // The program's own folder when it is writable and the program is not installed (a portable
    // copy), otherwise the user's data folder.
    static QString defaultFolder();
    // The same choice for a program that lies in `programFolder`.
    static QString defaultFolderFor(const QString& programFolder);

    QString folder() const { return folder_; }

    // Why `profile` cannot name a file (in Spanish), or an empty text when it can.
    static QString refusalReason(const QString& profile);

    // The file of `profile`, or an empty text for a refused name.
    QString pathFor(const QString& profile) const;

    // The value of one key, at most 99 characters; empty where anything is missing.
    QString readValue(const QString& profile, const QString& section, const QString& key) const;

    // Several keys read from one opening of the file; `entries` get their values filled in.
    // The result tells whether the file was left unread for its size.
    ProfileReadResult readValues(const QString& profile, QList<ProfileEntry>& entries) const;

    // Writes one key.
    ProfileWriteResult writeValue(const QString& profile, const QString& section,
                                  const QString& key, const QString& value);

    // Writes several keys in one atomic replace of the file.
    ProfileWriteResult writeValues(const QString& profile, const QList<ProfileEntry>& entries);

    // How long a save waits for another copy of the program to finish saving the same profile
    // before it gives up (3 s unless set).
    void setLockWaitMs(int ms) { lockWaitMs_ = ms; }

private:
    QString folder_;
    int lockWaitMs_;
};

} // namespace deved
