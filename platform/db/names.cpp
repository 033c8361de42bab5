// Name comparison.
#include "platform/db/names.h"

#include "platform/rtl/text.h"

#include <algorithm>

namespace db {

bool SameName(std::string_view a, std::string_view b) {
    // ASCII compares byte by byte and stops at the first difference; a character outside ASCII takes
    // the full comparison. Fields and parameters are found by name for every return line and payment
    // item, and the full comparison makes upper-case wide copies of both names each time.
    const size_t common = std::min(a.size(), b.size());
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
