#include "store/FileAttributes.h"

#include "store/SystemReason.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace deved {

namespace {

// The ACL of a file, kept by Linux as an extended attribute; changing it sets the group bits of
// the mode, which show the ACL's mask.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// The names of the extended attributes of the file open as `fd`, or why they cannot be listed.
// A file system without them lists none.
QList<QByteArray> attributeNames(int fd, int* error) {
    *error = 0;
    for (;;) {
        const ssize_t size = flistxattr(fd, nullptr, 0);
        if (size < 0) {
            *error = errno == ENOTSUP ? 0 : errno;
            return {};
        }
        QByteArray names(size, Qt::Uninitialized);
        const ssize_t got = flistxattr(fd, names.data(), size_t(names.size()));
        if (got < 0 && errno == ERANGE)
            continue; // an attribute came meanwhile
        if (got < 0) {
            *error = errno;
            return {};
        }
        names.truncate(got);
        QList<QByteArray> list = names.split('\0');
        list.removeAll(QByteArray());
        return list;
    }
}

// The value of one attribute; `found` says whether the file has it.
QByteArray attributeValue(int fd, const QByteArray& name, bool* found, int* error) {
    *found = false;
    *error = 0;
    for (;;) {
        const ssize_t size = fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0) {
            if (errno != ENODATA && errno != ENOTSUP)
                *error = errno;
            return {};
        }
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = fgetxattr(fd, name.constData(), value.data(), size_t(value.size()));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0) {
            *error = errno;
            return {};
        }
        value.truncate(got);
        *found = true;
        return value;
    }
}

// Why the attribute `name` could not be kept, or with no name, why none could be read.
QString attributeFailure(const QString& shownPath, const QByteArray& name, int error) {
    if (name.isEmpty())
        return FileAttributes::tr("No se pudo guardar «%1» conservando sus atributos "
                                  "extendidos: %2.")
            .arg(shownPath, systemReason(error));
    if (name == kAccessAcl)
        return FileAttributes::tr("No se pudo guardar «%1» conservando su lista de control de "
                                  "acceso (ACL): %2.")
            .arg(shownPath, systemReason(error));
    return FileAttributes::tr("No se pudo guardar «%1» conservando su atributo extendido "
                              "«%2»: %3.")
        .arg(shownPath, QString::fromUtf8(name), systemReason(error));
}

} // namespace

QString FileAttributes::copy(int from, const struct stat& old, int to, const QString& shownPath) {
    // Root may give the file back to its owner, anyone the group they are in; otherwise the
    // new file is the saving user's, with the old mode.
    if (fchown(to, old.st_uid, old.st_gid) != 0) [[maybe_unused]]
        const int group = fchown(to, uid_t(-1), old.st_gid);

    int error = 0;
    const QList<QByteArray> names = attributeNames(from, &error);
    if (error)
        return attributeFailure(shownPath, {}, error);
    for (const QByteArray& name : names) {
        bool found = false;
        const QByteArray value = attributeValue(from, name, &found, &error);
        if (error)
            return attributeFailure(shownPath, name, error);
        if (!found)
            continue; // removed meanwhile
        // An attribute the new file already has alike (a security label the system gave it)
        // needs no privilege to keep.
        bool present = false;
        if (attributeValue(to, name, &present, &error) == value && present)
            continue;
        if (fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return attributeFailure(shownPath, name, errno);
    }
    // A new file in a folder with a default ACL gets an ACL of its own: the old file had none.
    if (!names.contains(kAccessAcl) && fremovexattr(to, kAccessAcl) != 0 && errno != ENODATA &&
        errno != ENOTSUP)
        return attributeFailure(shownPath, kAccessAcl, errno);
    // Last, so that the group bits are the old mode's whatever the ACL set; with an ACL they
    // are its mask, which the copied ACL holds too.
    if (fchmod(to, old.st_mode & 07777) != 0)
        return tr("No se pudo guardar «%1» conservando sus permisos: %2.")
            .arg(shownPath, systemReason(errno));
    return {};
}

} // namespace deved
