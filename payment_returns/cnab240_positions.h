// The positions the CNAB 240 return readers read: those of every line, and those of segments A, J, O and N
// of Banco do Brasil, the generic export and Bradesco's variant. A segment's two amounts are one field
// where the layout has one.
#pragma once

#include "payment_returns/return_positions.h"

#include <array>

namespace payment_returns {

// What every line of the return gives the reader.
struct Cnab240Line {
    ReadField tipoRegistro, segmento, formaPagamento, j52Branco, j52Identificacao, codigoBanco;
    std::array<ReadField, 5> ocorrencias; // IR1 to IR5
};

// clang-format off
inline constexpr Cnab240Line kCnab240Line{
    // field                                         first last read
    .tipoRegistro     = {"tipo_registro",               8,   8, Trimmed},
    .segmento         = {"segmento",                   14,  14, Trimmed},
    .formaPagamento   = {"FORMA_PAGAMENTO",            12,  13, Trimmed}, // of the batch header
    .j52Branco        = {"j52_branco",                 15,  15, Trimmed}, // of a segment J: blank in J-52
    .j52Identificacao = {"j52_identificacao",          18,  19, Trimmed}, // "52" in J-52
    .codigoBanco      = {"CODIGO_BANCO",                1,   3, Trimmed},
    .ocorrencias = {{
                        {"IR1",                       231, 232, Trimmed},
                        {"IR2",                       233, 234, Trimmed},
                        {"IR3",                       235, 236, Trimmed},
                        {"IR4",                       237, 238, Trimmed},
                        {"IR5",                       239, 240, Trimmed},
                    }},
};
// clang-format on

// The width of every CNAB 240 record.
inline constexpr int kCnab240RecordWidth = 240;

// The file header's kind of file: "1" a remessa, "2" a return.
inline constexpr ReadField kCnab240TipoArquivo{"tipo_arquivo", 143, 143, Untrimmed};

// Whether the file header is a remessa's: its kind of file is "1".
inline bool IsCnab240Remessa(std::string_view header) { return Bytes(header, kCnab240TipoArquivo) == "1"; }

// How CAMPO_TOTAL is built: with the account, with the name, or with the account only when BANCO is the
// segment's account bank (whose bar code carries agency and account).
enum class CampoForm { account, name, accountWhenBank };

// The fields of one detail segment; those the segment does not carry read as empty.
struct Cnab240Segment {
    char segment;
    ReadField fornecedor, banco, agencia, digitoAgencia, contaCorrente, digitoContaCorrente;
    ReadField key, documentAmount, paymentAmount, dueDate, paymentDate;
    CampoForm form;
    const char* accountBank = ""; // with CampoForm::accountWhenBank
};

// clang-format off
inline constexpr Cnab240Segment kCnab240SegmentoA{
    .segment = 'A',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     44,  73, Trimmed},
    .banco               = {"BANCO",                          21,  23, Trimmed},
    .agencia             = {"AGENCIA",                        24,  28, Trimmed},
    .digitoAgencia       = {"DIGITO_AGENCIA",                 29,  29, Trimmed},
    .contaCorrente       = {"CONTA_CORRENTE",                 30,  41, Trimmed},
    .digitoContaCorrente = {"DIGITO_CONTA_CORRENTE",          42,  42, Trimmed},
    .key                 = {"seu_numero",                     74,  93, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",               163, 177, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",               163, 177, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                94, 101, Trimmed},
    .paymentDate         = {"data_real_pagamento",           155, 162, Trimmed},
    .form = CampoForm::account,
};

inline constexpr Cnab240Segment kCnab240SegmentoJ{
    .segment = 'J',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     62,  91, Trimmed},
    .banco               = {"BANCO",                          18,  20, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    183, 202, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",               153, 167, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",               153, 167, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                92,  99, Trimmed},
    .paymentDate         = {"data_pagamento",                145, 152, Trimmed},
    .form = CampoForm::name,
};

// Segment O carries agency and account (cut out of the bar code's free field) only for bank 356.
inline constexpr Cnab240Segment kCnab240SegmentoO{
    .segment = 'O',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     62,  91, Trimmed},
    .banco               = {"BANCO",                          18,  20, Trimmed},
    .agencia             = {"AGENCIA",                        38,  41, Trimmed},
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = {"CONTA_CORRENTE",                 42,  48, Trimmed},
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    123, 142, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",               108, 122, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",               108, 122, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                92,  99, Trimmed},
    .paymentDate         = {"data_pagamento",                100, 107, Trimmed},
    .form = CampoForm::accountWhenBank,
    .accountBank = "356",
};

// In segment N one field is both the due date and the payment date.
inline constexpr Cnab240Segment kCnab240SegmentoN{
    .segment = 'N',
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     58,  87, Trimmed},
    .banco               = {"BANCO",                           1,   3, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                     18,  37, Trimmed},
    .documentAmount      = {"VALOR_PAGAMENTO",                96, 110, Trimmed},
    .paymentAmount       = {"VALOR_PAGAMENTO",                96, 110, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                88,  95, Trimmed},
    .paymentDate         = {"data_pagamento",                 88,  95, Trimmed},
    .form = CampoForm::account,
};
// clang-format on

// Segments A and J with a document amount apart from the paid amount (Itaú, Santander).
inline constexpr Cnab240Segment kCnab240SegmentoAComDocumento = [] {
    Cnab240Segment s = kCnab240SegmentoA;
    s.documentAmount = {"VALOR_DOCUMENTO", 120, 134, Trimmed};
    return s;
}();
inline constexpr Cnab240Segment kCnab240SegmentoJComDocumento = [] {
    Cnab240Segment s = kCnab240SegmentoJ;
    s.documentAmount = {"VALOR_DOCUMENTO", 100, 114, Trimmed};
    return s;
}();

// The segment's positions; none for a segment the readers pass over.
const Cnab240Segment* Cnab240SegmentOf(char segment);

// The registration of a segment's fields for the layout check, under "<layout>, segmento <letter>".
ReturnPositions RegisteredSegment(const std::string& layout, const Cnab240Segment& segment);

} // namespace payment_returns
