// Bank files read line by line: return files, and remessa files read back by their check. Read in
// Windows-1252, each line ended by CR LF or a lone LF (a remessa read back by its check by CR LF only); every
// byte of that code page is one character, so a line is given as its bytes and a position counts bytes.
#pragma once

#include "base/record_width_watch.h"
#include "base/utf8_sequences.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// What ends a line: CR LF or a lone LF, or CR LF only (a lone CR or LF then stays in its line).
enum class LineEnds { CrLfOrLf, CrLfOnly };

// The lines of a file, counted first and then given in order. A regular file is read in chunks twice, once
// to count and once to give the lines, so that only a chunk, the line being given and where each line ends
// are held; anything else (a pipe) cannot be read twice and is held whole.
//
// Given a record width (lines ended by CR LF or a lone LF), a line is held only to that width and a CR LF:
// blanks after them are passed over and not given, and a line with more than blanks past the width that
// runs longer is cut, which ends the count and the reading of the file there (a file without line ends, a
// device that never ends); the cut line is the last one counted and is given as the bytes held.
class LineReader {
public:
    static constexpr size_t kChunkSize = 65536;

    // Opens the file and counts its lines. Raises rtl::EInOutError when the file cannot be opened or read, or
    // is a FIFO that no process writes to; the message names it as `description` (e.g. "arquivo de retorno")
    // followed by its path in double quotes. A record width with LineEnds::CrLfOnly: std::invalid_argument.
    LineReader(const std::string& path, const std::string& description, LineEnds ends = LineEnds::CrLfOrLf,
               size_t chunkSize = kChunkSize, std::optional<size_t> recordWidth = std::nullopt);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The lines, each without its line end; a last line without one counts, a final line end adds no
    // empty line.
    size_t LineCount() const { return lineEnds_.size(); }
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
    size_t ReadAt(char* into, size_t size, size_t offset) const;
    void CountLines();
    void Note(std::string_view bytes, size_t offset, size_t fresh);
    void NoteLastLine();
    void NoteCutLine();
    void MakeRoom(size_t size);
    bool Fill();
    void PassOverBlanks(size_t from, size_t to, bool open);
    void CheckEnd() const;
    [[noreturn]] void Changed() const;

    const std::string path_, description_;
    const LineEnds ends_;
    const size_t chunkSize_;
    const Descriptor file_;
    bool whole_ = false;    // the file's bytes are all in buffer_
    size_t size_ = 0;       // bytes counted
    // Where each counted line ends in the file, after its line end (the last line may have none).
    std::vector<size_t> lineEnds_;
    bool lastLineOpen_ = false; // bytes follow the last line end
    Utf8Sequences utf8_;
    std::optional<RecordWidthWatch> watch_;
    size_t given_ = 0;      // lines given since the first
    // The bytes read and not yet given (a pipe's: all of them), not zeroed before they are read into.
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t filled_ = 0;
    size_t bufferOffset_ = 0; // where buffer_ starts in the file
    size_t start_ = 0;        // where the next line starts in buffer_
};

} // namespace base
