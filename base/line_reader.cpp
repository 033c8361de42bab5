// Reading bank files line by line.
#include "base/line_reader.h"

#include "platform/rtl/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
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
                       std::optional<size_t> recordWidth, FirstLineCheck checkFirstLine)
    : path_(path), description_(description), ends_(ends), chunkSize_(chunkSize),
      file_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), checkFirstLine_(std::move(checkFirstLine)) {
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
    if (S_ISREG(status.st_mode)) CountLines();
    else HoldPipe(piped);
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
    MakeRoom(chunkSize_);
    for (;;) {
        const size_t n = ReadAt(buffer_.get(), chunkSize_, size_);
        if (n == 0) break;
        filled_ = watch_ ? watch_->Take(std::string_view(buffer_.get(), n)) : n;
        utf8_.Take(std::string_view(buffer_.get(), filled_));
        Note(0, size_);
        size_ += filled_;
        if (filled_) previous_ = buffer_[filled_ - 1];
        if (CutLength()) break;
        CheckFirstLine();
    }
    filled_ = 0;
    EndCount();
}

// Reads a pipe to its end, or up to a cut line, holding its bytes; those that came while waiting for a writer
// first.
void LineReader::HoldPipe(std::string_view first) {
    whole_ = true;
    char chunk[kChunkSize];
    for (std::string_view fresh = first;;) {
        if (!fresh.empty()) Hold(fresh);
        if (CutLength()) break;
        const ssize_t n = read(file_.fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) CannotRead(path_, description_, errno);
        fresh = std::string_view(chunk, static_cast<size_t>(n));
    }
    size_ = filled_;
    utf8_.Take(std::string_view(buffer_.get(), filled_));
    EndCount();
}

// Holds the pipe's bytes that follow those held, up to a cut line, and notes the lines that end in them.
void LineReader::Hold(std::string_view bytes) {
    const size_t taken = watch_ ? watch_->Take(bytes) : bytes.size();
    const size_t from = filled_;
    MakeRoom(filled_ + taken);
    std::memcpy(buffer_.get() + from, bytes.data(), taken);
    filled_ += taken;
    Note(from, 0);
    CheckFirstLine();
}

// Notes the lines that end in buffer_ from `from` to filled_, the buffer starting at `offset` among the bytes
// counted. A pipe's buffer keeps no empty line that follows an empty line, nor a line's blanks past the bytes
// held, a CR LF and a byte (the record width's watch passes only blanks there): they are taken out of it as
// they come.
void LineReader::Note(size_t from, size_t offset) {
    char* const bytes = buffer_.get();
    const size_t end = filled_;
    // A line longer than the bytes held and a CR LF, and a byte more, is given as the bytes held: the rest of
    // it is not kept.
    const size_t room = whole_ && watch_ ? watch_->Held() + 3 : std::numeric_limits<size_t>::max();
    size_t read = from, written = from; // written == read but in a pipe's buffer
    // Moves the next `count` bytes read to those written, as many of them as the line has room for.
    const auto keep = [&](size_t count) {
        const size_t held = offset + written - index_.LastEnd();
        const size_t kept = std::min(count, room - std::min(room, held));
        if (written != read) std::memmove(bytes + written, bytes + read, kept);
        written += kept;
        read += count;
    };
    for (size_t at = read; at < end;) {
        const void* found = std::memchr(bytes + at, '\n', end - at);
        if (!found) break;
        const size_t lf = static_cast<size_t>(static_cast<const char*>(found) - bytes);
        const char before = lf > read ? bytes[lf - 1] : written > 0 ? bytes[written - 1] : previous_;
        at = lf + 1;
        if (ends_ == LineEnds::CrLfOnly && before != '\r') continue; // a lone LF stays in its line
        const size_t length = offset + written - index_.LastEnd() + (lf + 1 - read);
        const bool empty = length == LineEnd().size() || (length == 2 && before == '\r');
        if (whole_ && empty && index_.LastEmpty()) {
            written = index_.LastEnd();
            read = lf + 1;
            index_.Add(index_.LastEnd(), true);
            continue;
        }
        keep(lf - read);
        bytes[written] = '\n'; // where keep may have left the CR before it out
        ++written;
        ++read;
        index_.Add(offset + written, empty);
    }
    keep(end - read);
    filled_ = written;
}

// Once the count has stopped: the cut line, or a last line without a line end, is counted.
void LineReader::EndCount() {
    if (CutLength()) {
        index_.Add(index_.LastEnd() + watch_->Held(), false);
        lastLineOpen_ = true;
    } else {
        lastLineOpen_ = size_ > index_.LastEnd();
        if (lastLineOpen_) index_.Add(size_, false);
    }
    CheckFirstLine();
}

