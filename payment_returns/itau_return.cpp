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

// The tax form of a segment N.
constexpr ReadField kTributo{"tributo",                          18,  19, Trimmed};

// Segment N of a GPS: one field is both the due date and the payment date.
constexpr Cnab240Segment kSegmentoNGps{
    .segment = 'N',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                    166, 195, Trimmed},
    .banco               = {"BANCO",                           1,   3, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    196, 215, Trimmed},
    .documentAmount      = {"VALOR_DOCUMENTO",                44,  57, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",                86,  99, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",               100, 107, Trimmed},
    .paymentDate         = {"data_pagamento",                100, 107, Trimmed},
    .form = CampoForm::account,
};

// Segment N of the other tax forms: the GPS's fields with their own amounts and dates.
constexpr Cnab240Segment SegmentoN(ReadField documento, ReadField pagamento, ReadField vencimento,
                                   ReadField dataPagamento) {
    // Starting from the GPS copy keeps supplier, bank, key, the fields not carried and the form
    // setting common to every segment N, so a change to those in kSegmentoNGps reaches the other
    // tax forms too. Only the two amounts and two dates are replaced.
    Cnab240Segment s = kSegmentoNGps;
    s.documentAmount = documento;
    s.paymentAmount = pagamento;
    s.dueDate = vencimento;
    s.paymentDate = dataPagamento;
    return s;
}

// DARF and DARF Simples.
constexpr Cnab240Segment kSegmentoNDarf = SegmentoN(
    {"VALOR_DOCUMENTO",                                       64,  77, Trimmed},
    {"VALOR_PAGAMENTO",                                      106, 119, Trimmed},
    {"DATA_VENCIMENTO",                                      120, 127, Trimmed},
    {"data_pagamento",                                       128, 135, Trimmed});

// Each range lies 19 positions beyond its DARF counterpart with the same width: the paid amount,
// for example, moves from 106-119 to 125-138.
constexpr Cnab240Segment kSegmentoNGare = SegmentoN(
    {"VALOR_DOCUMENTO",                                       83,  96, Trimmed},
    {"VALOR_PAGAMENTO",                                      125, 138, Trimmed},
    {"DATA_VENCIMENTO",                                      139, 146, Trimmed},
    {"data_pagamento",                                       147, 154, Trimmed});

// IPVA and DPVAT.
constexpr Cnab240Segment kSegmentoNVeiculo = SegmentoN(
    {"VALOR_DOCUMENTO",                                       67,  80, Trimmed},
    {"VALOR_PAGAMENTO",                                       95, 108, Trimmed},
    {"DATA_VENCIMENTO",                                      109, 116, Trimmed},
    {"data_pagamento",                                       117, 124, Trimmed});
// clang-format on

const ReturnPositions kSegmentos[] = {RegisteredSegment("Itaú retorno", kSegmentoO),
                                      RegisteredSegment("Itaú retorno (GPS)", kSegmentoNGps),
                                      RegisteredSegment("Itaú retorno (DARF)", kSegmentoNDarf),
                                      RegisteredSegment("Itaú retorno (GARE)", kSegmentoNGare),
                                      RegisteredSegment("Itaú retorno (IPVA e DPVAT)", kSegmentoNVeiculo),
                                      {"Itaú retorno, segmento N", 240, {kTributo}}};

// Compares the exact two-character text, so "02" picks the DARF positions and takes the paid
// amount from 106-119, while "2" or a blank falls through to the GPS positions. The reference is
// to a constant of static lifetime, which lets SegmentOf hand out its address.
const Cnab240Segment& SegmentoNDoTributo(std::string_view tributo) {
    if (tributo == "02" || tributo == "03") return kSegmentoNDarf;
    if (tributo == "05") return kSegmentoNGare;
    if (tributo == "07" || tributo == "08") return kSegmentoNVeiculo;
    return kSegmentoNGps;
}

} // namespace

// Picks the position table for one detail line. The line itself matters just for segment N, whose
// layout depends on its tax form; the other segments are decided by their letter.
const Cnab240Segment* ItauReturn::SegmentOf(char segment, std::string_view line) const {
    switch (segment) {
    case 'A':
        return &kCnab240SegmentoAComDocumento;
    case 'J':
        return &kCnab240SegmentoJComDocumento;
    case 'O':
        return &kSegmentoO;
    case 'N':
        return &SegmentoNDoTributo(Bytes(line, kTributo));
    default:
        // Segments without a table here, such as 'B', give null, so a caller has to test the
        // pointer before reading fields through it.
        return nullptr;
    }
}

// Must run before SetStatus for the same detail, because the mode stored here is what SetStatus
// reads back. Both branches write mode and caption, so nothing carries over from the previous
// detail.
void ItauReturn::BeforeLookup(Reading& reading, std::string_view line) {
    const bool paid = HasCode(line, "00");
    reading.form.SetMode(paid ? 0 : 1);
    reading.form.SetCaption(paid ? kConfirmacaoPagamentos : kConfirmacaoAgendamento);
    // Set but not cleared here: a later detail without "00" leaves an earlier paid mark standing.
    if (paid) reading.paid = true;
}

void ItauReturn::SetStatus(Reading& reading, ReturnFields&, std::string_view line, std::string_view paymentDate) {
    // Leaving this early also skips the rejected mark below, so a detail without a payment date
    // does not make the reading count as rejected, even in mode 1.
    if (paymentDate == "00000000") return; // no SITUACAO, no DATA_PAGAMENTO
    // Mode 0 stands for the "00" that BeforeLookup found. A line with "BD" but no "00" therefore
    // has mode 1 and the scheduling caption, yet its row is still set as paid.
    const bool paid = reading.form.Mode() == 0 || HasCode(line, "BD");
    SetPaidOrRejected(reading, paid, paymentDate);
    // Accumulates over the reading like reading.paid, so a file with one paid and one rejected
    // detail ends with both marks set.
    if (!paid) reading.rejected = true;
}

} // namespace payment_returns
