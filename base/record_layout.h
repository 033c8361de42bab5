// The positions every bank record table declares, and the check of them: each writer's and reader's table
// registers itself as the library loads, so that one test checks every table of the library.
//
// A table lists its fields in position order with the name the bank's manual gives them and their 1-based
// first and last position as the manual prints them. A record a writer writes covers its line exactly
// (240, 320, 400, 500, 600 or 100 columns: no gap, no overlap); the fields a reader cuts lie within its line.
// The writers' form is payment_files/record_layout.h, the readers' payment_returns/return_positions.h.
#pragma once

#include <string>
#include <vector>

namespace base {

struct FieldSpan {
    std::string name;
    int first = 0; // 1-based, as the manual prints it
    int last = 0;
};

enum class Coverage {
    WholeLine, // a record written: its fields cover 1 to the width exactly
    WithinLine // positions read: each field lies within 1 to the width; fields may overlap or leave gaps
};

struct LayoutTable {
    std::string name; // the layout and record, e.g. "CNAB 240 genérico, segmento A"
    int width = 0;
    Coverage coverage = Coverage::WholeLine;
    std::vector<FieldSpan> spans;
    std::string fieldProblem; // a fault the table's own form found in a field (a literal of another width ...)
};

// The table's first fault, naming the field and its positions; empty when the table is sound.
std::string LayoutProblem(const LayoutTable& table);

// Keeps the table in the list of registered tables while it lives; the table must outlive the registration.
class LayoutRegistration {
public:
    explicit LayoutRegistration(const LayoutTable& table);
    ~LayoutRegistration();
    LayoutRegistration(const LayoutRegistration&) = delete;
    LayoutRegistration& operator=(const LayoutRegistration&) = delete;

private:
    const LayoutTable* table_;
};

// Every table registered so far, in the order they registered.
const std::vector<const LayoutTable*>& RegisteredLayouts();

} // namespace base
