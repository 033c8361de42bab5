// UTF-8 as bytes: the sequence at a byte position, and bytes shown as text a terminal cannot misread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// The character of the valid UTF-8 sequence at byte `at` (within s) and the sequence's length; length 0 (and
// U+FFFD) when the byte there starts no valid sequence.
struct Utf8Char {
    char32_t c;
    size_t length;
};
Utf8Char DecodeUtf8At(std::string_view s, size_t at);

// The bytes as text that shows on a terminal as it is: each byte that is not part of valid UTF-8, and each
// byte of a control character other than LF and CR (C1 controls and DEL too), as "\xHH".
std::string ReadableText(std::string_view bytes);

} // namespace rtl
