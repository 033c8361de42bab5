// Unibanco's return reader of supplier-payment files in the bank's own layout: record kind "1" and kind "2"
// of account, no-account and tax sub-kinds, read to the end of the file; the end rule is E1.
#pragma once

#include "payment_returns/item_lookup.h"
#include "payment_returns/return_positions.h"
#include "payment_returns/return_reader.h"
#include "platform/rtl/datetime.h"

#include <array>
#include <optional>
#include <string>

namespace payment_returns {

// How a record's CAMPO_TOTAL is built and where its dates lie.
enum class UnibancoForm { kind1, account, noAccount, tax };

struct UnibancoRecord {
    UnibancoForm form;
    ReadField key, fornecedor, banco, agencia, digitoAgencia, contaCorrente, digitoContaCorrente;
    ReadField valorDocumento, valorPagamento;
    std::array<ReadField, 5> ocorrencias;     // IR1 to IR5
    ReadField dataVencimento, campoPagamento; // DDMMYY, the tax record's due date YYMMDD
};

struct UnibancoLine {
    ReadField tipoRegistro, subtipo, processar, tipoTributo;
};

// The file header's literal: "REMESSA" in a remessa file.
inline constexpr ReadField kUnibancoLiteralArquivo{"literal_arquivo", 3, 9, Untrimmed};

// clang-format off
inline constexpr UnibancoLine kUnibancoLine{
    // field                                      first last read
    .tipoRegistro = {"tipo_registro",                1,   1, Trimmed}, // "1" or "2": a detail
    .subtipo      = {"subtipo",                     65,  65, Trimmed}, // of kind "2"
    .processar    = {"PROCESSAR",                  376, 377, Trimmed},
    .tipoTributo  = {"tipo_tributo",               334, 334, Trimmed}, // of the tax record: 1 DARF, 2 GPS
};

inline constexpr UnibancoRecord kUnibancoTipo1{
    .form = UnibancoForm::kind1,
    // field                                               first last read
    .key                 = {"NUMERO_PAGAMENTO",              273, 282, Trimmed},
    .fornecedor          = {"FORNECEDOR",                    165, 194, Trimmed},
    .banco               = {"BANCO",                         215, 217, Trimmed},
    .agencia             = {"AGENCIA",                       195, 198, Trimmed},
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = {"CONTA_CORRENTE",                199, 204, Trimmed},
    .digitoContaCorrente = {"DIGITO_CONTA_CORRENTE",         205, 205, Trimmed},
    .valorDocumento      = {"VALOR_DOCUMENTO",               405, 417, Trimmed},
    .valorPagamento      = {"VALOR_PAGAMENTO",               488, 500, Trimmed},
    .ocorrencias = {{NotCarried("IR1"), NotCarried("IR2"), NotCarried("IR3"), NotCarried("IR4"), NotCarried("IR5")}},
    .dataVencimento      = {"DATA_VENCIMENTO",               399, 404, Trimmed},
    .campoPagamento      = {"data_pagamento",                378, 383, Trimmed},
};

inline constexpr std::array<ReadField, 5> kUnibancoOcorrencias{{
    {"IR1",                                                  384, 385, Trimmed},
    {"IR2",                                                  386, 387, Trimmed},
    {"IR3",                                                  388, 389, Trimmed},
    {"IR4",                                                  400, 401, Trimmed},
    {"IR5",                                                  402, 403, Trimmed},
}};

// Sub-kinds 0 to 4, 7 and 8.
inline constexpr UnibancoRecord kUnibancoConta{
    .form = UnibancoForm::account,
    // field                                               first last read
    .key                 = {"NUMERO_PAGAMENTO",               79,  93, Trimmed},
    .fornecedor          = {"FORNECEDOR",                    106, 135, Trimmed},
    .banco               = {"BANCO",                          44,  47, Trimmed},
    .agencia             = {"AGENCIA",                        48,  51, Trimmed},
    .digitoAgencia       = {"DIGITO_AGENCIA",                324, 324, Trimmed},
    .contaCorrente       = {"CONTA_CORRENTE",                 52,  61, Trimmed},
    .digitoContaCorrente = {"DIGITO_CONTA_CORRENTE",         325, 325, Trimmed},
    .valorDocumento      = {"VALOR_DOCUMENTO",                66,  78, Trimmed},
    .valorPagamento      = {"VALOR_PAGAMENTO",                66,  78, Trimmed},
    .ocorrencias         = kUnibancoOcorrencias,
    .dataVencimento      = {"DATA_VENCIMENTO",               253, 258, Trimmed},
    .campoPagamento      = {"data_pagamento",                351, 356, Trimmed},
};

// Sub-kind 9.
inline constexpr UnibancoRecord kUnibancoSemConta{
    .form = UnibancoForm::noAccount,
    // field                                               first last read
    .key                 = {"NUMERO_PAGAMENTO",              231, 245, Trimmed},
    .fornecedor          = {"FORNECEDOR",                    106, 135, Trimmed},
    .banco               = {"BANCO",                          44,  47, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .valorDocumento      = {"VALOR_DOCUMENTO",                66,  78, Trimmed},
    .valorPagamento      = {"VALOR_PAGAMENTO",                66,  78, Trimmed},
    .ocorrencias = {{
                        {"IR1",                              378, 379, Trimmed},
                        {"IR2",                              380, 381, Trimmed},
                        {"IR3",                              383, 384, Trimmed},
                        {"IR4",                              385, 386, Trimmed},
                        {"IR5",                              387, 388, Trimmed},
                    }},
    .dataVencimento      = {"DATA_VENCIMENTO",               253, 258, Trimmed},
    .campoPagamento      = {"data_pagamento",                100, 105, Trimmed},
};

// Sub-kind 6: BANCO is 409; the due date is also the payment field.
inline constexpr UnibancoRecord kUnibancoTributo{
    .form = UnibancoForm::tax,
    // field                                               first last read
    .key                 = {"NUMERO_PAGAMENTO",              357, 367, Trimmed},
    .fornecedor          = {"FORNECEDOR",                     13,  42, Trimmed},
    .banco               = NotCarried("BANCO"),
    .agencia             = {"AGENCIA",                         2,   5, Trimmed},
    .digitoAgencia       = NotCarried("DIGITO_AGENCIA"),
    .contaCorrente       = {"CONTA_CORRENTE",                  6,  11, Trimmed},
    .digitoContaCorrente = {"DIGITO_CONTA_CORRENTE",          12,  12, Trimmed},
    .valorDocumento      = {"VALOR_DOCUMENTO",                66,  78, Trimmed},
    .valorPagamento      = {"VALOR_PAGAMENTO",                66,  78, Trimmed},
    .ocorrencias         = kUnibancoOcorrencias,
    .dataVencimento      = {"DATA_VENCIMENTO",               351, 356, Trimmed}, // YYMMDD
    .campoPagamento      = NotCarried("data_pagamento"),
};
// clang-format on

// The record of a line's kind and sub-kind; none for lines that are no detail or never match.
const UnibancoRecord* UnibancoRecordOf(std::string_view tipoRegistro, std::string_view subtipo);

class UnibancoReturn : public ReturnReader {
protected:
    bool IsRemittance(std::string_view firstLine) const override {
        return Bytes(firstLine, kUnibancoLiteralArquivo) == "REMESSA";
    }
    // The layout gives no width: the last position read, the kind 1 record's paid amount at 500.
    int RecordWidth() const override { return 500; }
    bool FirstLineInLoop() const override { return false; }
    void SetModeAndCaption(Reading&) override {}
    // Every detail is read, whatever the file's trailers.
    bool WithinBound(const Reading&) const override { return true; }
    bool ReadLine(Reading& reading, std::string_view line) override;
    void End(Reading& reading) override { EndRuleE1(reading); }

private:
    void FillRow(Reading& reading, std::string_view line, const UnibancoRecord& record, std::string_view key,
                 const PaymentItem& item);

    ItemLookup lookup_{"/*PRG #7973*/"};
    // The last due-date field converted, whether it was a tax record's (YYMMDD), and its date.
    std::string lastDueText_;
    bool lastDueOfTax_ = false;
    std::optional<rtl::TDateTime> lastDueDate_;
};

} // namespace payment_returns
