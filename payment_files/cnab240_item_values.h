// What the CNAB 240 writers on the generic state work out per title item before its segments: additions and
// deductions.
#pragma once

#include "payment_files/cnab240_generic_records.h"

namespace payment_files {

// The current item's additions (DESPESAS + TAXA_BOLETO + VALOR_MORA + MULTA) and deductions (ABATIMENTO, the
// discount when DATA_DESCONTO1 is on or after the payment date, the daily discount up to the original due
// date); both 0 for a transfer.
void CalculaValores(Cnab240Generico& c);

} // namespace payment_files
