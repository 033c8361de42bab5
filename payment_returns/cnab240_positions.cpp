// The CNAB 240 return positions, registered for the layout check.
#include "payment_returns/cnab240_positions.h"

namespace payment_returns {

namespace {

const ReturnPositions kLinha{"CNAB 240 retorno, campos de toda linha",
                             240,
                             {kCnab240Line.tipoRegistro, kCnab240Line.segmento, kCnab240Line.formaPagamento,
                              kCnab240Line.j52Branco, kCnab240Line.j52Identificacao, kCnab240Line.codigoBanco,
                              kCnab240Line.ocorrencias[0], kCnab240Line.ocorrencias[1], kCnab240Line.ocorrencias[2],
                              kCnab240Line.ocorrencias[3], kCnab240Line.ocorrencias[4]}};

ReturnPositions Registered(const Cnab240Segment& s) {
    return {std::string("CNAB 240 retorno, segmento ") + s.segment,
            240,
            {s.fornecedor, s.banco, s.agencia, s.digitoAgencia, s.contaCorrente, s.digitoContaCorrente, s.key, s.amount,
             s.dueDate, s.paymentDate}};
}

const ReturnPositions kSegmentos[] = {Registered(kCnab240SegmentoA), Registered(kCnab240SegmentoJ),
                                      Registered(kCnab240SegmentoO), Registered(kCnab240SegmentoN)};

} // namespace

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
        return nullptr;
    }
}

} // namespace payment_returns
