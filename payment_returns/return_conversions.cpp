// Conversions of return-file texts to amounts, dates and keys.
#include "payment_returns/return_conversions.h"

#include "base/text_routines.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <algorithm>
#include <charconv>

namespace payment_returns {

namespace {

std::string AsDayMonthYear(std::string_view text) {
    if (!rtl::IsAscii(text)) return rtl::Copy(text, 1, 2) + "/" + rtl::Copy(text, 3, 2) + "/" + rtl::Copy(text, 5, 4);
    // Plain ASCII: characters are bytes.
    if (text.size() == 8) {
        const char date[10] = {text[0], text[1], '/', text[2], text[3], '/', text[4], text[5], text[6], text[7]};
        return std::string(date, sizeof date);
    }
    const auto part = [text](size_t from, size_t count) { return text.substr(std::min(from, text.size()), count); };
    std::string date;
    date.reserve(10);
    date.append(part(0, 2)).append("/").append(part(2, 2)).append("/").append(part(4, 4));
    return date;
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

double AmountFromParts(std::string_view whole, std::string_view cents) {
    const std::string text = std::string(whole) + "," + std::string(cents);
    double value = 0;
    if (!rtl::TryStrToFloat(text, value)) throw rtl::EConvertError("'" + text + "' não é um valor válido");
    return value;
}

rtl::TDateTime DateFromDdMmYyyy(std::string_view text) {
    rtl::TDateTime value = 0;
    if (!rtl::TryStrToDate(AsDayMonthYear(text), value))
        throw rtl::EConvertError("'" + std::string(text) + "' não é uma data válida");
    return value;
}

std::optional<rtl::TDateTime> DueDateFromDdMmYyyy(std::string_view text) {
    rtl::TDateTime value = 0;
    if (text == "00000000" || !rtl::TryStrToDate(AsDayMonthYear(text), value)) return std::nullopt;
    return value;
}

std::optional<int64_t> KeyFromDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    // Leading zeros add nothing; without them the conversion has fewer digits to check.
    size_t zeros = 0;
    while (zeros + 8 < digits.size() && rtl::LoadWord(digits.data() + zeros) == '0' * rtl::kEachByte)
        zeros += 8;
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
    double value = 0;
    // Item keys are whole numbers of up to 15 digits (NUMBER(15)).
    if (!rtl::TryStrToFloat(text, value) || value < 0 || value >= 1e15 ||
        value != static_cast<double>(static_cast<int64_t>(value)))
        return std::nullopt;
    return static_cast<int64_t>(value);
}

std::string DigitsAsNumberText(std::string_view text) {
    const std::string digits = base::SomenteNumeros(text);
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

} // namespace payment_returns
