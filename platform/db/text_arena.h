// The long texts and blobs of a dataset's rows: each written once and never moved, all freed together when
// the dataset's rows go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace db {

class TextArena {
public:
    // A copy of the bytes; the address stays valid until Clear and reads back through Text.
    const char* Add(std::string_view bytes);
    static std::string_view Text(const char* entry) {
        uint32_t length;
        std::memcpy(&length, entry, sizeof length);
        return {entry + sizeof length, length};
    }
    // Frees every text; the first chunk stays for the texts to come.
    void Clear();

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
    };
    std::vector<Chunk> chunks_;
    size_t used_ = 0; // bytes taken in the last chunk
};

} // namespace db
