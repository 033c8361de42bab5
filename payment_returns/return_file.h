// Return files as lines of characters: read in Windows-1252, each line ended by CR LF or a lone LF.
#pragma once

#include <string>
#include <vector>

namespace payment_returns {

// Every line of the file, decoded, without its line end; a last line without one counts, a final line
// end adds no empty line. Raises rtl::EInOutError naming the file when it cannot be opened or read.
std::vector<std::u32string> ReadReturnLines(const std::string& path);

// The characters from the 1-based start, up to width of them (what the line holds of the field, possibly
// nothing), trimmed of blanks and control characters at both ends, as UTF-8.
std::string FieldAt(const std::u32string& line, int start, int width);

} // namespace payment_returns
