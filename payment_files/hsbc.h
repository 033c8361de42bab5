// HSBC's CNAB 240 writer: the remessa file (".REM") of one payment for HSBC.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally (the payment marked as sent
// only when the file check passed), or with the silent abort (log not empty, no folder, cancelled dialog,
// failed file), or with a database error.
void GeraPagamentoHsbc(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
