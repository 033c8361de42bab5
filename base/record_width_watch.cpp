// Watching lines for a record's width as the bytes are read.
#include "base/record_width_watch.h"

#include <algorithm>
#include <cstring>

namespace base {

size_t RecordWidthWatch::Take(std::string_view bytes) {
    if (cutLength_) return 0;
    size_t at = 0;
    while (at < bytes.size()) {
        // Before the width only a line end matters: the bytes up to it are passed over in one step.
        const size_t next = length_ + (pendingCr_ ? 1 : 0);
        if (next < width_) {
            const size_t window = std::min(bytes.size() - at, width_ - next);
            const void* lf = std::memchr(bytes.data() + at, '\n', window);
            if (lf) {
                at = static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
                LineEnded();
                continue;
            }
            length_ = next + window;
            pendingCr_ = bytes[at + window - 1] == '\r';
            if (pendingCr_) --length_;
            at += window;
            continue;
        }
        const char c = bytes[at++];
        if (c == '\n') {
            LineEnded();
            continue;
        }
        if (pendingCr_) {
            pendingCr_ = false;
            if (Character('\r')) return at - 1;
        }
        if (c == '\r') pendingCr_ = true;
        else if (Character(c)) return at;
    }
    return at;
}

bool RecordWidthWatch::Character(char c) {
    const size_t position = length_++;
    if (position >= width_ && c != ' ') pastWidth_ = true;
    if (pastWidth_ && position >= Held()) cutLength_ = position;
    return cutLength_.has_value();
}

void RecordWidthWatch::LineEnded() {
    length_ = 0;
    pendingCr_ = pastWidth_ = false;
}

} // namespace base
