#pragma once

#include <QCoreApplication>
#include <QString>

#include <sys/stat.h>

namespace deved {

// What a file keeps across a save, which writes a new file and renames it over the old one:
// the new file is given the old one's identity and access before any byte goes into it.
class FileAttributes {
    Q_DECLARE_TR_FUNCTIONS(deved::FileAttributes)

public:
    // Gives the file open as `to` what the file open as `from` (described by `old`) has: its
    // owner and group, where this process may set them; its extended attributes, its ACL
    // among them; and its mode, exactly. Returns why an extended attribute or the ACL could not
    // be kept (a Spanish sentence naming `shownPath`), or an empty text.
    static QString copy(int from, const struct stat& old, int to, const QString& shownPath);
};

} // namespace deved
