// The CNAB 240 return positions, registered for the layout check.
#include "payment_returns/cnab240_positions.h"

namespace payment_returns {

namespace {

// Builds the layout-check registrations from the constexpr tables of the header during static
// initialisation, and finds the table of a segment letter. The readers cut their fields from those
// same tables, so a position changed there changes both the reading and its registration.
const ReturnPositions kLinha{"CNAB 240 retorno, campos de toda linha",
                             240,
                             {kCnab240Line.tipoRegistro, kCnab240Line.segmento, kCnab240Line.formaPagamento,
                              kCnab240Line.j52Branco, kCnab240Line.j52Identificacao, kCnab240Line.codigoBanco,
                              kCnab240Line.ocorrencias[0], kCnab240Line.ocorrencias[1], kCnab240Line.ocorrencias[2],
                              kCnab240Line.ocorrencias[3], kCnab240Line.ocorrencias[4]}};

// Kept apart from kLinha because position 143 is read from the file's first line only.
const ReturnPositions kHeader{"CNAB 240 retorno, header de arquivo", 240, {kCnab240TipoArquivo}};

// The last two tables reuse the letters A and J, so their longer layout name is what keeps the
// titles distinct.
const ReturnPositions kSegmentos[] = {
    RegisteredSegment("CNAB 240 retorno", kCnab240SegmentoA),
    RegisteredSegment("CNAB 240 retorno", kCnab240SegmentoJ),
    RegisteredSegment("CNAB 240 retorno", kCnab240SegmentoO),
    RegisteredSegment("CNAB 240 retorno", kCnab240SegmentoN),
    RegisteredSegment("CNAB 240 retorno com valor do documento", kCnab240SegmentoAComDocumento),
    RegisteredSegment("CNAB 240 retorno com valor do documento", kCnab240SegmentoJComDocumento)};

} // namespace

ReturnPositions RegisteredSegment(const std::string& layout, const Cnab240Segment& s) {
    // The segment is a char appended to a std::string, so 'A' gives the letter and not its number.
    // Where a table has one amount field, as 163-177 in segment A, it is listed twice.
    return {layout + ", segmento " + s.segment,
            240,
            {s.fornecedor, s.banco, s.agencia, s.digitoAgencia, s.contaCorrente, s.digitoContaCorrente, s.key,
             s.documentAmount, s.paymentAmount, s.dueDate, s.paymentDate}};
}

const Cnab240Segment* Cnab240SegmentOf(char segment) {
    switch (segment) {
    case 'A':
        return &kCnab240SegmentoA;
    case 'J':
        return &kCnab240SegmentoJ;
    case 'O':
        return &kCnab240SegmentoO;
    case 'N':
        return &kCnab240SegmentoN;
    default:
        // Also the answer for 0, which ReadLine passes when position 14 is blank.
        return nullptr;
    }
}

} // namespace payment_returns
