// The Citibank writer: the remessa file of one payment in Citibank's own layout, with no headers: a "PAY"
// line of 600 columns per item and a closing "TRL" line of 100 columns.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Runs the pipeline on the host's sending and confirmation forms. Ends normally, or with the silent abort
// (log not empty, no folder, cancelled dialog, failed file), or with a database error or the conversion
// error of a validar_cnpj_cpf value that is no whole number.
void GeraPagamentoCitibank(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
