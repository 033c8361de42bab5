// The records of the Itaú CNAB 240 remessa file as tables of fields, in position order; the values are read
// from the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/dataset.h"

namespace payment_files {

// The detail form of the last item written; it chooses the form of the batch trailer.
enum class SegmentoItau { Nenhum, A, J, O, NGps, NDarf, NDarfSimples, NGare, NIpvaDpvat };

// What the Itaú records read: the paying account, the payment, the current batch and item, and the
// writer's working values of the current item and batch.
struct Itau {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* lote = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;                               // record sequence in the batch
    double qtdeLote = 0;                                // record count of the batch
    db::Decimal valorLote;                               // batch amount total
    db::Decimal acrescimosLote;                          // additions of the batch's segment N items
    db::Decimal descontosIpvaLote;                       // deductions of the batch's IPVA items
    double qtdeGerada = 0;                              // records of the file, the trailer included
    db::Decimal acrescimos;                              // the item's additions
    db::Decimal descontos;                               // the item's deductions
    db::Decimal valorDocumento;                          // VALOR_BRUTO less the additions, plus the deductions
    SegmentoItau ultimoSegmento = SegmentoItau::Nenhum; // never reset during a run
};

using ItauRecord = Record<Itau>;

extern const ItauRecord kHeaderArquivoItau;
extern const ItauRecord kHeaderLoteItau;
// Segment A by the favoured account: PIX transfer ("45"), another bank's or an Itaú account, the last two
// also with the ISPB block of the PIX QR code ("47").
extern const ItauRecord kSegmentoAPixItau;
extern const ItauRecord kSegmentoAOutroBancoItau;
extern const ItauRecord kSegmentoAContaItau;
extern const ItauRecord kSegmentoAOutroBancoQrCodeItau;
extern const ItauRecord kSegmentoAContaQrCodeItau;
// Segment B of a transfer or boleto (GravaSegmentoB), with the e-mail or, for "45", the PIX key.
extern const ItauRecord kSegmentoBItau;
extern const ItauRecord kSegmentoBPixItau;
// Segment J with the bar code ("30", "31") or without it ("47"), and their J-52.
extern const ItauRecord kSegmentoJItau;
extern const ItauRecord kSegmentoJQrCodeItau;
extern const ItauRecord kSegmentoJ52Itau;
extern const ItauRecord kSegmentoJ52QrCodeItau;
extern const ItauRecord kSegmentoOItau;
// Segment N with its tax form: "17" GPS, "16" DARF, "18" DARF Simples, "22" GARE, "25" IPVA, "27" DPVAT.
extern const ItauRecord kSegmentoNGpsItau;
extern const ItauRecord kSegmentoNDarfItau;
extern const ItauRecord kSegmentoNDarfSimplesItau;
extern const ItauRecord kSegmentoNGareItau;
extern const ItauRecord kSegmentoNIpvaItau;
extern const ItauRecord kSegmentoNDpvatItau;
// The segment B after a segment N, with the GARE's phone and fees for "22".
extern const ItauRecord kSegmentoBTributoItau;
extern const ItauRecord kSegmentoBGareItau;
// The batch trailer by the last segment kind: A or J (or none yet), O, any N.
extern const ItauRecord kTrailerLoteItau;
extern const ItauRecord kTrailerLoteOItau;
extern const ItauRecord kTrailerLoteNItau;
extern const ItauRecord kTrailerArquivoItau;

// The DARF Simples percentage of the current item before rounding: the document value /
// VALOR_RECEITA_BRUTA_ACUMULADA x 10000; a revenue of zero raises rtl::Exception naming the item.
double PercentualSimplesItau(const Itau& c);

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjItau();

} // namespace payment_files
