// Plain-text rendering of pages on a grid of character columns.
#include "platform/print/page_text.h"

#include "platform/rtl/text.h"

#include <cmath>
#include <map>

namespace print {

namespace {

// The small addend keeps a quotient just under a whole number, such as 2.9999999999, in column 3.
// Floor sends -0.5 to column -1, where truncation would give 0.
int Column(double units) { return static_cast<int>(std::floor(units / kTextColumnWidth + 1e-9)); }

void Place(std::u32string& row, const TextItem& item) {
    std::u32string text = rtl::ToChars(item.text);
    const int length = static_cast<int>(text.size());
    const int room = std::max(1, Column(item.box.width));
    int start = Column(item.box.left);
    if (item.alignment == Alignment::Right) start = Column(item.box.Right()) - length;
    if (item.alignment == Alignment::Center) start = Column(item.box.left + item.box.width / 2) - length / 2;
    if (item.clip && length > room) {
        // Keep the side the text is aligned to, as the clipped drawing does.
        const int cut = length - room;
        // With 10 characters and room for 6, left keeps characters 0 to 5, right 4 to 9 and centre
        // 2 to 7. Moving start by the same amount leaves the kept characters in their columns.
        const int fromStart = item.alignment == Alignment::Left    ? 0
                              : item.alignment == Alignment::Right ? cut
                                                                   : cut / 2;
        text = text.substr(fromStart, room);
        start += fromStart;
    }
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const int at = start + i;
        // Characters left of column 0 are dropped; on the right the row grows with blanks, and a
        // later item overwrites an earlier one.
        if (at < 0) continue;
        if (at >= static_cast<int>(row.size())) row.resize(at + 1, U' ');
        row[at] = text[i];
    }
}

} // namespace

std::string PageText(const Page& page) {
    // The map puts rows in order from top to bottom; tops of 99.6 and 100.4 share row 100.
    std::map<long, std::u32string> rows; // by top, rounded to a unit
    for (const Item& item : page.items)
        if (const auto* text = std::get_if<TextItem>(&item)) Place(rows[std::lround(text->box.top)], *text);
    std::string out;
    for (const auto& [top, row] : rows) {
        const std::string line = rtl::TrimRight(rtl::FromChars(row));
        // Blank rows are left out, so vertical gaps do not show.
        if (!line.empty()) out += line + "\n";
    }
    return out;
}

std::string PageSetText(const PageSet& pages) {
    std::string out;
    for (size_t i = 0; i < pages.pages.size(); ++i) {
        // The form feed stands between pages, with none after the last.
        if (i > 0) out += "\f\n";
        out += PageText(pages.pages[i]);
    }
    return out;
}

} // namespace print
