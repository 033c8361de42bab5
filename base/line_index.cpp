// The line ends of a file, empty lines in a row kept as a run.
#include "base/line_index.h"

namespace base {

void LineIndex::Add(size_t end, bool empty) {
    ++count_;
    if (empty && last_ == Last::Run) {
        ++entries_[entries_.size() - 2];
        entries_.back() = end;
        return;
    }
    // A second empty line in a row: the first one's place becomes the run's.
    if (empty && last_ == Last::EmptyLine) {
        entries_.back() = kRun | 2;
        entries_.push_back(end);
        last_ = Last::Run;
        return;
    }
    entries_.push_back(end);
    last_ = empty ? Last::EmptyLine : Last::Line;
}

size_t LineIndex::EndingBy(size_t at) const {
    size_t lines = 0;
    for (size_t next = 0; !AtEnd(next);) {
        const Entry entry = Next(next);
        if (entry.end > at) break;
        lines += entry.lines;
    }
    return lines;
}

LineIndex::Entry LineIndex::Next(size_t& at) const {
    const size_t entry = entries_[at++];
    if (!(entry & kRun)) return {1, entry};
    return {entry & ~kRun, entries_[at++]};
}

} // namespace base
