// Banco Real's CNAB 240 return reader: its segment A and its rules; segments J, O and N as CNAB 240.
#include "payment_returns/real_return.h"

#include "payment_returns/return_row.h"

namespace payment_returns {

namespace {

// Segment A's amounts at 120-134, and the due date serving as the payment date.
// clang-format off
constexpr Cnab240Segment kSegmentoA{
    .segment = 'A',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     44,  73, Trimmed},
    .banco               = {"BANCO",                          21,  23, Trimmed},
    .agencia             = {"AGENCIA",                        24,  28, Trimmed},
    .digitoAgencia       = {"DIGITO_AGENCIA",                 29,  29, Trimmed},
    .contaCorrente       = {"CONTA_CORRENTE",                 30,  41, Trimmed},
    .digitoContaCorrente = {"DIGITO_CONTA_CORRENTE",          42,  42, Trimmed},
    .key                 = {"seu_numero",                     74,  93, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",               120, 134, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",               120, 134, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                94, 101, Trimmed},
    .paymentDate         = {"DATA_VENCIMENTO",                94, 101, Trimmed},
    .form = CampoForm::account,
};
// clang-format on

const ReturnPositions kSegmentoARegistrado = RegisteredSegment("Real retorno", kSegmentoA);

} // namespace

const Cnab240Segment* RealReturn::SegmentOf(char segment) const {
    return segment == 'A' ? &kSegmentoA : Cnab240SegmentOf(segment);
}

void RealReturn::SetStatus(Reading&, ReturnFields& row, std::string_view line, std::string_view paymentDate) {
    if (paymentDate == "00000000") return; // no SITUACAO, no DATA_PAGAMENTO
    const std::string_view ir1 = Bytes(line, kCnab240Line.ocorrencias[0]);
    SetPaidOrRejected(row, ir1 == "00" || ir1 == "BD", paymentDate);
}

} // namespace payment_returns
