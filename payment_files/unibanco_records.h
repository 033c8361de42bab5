// The records of the Unibanco 320 remessa file as tables of fields, in position order; the values are read
// from the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

#include <string>

namespace payment_files {

// What the Unibanco records read: the paying account, the payment, the current item and the writer's
// working values.
struct Unibanco {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;       // record sequence of the file
    db::Decimal acrescimos;      // the item's additions
    db::Decimal descontos;       // the item's deductions
    db::Decimal valorDocumento;  // VALOR_BRUTO - additions + deductions
    db::Decimal valorPagar;      // sum of the document values of the details written
    std::string campoControle;  // the 18 digits of a type "2" detail's control field
};

using UnibancoRecord = Record<Unibanco>;

extern const UnibancoRecord kHeaderUnibanco;
// Detail type "1": the boleto of modality "30".
extern const UnibancoRecord kDetalheBoletoUnibanco;
// Details type "2", by modality.
extern const UnibancoRecord kDetalheConta01Unibanco;
extern const UnibancoRecord kDetalheConta02Unibanco;
extern const UnibancoRecord kDetalheConta03Unibanco;
extern const UnibancoRecord kDetalheCartao04Unibanco;
extern const UnibancoRecord kDetalheTributo05Unibanco;
extern const UnibancoRecord kDetalheTributo06Unibanco;
extern const UnibancoRecord kDetalheTributo07Unibanco;
extern const UnibancoRecord kDetalheCodigoBarras31Unibanco;
extern const UnibancoRecord kTrailerUnibanco;

// Positions 33-50 of each type "2" detail, the favoured data of its control field (its blanks read as zeros).
extern const Fields<Unibanco> kFavorecidoConta01Unibanco;
extern const Fields<Unibanco> kFavorecidoContaUnibanco; // modalities "02" and "03"
extern const Fields<Unibanco> kFavorecidoAgencia04Unibanco;
extern const Fields<Unibanco> kReceitaPercentual05Unibanco;
extern const Fields<Unibanco> kReferencia06Unibanco;
extern const Fields<Unibanco> kSemFavorecido07Unibanco;
extern const Fields<Unibanco> kBanco31Unibanco;

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjUnibanco();

} // namespace payment_files
