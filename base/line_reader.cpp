// Reading bank files line by line.
#include "base/line_reader.h"

#include "platform/rtl/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

[[noreturn]] void CannotOpen(const std::string& path, const std::string& description, int code, const std::string& reason) {
    throw rtl::EInOutError("Não foi possível abrir o " + description + " \"" + path + "\": " + reason, code);
}

[[noreturn]] void CannotRead(const std::string& path, const std::string& description, int code) {
    throw rtl::EInOutError("Erro ao ler o " + description + " \"" + path + "\": " + std::strerror(code), code);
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

} // namespace

LineReader::Descriptor::~Descriptor() {
    if (fd >= 0) close(fd);
}

LineReader::LineReader(const std::string& path, const std::string& description, LineEnds ends, size_t chunkSize,
                       std::optional<size_t> recordWidth)
    : path_(path), description_(description), ends_(ends), chunkSize_(chunkSize),
      file_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (recordWidth) {
        if (ends != LineEnds::CrLfOrLf) throw std::invalid_argument("a record width is watched for CR LF or LF ends");
        watch_.emplace(*recordWidth);
    }
    if (file_.fd < 0) CannotOpen(path, description, errno, std::strerror(errno));
    struct stat status {};
    if (fstat(file_.fd, &status) != 0) CannotOpen(path, description, errno, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) CannotOpen(path, description, EISDIR, std::strerror(EISDIR));
    std::string piped;
    if (S_ISFIFO(status.st_mode)) AwaitWriter(file_.fd, path, description, piped);
    else fcntl(file_.fd, F_SETFL, fcntl(file_.fd, F_GETFL) & ~O_NONBLOCK);
    if (S_ISREG(status.st_mode)) {
        CountLines();
        return;
    }
    // What came while waiting for a writer, then the rest, up to a cut line.
    char chunk[kChunkSize];
    std::string_view fresh = piped;
    for (;;) {
        if (watch_) piped.resize(piped.size() - fresh.size() + watch_->Take(fresh));
        if (CutLength()) break;
        const ssize_t n = read(file_.fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) CannotRead(path, description, errno);
        piped.append(chunk, static_cast<size_t>(n));
        fresh = std::string_view(piped).substr(piped.size() - static_cast<size_t>(n));
    }
    whole_ = true;
    MakeRoom(piped.size());
    if (!piped.empty()) std::memcpy(buffer_.get(), piped.data(), piped.size());
    filled_ = size_ = piped.size();
    Note(piped, 0, 0);
    if (CutLength()) {
        NoteCutLine();
        return;
    }
    lastLineOpen_ = !piped.empty() && !piped.ends_with(LineEnd());
    NoteLastLine();
}

