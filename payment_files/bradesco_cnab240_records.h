// The records of the Bradesco CNAB 240 remessa file as tables of fields, in position order; the values are
// read from the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

namespace payment_files {

// What the Bradesco CNAB 240 records read: the paying account, the payment, the current batch and item,
// and the writer's working values of the current item and batch.
struct Bradesco240 {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* lote = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;     // detail sequence of the batch
    double qtdeLote = 0;      // line count of the batch
    db::Decimal valorLote;     // batch total
    double qtdeGerada = 0;    // records of the file, the trailer included
    db::Decimal acrescimos;    // the item's additions
    db::Decimal descontos;     // the item's deductions
    std::string codigoBarras; // the item's bar code (segment J of a boleto)
};

using Bradesco240Record = Record<Bradesco240>;

extern const Bradesco240Record kHeaderArquivoBradesco240;
extern const Bradesco240Record kHeaderLoteBradesco240;
// Segments A and B of a credit, and their PIX forms ("45"; "47" with the QR code in segment B).
extern const Bradesco240Record kSegmentoABradesco240;
extern const Bradesco240Record kSegmentoAPixBradesco240;
extern const Bradesco240Record kSegmentoBBradesco240;
extern const Bradesco240Record kSegmentoBPixBradesco240;
extern const Bradesco240Record kSegmentoBQrCodeBradesco240;
// Segments J and J-52 of a boleto, and their PIX forms.
extern const Bradesco240Record kSegmentoJBradesco240;
extern const Bradesco240Record kSegmentoJPixBradesco240;
extern const Bradesco240Record kSegmentoJ52Bradesco240;
extern const Bradesco240Record kSegmentoJ52PixBradesco240;
extern const Bradesco240Record kSegmentoJ52QrCodeBradesco240;
extern const Bradesco240Record kSegmentoOBradesco240;
// The FGTS complement of segment O (GravaSegmentoW).
extern const Bradesco240Record kSegmentoWBradesco240;
// Segment N with its tax complement: "16" DARF, "17" GPS, "18" DARF Simples, "21" DARJ, "22"-"24" GARE.
extern const Bradesco240Record kSegmentoNDarfBradesco240;
extern const Bradesco240Record kSegmentoNGpsBradesco240;
extern const Bradesco240Record kSegmentoNDarfSimplesBradesco240;
extern const Bradesco240Record kSegmentoNDarjBradesco240;
extern const Bradesco240Record kSegmentoNGareBradesco240;
extern const Bradesco240Record kTrailerLoteBradesco240;
extern const Bradesco240Record kTrailerArquivoBradesco240;

// The batch's layout version by its modality ("045", "040", "012"); empty for a modality without records.
std::string VersaoLoteBradesco240(const std::string& modalidade);

// The DARF Simples percentage of the current item before rounding: VALOR_BRUTO /
// VALOR_RECEITA_BRUTA_ACUMULADA x 10000; a revenue of zero raises rtl::Exception naming the item.
double PercentualSimplesBradesco240(const Bradesco240& c);

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjBradesco240();

} // namespace payment_files
