// Whole-file reads and writes over the system calls, so that an error in the middle is never taken as the end.
#include "platform/rtl/whole_file.h"

#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace rtl {

namespace {

// Moves whole files through read and write, looping until the end of the file or of the bytes.
// ReadWholeFile raises through Fail, while WriteAllBytes returns false and leaves errno to its
// caller, who also keeps the descriptor.
[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
    throw EInOutError(std::string(what) + " " + path + ": " + std::strerror(error), error);
}

} // namespace

std::string ReadWholeFile(const std::string& path, std::string_view what) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd == -1) Fail(what, path, errno);
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A signal that interrupts the call before any byte arrives is no error, so the read is
        // repeated.
        if (n == -1 && errno == EINTR) continue;
        if (n == -1) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            close(fd);
            Fail(what, path, error);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return bytes;
}

bool WriteAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n == -1 && errno == EINTR) continue;
        if (n == -1) return false;
        // write may take only part of the bytes; the next round sends the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace rtl
