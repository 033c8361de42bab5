// The records of Santander's CNAB 240 remessa file as tables of fields, in position order; the values are read
// from the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

#include <string>

namespace payment_files {

// What Santander's records read: the paying account, the payment, the current batch and item, and the
// writer's working values of the current item and batch.
struct Santander {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* lote = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;        // record sequence in the batch
    double qtdeLote = 0;         // record count of the batch
    db::Decimal valorLote;        // batch amount
    double qtdeGerada = 0;       // records of the file, the trailer included
    db::Decimal acrescimos;       // the item's additions
    db::Decimal descontos;        // the item's deductions
    db::Decimal valorDocumento;   // VALOR_BRUTO less the additions, plus the deductions
    std::string versaoLote;      // the batch header's layout version
    std::string formaLancamento; // the batch header's form of payment; blank for the batch's modality
};

using SantanderRecord = Record<Santander>;

extern const SantanderRecord kHeaderArquivoSantander;
extern const SantanderRecord kHeaderLoteSantander;
extern const SantanderRecord kSegmentoASantander;
extern const SantanderRecord kSegmentoBSantander;
extern const SantanderRecord kSegmentoISantander;
extern const SantanderRecord kSegmentoJSantander;
extern const SantanderRecord kSegmentoJ52Santander;
extern const SantanderRecord kSegmentoOSantander;
// Segment N with its tax part: 17 GPS, 16 DARF, 18 DARF Simples, 22 to 24 GARE, 25 IPVA, 26 licensing,
// 27 DPVAT.
extern const SantanderRecord kSegmentoNGpsSantander;
extern const SantanderRecord kSegmentoNDarfSantander;
extern const SantanderRecord kSegmentoNDarfSimplesSantander;
extern const SantanderRecord kSegmentoNGareSantander;
extern const SantanderRecord kSegmentoNIpvaSantander;
extern const SantanderRecord kSegmentoNLicenciamentoSantander;
extern const SantanderRecord kSegmentoNDpvatSantander;
extern const SantanderRecord kTrailerLoteSantander;
extern const SantanderRecord kTrailerArquivoSantander;

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjSantander();

} // namespace payment_files
