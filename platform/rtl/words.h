// Byte tests of text: ASCII and digits.
#pragma once

#include <algorithm>
#include <string_view>

namespace rtl {

// True when every byte is below 0x80: characters are bytes, and no code page changes them.
inline bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace rtl
