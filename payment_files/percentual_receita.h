// The DARF Simples percentage that the payment writers write: an amount over the item's accumulated gross
// revenue, x 10000.
#pragma once

#include "platform/db/dataset.h"

#include <string>

namespace payment_files {

// `valor` / VALOR_RECEITA_BRUTA_ACUMULADA of the current item x 10000, before rounding. A revenue of zero
// raises rtl::Exception naming the item (`item`, as the writer identifies it), since the division would give
// no number.
double PercentualDaReceitaBruta(const db::TDataSet& arquivo, const std::string& item, double valor);

} // namespace payment_files
