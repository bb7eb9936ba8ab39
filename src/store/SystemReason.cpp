#include "store/SystemReason.h"

#include <QCoreApplication>

#include <cerrno>
#include <system_error>

namespace deved {

QString systemReason(int errnum) {
    switch (errnum) {
    case ENOSPC:
        return QCoreApplication::translate("deved::SystemReason", "no queda espacio en el disco");
    case EDQUOT:
        return QCoreApplication::translate(
            "deved::SystemReason", "se ha agotado el espacio en disco permitido al usuario");
    case EFBIG:
        return QCoreApplication::translate("deved::SystemReason",
                                           "el archivo pasaría del tamaño máximo permitido");
    case EIO:
        return QCoreApplication::translate("deved::SystemReason",
                                           "error de lectura o escritura en el disco");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("deved::SystemReason", "no hay permiso");
    case EROFS:
        return QCoreApplication::translate("deved::SystemReason", "el disco es de solo lectura");
    case ENOENT:
        return QCoreApplication::translate("deved::SystemReason", "no existe");
    case ENOTDIR:
        return QCoreApplication::translate("deved::SystemReason",
                                           "parte de la ruta no es una carpeta");
    case ENAMETOOLONG:
        return QCoreApplication::translate("deved::SystemReason", "el nombre es demasiado largo");
    case EISDIR:
        return QCoreApplication::translate("deved::SystemReason", "es una carpeta");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("deved::SystemReason",
                                           "hay demasiados archivos abiertos");
    default:
        // strerror's text, in the language of the user's locale.
        return QString::fromLocal8Bit(std::generic_category().message(errnum));
    }
}

} // namespace deved
