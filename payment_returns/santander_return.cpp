// Santander's CNAB 240 return reader: its segments and its rules.
#include "payment_returns/santander_return.h"

#include "payment_returns/return_row.h"

namespace payment_returns {

namespace {

// clang-format off

// One field is the amount, another both the due date and the payment date.
constexpr Cnab240Segment kSegmentoI{
    .segment = 'I',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     33,  72, Trimmed},
    .banco               = {"BANCO",                           1,   3, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    136, 155, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",               113, 127, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",               113, 127, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",               128, 135, Trimmed},
    .paymentDate         = {"DATA_VENCIMENTO",               128, 135, Trimmed},
    .form = CampoForm::name,
};


constexpr Cnab240Segment kSegmentoO{
    .segment = 'O',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     62,  91, Trimmed},
    .banco               = {"BANCO",                           1,   3, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    123, 142, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",               108, 122, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",               108, 122, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                92,  99, Trimmed},
    .paymentDate         = {"data_pagamento",                100, 107, Trimmed},
    .form = CampoForm::name,
};
// clang-format on

// BANCO the file's bank.
constexpr Cnab240Segment kSegmentoJ = [] {
    Cnab240Segment s = kCnab240SegmentoJComDocumento;
    s.banco = {"BANCO", 1, 3, Trimmed};
    return s;
}();

const ReturnPositions kRegistrados[] = {RegisteredSegment("Santander retorno", kSegmentoI),
                                        RegisteredSegment("Santander retorno", kSegmentoJ),
                                        RegisteredSegment("Santander retorno", kSegmentoO)};

} // namespace

// The statement without a tag, one blank ending each line.
SantanderReturn::SantanderReturn()
    : Cnab240Return(std::vector<std::string>{"select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade ",
                                             " from valmo_fin.item_pagamento_eletronico ",
                                             "where sequencial_item_pagamento = :sequencial ",
                                             "   and (retorno <> 'O' or retorno is null) "}) {
    emptyModalityIsZero_ = true;
}

// Segment N as CNAB 240, A with its document amount, J with it and the file's bank; I and O Santander's own.
const Cnab240Segment* SantanderReturn::SegmentOf(char segment, std::string_view) const {
    switch (segment) {
    case 'A':
        return &kCnab240SegmentoAComDocumento;
    case 'I':
        return &kSegmentoI;
    case 'J':
        return &kSegmentoJ;
    case 'O':
        return &kSegmentoO;
    case 'N':
        return &kCnab240SegmentoN;
    default:
        return nullptr;
    }
}

void SantanderReturn::BeforeLookup(Reading& reading, std::string_view line) {
    if (!HasCode(line, "00")) return;
    reading.form.SetMode(0);
    reading.form.SetCaption(kConfirmacaoPagamentos);
    reading.paid = true;
}

void SantanderReturn::SetStatus(Reading& reading, ReturnFields&, std::string_view line, std::string_view paymentDate) {
    if (paymentDate == "00000000") return; // no SITUACAO, no DATA_PAGAMENTO
    SetPaidOrRejected(reading, HasCode(line, "00"), paymentDate);
}

} // namespace payment_returns
