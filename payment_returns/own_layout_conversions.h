// Conversions of the Pagfor 500, Unibanco and Safra layouts: dates given as day, month and year parts (of
// YYYYMMDD, DDMMYY or YYMMDD fields), and their keys.
#pragma once

#include "platform/rtl/datetime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace payment_returns {

// A date's parts as a field holds them, each trimmed when it is joined.
struct DateParts {
    std::string_view day, month, year;
};

// The parts of YYYYMMDD, DDMMYY and YYMMDD fields (what the field holds of each, possibly nothing).
DateParts PartsOfYyyyMmDd(std::string_view field);
DateParts PartsOfDdMmYy(std::string_view field);
DateParts PartsOfYyMmDd(std::string_view field);

// day/month/year read with the process's date settings (a two-digit year in their century window); the year
// is prefixed by `century` when given. None when the text forms no valid date.
std::optional<rtl::TDateTime> TryDateOfParts(const DateParts& parts, std::string_view century = {});
// The same; rtl::EConvertError naming the field when it forms no valid date.
rtl::TDateTime DateOfParts(std::string_view field, const DateParts& parts, std::string_view century = {});

// A key read as a floating-point number with the process's number settings; none when it is no number.
std::optional<double> KeyAsNumber(std::string_view text);
// The same as the exact integer of a whole number; none otherwise (no item has such a key).
std::optional<int64_t> WholeKey(std::string_view text);

} // namespace payment_returns
