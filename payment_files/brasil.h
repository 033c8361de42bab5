// Banco do Brasil's CNAB 240 writer: the remessa file of one payment in the bank's form of the layout.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally, or with the silent abort
// (log not empty, no folder, cancelled dialog, failed file), or with a database error.
void GeraPagamentoBrasil(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
