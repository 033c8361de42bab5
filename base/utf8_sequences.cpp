// The well-formed UTF-8 sequences, by the ranges of their lead and second bytes.
#include "base/utf8_sequences.h"

#include <cstdint>
#include <cstring>

namespace base {

namespace {

// Where the first byte above 127 of `bytes` is, bytes.size() when there is none. A text is mostly bytes below
// 128: they are passed over 32 at a time, the high bits of four words tested at once.
size_t FirstByteAbove127(std::string_view bytes) {
    constexpr uint64_t kHighBits = 0x8080808080808080;
    size_t at = 0;
    for (uint64_t words[4]; at + sizeof words <= bytes.size(); at += sizeof words) {
        std::memcpy(words, bytes.data() + at, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & kHighBits) break;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80)
        ++at;
    return at;
}

} // namespace

void Utf8Sequences::Take(std::string_view bytes) {
    const size_t offset = taken_;
    taken_ += bytes.size();
    if (broken_) return;
    for (size_t at = 0; at < bytes.size(); ++at) {
        // Between sequences, the bytes below 128 are passed over in runs.
        if (pending_ == 0) at += FirstByteAbove127(bytes.substr(at));
        if (at == bytes.size()) return;
        const auto b = static_cast<unsigned char>(bytes[at]);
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
        if (!firstAbove127_) firstAbove127_ = offset + at;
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
