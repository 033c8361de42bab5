// Plain-text rendering of pages, for tests and logs: one line per distinct text top, columns of 8 units.
#pragma once

#include "platform/print/page.h"

#include <string>

namespace print {

constexpr double kTextColumnWidth = 8;

// Each page's texts as lines (LF-ended, trailing blanks dropped), in the order of their tops; a text starts at
// column left / 8 (aligned right or centred inside its box), a clipped text keeps what fits its box, and a later
// text overwrites an earlier one. Lines, rectangles and pictures are not shown. Pages after the first start
// with a form feed line.
std::string PageText(const Page& page);
std::string PageSetText(const PageSet& pages);

} // namespace print
