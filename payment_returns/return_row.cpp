// The row fill every return reader shares.
#include "payment_returns/return_row.h"

#include "payment_returns/return_conversions.h"
#include "platform/rtl/format.h"

namespace payment_returns {

std::optional<PaymentItem> LookUp(ItemLookup& lookup, std::optional<int64_t> key) {
    if (!key) return std::nullopt;
    return lookup.Find(*key);
}

ReturnFields& InsertRow(Reading& reading) {
    reading.form.Rows().Insert();
    ReturnFields& row = *reading.fields;
    row.id.SetAsInteger(reading.processed + 1);
    return row;
}

void FillFavoured(Reading& reading, const Favoured& favoured, bool withAccount) {
    ReturnFields& row = *reading.fields;
    SetFromLine(row.fornecedor, favoured.fornecedor);
    SetFromLine(row.banco, favoured.banco);
    SetFromLine(row.agencia, favoured.agencia);
    SetFromLine(row.digitoAgencia, favoured.digitoAgencia);
    SetFromLine(row.contaCorrente, favoured.contaCorrente);
    SetFromLine(row.digitoContaCorrente, favoured.digitoContaCorrente);
    std::string& total = reading.text;
    total.clear();
    row.banco.AppendAsString(total);
    total += '/';
    if (withAccount) {
        row.agencia.AppendAsString(total);
        total += '-';
        row.digitoAgencia.AppendAsString(total);
        total += '/';
        row.contaCorrente.AppendAsString(total);
        total += '-';
        row.digitoContaCorrente.AppendAsString(total);
    } else {
        row.fornecedor.AppendAsString(total);
    }
    SetText(row.campoTotal, total);
}

void FillItem(ReturnFields& row, const PaymentItem& item) {
    SetText(row.numeroTitulo, item.sequencialTituloPagar ? rtl::IntToStr(*item.sequencialTituloPagar) : std::string());
    if (item.idTituloPagarModalidade)
        row.idTituloPagarModalidade.SetAsFloat(*item.idTituloPagarModalidade);
    else
        row.idTituloPagarModalidade.Clear();
}

void FillDueDate(ReturnFields& row, std::string_view ddmmyyyy) {
    if (const auto due = DueDateFromDdMmYyyy(ddmmyyyy))
        row.dataVencimento.SetAsDateTime(*due);
    else
        row.dataVencimento.Clear();
}

void SetPaidOrRejected(ReturnFields& row, bool paid, std::string_view paymentDate) {
    SetText(row.situacao, paid ? "OK" : "REJEITADO");
    if (paid)
        row.dataPagamento.SetAsDateTime(DateFromDdMmYyyy(paymentDate));
    else
        row.dataPagamento.Clear();
}

} // namespace payment_returns
