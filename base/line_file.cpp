// Reading bank files into lines.
#include "base/line_file.h"

#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

// Closes the descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        // A failed open leaves a negative value here, with nothing to close.
        if (fd >= 0) close(fd);
    }
};

[[noreturn]] void CannotOpen(const std::string& path, const std::string& description, int code, const std::string& reason) {
    throw rtl::EInOutError("Não foi possível abrir o " + description + " \"" + path + "\": " + reason, code);
}

// A FIFO is opened without waiting for a writer; one that has none, after a moment's grace for a writer that
// is starting, is refused instead of waiting for ever. Once a writer is there the FIFO is read to its end.
void AwaitWriter(int fd, const std::string& path, const std::string& description, std::string& bytes) {
    constexpr int kGraceMilliseconds = 1000;
    constexpr int kStepMilliseconds = 20;
    char buffer[4096];
    for (int waited = 0;; waited += kStepMilliseconds) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // Bytes taken from a FIFO cannot be read again, so they are handed back for the
        // constructor to put first.
        if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
        // EAGAIN means that a writer has the FIFO open but has sent nothing yet; a read of 0 means
        // that there is no writer.
        if (n > 0 || (n < 0 && errno == EAGAIN)) break;
        if (n < 0 && errno != EINTR) CannotOpen(path, description, errno, std::strerror(errno));
        // `waited` grows by 20 a turn from 0, so the 51st read without a writer is the last.
        if (waited >= kGraceMilliseconds)
            CannotOpen(path, description, EPIPE, "é um pipe (FIFO) sem processo que escreva nele");
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, kStepMilliseconds);
    }
    // Blocking again, so that later reads wait for the writer instead of failing with EAGAIN.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}

} // namespace

// Loads all the bytes first, then notes each line as a start and a length into them, so that Line
// can give views without copying. On a throw, `file` still closes the descriptor.
LineFile::LineFile(const std::string& path, const std::string& description, LineEnds ends) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) CannotOpen(path, description, errno, std::strerror(errno));
    struct stat status {};
    if (fstat(file.fd, &status) != 0) CannotOpen(path, description, errno, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) CannotOpen(path, description, EISDIR, std::strerror(EISDIR));
    // A file of known size is read into storage nothing fills first; anything else (a pipe) as it comes.
    std::string streamed;
    if (S_ISFIFO(status.st_mode)) AwaitWriter(file.fd, path, description, streamed);
    else fcntl(file.fd, F_SETFL, fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    if (S_ISREG(status.st_mode)) {
        const size_t size = static_cast<size_t>(status.st_size);
        bytes_ = std::make_unique_for_overwrite<char[]>(size);
        while (size_ < size) {
            const ssize_t n = read(file.fd, bytes_.get() + size_, size - size_);
            // The file became shorter after fstat; size_ then counts just the bytes that were
            // read.
            if (n == 0) break;
            // A signal interrupted the read before any byte came, so it is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw rtl::EInOutError("Erro ao ler o " + description + " \"" + path + "\"", errno);
            size_ += static_cast<size_t>(n);
        }
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(file.fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw rtl::EInOutError("Erro ao ler o " + description + " \"" + path + "\"", errno);
            streamed.append(buffer, static_cast<size_t>(n));
        }
        bytes_ = std::make_unique_for_overwrite<char[]>(streamed.size());
        std::memcpy(bytes_.get(), streamed.data(), streamed.size());
        size_ = streamed.size();
    }

    const std::string_view bytes(bytes_.get(), size_);
    size_t start = 0;
    const std::string_view lineEnd = ends == LineEnds::CrLfOnly ? "\r\n" : "\n";
    // With CrLfOrLf, "a\r\nb" finds the LF at 2: next is 3, end steps back over the CR to 1, and
    // the line is (0, 1). No LF follows, so the second line is (3, 1). An empty file gives no
    // lines.
    while (start < bytes.size()) {
        size_t end = bytes.find(lineEnd, start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + lineEnd.size();
        if (end == std::string_view::npos) end = bytes.size();
        // The end > start test keeps an empty line from looking at the byte before it, which at
        // the start of the file does not exist.
        if (ends == LineEnds::CrLfOrLf && end > start && bytes[end - 1] == '\r') --end;
        lines_.emplace_back(start, end - start);
        start = next;
    }
}

std::string_view LineFile::Line(size_t index) const {
    // at() throws std::out_of_range for an index past the last line.
    const auto [start, length] = lines_.at(index);
    return std::string_view(bytes_.get() + start, length);
}

} // namespace base
