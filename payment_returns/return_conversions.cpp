// Conversions of return-file texts to amounts, dates and keys.
#include "payment_returns/return_conversions.h"

#include "base/text_routines.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace payment_returns {

namespace {

// What the field holds of `count` bytes from `from`. A field outside ASCII forms no valid date whichever way
// it is cut.
std::string_view Part(std::string_view field, size_t from, size_t count) {
    return field.substr(std::min(from, field.size()), count);
}

std::string_view TrimmedPart(std::string_view field, size_t from, size_t count) {
    return rtl::TrimView(Part(field, from, count));
}

// day/month/year read as a date, joined in place: the parts a field gives (at most two, two and four bytes)
// always fit, and a text longer than the place is no date.
bool TryDateOfJoined(const DateParts& parts, std::string_view century, rtl::TDateTime& value) {
    char text[24];
    size_t size = 0;
    for (const std::string_view piece :
         {parts.day, std::string_view("/"), parts.month, std::string_view("/"), century, parts.year}) {
        if (size + piece.size() > sizeof text) return false;
        std::copy(piece.begin(), piece.end(), text + size);
        size += piece.size();
    }
    return rtl::TryStrToDate(std::string_view(text, size), value);
}

} // namespace

double AmountFromCents(std::string_view digits) {
    // Plain digits, as the amounts of the files mostly are, are read straight: exactly as the general
    // conversion reads them.
    if (!digits.empty() && digits.size() <= 18) {
        int64_t cents = 0;
        size_t i = 0;
        for (; i < digits.size() && rtl::IsDigit(digits[i]); ++i)
            cents = cents * 10 + (digits[i] - '0');
        if (i == digits.size()) return static_cast<double>(cents) / 100;
    }
    double value = 0;
    if (!rtl::TryStrToFloat(digits, value))
        throw rtl::EConvertError("'" + std::string(digits) + "' não é um valor válido");
    return value / 100;
}

double AmountFromParts(std::string_view integer, std::string_view cents) {
    // Plain digits, as the amounts of the files mostly are, are read straight: a whole number of at most
    // 15 digits divided by an exact power of ten rounds as the general conversion does.
    if (!cents.empty() && integer.size() + cents.size() <= 15) {
        int64_t whole = 0;
        bool digits = true;
        for (const std::string_view part : {integer, cents})
            for (const char c : part) {
                digits = digits && rtl::IsDigit(c);
                whole = whole * 10 + (c - '0');
            }
        if (digits) {
            static constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            return static_cast<double>(whole) / kPowers[cents.size()];
        }
    }
    std::string text;
    text.reserve(integer.size() + cents.size() + 1);
    text.append(integer).append(",").append(cents);
    double value = 0;
    if (!rtl::TryStrToFloat(text, value)) throw rtl::EConvertError("'" + text + "' não é um valor válido");
    return value;
}

DateParts PartsOfDdMmYyyy(std::string_view field) { return {Part(field, 0, 2), Part(field, 2, 2), Part(field, 4, 4)}; }

DateParts PartsOfYyyyMmDd(std::string_view field) {
    return {TrimmedPart(field, 6, 2), TrimmedPart(field, 4, 2), TrimmedPart(field, 0, 4)};
}

DateParts PartsOfDdMmYy(std::string_view field) {
    return {TrimmedPart(field, 0, 2), TrimmedPart(field, 2, 2), TrimmedPart(field, 4, 2)};
}

DateParts PartsOfYyMmDd(std::string_view field) {
    return {TrimmedPart(field, 4, 2), TrimmedPart(field, 2, 2), TrimmedPart(field, 0, 2)};
}

std::optional<rtl::TDateTime> TryDateOfParts(const DateParts& parts, std::string_view century) {
    rtl::TDateTime value = 0;
    if (!TryDateOfJoined(parts, century, value)) return std::nullopt;
    return value;
}

rtl::TDateTime DateOfParts(std::string_view field, const DateParts& parts, std::string_view century) {
    if (const auto value = TryDateOfParts(parts, century)) return *value;
    throw rtl::EConvertError("'" + std::string(field) + "' não é uma data válida");
}

rtl::TDateTime DateFromDdMmYyyy(std::string_view text) { return DateOfParts(text, PartsOfDdMmYyyy(text)); }

std::optional<rtl::TDateTime> DueDateFromDdMmYyyy(std::string_view text) {
    if (text == "00000000") return std::nullopt;
    return TryDateOfParts(PartsOfDdMmYyyy(text));
}

std::optional<double> NumberFromText(std::string_view text) {
    // Plain digits, as keys mostly are, are read straight: up to 15 after the leading zeros are exact.
    const size_t zeros = std::min(text.find_first_not_of('0'), text.size());
    if (!text.empty() && text.size() - zeros <= 15) {
        int64_t whole = 0;
        size_t i = zeros;
        for (; i < text.size() && rtl::IsDigit(text[i]); ++i)
            whole = whole * 10 + (text[i] - '0');
        if (i == text.size()) return static_cast<double>(whole);
    }
    double value = 0;
    if (!rtl::TryStrToFloat(text, value)) return std::nullopt;
    return value;
}

std::optional<int64_t> KeyFromDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    // Leading zeros add nothing; without them the conversion has fewer digits to check.
    size_t zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == '0')
        ++zeros;
    digits.remove_prefix(zeros);
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

std::optional<int64_t> KeyFromNumber(std::string_view text) {
    const std::optional<double> value = NumberFromText(text);
    // Item keys are whole numbers of up to 15 digits (NUMBER(15)).
    if (!value || *value < 0 || *value >= 1e15 || *value != static_cast<double>(static_cast<int64_t>(*value)))
        return std::nullopt;
    return static_cast<int64_t>(*value);
}

std::string DigitsAsNumberText(std::string_view text) {
    const std::string digits = base::SomenteNumeros(text);
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

} // namespace payment_returns
