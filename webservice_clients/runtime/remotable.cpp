// Lexical forms of the decimal and dateTime value objects.
#include "webservice_clients/runtime/remotable.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"
#include "webservice_clients/runtime/xs_types.h"


namespace soap {

namespace {

// Consumes digits from text at pos; returns how many.
size_t Digits(std::string_view text, size_t& pos) {
    // Stops at the first character that is no digit and leaves pos there; with no digit at all pos
    // does not move.
    const size_t start = pos;
    while (pos < text.size() && rtl::IsDigit(text[pos]))
        ++pos;
    return pos - start;
}

// The count digits at from, which Digits has found.
int Number(std::string_view text, size_t from, size_t count) {
    // The result of ParseDigits is ignored because the caller has already established that these
    // are digits. The count must be small enough for an int.
    int64_t value = 0;
    rtl::ParseDigits(text.substr(from, count), value);
    return static_cast<int>(value);
}

// [+-]? then digits with an optional fraction; at least one digit.
bool IsDecimal(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // Digits are summed over both sides of the point, so "5." and ".5" pass while "." and "+"
    // fail. An exponent fails because pos then stops short of the end.
    size_t digits = Digits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        digits += Digits(text, pos);
    }
    return digits > 0 && pos == text.size();
}

bool Expect(std::string_view text, size_t& pos, char c) {
    // On a mismatch pos stays where it was, which lets callers try optional characters and go on.
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Exactly count digits at pos, read as a number.
bool Field(std::string_view text, size_t& pos, size_t count, int& value) {
    const size_t start = pos;
    // The whole run of digits is counted, so "123" fails a count of 2 instead of leaving a digit
    // behind. On failure pos may have moved, so the caller has to give up.
    if (Digits(text, pos) != count) return false;
    value = Number(text, start, count);
    return true;
}

// -?yyyy-mm-ddThh:mm:ss(.s+)?(Z|(+|-)hh:mm)?, with an existing date and time (24:00:00 included).
bool IsDateTime(std::string_view text) {
    size_t pos = 0;
    // The result is ignored because the leading minus sign is optional.
    Expect(text, pos, '-');
    const size_t yearStart = pos;
    const size_t yearDigits = Digits(text, pos);
    // At most nine digits keep the year within an int.
    if (yearDigits < 4 || yearDigits > 9) return false;
    const int year = Number(text, yearStart, yearDigits);
    int month, day, hour, minute, second;
    if (!Expect(text, pos, '-') || !Field(text, pos, 2, month) || !Expect(text, pos, '-') ||
        !Field(text, pos, 2, day) || !Expect(text, pos, 'T') || !Field(text, pos, 2, hour) || !Expect(text, pos, ':') ||
        !Field(text, pos, 2, minute) || !Expect(text, pos, ':') || !Field(text, pos, 2, second))
        return false;
    bool fractionIsZero = true;
    if (Expect(text, pos, '.')) {
        const size_t start = pos;
        if (Digits(text, pos) == 0) return false;
        // Whether the fraction is zero matters only for hour 24 at the end.
        fractionIsZero = text.substr(start, pos - start).find_first_not_of('0') == std::string_view::npos;
    }
    // No zone is allowed, so reaching the end of the text is fine here. Anything left that is no
    // "Z" must be an offset; text after a "Z" is caught by the length test below.
    if (!Expect(text, pos, 'Z') && pos < text.size()) {
        int zoneHour, zoneMinute;
        if ((text[pos] != '+' && text[pos] != '-') || !Field(text, ++pos, 2, zoneHour) || !Expect(text, pos, ':') ||
            !Field(text, pos, 2, zoneMinute))
            return false;
        // Offsets reach at most 14:00, so "+14:00" passes and "+14:30" fails.
        if (zoneHour > 14 || zoneMinute > 59 || (zoneHour == 14 && zoneMinute > 0)) return false;
    }
    // The month is checked before DaysInMonth is asked for its length.
    if (pos != text.size() || year == 0 || month < 1 || month > 12) return false;
    if (day < 1 || day > rtl::DaysInMonth(year, month)) return false;
    // Hour 24 stands only for the end of the day: "24:00:00.000" passes and "24:00:00.5" fails.
    if (hour == 24) return minute == 0 && second == 0 && fractionIsZero;
    return hour < 24 && minute < 60 && second < 60;
}

} // namespace

TXSDecimal::TXSDecimal(std::string_view text) : TRemotable(xs::Decimal) { SetText(text); }

void TXSDecimal::SetText(std::string_view text) {
    // The check comes before the assignment, so a refused text leaves the object with its former
    // one.
    if (!IsDecimal(text)) throw rtl::EConvertError("'" + std::string(text) + "' is not an XML Schema decimal");
    text_ = std::string(text);
}

TXSDateTime::TXSDateTime(std::string_view text) : TRemotable(xs::DateTime) { SetText(text); }

// The text is built from the value directly and does not pass through IsDateTime.
TXSDateTime::TXSDateTime(rtl::TDateTime value)
    : TRemotable(xs::DateTime), text_(rtl::FormatDateTime("yyyy'-'mm'-'dd'T'hh':'nn':'ss'.'zzz", value)) {}

void TXSDateTime::SetText(std::string_view text) {
    if (!IsDateTime(text)) throw rtl::EConvertError("'" + std::string(text) + "' is not an XML Schema dateTime");
    text_ = std::string(text);
}

} // namespace soap
