// Tells, from bytes given in pieces, whether a text was saved in UTF-8: each byte above 127 part of a valid
// UTF-8 sequence (no overlong form, no surrogate, nothing past U+10FFFF), a sequence split between two pieces
// included.
#pragma once

#include <string_view>

namespace base {

class Utf8Sequences {
public:
    // Takes the bytes that follow those taken before.
    void Take(std::string_view bytes);
    // Whether at least one byte above 127 came and every one of them formed a valid sequence, the last one
    // complete.
    bool AllValid() const { return seen_ && !broken_ && pending_ == 0; }

private:
    bool seen_ = false;   // a byte above 127 came
    bool broken_ = false; // one was no part of a valid sequence
    int pending_ = 0;     // continuation bytes the open sequence still needs
    unsigned char lowest_ = 0x80, highest_ = 0xBF; // what its next continuation byte may be
};

} // namespace base
