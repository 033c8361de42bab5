// What the CNAB 240 writers on the generic and Bradesco states work out per title item before its segments:
// additions and deductions.
#pragma once

#include "payment_files/item_amounts.h"
#include "platform/db/dataset.h"

namespace payment_files {

// The current item's additions (DESPESAS + TAXA_BOLETO + VALOR_MORA + MULTA) and deductions (ABATIMENTO, the
// discount when DATA_DESCONTO1 is on or after the payment's date, the daily discount up to the original due
// date); both 0 for a transfer.
AcrescimosDescontos ValoresCnab240(const db::TDataSet& arquivo, const db::TDataSet& pagamento);

// The same, into the state's acrescimos and descontos.
template <class S> void CalculaValores(S& c) {
    const AcrescimosDescontos valores = ValoresCnab240(*c.arquivo, *c.pagamento);
    c.acrescimos = valores.acrescimos;
    c.descontos = valores.descontos;
}

} // namespace payment_files
