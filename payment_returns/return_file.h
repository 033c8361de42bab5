// Return files as lines of characters: read in Windows-1252, each line ended by CR LF or a lone LF.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace payment_returns {

// A return file read whole, whose lines are decoded one at a time as they are asked for.
class ReturnFile {
public:
    // Raises rtl::EInOutError naming the file when it cannot be opened or read.
    explicit ReturnFile(const std::string& path);

    // The lines, each without its line end; a last line without one counts, a final line end adds no
    // empty line.
    size_t LineCount() const { return lines_.size(); }
    // The line decoded, valid until the next call.
    const std::u32string& Line(size_t index);

private:
    std::string bytes_;
    std::vector<std::pair<size_t, size_t>> lines_; // start and length in bytes_
    std::u32string decoded_;
};

// Every line of the file, decoded (see ReturnFile).
std::vector<std::u32string> ReadReturnLines(const std::string& path);

// The characters from the 1-based start, up to width of them (what the line holds of the field, possibly
// nothing), trimmed of blanks and control characters at both ends, as UTF-8.
std::string FieldAt(const std::u32string& line, int start, int width);

} // namespace payment_returns
