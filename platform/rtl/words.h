// Text eight bytes at a time: a word loaded from any position, the mask that repeats a byte in it, and the
// test for ASCII that reads words.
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

} // namespace rtl
