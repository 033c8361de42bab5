// The row fill every return reader shares.
#include "payment_returns/return_row.h"

#include "payment_returns/return_conversions.h"
#include "platform/rtl/format.h"

namespace payment_returns {

std::optional<PaymentItem> LookUp(const std::string& tag, std::optional<int64_t> key) {
    if (!key) return std::nullopt;
    return LocalizaItemPagamento(tag, *key);
}

void InsertRow(Reading& reading) {
    db::TDataSet& rows = reading.form.Rows();
    rows.Insert();
    rows.FieldByName("ID").SetAsInteger(reading.processed + 1);
}

void SetText(db::TDataSet& rows, const char* field, const std::string& text) {
    db::TField& target = rows.FieldByName(field);
    if (text.empty())
        target.Clear();
    else
        target.SetAsString(text);
}

void FillFavoured(db::TDataSet& rows, const Favoured& favoured, bool withAccount) {
    SetText(rows, "FORNECEDOR", favoured.fornecedor);
    SetText(rows, "BANCO", favoured.banco);
    SetText(rows, "AGENCIA", favoured.agencia);
    SetText(rows, "DIGITO_AGENCIA", favoured.digitoAgencia);
    SetText(rows, "CONTA_CORRENTE", favoured.contaCorrente);
    SetText(rows, "DIGITO_CONTA_CORRENTE", favoured.digitoContaCorrente);
    const auto text = [&rows](const char* field) { return rows.FieldByName(field).AsString(); };
    SetText(rows, "CAMPO_TOTAL",
            withAccount ? text("BANCO") + "/" + text("AGENCIA") + "-" + text("DIGITO_AGENCIA") + "/" +
                              text("CONTA_CORRENTE") + "-" + text("DIGITO_CONTA_CORRENTE")
                        : text("BANCO") + "/" + text("FORNECEDOR"));
}

void FillItem(db::TDataSet& rows, const PaymentItem& item) {
    SetText(rows, "NUMERO_TITULO",
            item.sequencialTituloPagar.IsNull() ? std::string() : rtl::IntToStr(item.sequencialTituloPagar.AsInt64()));
    rows.FieldByName("ID_TITULO_PAGAR_MODALIDADE").SetValue(item.idTituloPagarModalidade);
}

void FillDueDate(db::TDataSet& rows, const std::string& ddmmyyyy) {
    db::TField& field = rows.FieldByName("DATA_VENCIMENTO");
    if (const auto due = DueDateFromDdMmYyyy(ddmmyyyy))
        field.SetAsDateTime(*due);
    else
        field.Clear();
}

} // namespace payment_returns
