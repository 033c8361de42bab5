// The Unibanco 320 writer: the supplier-payment remessa file of one payment in Unibanco's layout of 320
// columns, a header, one detail per item of the modalities it knows and a trailer.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally, or with the silent abort
// (log not empty, no folder, cancelled dialog, failed file), or with a database error.
void GeraPagamentoUnibanco(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
