// The Safra 400 writer: the supplier-payment remessa file of one payment in Banco Safra's layout of 400
// columns, one detail record per item, its middle by the item's modality group.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally, or with the silent abort
// (log not empty, no folder, cancelled dialog, failed file), or with a database error.
void GeraPagamentoSafra(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
