// PDF rendering of pages through cairo.
#pragma once

#include "platform/print/page.h"

#include <string>

namespace print {

// Writes every page, each at its own size, with the set's title as the document title, under a working name
// beside the path that takes the path's name (replacing a file of that name) once the document is whole, so
// that no cut document is ever under the name. Raises EInOutError naming the path when the file cannot be
// written, and rtl::Exception when the set has no page or a picture cannot be read.
void WritePdf(const PageSet& pages, const std::string& path);

} // namespace print
