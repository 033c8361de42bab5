// Itaú's CNAB 240 return reader: its segments and its rules.
#include "payment_returns/itau_return.h"

#include "payment_returns/return_row.h"

namespace payment_returns {

namespace {

// clang-format off


// Agency and account cut out of the bar code's free field, for Itaú's own bar codes.
constexpr Cnab240Segment kSegmentoO{
    .segment = 'O',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     66,  95, Trimmed},
    .banco               = {"BANCO",                          18,  20, Trimmed},
    .agencia             = {"AGENCIA",                        38,  41, Trimmed},
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = {"CONTA_CORRENTE",                 42,  48, Trimmed},
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    175, 194, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",               122, 136, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",               122, 136, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                96, 103, Trimmed},
    .paymentDate         = {"data_pagamento",                137, 144, Trimmed},
    .form = CampoForm::accountWhenBank,
    .accountBank = "341",
};

// One field is both the due date and the payment date.
constexpr Cnab240Segment kSegmentoN{
    .segment = 'N',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                    166, 195, Trimmed},
    .banco               = {"BANCO",                           1,   3, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    196, 215, Trimmed},
    .documentAmount      = {"VALOR_DOCUMENTO",                44,  58, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",                86, 100, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",               100, 107, Trimmed},
    .paymentDate         = {"data_pagamento",                100, 107, Trimmed},
    .form = CampoForm::account,
};
// clang-format on

const ReturnPositions kSegmentos[] = {RegisteredSegment("Itaú retorno", kSegmentoO),
                                      RegisteredSegment("Itaú retorno", kSegmentoN)};

} // namespace

const Cnab240Segment* ItauReturn::SegmentOf(char segment) const {
    switch (segment) {
    case 'A':
        return &kCnab240SegmentoAComDocumento;
    case 'J':
        return &kCnab240SegmentoJComDocumento;
    case 'O':
        return &kSegmentoO;
    case 'N':
        return &kSegmentoN;
    default:
        return nullptr;
    }
}

void ItauReturn::BeforeLookup(Reading& reading, std::string_view line) {
    const bool paid = HasCode(line, "00");
    reading.form.SetMode(paid ? 0 : 1);
    reading.form.SetCaption(paid ? kConfirmacaoPagamentos : kConfirmacaoAgendamento);
    if (paid) reading.paid = true;
}

void ItauReturn::SetStatus(Reading& reading, ReturnFields&, std::string_view line, std::string_view paymentDate) {
    if (paymentDate == "00000000") return; // no SITUACAO, no DATA_PAGAMENTO
    const bool paid = reading.form.Mode() == 0 || HasCode(line, "BD");
    SetPaidOrRejected(reading, paid, paymentDate);
    if (!paid) reading.rejected = true;
}

} // namespace payment_returns
