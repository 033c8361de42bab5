// Name comparison.
#include "platform/db/names.h"

#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <algorithm>
#include <cstdint>

namespace db {

namespace {

// For 8 ASCII bytes of each name: 1 when they are equal but for the case of letters, 0 when they
// differ, -1 when a byte outside ASCII needs the full comparison.
int SameAsciiBytes(uint64_t x, uint64_t y) {
    if ((x | y) & (0x80 * rtl::kEachByte)) return -1;
    const uint64_t diff = x ^ y;
    if (diff == 0) return 1;
    // Bytes may differ only in the case bit, and only where that makes a letter.
    if (diff & ~(0x20 * rtl::kEachByte)) return 0;
    const uint64_t lower = x | diff;
    const uint64_t letters = (lower + (0x80 - 'a') * rtl::kEachByte) & ~(lower + (0x80 - 'z' - 1) * rtl::kEachByte);
    return ((diff << 2) & ~letters) == 0 ? 1 : 0;
}

} // namespace

bool SameName(std::string_view a, std::string_view b) {
    // ASCII compares eight bytes at a time for names of one length, otherwise byte by byte, and stops at
    // the first difference; a character outside ASCII takes the full comparison.
    const size_t common = std::min(a.size(), b.size());
    if (a.size() == b.size() && common >= 8) {
        // The last word overlaps the one before it where the length is no multiple of eight.
        for (size_t i = 0;; i += 8) {
            const size_t at = std::min(i, common - 8);
            const int same = SameAsciiBytes(rtl::LoadWord(a.data() + at), rtl::LoadWord(b.data() + at));
            if (same < 0) return rtl::SameText(a, b);
            if (same == 0) return false;
            if (at == common - 8) return true;
        }
    }
    size_t i = 0;
    for (; i < common; ++i) {
        const unsigned char x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80) return rtl::SameText(a, b);
        if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
    }
    if (a.size() == b.size()) return true;
    for (const unsigned char c : a.size() > b.size() ? a.substr(common) : b.substr(common))
        if (c >= 0x80) return rtl::SameText(a, b);
    return false;
}

} // namespace db
