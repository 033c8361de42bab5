// The common fill of one result row: its ID, the favoured's bank data with their display text, the found
// item and the texts and amounts every reader writes the same way.
#pragma once

#include "payment_returns/item_lookup.h"
#include "payment_returns/return_conversions.h"
#include "payment_returns/return_reader.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace payment_returns {

// The favoured as the record carries it, the line's bytes of each field; what it does not carry stays empty.
struct Favoured {
    std::string_view fornecedor, banco, agencia, digitoAgencia, contaCorrente, digitoContaCorrente;
};

// The item of a key; none for a key that could not be converted or that matches no item.
std::optional<PaymentItem> LookUp(ItemLookup& lookup, std::optional<int64_t> key);

// Inserts a row at the current position with ID = processed count + 1; gives the row's fields.
ReturnFields& InsertRow(Reading& reading);

// Stores the favoured and CAMPO_TOTAL built from the stored values read back as text: with an account
// BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE, otherwise BANCO/FORNECEDOR.
void FillFavoured(Reading& reading, const Favoured& favoured, bool withAccount);

// One part of a display text: a stored column read back as text, then the text that follows it.
struct CampoPart {
    const db::TField& field;
    std::string_view after = {};
};

// CAMPO_TOTAL set to the parts joined.
void SetCampoTotal(Reading& reading, std::initializer_list<CampoPart> parts);

// NUMERO_TITULO as the title key's shortest decimal text and ID_TITULO_PAGAR_MODALIDADE.
void FillItem(ReturnFields& row, const PaymentItem& item);

// A date text's conversion: none when it forms no valid date.
using DateConversion = std::optional<rtl::TDateTime> (*)(std::string_view);

// The date `convert` gives of a date text, through the reading's last conversion of its kind (`last`).
std::optional<rtl::TDateTime> RememberedDate(LastDate& last, std::string_view text, DateConversion convert);

// DATA_VENCIMENTO by `convert` through the reading's last due date; empty where it gives none (by default the
// DDMMYYYY due date: empty for "00000000" or no valid date).
void FillDueDate(Reading& reading, std::string_view text, DateConversion convert = DueDateFromDdMmYyyy);

// SITUACAO "OK" with DATA_PAGAMENTO = the payment date by the date conversion (rtl::EConvertError when it
// forms no valid date), or "REJEITADO" without it.
void SetPaidOrRejected(Reading& reading, bool paid, std::string_view paymentDate);

// A field set from text through its type's conversion (a number field raises on a text that is no number).
inline void SetText(db::TField& field, std::string_view text) { field.SetAsString(text); }

// A field set from a line's bytes (see return_positions.h), decoded.
inline void SetFromLine(db::TField& field, std::string_view bytes) {
    if (rtl::IsAscii(bytes))
        field.SetAsString(bytes);
    else
        field.SetAsString(rtl::Cp1252ToUtf8(bytes));
}

} // namespace payment_returns
