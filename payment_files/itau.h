// The Itaú CNAB 240 writer: the remessa file of one payment for Banco Itaú, one batch per row of the host's
// batch query, its detail segments chosen by the batch's modality.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally, or with the silent abort
// (log not empty, no folder, cancelled dialog, failed file), or with a database error.
void GeraPagamentoItau(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
