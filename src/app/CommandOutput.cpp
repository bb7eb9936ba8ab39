#include "app/CommandOutput.h"

#include "app/ExitStatus.h"
#include "store/FileDescriptor.h"
#include "store/SystemReason.h"

#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace deved {

namespace {

// Where the output began in a regular file, so that a failed write can be undone: the current
// offset, or for a file opened to append to (">>") its size.
std::optional<off_t> regularFileStart(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_APPEND))
        return info.st_size;
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    return offset >= 0 ? std::optional<off_t>(offset) : std::nullopt;
}

QString outputReason(int error) {
    if (error == EBADF)
        return CommandOutput::tr("la salida estándar está cerrada");
    return systemReason(error);
}

} // namespace

int CommandOutput::print(const QByteArray& bytes, QTextStream& err, int status) {
    const int fd = STDOUT_FILENO;
    const std::optional<off_t> start = regularFileStart(fd);
    int error = writeAll(fd, bytes);
    // Closing a copy of the descriptor reports the errors that a file system keeps until a
    // close, while the output stays open to be cut back. Linux releases a descriptor even when
    // close() is interrupted, and then nothing is known to have failed.
    if (!error) {
        const int copy = dup(fd);
        if (copy < 0 || (close(copy) != 0 && errno != EINTR))
            error = errno;
    }
    if (!error)
        return status;
    if (start) [[maybe_unused]]
        const int cut = ftruncate(fd, *start);
    err << kProgramName << ": " << tr("no se pudo escribir la salida: %1").arg(outputReason(error))
        << Qt::endl;
    return kExitOutputFailed;
}

void CommandOutput::holdStandardDescriptors() {
    // In order: open() takes the lowest free number, which is the one found missing.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDONLY);
}

} // namespace deved
