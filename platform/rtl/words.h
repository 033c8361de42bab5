// Text eight bytes at a time: a word loaded from any position and the mask that repeats a byte in it.
#pragma once

#include <cstdint>
#include <cstring>

namespace rtl {

constexpr uint64_t kEachByte = 0x0101010101010101ull;

inline uint64_t LoadWord(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

} // namespace rtl
