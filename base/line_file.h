// Bank files as lines: return files, and remessa files read back by their check. Read in Windows-1252, each
// line ended by CR LF or a lone LF (a remessa read back by its check by CR LF only); every byte of that code
// page is one character, so a line is kept as its bytes and a position counts bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

// What ends a line: CR LF or a lone LF, or CR LF only (a lone CR or LF then stays in its line).
enum class LineEnds { CrLfOrLf, CrLfOnly };

// A file read whole.
class LineFile {
public:
    // Raises rtl::EInOutError when the file cannot be opened or read, or is a FIFO that no process writes
    // to; the message names it as `description` (e.g. "arquivo de retorno") followed by its path in double
    // quotes.
    LineFile(const std::string& path, const std::string& description, LineEnds ends = LineEnds::CrLfOrLf);

    // The lines, each without its line end; a last line without one counts, a final line end adds no
    // empty line.
    size_t LineCount() const { return lines_.size(); }
    // The line's bytes, valid while the file lives.
    std::string_view Line(size_t index) const;

private:
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
    std::vector<std::pair<size_t, size_t>> lines_; // start and length in bytes_
};

} // namespace base
