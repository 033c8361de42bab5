// Conversions of return-file texts: amounts, dates of their day, month and year parts, keys and company
// reference numbers.
#pragma once

#include "platform/rtl/datetime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace payment_returns {

// A run of digits in cents as money (000000000012345 gives 123.45). Raises rtl::EConvertError naming the
// text when it is no number.
double AmountFromCents(std::string_view digits);

// An amount cut as its whole part and its cents, each trimmed, joined with a comma and read with the
// process's number settings (12345 and 67 give 12345.67). Raises rtl::EConvertError naming the joined text
// when it is no number.
double AmountFromParts(std::string_view whole, std::string_view cents);

// A date's parts as a field holds them (possibly nothing of one).
struct DateParts {
    std::string_view day, month, year;
};

// The parts of a DDMMYYYY field, as they stand.
DateParts PartsOfDdMmYyyy(std::string_view field);
// The parts of the own layouts' YYYYMMDD, DDMMYY and YYMMDD fields, each trimmed.
DateParts PartsOfYyyyMmDd(std::string_view field);
DateParts PartsOfDdMmYy(std::string_view field);
DateParts PartsOfYyMmDd(std::string_view field);

// day/month/year read with the process's date settings (a two-digit year in their century window); the year
// is prefixed by `century` when given. None when the text forms no valid date.
std::optional<rtl::TDateTime> TryDateOfParts(const DateParts& parts, std::string_view century = {});
// The same; rtl::EConvertError naming the field when it forms no valid date.
rtl::TDateTime DateOfParts(std::string_view field, const DateParts& parts, std::string_view century = {});

// DDMMYYYY as a date. Raises rtl::EConvertError naming the text when it forms no valid date.
rtl::TDateTime DateFromDdMmYyyy(std::string_view text);

// The due date: none for "00000000" or a text that forms no valid date.
std::optional<rtl::TDateTime> DueDateFromDdMmYyyy(std::string_view text);

// A text read as a floating-point number with the process's number settings; none when it is no number.
std::optional<double> NumberFromText(std::string_view text);

// A text of digits as an exact integer key; none when it is empty or too long for one (no item has it).
std::optional<int64_t> KeyFromDigits(std::string_view digits);

// A key text read as a number, as it stands; none when it is no number, or not a whole number an item can
// have (no item matches it).
std::optional<int64_t> KeyFromNumber(std::string_view text);

// The digits of the text in their order without leading zeros; "0" when it has none.
std::string DigitsAsNumberText(std::string_view text);

} // namespace payment_returns