// Room for `size` bytes in the buffer, those filled kept.
void LineReader::MakeRoom(size_t size) {
    if (size <= capacity_) return;
    const size_t capacity = std::max(size, 2 * capacity_);
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (filled_) std::memcpy(grown.get(), buffer_.get(), filled_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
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
    MakeRoom(chunkSize_ + 1);
    size_t kept = 0;
    for (;;) {
        const size_t n = ReadAt(buffer_.get() + kept, chunkSize_, size_);
        if (n == 0) break;
        const size_t taken = watch_ ? watch_->Take(std::string_view(buffer_.get() + kept, n)) : n;
        const std::string_view bytes(buffer_.get(), kept + taken);
        Note(bytes, size_ - kept, kept);
        size_ += taken;
        if (CutLength()) {
            NoteCutLine();
            return;
        }
        lastLineOpen_ = !bytes.ends_with(LineEnd());
        // A CR at the end of a chunk may be the first half of a CR LF: it stays for the next chunk.
        kept = ends_ == LineEnds::CrLfOnly && bytes.ends_with('\r') ? 1 : 0;
        if (kept) buffer_[0] = '\r';
    }
    NoteLastLine();
}

// Notes where the line ends in `bytes` (which start at `offset` in the file) end, and gives its bytes from
// `fresh` on, those not noted before, to the test of the file's encoding.
void LineReader::Note(std::string_view bytes, size_t offset, size_t fresh) {
    utf8_.Take(bytes.substr(fresh));
    const std::string_view lineEnd = LineEnd();
    for (size_t at = bytes.find(lineEnd); at != std::string_view::npos; at = bytes.find(lineEnd, at + lineEnd.size()))
        lineEnds_.push_back(offset + at + lineEnd.size());
}

// Once every byte is noted: a last line without a line end ends with the file.
void LineReader::NoteLastLine() {
    if (lastLineOpen_) lineEnds_.push_back(size_);
}

// Once the bytes up to a cut line are noted: the line is counted as its bytes held, without a line end.
void LineReader::NoteCutLine() {
    lineEnds_.push_back((lineEnds_.empty() ? 0 : lineEnds_.back()) + watch_->Held());
    lastLineOpen_ = true;
}

// Appends the file's next chunk to the bytes not yet given; false at the file's end.
bool LineReader::Fill() {
    if (whole_) return false;
    // The bytes not yet given go to the front, the next chunk after them.
    const size_t kept = filled_ - start_;
    if (kept) std::memmove(buffer_.get(), buffer_.get() + start_, kept);
    bufferOffset_ += start_;
    filled_ = kept;
    start_ = 0;
    MakeRoom(kept + chunkSize_);
    const size_t offset = bufferOffset_ + kept;
    const size_t n = ReadAt(buffer_.get() + kept, chunkSize_, offset);
    filled_ += n;
    // Read again, the file holds no more bytes than were counted, nor fewer: a file cut short ends inside a
    // line, which is not given.
    if ((offset + n > size_ && !CutLength()) || (n == 0 && offset < size_)) Changed();
    return n > 0;
}

std::optional<std::string_view> LineReader::NextLine() {
    if (given_ == LineCount()) {
        CheckEnd();
        return std::nullopt;
    }
    const size_t next = lineEnds_[given_];
    const bool open = lastLineOpen_ && given_ + 1 == LineCount();
    const size_t lineStart = bufferOffset_ + start_;
    // A line longer than the bytes held and a line end: its first bytes held are given, its blanks after them
    // passed over.
    if (watch_ && next - lineStart > watch_->Held() + 2) {
        const size_t held = lineStart + watch_->Held();
        while (bufferOffset_ + filled_ < held)
            if (!Fill()) Changed();
        const std::string_view bytes(buffer_.get() + start_, watch_->Held());
        if (bytes.find('\n') != std::string_view::npos) Changed();
        PassOverBlanks(held, next, open);
        if (++given_ == LineCount()) CheckEnd();
        return bytes;
    }
    while (bufferOffset_ + filled_ < next)
        if (!Fill()) Changed();
    const std::string_view lineEnd = LineEnd();
    const std::string_view bytes(buffer_.get() + start_, next - lineStart);
    // The line ends where the count found its end, and nowhere before: a line joined to the next one or split
    // in two since the count is a change of the file, also where the file kept its size.
    size_t end = open ? bytes.size() : bytes.size() - lineEnd.size();
    if (bytes.find(lineEnd) != (open ? std::string_view::npos : end)) Changed();
    if (ends_ == LineEnds::CrLfOrLf && end > 0 && bytes[end - 1] == '\r') --end;
    start_ = next - bufferOffset_;
    if (++given_ == LineCount()) CheckEnd();
    return bytes.substr(0, end);
}

// Reads the bytes from `from` to `to`, the rest of a line given as its bytes held, without keeping them: blanks,
// then a CR, then the LF unless the line is `open`; anything else is a change of the file since the count. The
// next line is read from `to` on; the bytes given stay where they are until then.
void LineReader::PassOverBlanks(size_t from, size_t to, bool open) {
    const size_t lineEnd = open ? to : to - 1;
    const auto expect = [&](std::string_view bytes, size_t offset) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            const size_t at = offset + i;
            const char c = bytes[i];
            const bool fits = at == lineEnd ? c == '\n' : c == ' ' || (c == '\r' && at + 1 == lineEnd);
            if (!fits) Changed();
        }
    };
    const size_t buffered = std::min(to, bufferOffset_ + filled_);
    if (from < buffered) expect(std::string_view(buffer_.get() + (from - bufferOffset_), buffered - from), from);
    if (whole_) {
        start_ = to - bufferOffset_;
        return;
    }
    std::string rest(std::min(chunkSize_, to - std::min(to, buffered)), '\0');
    for (size_t at = std::max(from, buffered); at < to;) {
        const size_t n = ReadAt(rest.data(), std::min(rest.size(), to - at), at);
        if (n == 0) Changed();
        expect(std::string_view(rest.data(), n), at);
        at += n;
    }
    bufferOffset_ = to;
    filled_ = start_ = 0;
}

size_t LineReader::FirstLineAbove127() const {
    const std::optional<size_t> at = utf8_.FirstAbove127();
    if (!at) return 0;
    // The lines that end before it, and its own.
    return static_cast<size_t>(std::upper_bound(lineEnds_.begin(), lineEnds_.end(), *at) - lineEnds_.begin()) + 1;
}

void LineReader::Rewind() {
    given_ = start_ = 0;
    if (whole_) return;
    filled_ = bufferOffset_ = 0;
}

// After the counted lines the file ends: no byte follows them, here or in the file.
void LineReader::CheckEnd() const {
    if (CutLength()) return; // the count stopped inside the cut line
    char probe;
    if (start_ != filled_ || (!whole_ && ReadAt(&probe, 1, size_) != 0)) Changed();
}

void LineReader::Changed() const {
    throw rtl::EInOutError("O " + description_ + " \"" + path_ + "\" mudou durante a leitura");
}

} // namespace base
