// The generic CNAB 240 writer: the remessa file of one payment for any bank, whose code, agreement, layout
// version and density come from the paying account's parameters.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally, or with the silent abort
// (log not empty, no folder, cancelled dialog, failed file), or with a database error.
void GeraPagamentoCnab240(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
