// Bank files read line by line: return files, and remessa files read back by their check. Read in
// Windows-1252, each line ended by CR LF or a lone LF (a remessa read back by its check by CR LF only); every
// byte of that code page is one character, so a line is given as its bytes and a position counts bytes.
#pragma once

#include "base/line_index.h"
#include "base/record_width_watch.h"
#include "base/utf8_sequences.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// What ends a line: CR LF or a lone LF, or CR LF only (a lone CR or LF then stays in its line).
enum class LineEnds { CrLfOrLf, CrLfOnly };

// The lines of a file, counted first and then given in order. A regular file is read in chunks twice, once
// to count and once to give the lines, so that only a chunk, the line being given and where each line ends
// are held; anything else (a pipe) cannot be read twice and is held whole, but for an empty line that follows
// an empty line, which is counted and not held. Empty lines in a row cost nothing each (LineIndex).
//
// Given a record width (lines ended by CR LF or a lone LF), a line is held only to that width and a CR LF:
// blanks after them are passed over and not given, and a line with more than blanks past the width that
// runs longer is cut, which ends the count and the reading of the file there (a file without line ends, a
// device that never ends); the cut line is the last one counted and is given as the bytes held. A pipe holds
// no blanks past those bytes either.
class LineReader {
public:
    static constexpr size_t kChunkSize = 65536;
    // Gets the first line as NextLine will give it; what it raises ends the reading.
    using FirstLineCheck = std::function<void(std::string_view)>;

    // Opens the file and counts its lines. Raises rtl::EInOutError when the file cannot be opened or read, or
    // is a FIFO that no process writes to; the message names it as `description` (e.g. "arquivo de retorno")
    // followed by its path in double quotes. A record width with LineEnds::CrLfOnly: std::invalid_argument.
    // `checkFirstLine` gets the first line as soon as the count has read its end, before it reads on; a file
    // without lines never calls it.
    LineReader(const std::string& path, const std::string& description, LineEnds ends = LineEnds::CrLfOrLf,
               size_t chunkSize = kChunkSize, std::optional<size_t> recordWidth = std::nullopt,
               FirstLineCheck checkFirstLine = nullptr);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The lines, each without its line end; a last line without one counts, a final line end adds no
    // empty line.
    size_t LineCount() const { return index_.Count(); }
    // Whether the file's bytes above 127 all form valid UTF-8 sequences, at least one of them: a text saved
    // in UTF-8 rather than in Windows-1252, where such a byte followed by a letter is no UTF-8 sequence.
    bool InUtf8() const { return utf8_.AllValid(); }
    // The 1-based line that holds the file's first byte above 127; 0 when it has none.
    size_t FirstLineAbove127() const;
    // When the count cut its last line at the record width: that line has more characters than this.
    std::optional<size_t> CutLength() const { return watch_ ? watch_->CutLength() : std::nullopt; }
    // The next line's bytes, valid until the next call; none after the counted lines. Raises
    // rtl::EInOutError when the file cannot be read, or when it no longer holds the lines and bytes that were
    // counted, each line ending where the count found its end: "O " + description + " \"PATH\" mudou
    // durante a leitura", before a line cut short, joined to the next or split is given.
    std::optional<std::string_view> NextLine();
    // Gives the lines again from the first.
    void Rewind();

private:
    // Closes the descriptor when it goes, also when the constructor raises.
    struct Descriptor {
        explicit Descriptor(int fd) : fd(fd) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        const int fd;
    };

    std::string_view LineEnd() const { return ends_ == LineEnds::CrLfOnly ? "\r\n" : "\n"; }
    std::string_view WithoutLineEnd(std::string_view bytes) const;
    size_t ReadAt(char* into, size_t size, size_t offset) const;
    void CountLines();
    void HoldPipe(std::string_view first);
    void Hold(std::string_view bytes);
    void Note(size_t from, size_t offset);
    void EndCount();
    void CheckFirstLine();
    std::string FirstLine() const;
    void MakeRoom(size_t size);
    bool Fill();
    std::string_view GiveLine(size_t next);
    template <typename Expect> void PassOver(size_t from, size_t to, Expect expect);
    void PassOverBlanks(size_t from, size_t to, bool open);
    void PassOverEmptyLines(const LineIndex::Entry& run);
    void Given();
    void CheckEnd() const;
    [[noreturn]] void Changed() const;

    const std::string path_, description_;
    const LineEnds ends_;
    const size_t chunkSize_;
    const Descriptor file_;
    bool whole_ = false;    // a pipe: its bytes are held in buffer_, not read again
    size_t size_ = 0;       // bytes counted (a pipe's: held)
    // Where each counted line ends in the file (a pipe's: in the bytes held), after its line end (the last
    // line may have none).
    LineIndex index_;
    bool lastLineOpen_ = false; // bytes follow the last line end
    Utf8Sequences utf8_;
    std::optional<RecordWidthWatch> watch_;
    FirstLineCheck checkFirstLine_; // until it is called
    char previous_ = '\0';           // the byte before the chunk being counted
    size_t given_ = 0;      // lines given since the first
    size_t entry_ = 0;      // the index's entry of the next line, after the empty lines left
    size_t emptyLeft_ = 0;  // empty lines of a run still to give
    // The bytes read and not yet given (a pipe's: all of them), not zeroed before they are read into.
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t filled_ = 0;
    size_t bufferOffset_ = 0; // where buffer_ starts in the file
    size_t start_ = 0;        // where the next line starts in buffer_
};

} // namespace base
