// Banco Real's CNAB 240 writer: the remessa file of one payment in the bank's form of the layout.
#pragma once

#include "platform/ui/form.h"

namespace payment_files {

// Empties the log, then runs the pipeline on the host's sending and confirmation forms. Ends normally, or
// with the silent abort (log not empty, no folder, cancelled dialog, failed file), with the conversion error
// of a validar_cnpj_cpf that is no whole number, or with a database error.
void GeraPagamentoReal(ui::TForm& envio, ui::TForm& senha);

} // namespace payment_files
