// Dates of parts and amounts of an integer part and cents.
#include "payment_returns/own_layout_conversions.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <cmath>

namespace payment_returns {

namespace {

// The bounds test matters because substr throws when the start lies past the end. A short field
// gives shorter or empty parts instead: "2024" read as YYYYMMDD has a year but no month or day.
std::string_view Part(std::string_view field, size_t from, size_t count) {
    return from >= field.size() ? std::string_view() : field.substr(from, count);
}

// Builds day/month/year whatever order the field had. The parts of DDMMYY "050324" with century
// "20" become "05/03/2024", the ten characters reserved.
std::string Joined(const DateParts& parts, std::string_view century) {
    std::string text;
    text.reserve(10);
    text.append(rtl::TrimView(parts.day))
        .append("/")
        .append(rtl::TrimView(parts.month))
        .append("/")
        .append(century)
        .append(rtl::TrimView(parts.year));
    return text;
}

} // namespace

// The parts are views into the field, so its text must outlive them.
DateParts PartsOfYyyyMmDd(std::string_view field) { return {Part(field, 6, 2), Part(field, 4, 2), Part(field, 0, 4)}; }

DateParts PartsOfDdMmYy(std::string_view field) { return {Part(field, 0, 2), Part(field, 2, 2), Part(field, 4, 2)}; }

DateParts PartsOfYyMmDd(std::string_view field) { return {Part(field, 4, 2), Part(field, 2, 2), Part(field, 0, 2)}; }

std::optional<rtl::TDateTime> TryDateOfParts(const DateParts& parts, std::string_view century) {
    rtl::TDateTime value = 0;
    if (!rtl::TryStrToDate(Joined(parts, century), value)) return std::nullopt;
    return value;
}

// The field is used only in the error message; the date comes from the parts alone.
rtl::TDateTime DateOfParts(std::string_view field, const DateParts& parts, std::string_view century) {
    if (const auto value = TryDateOfParts(parts, century)) return *value;
    throw rtl::EConvertError("'" + std::string(field) + "' não é uma data válida");
}

std::optional<double> KeyAsNumber(std::string_view text) {
    // Fifteen digits fit both int64_t and a double exactly. Any other character, as in "12,5",
    // ends the loop early and leaves the text to the general conversion.
    if (!text.empty() && text.size() <= 15) { // plain digits, read straight
        int64_t whole = 0;
        size_t i = 0;
        for (; i < text.size() && rtl::IsDigit(text[i]); ++i)
            whole = whole * 10 + (text[i] - '0');
        if (i == text.size()) return static_cast<double>(whole);
    }
    double value = 0;
    if (!rtl::TryStrToFloat(text, value)) return std::nullopt;
    return value;
}

// Refuses fractions and magnitudes from 9.0e15, where a double nears the limit of exact whole
// numbers. A negative whole number passes, so "-5" gives -5.
std::optional<int64_t> WholeKey(std::string_view text) {
    const std::optional<double> value = KeyAsNumber(text);
    if (!value || *value != std::trunc(*value) || std::fabs(*value) >= 9.0e15) return std::nullopt;
    return static_cast<int64_t>(*value);
}

} // namespace payment_returns
