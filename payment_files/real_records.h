// The records of Banco Real's CNAB 240 remessa file as tables of fields, in position order, on the state the
// generic CNAB 240 records read.
#pragma once

#include "payment_files/cnab240_generic_records.h"

#include <string>

namespace payment_files {

extern const Cnab240GenericoRecord kHeaderArquivoReal;
extern const Cnab240GenericoRecord kHeaderLoteReal;
extern const Cnab240GenericoRecord kSegmentoAReal;
extern const Cnab240GenericoRecord kSegmentoBReal;
extern const Cnab240GenericoRecord kSegmentoJReal;
extern const Cnab240GenericoRecord kSegmentoOReal;
extern const Cnab240GenericoRecord kSegmentoWReal;
// Segment N with its tax part: 16 DARF, 17 GPS, 18 DARF Simples, 22 to 24 GARE, 25 IPVA and 27 DPVAT,
// 26 licensing.
extern const Cnab240GenericoRecord kSegmentoNDarfReal;
extern const Cnab240GenericoRecord kSegmentoNGpsReal;
extern const Cnab240GenericoRecord kSegmentoNDarfSimplesReal;
extern const Cnab240GenericoRecord kSegmentoNGareReal;
extern const Cnab240GenericoRecord kSegmentoNIpvaDpvatReal;
extern const Cnab240GenericoRecord kSegmentoNLicenciamentoReal;
// Segment N of modality 19, for which the layout has no tax part: positions 1 to 110 and the closing ten
// blanks, a line of 120 columns that the file check refuses.
extern const Cnab240GenericoRecord kSegmentoNSemTributoReal;
extern const Cnab240GenericoRecord kTrailerLoteReal;
extern const Cnab240GenericoRecord kTrailerArquivoReal;

// The batch header's layout version: "010" when the batch's modality, read as a whole number, is 11, 16 to 20
// or 22 to 27, "030" otherwise; a modality that is no whole number raises rtl::EConvertError.
std::string VersaoLoteReal(const Cnab240Generico& c);

// The columns that the layout's records fill with a CNPJ's digits alone, for the checks that refuse an
// alphanumeric one.
const ColunasCnpj& ColunasCnpjReal();

} // namespace payment_files
