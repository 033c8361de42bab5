// Text eight bytes at a time: a word loaded from any position, the mask that repeats a byte in it, and the
// tests for ASCII and for digits that read words.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace rtl {

constexpr uint64_t kEachByte = 0x0101010101010101ull;

inline uint64_t LoadWord(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// True when every byte is below 0x80: characters are bytes, and no code page changes them.
inline bool IsAscii(std::string_view bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8)
        if (LoadWord(bytes.data() + i) & (0x80 * kEachByte)) return false;
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
    return true;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when each of the word's eight bytes is an ASCII digit: every high nibble is 3 and no low nibble
// passes 9 (adding 6 to one that does carries into its high nibble, and no further).
inline bool AllDigits(uint64_t word) {
    constexpr uint64_t high = 0xF0 * kEachByte, threes = 0x30 * kEachByte;
    return (word & high) == threes && ((word + 0x06 * kEachByte) & high) == threes;
}

} // namespace rtl
