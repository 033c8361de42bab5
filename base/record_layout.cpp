// Checking record tables and keeping the list of them.
#include "base/record_layout.h"

#include <algorithm>

namespace base {

namespace {

// Keeps the list of registered record tables and finds the first fault in a table's positions. The
// list is a local static, created by the first registration, so tables in other source files can
// register during start-up in whatever order they are initialised.
std::vector<const LayoutTable*>& Registry() {
    static std::vector<const LayoutTable*> tables;
    return tables;
}

std::string Where(const FieldSpan& span) {
    return "\"" + span.name + "\" (" + std::to_string(span.first) + "-" + std::to_string(span.last) + ")";
}

} // namespace

std::string LayoutProblem(const LayoutTable& table) {
    if (!table.fieldProblem.empty()) return table.fieldProblem;
    // The first column not yet covered. After a field 1-3 it is 4; a field 5-9 coming next is then
    // reported as a gap at 4-4.
    int next = 1;
    for (const FieldSpan& span : table.spans) {
        if (span.first < 1 || span.last < span.first) return "field " + Where(span) + " has no positions";
        if (table.coverage == Coverage::WithinLine) {
            if (span.last > table.width)
                return "field " + Where(span) + " ends past column " + std::to_string(table.width);
            // Positions read may overlap or leave gaps, so next is not followed for them.
            continue;
        }
        if (span.first > next)
            return "gap at " + std::to_string(next) + "-" + std::to_string(span.first - 1) + ", before " + Where(span);
        if (span.first < next) return "field " + Where(span) + " overlaps the field before it";
        next = span.last + 1;
    }
    // With width 240 and a last field ending at 238, next is 239 instead of 241, and the message
    // names 238. A table without fields reports an end at 0.
    if (table.coverage == Coverage::WholeLine && next != table.width + 1)
        return "the fields end at " + std::to_string(next - 1) + ", not at " + std::to_string(table.width);
    return {};
}

LayoutRegistration::LayoutRegistration(const LayoutTable& table) : table_(&table) { Registry().push_back(table_); }

LayoutRegistration::~LayoutRegistration() {
    std::vector<const LayoutTable*>& tables = Registry();
    tables.erase(std::remove(tables.begin(), tables.end(), table_), tables.end());
}

const std::vector<const LayoutTable*>& RegisteredLayouts() { return Registry(); }

} // namespace base
