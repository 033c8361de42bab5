// What the CNAB 240 writers work out per title item before its segments: additions, deductions and the
// boleto's bar code.
#pragma once

#include "payment_files/cnab240_generic_records.h"

#include <string>

namespace payment_files {

// The current item's additions (DESPESAS + TAXA_BOLETO + VALOR_MORA + MULTA) and deductions (ABATIMENTO, the
// discount when DATA_DESCONTO1 is on or after the payment date, the daily discount up to the original due
// date); both 0 for a transfer.
void CalculaValores(Cnab240Generico& c);

// The bar code of the current item as segment J writes it (cleaned and zero-filled to 44 by the table).
// Without a VALOR_DOCUMENTO it is built from VALOR_BRUTO and the due-date factor of the column `vencimento`,
// with its check digit.
std::string CodigoBarras(const db::TDataSet& arquivo, const char* vencimento);

} // namespace payment_files
