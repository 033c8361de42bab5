// Where the lines of a file end, noted in order as they are counted and read again in order. A line is kept as
// where it ends; two or more empty lines in a row as one run, its number of lines and where its last one ends,
// so that a file of empty lines costs no more than a file of one line, however many of them it holds.
#pragma once

#include <cstddef>
#include <vector>

namespace base {

class LineIndex {
public:
    // A line, or a run of empty lines.
    struct Entry {
        size_t lines; // 1 for a line (which may be empty); 2 or more for a run of empty lines
        size_t end;   // where its last line ends, after its line end
    };

    // Notes the next line, which ends at `end`; `empty` when it holds nothing but its line end.
    void Add(size_t end, bool empty);
    size_t Count() const { return count_; }
    // Where the last line ends; 0 before any.
    size_t LastEnd() const { return entries_.empty() ? 0 : entries_.back(); }
    // Whether the last line is an empty one.
    bool LastEmpty() const { return last_ != Last::Line; }
    // How many lines end at or before `at`.
    size_t EndingBy(size_t at) const;

    // The entries from the first: `at` is where the next one is, 0 for the first.
    bool AtEnd(size_t at) const { return at == entries_.size(); }
    Entry Next(size_t& at) const;

private:
    // A run takes two places: kRun with its number of lines, then where it ends. No end reaches that bit.
    static constexpr size_t kRun = size_t{1} << (8 * sizeof(size_t) - 1);
    enum class Last { Line, EmptyLine, Run };

    std::vector<size_t> entries_;
    size_t count_ = 0;
    Last last_ = Last::Line;
};

} // namespace base
