// The rows of a dataset in flat memory. A row is its header (TRecord), then a tag byte per value, then 8
// bytes per value: numbers in place, texts and blobs of up to 8 bytes inline, longer ones in the store's
// arena. Rows are cut from blocks that grow as rows come and are kept in dataset order as pointers; a row
// freed goes back to the store, and clearing it gives back all but its first block.
#pragma once

#include "platform/db/engine/value.h"
#include "platform/db/text_arena.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace db {

enum class TUpdateStatus : uint8_t { usUnmodified, usModified, usInserted, usDeleted };

// A row's header; the row's values follow it and are read and written through its store.
struct TRecord {
    TRecord* original = nullptr;  // the values as read, kept once a cached change touched the row
    int64_t rowid = 0;            // the table row a TTable record came from
    TUpdateStatus status = TUpdateStatus::usUnmodified;
};

// Records in dataset order; a deque, since rows are inserted at the current position.
using TRecords = std::deque<TRecord*>;

// A stored value read in place: its text is valid until that value is written again or the store cleared.
struct ValueView {
    SqlValue::Kind kind = SqlValue::Kind::Null;
    union {
        int64_t integer = 0;  // Integer
        double real;          // Float
    };
    std::string_view text;  // Text and Blob

    ValueView() = default;
    // The engine's value, seen without a copy.
    ValueView(const SqlValue& value) : kind(value.kind), text(value.text) {
        std::memcpy(&integer, &value.integer, sizeof integer);
    }

    bool IsNull() const { return kind == SqlValue::Kind::Null; }
    bool IsNumber() const { return kind == SqlValue::Kind::Integer || kind == SqlValue::Kind::Float; }
    double AsDouble() const { return kind == SqlValue::Kind::Integer ? static_cast<double>(integer) : real; }
    // The value as the engine's, with a copy of its text.
    SqlValue ToValue() const;
};

class RecordStore {
public:
    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    void Swap(RecordStore& other) noexcept;

    // The number of values of the rows to come; the store must hold no row.
    void SetColumns(size_t columns);
    size_t Columns() const { return columns_; }

    // The rows in dataset order; a row allocated is not in it until put there.
    TRecords& Order() { return order_; }
    const TRecords& Order() const { return order_; }
    // A new row, every value Null.
    TRecord& Allocate();
    // A new row at the end of the order.
    TRecord& Append() {
        TRecord& row = Allocate();
        order_.push_back(&row);
        return row;
    }
    // A new row holding the values (and blob marks) of `row`.
    TRecord& Copy(const TRecord& row);
    void CopyValues(const TRecord& from, TRecord& to) const { std::memcpy(Tags(to), Tags(from), bodyBytes_); }
    // Gives the row back, and its original with it; the row must be out of the order.
    void Free(TRecord& row);
    void FreeOriginal(TRecord& row);
    // Every row goes: the order empties and all but the first block and arena chunk are freed.
    void Clear();

    ValueView Get(const TRecord& row, size_t column) const {
        const uint8_t tag = Tags(row)[column];
        const char* slot = Slot(row, column);
        ValueView v;
        switch (tag & kKindBits) {
        case kInteger:
            v.kind = SqlValue::Kind::Integer;
            std::memcpy(&v.integer, slot, 8);
            break;
        case kFloat:
            v.kind = SqlValue::Kind::Float;
            std::memcpy(&v.real, slot, 8);
            break;
        case kTextInline: v.kind = SqlValue::Kind::Text, v.text = {slot, InlineLength(tag)}; break;
        case kBlobInline: v.kind = SqlValue::Kind::Blob, v.text = {slot, InlineLength(tag)}; break;
        case kTextLong: v.kind = SqlValue::Kind::Text, v.text = TextArena::Text(LongEntry(slot)); break;
        case kBlobLong: v.kind = SqlValue::Kind::Blob, v.text = TextArena::Text(LongEntry(slot)); break;
        default: break;
        }
        return v;
    }
    bool IsNull(const TRecord& row, size_t column) const { return (Tags(row)[column] & kKindBits) == kNull; }

