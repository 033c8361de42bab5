// Banco Safra's return reader of supplier-payment files in the bank's own layout: the header refuses a
// remittance file; every line after it but the last is a detail, a title payment of kind "C", "L", "K" or
// another, or a transfer; the end rule is E3 on the host's mode.
#pragma once

#include "payment_returns/item_lookup.h"
#include "payment_returns/return_positions.h"
#include "payment_returns/return_reader.h"

namespace payment_returns {

struct SafraHeader {
    ReadField remessa;
};

struct SafraDetail {
    ReadField tipoRegistro, tipoPagamento, ocorrencia, chaveTitulo, chaveTransferencia, cgc, fornecedor;
    ReadField numeroTitulo, dataVencimento, codigoIR2, codigosIR3a5;
};

// The fields that depend on the payment kind (position 108); those a kind does not carry read as empty.
struct SafraPayment {
    ReadField banco, agencia, contaCorrente, valorDocumento, valorPagamento, dataPagamento;
};

// clang-format off
inline constexpr SafraHeader kSafraHeader{
    // field                                   first last read
    .remessa = {"remessa",                         2,   2, Trimmed}, // "1": a remittance file
};

inline constexpr SafraDetail kSafraDetail{
    // field                                            first last read
    .tipoRegistro       = {"TIPO",                         38,  38, Trimmed}, // "T": a transfer
    .tipoPagamento      = {"tipo_pagamento",              108, 108, Untrimmed}, // "C", "L", "K", "A" or another
    .ocorrencia         = {"IR1",                         109, 110, Untrimmed},
    .chaveTitulo        = {"NUMERO_PAGAMENTO",             39,  62, Trimmed},
    .chaveTransferencia = {"id_item_pagamento_transf",    121, 135, Trimmed},
    .cgc                = {"CGC",                          63,  76, Trimmed},
    .fornecedor         = {"FORNECEDOR",                  296, 325, Trimmed},
    .numeroTitulo       = {"NUMERO_TITULO",                80,  89, Trimmed},
    .dataVencimento     = {"DATA_VENCIMENTO",             147, 152, Trimmed}, // DDMMYY, century 20
    .codigoIR2          = {"IR2",                         166, 168, Trimmed},
    .codigosIR3a5       = {"IR3_IR5",                     169, 273, Trimmed}, // three codes of three
};

inline constexpr SafraPayment kSafraPagamentoC{
    // field                                            first last read
    .banco              = {"BANCO",                       127, 129, Trimmed},
    .agencia            = {"AGENCIA",                     346, 352, Trimmed},
    .contaCorrente      = {"CONTA_CORRENTE",              353, 362, Trimmed},
    .valorDocumento     = {"VALOR_DOCUMENTO",             153, 165, Trimmed},
    .valorPagamento     = {"VALOR_PAGAMENTO",             153, 165, Trimmed},
    .dataPagamento      = NotCarried("data_pagamento"),
};

inline constexpr SafraPayment kSafraPagamentoL{
    // field                                            first last read
    .banco              = {"BANCO",                       247, 249, Trimmed},
    .agencia            = {"AGENCIA",                     250, 256, Trimmed},
    .contaCorrente      = {"CONTA_CORRENTE",              260, 269, Trimmed},
    .valorDocumento     = {"VALOR_DOCUMENTO",             153, 165, Trimmed},
    .valorPagamento     = {"VALOR_PAGAMENTO",             218, 230, Trimmed},
    .dataPagamento      = {"data_pagamento",              385, 390, Trimmed}, // DDMMYY, century 20
};

inline constexpr SafraPayment kSafraPagamentoK{
    // field                                            first last read
    .banco              = NotCarried("BANCO"),
    .agencia            = NotCarried("AGENCIA"),
    .contaCorrente      = NotCarried("CONTA_CORRENTE"),
    .valorDocumento     = {"VALOR_DOCUMENTO",             358, 370, Trimmed},
    .valorPagamento     = {"VALOR_PAGAMENTO",             358, 370, Trimmed},
    .dataPagamento      = {"data_pagamento",              371, 376, Trimmed}, // DDMMYY, century 20
};
// clang-format on

class SafraReturn : public ReturnReader {
protected:
    bool IsRemittance(std::string_view firstLine) const override {
        return Bytes(firstLine, kSafraHeader.remessa) == "1";
    }
    int RecordWidth() const override { return 400; }
    bool FirstLineInLoop() const override { return false; }
    void SetModeAndCaption(Reading&) override {}
    bool ReadLine(Reading& reading, std::string_view line) override;
    void End(Reading& reading) override { EndRuleE3(reading); }

private:
    void FillRow(Reading& reading, std::string_view line, char kind, double titleKey, double modality);
    // Sets IR1 to IR5; whether one of them is "00".
    bool FillCodes(ReturnFields& row, std::string_view line);
    void FillStatus(Reading& reading, std::string_view paymentDate, bool someCode00);

    ItemLookup title_ = TitleLookup();
    TransferLookup transfer_ = TransferItemLookup();
};

} // namespace payment_returns
