// Cutting fields out of return lines, and registering readers' positions.
#include "payment_returns/return_positions.h"

#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <utility>

namespace payment_returns {

// Copies the carried fields into the table for the layout check, and cuts fields from lines as
// views, without copying their bytes.
ReturnPositions::ReturnPositions(std::string name, int width, std::initializer_list<ReadField> fields) {
    table_.name = std::move(name);
    table_.width = width;
    table_.coverage = base::Coverage::WithinLine;
    for (const ReadField& field : fields)
        if (field.Carried()) table_.spans.push_back({field.name, field.first, field.last});
}

std::string_view UntrimmedBytes(std::string_view line, const ReadField& field) {
    const size_t from = static_cast<size_t>(field.first - 1);
    // For a field not carried, first is 0 and from wraps to a huge value, so nothing is cut.
    if (!field.Carried() || from >= line.size()) return {};
    // substr stops at the line's end: positions 5 to 10 of a 7-byte line give 3 bytes.
    return line.substr(from, static_cast<size_t>(field.Width()));
}

std::string_view Text(std::string_view line, const ReadField& field, std::string& decoded) {
    const std::string_view bytes = Bytes(line, field);
    // Here decoded keeps its earlier content, so use the returned view.
    if (rtl::IsAscii(bytes)) return bytes;
    decoded = rtl::Cp1252ToUtf8(bytes);
    return decoded;
}

} // namespace payment_returns
