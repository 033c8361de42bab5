// The row fill every return reader shares.
#include "payment_returns/return_row.h"

#include "payment_returns/return_conversions.h"
#include "platform/rtl/format.h"

namespace payment_returns {

// An absent key never reaches the lookup, so an unconvertible key and an unmatched one look the
// same to the caller.
std::optional<PaymentItem> LookUp(ItemLookup& lookup, std::optional<int64_t> key) {
    if (!key) return std::nullopt;
    return lookup.Find(*key);
}

// The row is left open: the caller fills the fields and posts it. The ID is taken from the
// processed count without raising it, so with 4 processed the new row gets 5.
ReturnFields& InsertRow(Reading& reading) {
    reading.form.Rows().Insert();
    ReturnFields& row = *reading.fields;
    row.id.SetAsLargeInt(reading.processed + 1);
    return row;
}

// The six columns are stored first because SetCampoTotal reads them back, so the text shows what
// the fields hold, not the raw bytes. Bank 341, agency 1234, digit 5, account 6789 and digit 0
// give 341/1234-5/6789-0.
void FillFavoured(Reading& reading, const Favoured& favoured, bool withAccount) {
    ReturnFields& row = *reading.fields;
    SetFromLine(row.fornecedor, favoured.fornecedor);
    SetFromLine(row.banco, favoured.banco);
    SetFromLine(row.agencia, favoured.agencia);
    SetFromLine(row.digitoAgencia, favoured.digitoAgencia);
    SetFromLine(row.contaCorrente, favoured.contaCorrente);
    SetFromLine(row.digitoContaCorrente, favoured.digitoContaCorrente);
    if (withAccount)
        SetCampoTotal(reading, {{row.banco, "/"},
                                {row.agencia, "-"},
                                {row.digitoAgencia, "/"},
                                {row.contaCorrente, "-"},
                                {row.digitoContaCorrente}});
    else
        SetCampoTotal(reading, {{row.banco, "/"}, {row.fornecedor}});
}

void SetCampoTotal(Reading& reading, std::initializer_list<CampoPart> parts) {
    std::string total;
    for (const CampoPart& part : parts) {
        part.field.AppendAsString(total);
        total += part.after;
    }
    SetText(reading.fields->campoTotal, total);
}

void FillItem(ReturnFields& row, const PaymentItem& item) {
    // Without a title sequence the text is empty; without a modality the column is cleared rather
    // than set to 0.
    SetText(row.numeroTitulo, item.sequencialTituloPagar ? rtl::IntToStr(*item.sequencialTituloPagar) : std::string());
    if (item.idTituloPagarModalidade)
        row.idTituloPagarModalidade.SetAsFloat(*item.idTituloPagarModalidade);
    else
        row.idTituloPagarModalidade.Clear();
}

// A failed conversion is remembered too, as no value. The converter is not part of the comparison,
// so one LastDate must stay with one converter.
std::optional<rtl::TDateTime> RememberedDate(LastDate& last, std::string_view text, DateConversion convert) {
    if (!last.known || last.text != text) {
        // Converted before the text is stored, so an exception from the converter leaves the
        // former pair intact.
        last.value = convert(text);
        last.text.assign(text);
        last.known = true;
    }
    return last.value;
}

namespace {

std::optional<rtl::TDateTime> TryDateFromDdMmYyyy(std::string_view text) {
    return TryDateOfParts(PartsOfDdMmYyyy(text));
}

} // namespace

void FillDueDate(Reading& reading, std::string_view text, DateConversion convert) {
    ReturnFields& row = *reading.fields;
    if (const auto due = RememberedDate(reading.lastDueDate, text, convert))
        row.dataVencimento.SetAsDateTime(*due);
    else
        row.dataVencimento.Clear();
}

void SetPaidOrRejected(Reading& reading, bool paid, std::string_view paymentDate) {
    ReturnFields& row = *reading.fields;
    SetText(row.situacao, paid ? "OK" : "REJEITADO");
    // A rejected row returns before the date text is looked at, so a malformed date cannot raise
    // here.
    if (!paid) {
        row.dataPagamento.Clear();
        return;
    }
    const std::optional<rtl::TDateTime> date = RememberedDate(reading.lastPaymentDate, paymentDate, TryDateFromDdMmYyyy);
    row.dataPagamento.SetAsDateTime(date ? *date : DateFromDdMmYyyy(paymentDate)); // no date: the conversion's error
}

} // namespace payment_returns