    void SetNull(TRecord& row, size_t column) { SetTag(row, column, kNull); }
    void SetInteger(TRecord& row, size_t column, int64_t value) {
        SetTag(row, column, kInteger);
        std::memcpy(Slot(row, column), &value, 8);
    }
    void SetReal(TRecord& row, size_t column, double value) {
        SetTag(row, column, kFloat);
        std::memcpy(Slot(row, column), &value, 8);
    }
    // A text; the empty text is Null.
    void SetText(TRecord& row, size_t column, std::string_view text) {
        if (text.empty()) return SetNull(row, column);
        SetBytes(row, column, text, kTextInline, kTextLong);
    }
    void SetBlob(TRecord& row, size_t column, std::string_view bytes) {
        SetBytes(row, column, bytes, kBlobInline, kBlobLong);
    }
    void Set(TRecord& row, size_t column, const ValueView& value);

    // The value's tag and bytes, to put back as they were.
    struct Saved {
        uint8_t tag;
        char slot[8];
    };
    Saved Save(const TRecord& row, size_t column) const {
        Saved saved{Tags(row)[column], {}};
        std::memcpy(saved.slot, Slot(row, column), 8);
        return saved;
    }
    void Restore(TRecord& row, size_t column, const Saved& saved) {
        Tags(row)[column] = saved.tag;
        std::memcpy(Slot(row, column), saved.slot, 8);
    }

    // Whether a blob field set the value since the marks were last cleared.
    bool BlobModified(const TRecord& row, size_t column) const { return Tags(row)[column] & kBlobModified; }
    void MarkBlobModified(TRecord& row, size_t column) { Tags(row)[column] |= kBlobModified; }
    void ClearBlobMarks(TRecord& row);

private:
    // A tag: the value's kind in the low 3 bits, the blob mark, and an inline text's length in the high 4.
    static constexpr uint8_t kNull = 0, kInteger = 1, kFloat = 2, kTextInline = 3, kTextLong = 4, kBlobInline = 5,
                             kBlobLong = 6, kKindBits = 7, kBlobModified = 8;
    static constexpr size_t kInlineBytes = 8;
    static size_t InlineLength(uint8_t tag) { return tag >> 4; }
    static const char* LongEntry(const char* slot) {
        const char* entry;
        std::memcpy(&entry, slot, sizeof entry);
        return entry;
    }

    static uint8_t* Tags(TRecord& row) { return reinterpret_cast<uint8_t*>(&row + 1); }
    static const uint8_t* Tags(const TRecord& row) { return reinterpret_cast<const uint8_t*>(&row + 1); }
    char* Slot(TRecord& row, size_t column) const { return reinterpret_cast<char*>(Tags(row)) + slotsAt_ + 8 * column; }
    const char* Slot(const TRecord& row, size_t column) const {
        return reinterpret_cast<const char*>(Tags(row)) + slotsAt_ + 8 * column;
    }
    void SetTag(TRecord& row, size_t column, uint8_t kind) {
        uint8_t& tag = Tags(row)[column];
        tag = static_cast<uint8_t>((tag & kBlobModified) | kind);
    }
    void SetBytes(TRecord& row, size_t column, std::string_view bytes, uint8_t inlineKind, uint8_t longKind) {
        char* slot = Slot(row, column);
        if (bytes.size() <= kInlineBytes) {
            SetTag(row, column, static_cast<uint8_t>(inlineKind | bytes.size() << 4));
            if (!bytes.empty()) std::memmove(slot, bytes.data(), bytes.size());
            return;
        }
        const char* entry = arena_.Add(bytes);
        SetTag(row, column, longKind);
        std::memcpy(slot, &entry, sizeof entry);
    }

    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
    };
    size_t columns_ = 0;
    size_t slotsAt_ = 0;   // from the tags to the first value
    size_t bodyBytes_ = 0; // tags and values
    size_t rowBytes_ = sizeof(TRecord);
    std::vector<Block> blocks_;
    size_t used_ = 0;          // bytes cut from the last block
    TRecord* free_ = nullptr;  // rows given back, linked through their original
    TextArena arena_;
    TRecords order_;
};

} // namespace db
