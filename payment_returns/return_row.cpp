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

void SetText(db::TField& field, const std::string& text) {
    if (text.empty())
        field.Clear();
    else
        field.SetAsString(text);
}

void FillFavoured(ReturnFields& row, const Favoured& favoured, bool withAccount) {
    SetText(row.fornecedor, favoured.fornecedor);
    SetText(row.banco, favoured.banco);
    SetText(row.agencia, favoured.agencia);
    SetText(row.digitoAgencia, favoured.digitoAgencia);
    SetText(row.contaCorrente, favoured.contaCorrente);
    SetText(row.digitoContaCorrente, favoured.digitoContaCorrente);
    const std::string banco = row.banco.AsString();
    SetText(row.campoTotal, withAccount ? banco + "/" + row.agencia.AsString() + "-" + row.digitoAgencia.AsString() +
                                              "/" + row.contaCorrente.AsString() + "-" +
                                              row.digitoContaCorrente.AsString()
                                        : banco + "/" + row.fornecedor.AsString());
}

void FillItem(ReturnFields& row, const PaymentItem& item) {
    SetText(row.numeroTitulo,
            item.sequencialTituloPagar.IsNull() ? std::string() : rtl::IntToStr(item.sequencialTituloPagar.AsInt64()));
    row.idTituloPagarModalidade.SetValue(item.idTituloPagarModalidade);
}

void FillDueDate(ReturnFields& row, const std::string& ddmmyyyy) {
    if (const auto due = DueDateFromDdMmYyyy(ddmmyyyy))
        row.dataVencimento.SetAsDateTime(*due);
    else
        row.dataVencimento.Clear();
}

} // namespace payment_returns
