/*
 * Turns an errno value into a short phrase that ends a sentence about a failed file or pipe
 * operation. The phrase is worded in Spanish and passed through Qt's translator under the context
 * "deved::SystemReason", so the user sees the program's language rather than the C library's. Some
 * codes share one phrase where the user would act on them alike, and any code not listed falls to
 * a line that names the code and gives its number.
 */
#include "store/SystemReason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace deved {

namespace {

// Looks the text up at call time. QT_TRANSLATE_NOOP only marks a literal for extraction and yields
// it unchanged, so the context written there and the one here must stay identical or no
// translation is found.
QString translated(const char* text) {
    return QCoreApplication::translate("deved::SystemReason", text);
}

} // namespace

// Reads nothing from errno itself: the caller passes the code, so it must be the value saved right
// after the failing call.
QString systemReason(int errnum) {
    switch (errnum) {
    case ENOSPC:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "no queda espacio en el disco"));
    case EDQUOT:
        return translated(QT_TRANSLATE_NOOP(
            "deved::SystemReason", "se ha agotado el espacio en disco permitido al usuario"));
    case EFBIG:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason",
                                            "el archivo pasaría del tamaño máximo permitido"));
    case EIO:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "error de lectura o escritura en el disco"));
    case EACCES:
    // Both mean the system refused the operation, so one phrase covers them.
    case EPERM:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "no hay permiso"));
    case EROFS:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "el disco es de solo lectura"));
    case ENOENT:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "no existe"));
    case ENOTDIR:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "parte de la ruta no es una carpeta"));
    case ENAMETOOLONG:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "el nombre es demasiado largo"));
    case EISDIR:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "es una carpeta"));
    case EMFILE:
    case ENFILE:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "hay demasiados archivos abiertos"));
    case ELOOP:
        return translated(QT_TRANSLATE_NOOP(
            "deved::SystemReason", "hay demasiados enlaces simbólicos seguidos, o un bucle"));
    case ENXIO:
    case ENODEV:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "es un dispositivo que no está disponible"));
    case EINTR:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "una señal interrumpió la operación"));
    case EPIPE:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason",
                                            "el programa que leía la salida la ha cerrado"));
    case EBADF:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "el archivo no está abierto para esto"));
    case EAGAIN:
    case EBUSY:
    case ETXTBSY:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "el archivo está ocupado por otro programa"));
    case EEXIST:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "ya existe"));
    case EXDEV:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "los dos archivos están en discos distintos"));
    case EMLINK:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "hay demasiados enlaces"));
    case ENOTSUP:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "el sistema de archivos no lo admite"));
    case ENOLCK:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "el sistema de archivos no admite bloqueos"));
    case ENOMEM:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "no queda memoria"));
    // Stale handles, dropped connections and unreachable hosts all reach file operations through a
    // network file system, so they share one phrase.
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason",
                                            "se ha perdido la conexión con el disco de red"));
    case E2BIG:
    case ERANGE:
        return translated(QT_TRANSLATE_NOOP("deved::SystemReason", "el dato es demasiado grande"));
    case EINVAL:
        return translated(
            QT_TRANSLATE_NOOP("deved::SystemReason", "el sistema no admite la operación aquí"));
    default: {
        // No sentence of the system's, which speaks the locale's language rather than the
        // program's: the error's name is what a person can look up.
        const char* name = strerrorname_np(errnum);
        // %1 takes the name and %2 the number, so an unknown 9999 gives "error del sistema ?
        // (9999)".
        return QCoreApplication::translate("deved::SystemReason", "error del sistema %1 (%2)")
            .arg(name ? QString::fromLatin1(name) : QStringLiteral("?"))
            .arg(errnum);
    }
    }
}

} // namespace deved
