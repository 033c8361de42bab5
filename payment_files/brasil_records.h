// The records of Banco do Brasil's CNAB 240 remessa file as tables of fields, in position order, on the
// state the generic CNAB 240 records read.
#pragma once

#include "payment_files/cnab240_generic_records.h"

namespace payment_files {

extern const Cnab240GenericoRecord kHeaderArquivoBrasil;
extern const Cnab240GenericoRecord kHeaderLoteBrasil;
// Segment A; the DOC's (modality 03) leaves the agency digit blank, the payment order's (10) the whole
// beneficiary account.
extern const Cnab240GenericoRecord kSegmentoABrasil;
extern const Cnab240GenericoRecord kSegmentoADocBrasil;
extern const Cnab240GenericoRecord kSegmentoAOrdemBrasil;
extern const Cnab240GenericoRecord kSegmentoBBrasil;
extern const Cnab240GenericoRecord kSegmentoJBrasil;
extern const Cnab240GenericoRecord kSegmentoOBrasil;
extern const Cnab240GenericoRecord kSegmentoWBrasil;
// Segment N with its tax part: 16 DARF, 17 GPS, 18 DARF Simples, 21 DARJ, 22 to 24 GARE.
extern const Cnab240GenericoRecord kSegmentoNDarfBrasil;
extern const Cnab240GenericoRecord kSegmentoNGpsBrasil;
extern const Cnab240GenericoRecord kSegmentoNDarfSimplesBrasil;
extern const Cnab240GenericoRecord kSegmentoNDarjBrasil;
extern const Cnab240GenericoRecord kSegmentoNGareBrasil;
// The batch trailer; the boletos' (modalities 30 and 31) carries zeros at 60-65.
extern const Cnab240GenericoRecord kTrailerLoteBrasil;
extern const Cnab240GenericoRecord kTrailerLoteBoletoBrasil;
extern const Cnab240GenericoRecord kTrailerArquivoBrasil;

// The clearing-house code of segment A for the current item: "000" for an account at Banco do Brasil and
// for modalities 02, 04 and 05; for code "018", "700" when both VALOR_DOCUMENTO and VALOR_BRUTO are below
// 5000, else "018"; any other code its first three characters, cleaned.
std::string CamaraCentralizadoraBrasil(const Cnab240Generico& c);

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjBrasil();

} // namespace payment_files
