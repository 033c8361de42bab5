// Name comparison.
#include "platform/db/names.h"

#include "platform/rtl/text.h"

namespace db {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        // Different byte lengths can still be equal text only when letters outside ASCII differ in case.
        bool ascii = true;
        for (char c : a) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        for (char c : b) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        return !ascii && rtl::SameText(a, b);
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80) return rtl::SameText(a, b);
        if (x != y && (x | 0x20) != (y | 0x20)) return false;
        if (x != y && !((x | 0x20) >= 'a' && (x | 0x20) <= 'z')) return false;
    }
    return true;
}

} // namespace db