// Gives the first line to its check once it is counted.
void LineReader::CheckFirstLine() {
    if (!checkFirstLine_ || LineCount() == 0) return;
    const FirstLineCheck check = std::move(checkFirstLine_);
    checkFirstLine_ = nullptr;
    check(FirstLine());
}

// The first line as NextLine gives it.
std::string LineReader::FirstLine() const {
    size_t at = 0;
    const LineIndex::Entry first = index_.Next(at);
    if (first.lines > 1) return {};
    const size_t length = watch_ && first.end > watch_->Held() + 2 ? watch_->Held() : first.end;
    std::string bytes(length, '\0');
    if (whole_) std::memcpy(bytes.data(), buffer_.get(), length);
    for (size_t done = whole_ ? length : 0; done < length;) {
        const size_t n = ReadAt(bytes.data() + done, length - done, done);
        if (n == 0) Changed();
        done += n;
    }
    return std::string(WithoutLineEnd(bytes));
}

// A line's bytes without their line end, nor a CR at their end when a lone LF also ends lines.
std::string_view LineReader::WithoutLineEnd(std::string_view bytes) const {
    if (bytes.ends_with(LineEnd())) bytes.remove_suffix(LineEnd().size());
    if (ends_ == LineEnds::CrLfOrLf && bytes.ends_with('\r')) bytes.remove_suffix(1);
    return bytes;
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
    if (emptyLeft_ == 0) {
        const LineIndex::Entry entry = index_.Next(entry_);
        if (entry.lines == 1) return GiveLine(entry.end);
        PassOverEmptyLines(entry);
        emptyLeft_ = entry.lines;
    }
    --emptyLeft_;
    Given();
    return std::string_view();
}

// The line that ends at `next`.
std::string_view LineReader::GiveLine(size_t next) {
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
        Given();
        return bytes;
    }
    while (bufferOffset_ + filled_ < next)
        if (!Fill()) Changed();
    const std::string_view bytes(buffer_.get() + start_, next - lineStart);
    // The line ends where the count found its end, and nowhere before: a line joined to the next one or split
    // in two since the count is a change of the file, also where the file kept its size.
    if (bytes.find(LineEnd()) != (open ? std::string_view::npos : bytes.size() - LineEnd().size())) Changed();
    start_ = next - bufferOffset_;
    Given();
    return WithoutLineEnd(bytes);
}

// Reads the bytes from `from` to `to` without keeping them, giving each piece read and where it starts to
// `expect`. The next line is read from `to` on; the bytes given stay where they are until then.
template <typename Expect> void LineReader::PassOver(size_t from, size_t to, Expect expect) {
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

// The rest of a line given as its bytes held, from `from` to `to`: blanks, then a CR, then the LF unless the
// line is `open`; anything else is a change of the file since the count.
void LineReader::PassOverBlanks(size_t from, size_t to, bool open) {
    const size_t lineEnd = open ? to : to - 1;
    PassOver(from, to, [&](std::string_view bytes, size_t offset) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            const size_t at = offset + i;
            const char c = bytes[i];
            const bool fits = at == lineEnd ? c == '\n' : c == ' ' || (c == '\r' && at + 1 == lineEnd);
            if (!fits) Changed();
        }
    });
}

// A run of empty lines, from where the next line starts to the run's end: as many line ends as it has lines
// and nothing else, each LF after a CR when only CR LF ends a line. A pipe holds the run's first line alone.
void LineReader::PassOverEmptyLines(const LineIndex::Entry& run) {
    if (whole_) {
        start_ = run.end;
        return;
    }
    size_t lines = 0;
    bool cr = false; // the last byte was a CR
    PassOver(bufferOffset_ + start_, run.end, [&](std::string_view bytes, size_t) {
        for (const char c : bytes) {
            if (c == '\n' && (cr || ends_ == LineEnds::CrLfOrLf)) ++lines;
            else if (c != '\r' || cr) Changed();
            cr = c == '\r';
        }
    });
    if (lines != run.lines || cr) Changed();
}

// One more line given: after the last, the file must end there.
void LineReader::Given() {
    if (++given_ == LineCount()) CheckEnd();
}

size_t LineReader::FirstLineAbove127() const {
    const std::optional<size_t> at = utf8_.FirstAbove127();
    if (!at) return 0;
    // The lines that end before it, and its own.
    return index_.EndingBy(*at) + 1;
}

void LineReader::Rewind() {
    given_ = start_ = entry_ = emptyLeft_ = 0;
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
