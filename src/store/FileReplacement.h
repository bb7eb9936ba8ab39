#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// Replacing a file's contents all or nothing, as a save of a profile does: the new bytes go
// into a temporary file beside it, "<file name>.deved-XXXXXX" (six letters or digits), which is
// synced to the disk and then renamed over the file. A crash or a full disk leaves either the
// old file or the new one, never a mix; a crash may leave the temporary file, which a later
// save removes.
namespace deved {

// The file that a write to `path` replaces: the end of its chain of symbolic links, so that a
// profile kept as a link to a file elsewhere is written there and stays a link. `path` itself
// for anything that is no link.
QString replacedFile(const QString& path);

// Replaces the contents of `target` by `bytes`, keeping its permissions. Returns why that
// failed (a Spanish sentence naming the file), or an empty text once the new bytes are in
// place; on failure the old file is unchanged and no temporary file is left.
QString replaceFileContents(const QString& target, const QByteArray& bytes);

// Whether `name` is the name of a temporary file of a save of the file named `fileName`.
bool isTemporaryFileOf(const QString& name, const QString& fileName);

// Removes the temporary files of `target` left by saves that died before their rename: regular
// files whose names follow the pattern exactly and that were last written at least `minAge`
// ago. Nothing else is touched. Only to be called while holding the profile's lock, under
// which no live save has a temporary file of its own.
void removeAbandonedTemporaries(const QString& target, std::chrono::seconds minAge);

} // namespace deved
