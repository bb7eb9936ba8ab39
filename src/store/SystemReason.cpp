#include "store/SystemReason.h"

#include <cerrno>
#include <system_error>

namespace deved {

QString systemReason(int errnum) {
    switch (errnum) {
    case ENOSPC:
        return QStringLiteral("no queda espacio en el disco");
    case EDQUOT:
        return QStringLiteral("se ha agotado el espacio en disco permitido al usuario");
    case EFBIG:
        return QStringLiteral("el archivo pasaría del tamaño máximo permitido");
    case EIO:
        return QStringLiteral("error de lectura o escritura en el disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case ENOENT:
        return QStringLiteral("no existe");
    case ENOTDIR:
        return QStringLiteral("parte de la ruta no es una carpeta");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo");
    case EISDIR:
        return QStringLiteral("es una carpeta");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("hay demasiados archivos abiertos");
    default:
        // strerror's text, in the language of the user's locale.
        return QString::fromLocal8Bit(std::generic_category().message(errnum));
    }
}

} // namespace deved
