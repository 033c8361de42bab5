// The flat rows of datasets: blocks, the free list, copies and the conversions to and from engine values.
#include "platform/db/record_store.h"

#include <algorithm>
#include <new>
#include <utility>

namespace db {

namespace {

constexpr size_t kFirstBlock = 4096;
constexpr size_t kLargestBlock = size_t{1} << 20;

size_t RoundUp8(size_t n) { return (n + 7) & ~size_t{7}; }

} // namespace

SqlValue ValueView::ToValue() const {
    switch (kind) {
    case SqlValue::Kind::Null: return {};
    case SqlValue::Kind::Integer: return SqlValue::Int(integer);
    case SqlValue::Kind::Float: return SqlValue::Real(real);
    case SqlValue::Kind::Text: return SqlValue::Text(std::string(text));
    case SqlValue::Kind::Blob: return SqlValue::Bytes(std::string(text));
    }
    return {};
}

// Rows do not move: their blocks change hands, so row pointers stay good but now belong to the
// other store. free_ and order_ point into the blocks and must go with them.
void RecordStore::Swap(RecordStore& other) noexcept {
    std::swap(columns_, other.columns_);
    std::swap(slotsAt_, other.slotsAt_);
    std::swap(bodyBytes_, other.bodyBytes_);
    std::swap(rowBytes_, other.rowBytes_);
    blocks_.swap(other.blocks_);
    std::swap(used_, other.used_);
    std::swap(free_, other.free_);
    std::swap(arena_, other.arena_);
    order_.swap(other.order_);
}

void RecordStore::SetColumns(size_t columns) {
    if (columns == columns_) return;
    columns_ = columns;
    // The values start at a multiple of 8 from the row's start, and the row's size is one too,
    // which keeps the next header aligned. With a 24-byte header and 3 columns, 27 rounds up to
    // 32, so slotsAt_ is 8, bodyBytes_ 32 and rowBytes_ 56.
    slotsAt_ = RoundUp8(sizeof(TRecord) + columns) - sizeof(TRecord);
    bodyBytes_ = slotsAt_ + 8 * columns;
    rowBytes_ = sizeof(TRecord) + bodyBytes_;
    // Rows cut for the old width cannot be handed out again.
    free_ = nullptr;
}

TRecord& RecordStore::Allocate() {
    TRecord* row = free_;
    if (row) {
        free_ = row->original;
    } else {
        if (blocks_.empty() || blocks_.back().size - used_ < rowBytes_) {
            // Blocks double from 4096 bytes up to 1 MiB, and a row wider than that step gets a
            // block of its own size. What is left at the end of the previous block stays unused,
            // as used_ counts in the last block only.
            const size_t next = blocks_.empty() ? kFirstBlock : std::min(blocks_.back().size * 2, kLargestBlock);
            const size_t size = std::max(next, rowBytes_);
            blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
            used_ = 0;
        }
        row = reinterpret_cast<TRecord*>(blocks_.back().bytes.get() + used_);
        used_ += rowBytes_;
    }
    // A reused row still has its free-list link in original, which would pass for saved values;
    // the fresh header removes it. Zeroed tags make each value Null with no blob mark.
    new (row) TRecord();
    std::memset(Tags(*row), 0, bodyBytes_);
    return *row;
}

TRecord& RecordStore::Copy(const TRecord& row) {
    TRecord& copy = Allocate();
    // Only tags and values are copied; original, rowid and status keep their defaults. A long text
    // is copied as its arena pointer, so both rows share the bytes.
    CopyValues(row, copy);
    return copy;
}

void RecordStore::Free(TRecord& row) {
    // The original has to go first, because the next line reuses the field that points to it as
    // the free-list link.
    FreeOriginal(row);
    row.original = free_;
    free_ = &row;
}

void RecordStore::FreeOriginal(TRecord& row) {
    if (!row.original) return;
    TRecord* original = std::exchange(row.original, nullptr);
    original->original = free_;
    free_ = original;
}

void RecordStore::Clear() {
    order_.clear();
    // The free list runs through rows inside the blocks, so it must not outlive them.
    free_ = nullptr;
    used_ = 0;
    // A first block made larger for a wide row, say 5000 bytes, is not kept. When one is kept it
    // is again the last block, which is what used_ = 0 refers to.
    if (!blocks_.empty() && blocks_.front().size == kFirstBlock) blocks_.resize(1);
    else blocks_.clear();
    arena_.Clear();
}

void RecordStore::Set(TRecord& row, size_t column, const ValueView& value) {
    switch (value.kind) {
    case SqlValue::Kind::Null: return SetNull(row, column);
    case SqlValue::Kind::Integer: return SetInteger(row, column, value.integer);
    case SqlValue::Kind::Float: return SetReal(row, column, value.real);
    case SqlValue::Kind::Text: return SetText(row, column, value.text);
    case SqlValue::Kind::Blob: return SetBlob(row, column, value.text);
    }
}

void RecordStore::ClearBlobMarks(TRecord& row) {
    uint8_t* tags = Tags(row);
    // Only the mark's bit goes; kind and inline length share the byte and stay. A marked inline
    // blob of 3 bytes goes from 0x3D to 0x35.
    for (size_t i = 0; i < columns_; ++i) tags[i] &= static_cast<uint8_t>(~kBlobModified);
}

} // namespace db
