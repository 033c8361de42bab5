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

void SetText(db::TField& field, std::string text) {
    if (text.empty())
        field.Clear();
    else
        field.SetAsString(std::move(text));
}

void FillFavoured(ReturnFields& row, Favoured favoured, bool withAccount) {
    SetText(row.fornecedor, std::move(favoured.fornecedor));
    SetText(row.banco, std::move(favoured.banco));
    SetText(row.agencia, std::move(favoured.agencia));
    SetText(row.digitoAgencia, std::move(favoured.digitoAgencia));
    SetText(row.contaCorrente, std::move(favoured.contaCorrente));
    SetText(row.digitoContaCorrente, std::move(favoured.digitoContaCorrente));
    std::string total = row.banco.AsString();
    total.reserve(64);
    total += '/';
    if (withAccount) {
        total += row.agencia.AsString();
        total += '-';
        total += row.digitoAgencia.AsString();
        total += '/';
        total += row.contaCorrente.AsString();
        total += '-';
        total += row.digitoContaCorrente.AsString();
    } else {
        total += row.fornecedor.AsString();
    }
    SetText(row.campoTotal, std::move(total));
}

void FillItem(ReturnFields& row, const PaymentItem& item) {
    SetText(row.numeroTitulo, item.sequencialTituloPagar ? rtl::IntToStr(*item.sequencialTituloPagar) : std::string());
    if (item.idTituloPagarModalidade)
        row.idTituloPagarModalidade.SetAsFloat(*item.idTituloPagarModalidade);
    else
        row.idTituloPagarModalidade.Clear();
}

void FillDueDate(ReturnFields& row, const std::string& ddmmyyyy) {
    if (const auto due = DueDateFromDdMmYyyy(ddmmyyyy))
        row.dataVencimento.SetAsDateTime(*due);
    else
        row.dataVencimento.Clear();
}

} // namespace payment_returns
