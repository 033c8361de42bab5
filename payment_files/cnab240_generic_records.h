// The records of the generic CNAB 240 remessa file as tables of fields, in position order; the values are
// read from the writer's state when a record is composed.
#pragma once

#include "payment_files/record_layout.h"
#include "platform/db/dataset.h"
#include "platform/db/engine/decimal.h"

#include <string>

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
    db::Decimal valorLote;    // batch amount
    double qtdeGerada = 0;    // records of the file, the trailer included
    db::Decimal acrescimos;   // the item's additions
    db::Decimal descontos;    // the item's deductions
    std::string codigoBarras; // the item's bar code (segment J)
};

using Cnab240GenericoRecord = Record<Cnab240Generico>;

// Shared by the CNAB 240 headers of the writers on this state: the company's inscription (positions 18 to 32)
// and the paying account with the company's name (positions 53 to 102). Functions, so that the tables of
// other sources can take them in while they are built.
const Fields<Cnab240Generico>& InscricaoEmpresaCnab240();
const Fields<Cnab240Generico>& ContaEmpresaCnab240();
// Shared by the detail segments of Banco do Brasil, Banco Real and the generic layout: segment B from position
// 14 to 127 (the beneficiary's inscription and address); segment W from position 14 to 178 (the complement's
// kind and the FGTS identifier) and, Banco do Brasil's and Banco Real's, from position 14 on (the FGTS
// complement).
const Fields<Cnab240Generico>& FavorecidoSegmentoBCnab240();
const Fields<Cnab240Generico>& InicioFgtsCnab240();
const Fields<Cnab240Generico>& ComplementoFgtsCnab240();

// Rules that the records of the writers on this state share: the title's face value (VALOR_BRUTO less the
// additions, plus the deductions), the supplier's CEP as eight digits (NumeroZeros8) and the contributor's
// identification in letters and digits only.
db::Decimal ValorNominalCnab240(const Cnab240Generico& c);
// The interest and charges of a tax form: VALOR_MORA + VALOR_OUTRAS_ENTIDADES.
db::Decimal EncargosCnab240(const Cnab240Generico& c);
std::string CepFornecedorCnab240(const Cnab240Generico& c);
std::string ContribuinteAlfanumericoCnab240(const Cnab240Generico& c);

extern const Cnab240GenericoRecord kHeaderArquivoGenerico;
extern const Cnab240GenericoRecord kHeaderLoteGenerico;
extern const Cnab240GenericoRecord kSegmentoAGenerico;
extern const Cnab240GenericoRecord kSegmentoBGenerico;
extern const Cnab240GenericoRecord kSegmentoJGenerico;
extern const Cnab240GenericoRecord kSegmentoJ52Generico;
extern const Cnab240GenericoRecord kSegmentoOGenerico;
// The FGTS complement of segment O (GravaSegmentoW).
extern const Cnab240GenericoRecord kSegmentoWGenerico;
// Segment N with its tax part: modality "16" DARF, "17" GPS, "18" DARF Simples.
extern const Cnab240GenericoRecord kSegmentoNDarfGenerico;
extern const Cnab240GenericoRecord kSegmentoNGpsGenerico;
extern const Cnab240GenericoRecord kSegmentoNDarfSimplesGenerico;
extern const Cnab240GenericoRecord kTrailerLoteGenerico;
extern const Cnab240GenericoRecord kTrailerArquivoGenerico;

// The DARF Simples percentage of the current item before rounding: VALOR_BRUTO /
// VALOR_RECEITA_BRUTA_ACUMULADA x 10000; a revenue of zero raises rtl::Exception naming the item.
double PercentualSimples(const Cnab240Generico& c);

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjGenerico();

} // namespace payment_files
