// Character pages shown to people: as plain text lines and as a page set for a PDF document.
#pragma once

#include "platform/print/page.h"
#include "platform/print/text_pages.h"

#include <string>
#include <vector>

namespace print {

// Every line of each page from line 1 to its last placed one (LF-ended, trailing blanks dropped, fonts not
// shown); pages after the first start with a form feed line.
std::string TextPagesText(const std::vector<TextPage>& pages);

// The pages as a page set: each run of cells of the same fonts becomes one text at its line and column, in a
// fixed-pitch font of its pitch, drawn no wider than its cells; the page is as large as the layout's lines
// and columns.
PageSet TextPagesToPageSet(const std::vector<TextPage>& pages, const TextLayout& layout, const std::string& title);

} // namespace print
