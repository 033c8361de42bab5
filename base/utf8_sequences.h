// Tells, from bytes given in pieces, whether a text was saved in UTF-8: each byte above 127 part of a valid
// UTF-8 sequence (no overlong form, no surrogate, nothing past U+10FFFF), a sequence split between two pieces
// included; and where its first byte above 127 is.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace base {

class Utf8Sequences {
public:
    // Takes the bytes that follow those taken before.
    void Take(std::string_view bytes);
    // Whether at least one byte above 127 came and every one of them formed a valid sequence, the last one
    // complete.
    bool AllValid() const { return firstAbove127_ && !broken_ && pending_ == 0; }
    // Where the first byte above 127 came among the bytes taken, counted from the first; none when none came.
    std::optional<size_t> FirstAbove127() const { return firstAbove127_; }

private:
    size_t taken_ = 0; // bytes taken so far
    std::optional<size_t> firstAbove127_;
    bool broken_ = false; // one was no part of a valid sequence
    int pending_ = 0;     // continuation bytes the open sequence still needs
    unsigned char lowest_ = 0x80, highest_ = 0xBF; // what its next continuation byte may be
};

} // namespace base
