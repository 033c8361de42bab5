// The Bradesco Pagfor 500 return reader: header, lookups by kind and payment form, row fill and status rule.
#include "payment_returns/bradesco_pagfor_return.h"

#include "payment_returns/return_conversions.h"
#include "payment_returns/return_row.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"

#include <algorithm>
#include <array>

namespace payment_returns {

namespace {

// Reads a fixed-width file of 500-byte records in which the header decides how the details are
// judged. The header's file kind is kept as text, then turned into mode_, which FillStatus
// consults for each detail, so the header has to be handled before any detail. For a detail, the
// kind and payment form choose the key field and the lookup. Only a detail whose item is found
// gets a row, which is inserted, filled, given its status and then posted.
const ReturnPositions kHeaderPositions{
    "Pagfor 500 retorno, header", 500, {kPagforHeader.tipoArquivo, kPagforHeader.remessa}};

// Names each field of kPagforDetail by hand, the five occurrence codes included, so a field added
// to that layout has to be added here too.
const ReturnPositions kDetailPositions{"Pagfor 500 retorno, detalhe",
                                       500,
                                       {kPagforDetail.cgc,
                                        kPagforDetail.fornecedor,
                                        kPagforDetail.banco,
                                        kPagforDetail.agencia,
                                        kPagforDetail.digitoAgencia,
                                        kPagforDetail.contaCorrente,
                                        kPagforDetail.digitoContaCorrente,
                                        kPagforDetail.tipoDetalhe,
                                        kPagforDetail.chaveDT,
                                        kPagforDetail.chaveOutros,
                                        kPagforDetail.dataVencimento,
                                        kPagforDetail.valorDocumentoInteiro,
                                        kPagforDetail.valorDocumentoCentavos,
                                        kPagforDetail.valorPagamentoInteiro,
                                        kPagforDetail.valorPagamentoCentavos,
                                        kPagforDetail.tipoDocumento,
                                        kPagforDetail.formaPagamento,
                                        kPagforDetail.dataPagamento,
                                        kPagforDetail.ocorrencias[0],
                                        kPagforDetail.ocorrencias[1],
                                        kPagforDetail.ocorrencias[2],
                                        kPagforDetail.ocorrencias[3],
                                        kPagforDetail.ocorrencias[4],
                                        kPagforDetail.numeroTitulo}};

// Compared as exact text: eight zeros mean no payment date, while a blank field, trimmed to
// nothing, does not match.
constexpr std::string_view kNoDate = "00000000";

// Has the shape that FillDueDate and RememberedDate take as their date parser; an empty result
// tells them the text gave no date.
std::optional<rtl::TDateTime> TryDateOfYyyyMmDd(std::string_view text) { return TryDateOfParts(PartsOfYyyyMmDd(text)); }

} // namespace

void BradescoPagforReturn::FirstLine(Reading&, std::string_view line) {
    // Copied into a string because the value is needed after this call, when the mode is set.
    tipoArquivo_ = Bytes(line, kPagforHeader.tipoArquivo);
}

void BradescoPagforReturn::SetModeAndCaption(Reading& reading) {
    int mode = 0;
    // Thrown before the form is touched, so a bad file kind leaves its mode and caption as they
    // were.
    if (!rtl::TryStrToInt(tipoArquivo_, mode))
        throw rtl::EConvertError("Arquivo de retorno, linha 1: o tipo de arquivo '" + tipoArquivo_ +
                                 "' (posição 68) não é um número");
    reading.form.SetMode(mode);
    mode_ = mode;
    // Any number other than 1 gets the payments caption.
    reading.form.SetCaption(mode == 1 ? kConfirmacaoAgendamento : kConfirmacaoPagamentos);
}

bool BradescoPagforReturn::ReadLine(Reading& reading, std::string_view line) {
    const std::string_view kind = Bytes(line, kPagforDetail.tipoDetalhe);
    // Kinds "D" and "T" take position 120 for themselves, so their key starts at 121. For any
    // other kind that position is the key's first character: "0000000000000123" is read whole, all
    // 16 characters.
    const bool keyOfDT = kind == "D" || kind == "T";
    const std::string_view key = Bytes(line, keyOfDT ? kPagforDetail.chaveDT : kPagforDetail.chaveOutros);
    const std::string_view paymentForm = Bytes(line, kPagforDetail.formaPagamento);
    std::optional<PaymentItem> found;
    // Tested before the payment form, so a transfer with form "30" still goes to the transfer
    // lookup. Only its existence matters, hence the empty PaymentItem.
    if (kind == "T") {
        if (const std::optional<int64_t> number = KeyFromNumber(key))
            if (transfer_.Find(*number)) found = PaymentItem{};
    } else if (paymentForm == "30") {
        // The tracking code is searched as text, without conversion to a number.
        found = tracking_.Find(key);
    } else {
        found = LookUp(title_, KeyFromNumber(key));
    }
    // A detail without a matching item adds no row, and the result is true either way.
    if (found) FillRow(reading, line, kind, key, paymentForm, *found);
    return true;
}

void BradescoPagforReturn::FillRow(Reading& reading, std::string_view line, std::string_view kind, std::string_view key,
                                   std::string_view paymentForm, const PaymentItem& found) {
    ReturnFields& row = InsertRow(reading);
    const bool transfer = kind == "T";
    SetFromLine(row.cgc, Bytes(line, kPagforDetail.cgc));
    FillFavoured(reading,
                 {Bytes(line, kPagforDetail.fornecedor), Bytes(line, kPagforDetail.banco),
                  Bytes(line, kPagforDetail.agencia), Bytes(line, kPagforDetail.digitoAgencia),
                  Bytes(line, kPagforDetail.contaCorrente), Bytes(line, kPagforDetail.digitoContaCorrente)},
                 true);
    // An item without a modality id counts as 0, both in the query below and in the row.
    const double modality = found.idTituloPagarModalidade.value_or(0);
    // With form "30" the key is a tracking code for all but transfers, so the payment number comes
    // from the database, or is "0" when the query finds nothing. The query is closed first so that
    // it runs again with this row's parameter.
    if (paymentForm == "30") {
        db::TQuery& localiza = reading.form.LocalizaPagamento();
        localiza.Close();
        db::TParam& parameter = localiza.ParamByName("id_titulo_pagar_modalidade");
        if (transfer)
            parameter.Clear();
        else
            parameter.SetAsFloat(modality);
        localiza.Open();
        SetText(row.numeroPagamento,
                localiza.IsEmpty() ? std::string("0") : localiza.FieldByName("sequencial_item_pagamento").AsString());
    } else {
        SetFromLine(row.numeroPagamento, key);
    }
    SetText(row.tipo, kind == "D" || transfer ? kind : "X");
    // Two buffers, because both parts of an amount are in use in the same call. They can be reused
    // afterwards since each amount is stored before the next Text call; 1234.56 arrives as
    // "00001234" and "56".
    std::string integer, cents; // a part outside ASCII, decoded
    row.valorDocumento.SetAsFloat(AmountFromParts(Text(line, kPagforDetail.valorDocumentoInteiro, integer),
                                                Text(line, kPagforDetail.valorDocumentoCentavos, cents)));
    row.valorPagamento.SetAsFloat(AmountFromParts(Text(line, kPagforDetail.valorPagamentoInteiro, integer),
                                                Text(line, kPagforDetail.valorPagamentoCentavos, cents)));
    SetFromLine(row.tipoDocumento, Bytes(line, kPagforDetail.tipoDocumento));
    SetFromLine(row.formaPagamento, paymentForm);
#pragma GCC unroll 5
    // The bound is the row's count of columns, which must not exceed the five codes of the layout.
    for (size_t i = 0; i < row.ir.size(); ++i)
        SetFromLine(*row.ir[i], Bytes(line, kPagforDetail.ocorrencias[i]));
    SetFromLine(row.numeroTitulo, Bytes(line, kPagforDetail.numeroTitulo));
    if (transfer)
        row.idTituloPagarModalidade.Clear();
    else
        row.idTituloPagarModalidade.SetAsFloat(modality);
    FillDueDate(reading, Text(line, kPagforDetail.dataVencimento, integer), TryDateOfYyyyMmDd); // none for zeros
    // Has to run before Post, as it still writes the status and payment date of the row being
    // inserted.
    FillStatus(reading, line);
    reading.form.Rows().Post();
}

void BradescoPagforReturn::FillStatus(Reading& reading, std::string_view line) {
    ReturnFields& row = *reading.fields;
    std::string decoded;
    const std::string_view paid = Text(line, kPagforDetail.dataPagamento, decoded);
    // Without a payment date the status stays null, neither "OK" nor "REJEITADO", and the
    // occurrence codes are not consulted.
    if (paid == kNoDate) {
        row.situacao.Clear();
        row.dataPagamento.Clear();
        return;
    }
    std::array<std::string_view, 5> codes;
    for (size_t i = 0; i < codes.size(); ++i)
        codes[i] = Bytes(line, kPagforDetail.ocorrencias[i]);
    const auto has = [&codes](std::string_view code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    // "HF" moves a detail of a mode 1 file to the payment rule, which accepts it. In mode 1, "BW"
    // alone is rejected and "BD" accepted; in another mode it is the reverse.
    const bool scheduling = mode_ == 1 && !has("HF");
    const bool accepted = scheduling ? has("BD") || has("HA") : has("BW") || has("HF");
    if (accepted) {
        SetText(row.situacao, "OK");
        const std::optional<rtl::TDateTime> date = RememberedDate(reading.lastPaymentDate, paid, TryDateOfYyyyMmDd);
        // DateOfParts is evaluated only when the remembered date gives nothing.
        row.dataPagamento.SetAsDateTime(date ? *date : DateOfParts(paid, PartsOfYyyyMmDd(paid)));
    } else {
        SetText(row.situacao, "REJEITADO");
        row.dataPagamento.Clear();
        // A rejection under the payment rule marks the row but leaves this flag of the whole
        // reading alone.
        if (scheduling) reading.rejected = true;
    }
}

} // namespace payment_returns
