// The records of the Bradesco Pagfor 500 remessa file as tables of fields, in position order; the values are
// read from the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

namespace payment_files {

// What the Pagfor records read: the paying account, the payment, the current item and the writer's
// working values.
struct Pagfor {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;   // record sequence of the file
    db::Decimal acrescimos;  // the item's additions
    db::Decimal descontos;   // the item's deductions
    db::Decimal valorPagar;  // sum of VALOR_BRUTO of the details written
    double qtdeDetalhe = 0; // detail records written
};

using PagforRecord = Record<Pagfor>;

extern const PagforRecord kHeaderPagfor;
extern const PagforRecord kDetalhePagfor;
extern const PagforRecord kTrailerPagfor;

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjPagfor();

} // namespace payment_files
