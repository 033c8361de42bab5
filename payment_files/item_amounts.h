// The additions and deductions of a title item as the Pagfor 500, Safra 400, Citibank, Real CNAB 240 and HSBC
// CNAB 240 writers compute them from the item's columns: expenses or fine and interest when late; abatement,
// the discount by date and the daily discount up to the original due date.
#pragma once

#include "platform/db/dataset.h"
#include "platform/db/engine/decimal.h"
#include "platform/rtl/datetime.h"

namespace payment_files {

struct AcrescimosDescontos {
    db::Decimal acrescimos;
    db::Decimal descontos;
};

// For the current item of `arquivo`, a title (TIPO "D"; any other item has 0 and 0); `dataPagamento` is the
// payment's DATA_PAGAMENTO. A missing date counts as 0 and never meets its condition.
AcrescimosDescontos AcrescimosDescontosDoTitulo(const db::TDataSet& arquivo, rtl::TDateTime dataPagamento);

} // namespace payment_files
