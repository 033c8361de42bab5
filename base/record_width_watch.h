// Watches a file's bytes as they are read for a line that runs past a record's width with more than blanks
// and is longer than the record and a CR LF, so that the reading stops there instead of holding the line.
// Lines end by a LF; a CR right before it belongs to the line end.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace base {

class RecordWidthWatch {
public:
    explicit RecordWidthWatch(size_t width) : width_(width) {}

    // The characters of a line that a reading holds: the record's and a CR LF's.
    size_t Held() const { return width_ + 2; }
    // Takes the bytes that follow those taken before; how many of them it took, all of them unless a line
    // was cut, and then those up to the one that cut it. Takes nothing once a line was cut.
    size_t Take(std::string_view bytes);
    // The cut line has more characters than this; none while no line was cut.
    std::optional<size_t> CutLength() const { return cutLength_; }

private:
    // One character of the line, at the line's next position; true when it cuts the line.
    bool Character(char c);
    void LineEnded();

    const size_t width_;
    size_t length_ = 0;     // characters of the line so far, a pending CR not counted
    bool pendingCr_ = false; // the last byte was a CR, which a LF after it makes part of the line end
    bool pastWidth_ = false; // the line holds more than blanks past the width
    std::optional<size_t> cutLength_;
};

} // namespace base
