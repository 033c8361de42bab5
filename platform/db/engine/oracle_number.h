// Numbers as Oracle converts them: text to number under the session's decimal character, and TO_CHAR with
// and without a format model.
#pragma once

#include "platform/db/engine/nls.h"
#include "platform/db/engine/decimal.h"

#include <string>
#include <string_view>

namespace db {

// Text to a number: blanks around, an optional sign, digits with the session's decimal character (or,
// with a format model, the model's), an exponent. Anything else raises ORA-01722 invalid number.
Decimal ParseNumber(std::string_view text, const NlsSettings& nls, std::string_view model = {});
// TO_CHAR without a model: every digit, no leading zero before the decimal character ("-,5").
std::string NumberText(const Decimal& number, const NlsSettings& nls);
// TO_CHAR with a model of 9 0 . , D G S MI and FM; a value too wide gives '#'s; a model with anything else
// raises ORA-01481 invalid number format model.
std::string FormatNumber(const Decimal& number, std::string_view model, const NlsSettings& nls);

} // namespace db
