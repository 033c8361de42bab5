// The arena of long texts: length-prefixed entries in chunks that double up to a bound.
#include "platform/db/text_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace db {

namespace {

// Stores byte strings back to back, each behind its 4-byte length, filling the last chunk and
// opening another when it runs short.
constexpr size_t kFirstChunk = 4096;
constexpr size_t kLargestChunk = size_t{1} << 20;

} // namespace

const char* TextArena::Add(std::string_view bytes) {
    if (bytes.size() > UINT32_MAX) throw std::length_error("a value of more than 4 GB cannot be kept in a dataset");
    const size_t need = sizeof(uint32_t) + bytes.size();
    if (chunks_.empty() || chunks_.back().size - used_ < need) {
        const size_t next = chunks_.empty() ? kFirstChunk : std::min(chunks_.back().size * 2, kLargestChunk);
        // A text longer than the planned chunk gets one of its exact size: 5000 bytes as the first
        // text need 5004, which beats 4096.
        const size_t size = std::max(next, need);
        chunks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
        used_ = 0;
    }
    char* entry = chunks_.back().bytes.get() + used_;
    const auto length = static_cast<uint32_t>(bytes.size());
    std::memcpy(entry, &length, sizeof length);
    if (!bytes.empty()) std::memcpy(entry + sizeof length, bytes.data(), bytes.size());
    used_ += need;
    return entry;
}

void TextArena::Clear() {
    // A first chunk made oversized for one long text is freed instead of kept.
    if (!chunks_.empty() && chunks_.front().size == kFirstChunk) chunks_.resize(1);
    else chunks_.clear();
    used_ = 0;
}

} // namespace db
