// Return files as lines: read in Windows-1252, each line ended by CR LF or a lone LF. Every byte of that
// code page is one character, so a line is kept as its bytes and a position counts bytes.
#pragma once

#include "platform/rtl/words.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace payment_returns {

// A return file read whole.
class ReturnFile {
public:
    // Raises rtl::EInOutError naming the file when it cannot be opened or read.
    explicit ReturnFile(const std::string& path);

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

// Every line of the file, decoded (see ReturnFile).
std::vector<std::u32string> ReadReturnLines(const std::string& path);

// The bytes of a line from the 1-based start, up to width of them (what the line holds of the field,
// possibly nothing), trimmed of blanks and control characters at both ends; valid while the line is.
// Inline: a reader cuts a dozen fields from every line.
inline std::string_view FieldBytesAt(std::string_view line, int start, int width) {
    const size_t from = static_cast<size_t>(start - 1);
    if (from >= line.size() || width <= 0) return {};
    std::string_view field = line.substr(from, static_cast<size_t>(width));
    // Blanks and control characters are the characters up to U+0020, as the run time trims them; in
    // Windows-1252 they are the bytes up to 0x20. Fields are padded with blanks, eight at a time.
    while (field.size() >= 8 && rtl::LoadWord(field.data() + field.size() - 8) == ' ' * rtl::kEachByte)
        field.remove_suffix(8);
    while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ') field.remove_suffix(1);
    while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ') field.remove_prefix(1);
    return field;
}

// The characters of FieldBytesAt as UTF-8: the line's own bytes when they are ASCII, otherwise their
// decoding, kept in `decoded`.
std::string_view FieldTextAt(std::string_view line, int start, int width, std::string& decoded);

// The characters of FieldBytesAt as UTF-8, as a string of their own.
std::string FieldAt(std::string_view line, int start, int width);

} // namespace payment_returns
