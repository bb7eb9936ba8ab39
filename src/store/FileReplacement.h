#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <sys/stat.h>
#include <sys/types.h>

// Replacing a file's contents all or nothing, as a save of a profile does: the new bytes go
// into a temporary file beside it, "<file name>.deved-XXXXXX" (six letters or digits), which is
// synced to the disk and then renamed over the file. A crash or a full disk leaves either the
// old file or the new one, never a mix; a crash may leave the temporary file, which a later
// save removes. Every name is looked up in the folder's open descriptor, and no link is ever
// followed.
namespace deved {

// The file being replaced: the one open now under the name, or none for a new file.
struct ReplacedFile {
    int fd = -1;
    struct stat info {};
};

// Replaces the contents of the file `name` in the folder open as `folder` by `bytes`. The new
// file gets the old one's owner and group (where this process may set them), its extended
// attributes and ACL, and its mode (FileAttributes). Returns why that failed (a Spanish
// sentence naming `shownPath`), or an empty text once the new bytes are in place; on failure
// the old file is unchanged and no temporary file is left.
QString replaceFileContents(int folder, const QByteArray& name, const QString& shownPath,
                            const QByteArray& bytes, const ReplacedFile& old);

// Whether `name` is the name of a temporary file of a save of the file named `fileName`.
bool isTemporaryFileOf(const QString& name, const QString& fileName);

// Removes the temporary files of the file `name` in the folder open as `folder` left by saves
// that died before their rename: regular files with one name, following the pattern exactly,
// last written at least `minAge` ago, and belonging to the user or to `owner` (the file's
// owner, whose owner a save gives its temporary file). Nothing else is touched. Only to be
// called while holding the file's lock, under which no live save has a temporary file.
void removeAbandonedTemporaries(int folder, const QByteArray& name, uid_t owner,
                                std::chrono::seconds minAge);

} // namespace deved
