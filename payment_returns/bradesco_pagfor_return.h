// Bradesco's Pagfor 500 return reader of supplier-payment files: the header refuses a remittance file and
// gives the mode and caption; every line between the header and the last is a detail, a title payment, a
// transfer or a boleto matched by its tracking code; the end rule is E3.
#pragma once

#include "payment_returns/item_lookup.h"
#include "payment_returns/return_positions.h"
#include "payment_returns/return_reader.h"

#include <array>
#include <string>

namespace payment_returns {

struct PagforHeader {
    ReadField tipoArquivo, remessa;
};

struct PagforDetail {
    ReadField cgc, fornecedor, banco, agencia, digitoAgencia, contaCorrente, digitoContaCorrente;
    ReadField tipoDetalhe, chaveDT, chaveOutros, dataVencimento, valorDocumentoInteiro, valorDocumentoCentavos,
        valorPagamentoInteiro, valorPagamentoCentavos, tipoDocumento, formaPagamento, dataPagamento;
    std::array<ReadField, 5> ocorrencias; // IR1 to IR5
    ReadField numeroTitulo;
};

// clang-format off
inline constexpr PagforHeader kPagforHeader{
    // field                                         first last read
    .tipoArquivo = {"tipo_arquivo",                     68,  68, Trimmed}, // 1: scheduling confirmation
    .remessa     = {"remessa",                         106, 106, Trimmed}, // "0": a remittance file
};

inline constexpr PagforDetail kPagforDetail{
    // field                                                    first last read
    .cgc                    = {"CGC",                              3,  17, Trimmed},
    .fornecedor             = {"FORNECEDOR",                      18,  47, Trimmed},
    .banco                  = {"BANCO",                           96,  98, Trimmed},
    .agencia                = {"AGENCIA",                         99, 103, Trimmed},
    .digitoAgencia          = {"DIGITO_AGENCIA",                 104, 104, Trimmed},
    .contaCorrente          = {"CONTA_CORRENTE",                 105, 117, Trimmed},
    .digitoContaCorrente    = {"DIGITO_CONTA_CORRENTE",          118, 119, Trimmed},
    .tipoDetalhe            = {"tipo_detalhe",                   120, 120, Untrimmed}, // "D", "T" or another
    .chaveDT                = {"numero_pagamento",               121, 135, Trimmed}, // of kinds "D" and "T"
    .chaveOutros            = {"numero_pagamento_inteiro",       120, 135, Trimmed}, // of any other kind
    .dataVencimento         = {"DATA_VENCIMENTO",                166, 173, Trimmed}, // YYYYMMDD
    .valorDocumentoInteiro  = {"VALOR_DOCUMENTO",                195, 202, Trimmed},
    .valorDocumentoCentavos = {"VALOR_DOCUMENTO_centavos",       203, 204, Trimmed},
    .valorPagamentoInteiro  = {"VALOR_PAGAMENTO",                205, 217, Trimmed},
    .valorPagamentoCentavos = {"VALOR_PAGAMENTO_centavos",       218, 219, Trimmed},
    .tipoDocumento          = {"TIPO_DOCUMENTO",                 250, 251, Trimmed},
    .formaPagamento         = {"FORMA_PAGAMENTO",                264, 265, Trimmed}, // "30": a boleto
    .dataPagamento          = {"data_pagamento",                 266, 273, Trimmed}, // YYYYMMDD
    .ocorrencias = {{
                        {"IR1",                                  279, 280, Trimmed},
                        {"IR2",                                  281, 282, Trimmed},
                        {"IR3",                                  283, 284, Trimmed},
                        {"IR4",                                  285, 286, Trimmed},
                        {"IR5",                                  287, 288, Trimmed},
                    }},
    .numeroTitulo           = {"NUMERO_TITULO",                  416, 450, Trimmed},
};
// clang-format on

class BradescoPagforReturn : public ReturnReader {
protected:
    bool IsRemittance(std::string_view firstLine) const override {
        return Bytes(firstLine, kPagforHeader.remessa) == "0";
    }
    int RecordWidth() const override { return 500; }
    bool FirstLineInLoop() const override { return false; }
    void FirstLine(Reading& reading, std::string_view line) override;
    void SetModeAndCaption(Reading& reading) override;
    bool ReadLine(Reading& reading, std::string_view line) override;
    void End(Reading& reading) override { EndRuleE3(reading); }

private:
    void FillRow(Reading& reading, std::string_view line, std::string_view kind, std::string_view key,
                 std::string_view paymentForm, const PaymentItem& found);
    void FillStatus(Reading& reading, std::string_view line);

    std::string tipoArquivo_; // the header's file-kind digit as the line holds it
    int mode_ = 0;            // ModoRetorno as the header set it
    ItemLookup title_ = TitleLookup();
    TransferLookup transfer_ = TransferItemLookup();
    ItemLookup tracking_ = TrackingLookup();
};

} // namespace payment_returns
