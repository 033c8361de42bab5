// Numbers as Oracle converts them: text to number under the session's decimal character, TO_CHAR with and
// without a format model, and rounding and truncation on the decimal digits (integers stay exact).
#pragma once

#include "platform/db/engine/nls.h"
#include "platform/db/engine/value.h"

#include <string>
#include <string_view>

namespace db {

// Text to a number: blanks around, an optional sign, digits with the session's decimal character (or,
// with a format model, the model's), an exponent; an integral value comes back exact. Anything else
// raises ORA-01722 invalid number.
SqlValue ParseNumber(std::string_view text, const NlsSettings& nls, std::string_view model = {});
// TO_CHAR without a model: the shortest text, no leading zero before the decimal character ("-,5").
std::string NumberText(const SqlValue& number, const NlsSettings& nls);
// TO_CHAR with a model of 9 0 . , D G S MI and FM; a value too wide gives '#'s; a model with anything else
// raises ORA-01481 invalid number format model.
std::string FormatNumber(const SqlValue& number, std::string_view model, const NlsSettings& nls);
// ROUND (halves away from zero) and TRUNC to a number of decimals (negative for tens, hundreds ...).
SqlValue RoundNumber(const SqlValue& number, int decimals);
SqlValue TruncNumber(const SqlValue& number, int decimals);
// A double with no fraction that fits comes back as an exact integer.
SqlValue NormalizeNumber(double value);

} // namespace db
