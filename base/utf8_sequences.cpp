// The well-formed UTF-8 sequences, by the ranges of their lead and second bytes.
#include "base/utf8_sequences.h"

namespace base {

void Utf8Sequences::Take(std::string_view bytes) {
    if (broken_) return;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (pending_ > 0) {
            if (b < lowest_ || b > highest_) {
                broken_ = true;
                return;
            }
            --pending_;
            lowest_ = 0x80;
            highest_ = 0xBF;
            continue;
        }
        if (b < 0x80) continue;
        seen_ = true;
        if (b >= 0xC2 && b <= 0xDF) pending_ = 1;
        else if (b >= 0xE0 && b <= 0xEF) pending_ = 2;
        else if (b >= 0xF0 && b <= 0xF4) pending_ = 3;
        else {
            broken_ = true;
            return;
        }
        // The second byte rules out the overlong forms, the surrogates and what lies past U+10FFFF.
        if (b == 0xE0) lowest_ = 0xA0;
        else if (b == 0xED) highest_ = 0x9F;
        else if (b == 0xF0) lowest_ = 0x90;
        else if (b == 0xF4) highest_ = 0x8F;
    }
}

} // namespace base
