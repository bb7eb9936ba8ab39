#pragma once

#include "store/FileDescriptor.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <sys/stat.h>

namespace deved {

// The file of a profile, found the way the system finds it, never past a link that the system
// would refuse to follow.
//
// A profile may be a symbolic link to a file elsewhere: reads and saves then go to that file,
// and a save replaces it where it lies. The system follows the link, never the program by
// reading the link and opening what it names, so that the system's own protection of shared
// folders (fs.protected_symlinks) applies. The program also applies that protection's rule to
// the link under the profile's name, wherever the protection is switched off: in a folder that
// is sticky and writable by all (/tmp, a shared folder), a link is followed only when it
// belongs to the user or to the folder's owner. Reads and saves go through here alike, so they
// agree on every link.
class ProfileFile {
    Q_DECLARE_TR_FUNCTIONS(deved::ProfileFile)

public:
    // The file of the profile at `path`, a name in the profile's folder.
    static ProfileFile locate(const QString& path);

    // Why the profile's file cannot be reached, as the end of a sentence ("no hay permiso");
    // empty when it can. A missing file, or a missing folder, is no problem: there is no file.
    const QString& problem() const { return problem_; }
    // Whether a file (or a link leading to one) lies under the name. A missing file reads as
    // empty values, and a save creates it.
    bool exists() const { return exists_; }
    // What lies there, or where the link leads, is no regular file (a folder, a device, ...).
    bool notAFile() const { return notAFile_; }

    // The file itself, where a link leads: its folder, its name in that folder, its path.
    int folder() const { return folder_.get(); }
    const QByteArray& name() const { return name_; }
    const QString& path() const { return path_; }

    struct Opened {
        FileDescriptor fd;
        struct stat info {};
        int error = 0;         // errno when the file could not be opened
        bool notAFile = false; // open, but no regular file: not to be read or written
    };
    // Opens the file itself with `flags` (O_RDONLY or O_RDWR), never through a link, never
    // blocking on a FIFO, never taking a terminal.
    Opened open(int flags) const;

private:
    FileDescriptor folder_;
    QByteArray name_;
    QString path_;
    QString problem_;
    bool exists_ = false;
    bool notAFile_ = false;
};

} // namespace deved
