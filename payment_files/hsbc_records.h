// The records of HSBC's CNAB 240 remessa file as tables of fields, in position order; the values are read
// from the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

namespace payment_files {

// What HSBC's records read: the paying account, the payment, the current batch and item, and the writer's
// working values of the current item and batch.
struct Hsbc {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* lote = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;      // the item's sequence in the batch, the same on all its records
    double qtdeLote = 0;       // record count of the batch
    db::Decimal valorLote;      // the amounts written for the batch's items
    double qtdeGerada = 0;     // records of the file, the trailer included
    db::Decimal acrescimos;     // the item's additions
    db::Decimal descontos;      // the item's deductions
    db::Decimal valorPagamento; // segment A's amount: VALOR_BRUTO less the additions
    db::Decimal valorDocumento; // segment J's document value: VALOR_BRUTO less the additions, plus the deductions
};

using HsbcRecord = Record<Hsbc>;

extern const HsbcRecord kHeaderArquivoHsbc;
extern const HsbcRecord kHeaderLoteHsbc;
extern const HsbcRecord kSegmentoAHsbc;
extern const HsbcRecord kSegmentoBHsbc;
extern const HsbcRecord kSegmentoDHsbc; // GPS (modality 34), after segment B
extern const HsbcRecord kSegmentoJHsbc;
// The batch trailer; the boletos' (modalities 30 and 31) carries zeros at 43-57.
extern const HsbcRecord kTrailerLoteHsbc;
extern const HsbcRecord kTrailerLoteBoletoHsbc;
extern const HsbcRecord kTrailerArquivoHsbc;

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjHsbc();

} // namespace payment_files
