// The records of the Safra 400 remessa file as tables of fields, in position order; the values are read from
// the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

namespace payment_files {

// What the Safra records read: the paying account, the payment, the current item and the writer's working
// values.
struct Safra {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;       // record sequence of the file
    db::Decimal acrescimos;      // the item's additions
    db::Decimal descontos;       // the item's deductions
    db::Decimal valorPagar;      // sum of VALOR_BRUTO of the details written
    db::Decimal totalAcrescimos; // additions of the boleto items
    db::Decimal totalDescontos;  // deductions of the boleto items
};

using SafraRecord = Record<Safra>;

// The modality groups of the detail: the modality occurs (as a non-empty part, with case) within
// "CC, DOC, TED", or else within "CHQ"; every other modality, the empty one included, is a boleto.
enum class GrupoSafra { Conta, Cheque, Boleto };
GrupoSafra GrupoDaModalidade(const std::string& modalidade);

extern const SafraRecord kHeaderSafra;
extern const SafraRecord kDetalheContaSafra;
extern const SafraRecord kDetalheChequeSafra;
extern const SafraRecord kDetalheBoletoSafra;
extern const SafraRecord kTrailerSafra;

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjSafra();

} // namespace payment_files
