// The payment writers' short reads of a column of the current row and their test of a code against a list.
#pragma once

#include "platform/db/dataset.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/unicode_forms.h"
#include "platform/rtl/words.h"

#include <initializer_list>
#include <string>

namespace payment_files {

// The column's text in its composed form (NFC), as the writers take every text of the data.
inline std::string Texto(const db::TDataSet& ds, const char* name) {
    std::string text = ds.FieldByName(name).AsString();
    return rtl::IsAscii(text) ? text : rtl::Composed(text);
}
inline std::string Texto(const db::TDataSet* ds, const char* name) { return Texto(*ds, name); }
inline double Valor(const db::TDataSet& ds, const char* name) { return ds.FieldByName(name).AsFloat(); }
inline double Valor(const db::TDataSet* ds, const char* name) { return Valor(*ds, name); }
// An amount of the column, exact as the database holds it, for the amounts a file carries and their sums.
inline db::Decimal Quantia(const db::TDataSet& ds, const char* name) { return ds.FieldByName(name).AsDecimal(); }
inline db::Decimal Quantia(const db::TDataSet* ds, const char* name) { return Quantia(*ds, name); }

// The column is empty after trimming blanks.
inline bool Vazio(const db::TDataSet& ds, const char* name) { return rtl::Trim(Texto(ds, name)).empty(); }

// The column's text, trimmed, read as a number equals the value; a blank text or one that is no number is
// never converted and equals nothing.
inline bool NumeroIgual(const db::TDataSet& ds, const char* name, double value) {
    double number = 0;
    return rtl::TryStrToFloat(rtl::Trim(Texto(ds, name)), number) && number == value;
}

// The code is one of the list (compared as text: "01" and "1" differ).
inline bool Uma(const std::string& value, std::initializer_list<const char*> list) {
    for (const char* item : list)
        if (value == item) return true;
    return false;
}

} // namespace payment_files
