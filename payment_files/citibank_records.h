// The records of the Citibank remessa file as tables of fields, in position order: a "PAY" line of 600
// columns per item, in two forms by the supplier's bank, and the closing "TRL" line of 100 columns.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

namespace payment_files {

// What the Citibank records read: the paying account, the payment, the current item and the writer's
// working values.
struct Citibank {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;      // line sequence: 2 on the first "PAY" line
    db::Decimal valorDocumento; // the item's VALOR_BRUTO less additions plus deductions
    db::Decimal valorPagar;     // sum of VALOR_BRUTO of the lines written
};

using CitibankRecord = Record<Citibank>;

extern const CitibankRecord kPagamentoOutroBanco; // the supplier's account at another bank
extern const CitibankRecord kPagamentoCitibank;   // the supplier's account at Citibank ("745")
extern const CitibankRecord kTrailerCitibank;

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjCitibank();

} // namespace payment_files
