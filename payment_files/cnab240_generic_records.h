// The records of the generic CNAB 240 remessa file as tables of fields, in position order; the values are
// read from the writer's current state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/dataset.h"

namespace payment_files {

// What the generic records read: the paying account, the payment, the current batch and item, and the
// writer's working values of the current item and batch.
struct Cnab240Generico {
    db::TDataSet* parametro = nullptr;
    db::TDataSet* pagamento = nullptr;
    db::TDataSet* lote = nullptr;
    db::TDataSet* arquivo = nullptr;
    double sequencia = 0;     // record sequence in the batch
    double qtdeLote = 0;      // record count of the batch
    double valorLote = 0;     // batch amount
    double qtdeGerada = 0;    // records of the file, the trailer included
    double acrescimos = 0;    // the item's additions
    double descontos = 0;     // the item's deductions
    std::string codigoBarras; // the item's bar code (segment J)
};

RecordLayout HeaderArquivoGenerico(const Cnab240Generico& c);
RecordLayout HeaderLoteGenerico(const Cnab240Generico& c);
RecordLayout SegmentoAGenerico(const Cnab240Generico& c);
RecordLayout SegmentoBGenerico(const Cnab240Generico& c);
RecordLayout SegmentoJGenerico(const Cnab240Generico& c);
RecordLayout SegmentoJ52Generico(const Cnab240Generico& c);
RecordLayout SegmentoOGenerico(const Cnab240Generico& c);
// The FGTS complement of segment O (GravaSegmentoW).
RecordLayout SegmentoWGenerico(const Cnab240Generico& c);
// Segment N with its tax part by the modality: "16" DARF, "17" GPS, "18" DARF Simples.
RecordLayout SegmentoNGenerico(const Cnab240Generico& c, const std::string& modalidade);
RecordLayout TrailerLoteGenerico(const Cnab240Generico& c);
RecordLayout TrailerArquivoGenerico(const Cnab240Generico& c);

// The DARF Simples percentage: VALOR_BRUTO / VALOR_RECEITA_BRUTA_ACUMULADA x 10000, halves to even, with
// 7 digits; a revenue of zero raises rtl::Exception naming the item.
std::string PercentualSimples(const db::TDataSet& arquivo);

} // namespace payment_files
