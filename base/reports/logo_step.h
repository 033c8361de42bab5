// The report bases' logo step: the current company's logo read into the header image once.
#pragma once

#include "platform/report/shapes.h"

namespace base {

// When the image is enabled and its Tag is still 0, marks it (Tag 1) and loads the current company's
// logo into it; a logo that cannot be read leaves the image empty. So the database is read at most once
// per image, however many pages or passes print.
void CarregaLogotipo(report::TQRImage& imagem);

} // namespace base
