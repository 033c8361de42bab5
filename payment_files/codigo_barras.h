// The boleto bar code that the CNAB 240 writers' segment J carries, composed from the item's columns.
#pragma once

#include "platform/db/dataset.h"

#include <cstdint>
#include <string>

namespace payment_files {

// The due-date factor of the item's DATA_VENCIMENTO_ORIGINAL: days since 7 October 1997; after 9999
// (21 February 2025) the factor starts again at 1000, as the banks read it, so that the bar code keeps
// its 44 digits.
int64_t FatorVencimento(const db::TDataSet& item);

// The bar code of the item: with a VALOR_DOCUMENTO, its bank, "9", DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO,
// the amount and CAMPO_LIVRE as stored; without one, the factor of its due date and VALOR_BRUTO, with the
// check digit computed into the fifth character. Nothing is cut: a longer column lengthens the code.
std::string CodigoBarras(const db::TDataSet& item);

} // namespace payment_files
