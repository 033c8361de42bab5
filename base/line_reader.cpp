// Reading bank files line by line.
#include "base/line_reader.h"

#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

[[noreturn]] void CannotOpen(const std::string& path, const std::string& description, int code, const std::string& reason) {
    throw rtl::EInOutError("Não foi possível abrir o " + description + " \"" + path + "\": " + reason, code);
}

[[noreturn]] void CannotRead(const std::string& path, const std::string& description, int code) {
    throw rtl::EInOutError("Erro ao ler o " + description + " \"" + path + "\"", code);
}

// A FIFO is opened without waiting for a writer; one that has none, after a moment's grace for a writer that
// is starting, is refused instead of waiting for ever. Once a writer is there the FIFO is read to its end.
void AwaitWriter(int fd, const std::string& path, const std::string& description, std::string& bytes) {
    constexpr int kGraceMilliseconds = 1000;
    constexpr int kStepMilliseconds = 20;
    char buffer[4096];
    for (int waited = 0;; waited += kStepMilliseconds) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
        if (n > 0 || (n < 0 && errno == EAGAIN)) break;
        if (n < 0 && errno != EINTR) CannotOpen(path, description, errno, std::strerror(errno));
        if (waited >= kGraceMilliseconds)
            CannotOpen(path, description, EPIPE, "é um pipe (FIFO) sem processo que escreva nele");
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, kStepMilliseconds);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}

// The line ends in the bytes.
size_t LineEndsIn(std::string_view bytes, std::string_view lineEnd) {
    size_t count = 0;
    for (size_t at = bytes.find(lineEnd); at != std::string_view::npos; at = bytes.find(lineEnd, at + lineEnd.size()))
        ++count;
    return count;
}

} // namespace

LineReader::Descriptor::~Descriptor() {
    if (fd >= 0) close(fd);
}

LineReader::LineReader(const std::string& path, const std::string& description, LineEnds ends, size_t chunkSize)
    : path_(path), description_(description), ends_(ends), chunkSize_(chunkSize),
      file_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (file_.fd < 0) CannotOpen(path, description, errno, std::strerror(errno));
    struct stat status {};
    if (fstat(file_.fd, &status) != 0) CannotOpen(path, description, errno, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) CannotOpen(path, description, EISDIR, std::strerror(EISDIR));
    if (S_ISFIFO(status.st_mode)) AwaitWriter(file_.fd, path, description, buffer_);
    else fcntl(file_.fd, F_SETFL, fcntl(file_.fd, F_GETFL) & ~O_NONBLOCK);
    if (S_ISREG(status.st_mode)) {
        CountLines();
        return;
    }
    char chunk[kChunkSize];
    for (;;) {
        const ssize_t n = read(file_.fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) CannotRead(path, description, errno);
        buffer_.append(chunk, static_cast<size_t>(n));
    }
    whole_ = true;
    lineCount_ = LineEndsIn(buffer_, LineEnd()) + (!buffer_.empty() && !buffer_.ends_with(LineEnd()) ? 1 : 0);
}

// Up to `size` bytes of the file from `offset`; 0 at its end.
size_t LineReader::ReadAt(char* into, size_t size, size_t offset) const {
    for (;;) {
        const ssize_t n = pread(file_.fd, into, size, static_cast<off_t>(offset));
        if (n >= 0) return static_cast<size_t>(n);
        if (errno != EINTR) CannotRead(path_, description_, errno);
    }
}

void LineReader::CountLines() {
    size_t lineEnds = 0;
    bool lastLineOpen = false; // bytes follow the last line end
    for (;;) {
        // A CR at the end of a chunk may be the first half of a CR LF: it stays for the next chunk.
        const size_t kept = ends_ == LineEnds::CrLfOnly && buffer_.ends_with('\r') ? 1 : 0;
        buffer_.erase(0, buffer_.size() - kept);
        buffer_.resize(kept + chunkSize_);
        const size_t n = ReadAt(buffer_.data() + kept, chunkSize_, size_);
        buffer_.resize(kept + n);
        if (n == 0) break;
        size_ += n;
        lineEnds += LineEndsIn(buffer_, LineEnd());
        lastLineOpen = !buffer_.ends_with(LineEnd());
    }
    lineCount_ = lineEnds + (lastLineOpen ? 1 : 0);
    buffer_.clear();
}

// Appends the file's next chunk to the bytes not yet given; false at the file's end.
bool LineReader::Fill() {
    if (whole_) return false;
    buffer_.erase(0, start_);
    searched_ -= start_;
    start_ = 0;
    const size_t kept = buffer_.size();
    buffer_.resize(kept + chunkSize_);
    const size_t n = ReadAt(buffer_.data() + kept, chunkSize_, offset_);
    buffer_.resize(kept + n);
    offset_ += n;
    // Read again, the file holds no more bytes than were counted.
    if (offset_ > size_) Changed();
    return n > 0;
}

std::optional<std::string_view> LineReader::NextLine() {
    if (given_ == lineCount_) {
        CheckEnd();
        return std::nullopt;
    }
    const std::string_view lineEnd = LineEnd();
    size_t end = std::string_view::npos;
    size_t next = 0;
    for (;;) {
        end = std::string_view(buffer_).find(lineEnd, searched_);
        if (end != std::string_view::npos) {
            next = end + lineEnd.size();
            break;
        }
        // A CR at the end may be the first half of a CR LF that the next chunk completes.
        searched_ = buffer_.size() > start_ && ends_ == LineEnds::CrLfOnly && buffer_.back() == '\r'
                        ? buffer_.size() - 1
                        : buffer_.size();
        if (!Fill()) {
            if (start_ == buffer_.size()) Changed();
            end = next = buffer_.size();
            break;
        }
    }
    if (ends_ == LineEnds::CrLfOrLf && end > start_ && buffer_[end - 1] == '\r') --end;
    const std::string_view line(buffer_.data() + start_, end - start_);
    start_ = searched_ = next;
    if (++given_ == lineCount_) CheckEnd();
    return line;
}

void LineReader::Rewind() {
    given_ = start_ = searched_ = 0;
    if (whole_) return;
    buffer_.clear();
    offset_ = 0;
}

// After the counted lines the file ends: no byte follows them, here or in the file.
void LineReader::CheckEnd() const {
    if (start_ != buffer_.size()) Changed();
    char probe;
    if (!whole_ && (offset_ != size_ || ReadAt(&probe, 1, offset_) != 0)) Changed();
}

void LineReader::Changed() const {
    throw rtl::EInOutError("O " + description_ + " \"" + path_ + "\" mudou durante a leitura");
}

} // namespace base
