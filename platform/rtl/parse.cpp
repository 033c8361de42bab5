// Text read as integers, floats, dates and times, as the settings write them.
#include "platform/rtl/format.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace rtl {

namespace {

// Reads text into integers, floats, dates and times, with a Try form that returns false on text it
// cannot read and a plain form that calls it and raises EConvertError through ConvertError,
// quoting the text as passed. The Def forms give the caller's fallback instead. Dates and times
// are cut into numbers by SplitNumbers, and the format settings decide which number is day, month
// or year. Text holding both is cut at its first blank and handed to the date and time readers.
// The only state kept between calls is OrderOf's per-thread answer for the last date format.
[[noreturn]] void ConvertError(std::string_view text, const char* what) {
    throw EConvertError("'" + std::string(text) + "' is not a valid " + what);
}

// The numbers of a date or time text and whether only digits and separators were found.
bool SplitNumbers(std::string_view text, std::vector<int>& numbers, size_t maxNumbers) {
    numbers.clear();
    size_t i = 0;
    // Numbers and separators must alternate, beginning and ending with a number, so "1//2", "/1"
    // and "1/" are refused. The separators may be mixed: "1-2.3" splits into 1, 2 and 3.
    bool expectNumber = true;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!expectNumber) return false;
            const size_t start = i;
            while (i < text.size() && IsDigit(text[i])) ++i;
            int64_t v;
            // Four digits are enough for a full year, and the limit keeps the value well inside
            // int for the cast below.
            if (i - start > 4 || !ParseDigits(text.substr(start, i - start), v)) return false;
            numbers.push_back(static_cast<int>(v));
            if (numbers.size() > maxNumbers) return false;
            expectNumber = false;
        } else if (c == '/' || c == '-' || c == '.' || c == ':') {
            if (expectNumber) return false;
            expectNumber = true;
            ++i;
        } else {
            return false;
        }
    }
    return !numbers.empty() && !expectNumber;
}

int FullYear(int year, int digits) {
    if (digits > 2) return year;
    // Two-digit years fall within the 50 years around the current one.
    const int current = DecodeDate(Date()).year;
    const int pivot = current - 50;
    // With 2025 as the current year the pivot is 1975: 75 gives 1975 and stays, while 74 gives
    // 1974, lies below the pivot and becomes 2074.
    int full = (pivot / 100) * 100 + year;
    if (full < pivot) full += 100;
    return full;
}

// Setting bit 0x20 folds an ASCII capital onto its small letter, so lower must be passed in lower
// case. A missing letter gives npos, which OrderOf then compares as later than any real position.
size_t FindLetter(std::string_view format, char lower) {
    for (size_t i = 0; i < format.size(); ++i)
        if ((format[i] | 0x20) == lower) return i;
    return std::string_view::npos;
}

enum class DateOrder { DayMonthYear, YearMonthDay, MonthDayYear };

// The order of day, month and year in the short date format; day, month, year when it names none of them.
DateOrder OrderOf(const TFormatSettings& fs) {
    // Formats change seldom and dates are read in runs: the last format's answer is kept.
    // The platform is loaded with the program: its thread data sits in each thread's static block.
    [[gnu::tls_model("initial-exec")]] thread_local std::string lastFormat;
    [[gnu::tls_model("initial-exec")]] thread_local DateOrder lastOrder = DateOrder::DayMonthYear;
    const std::string& format = fs.ShortDateFormat;
    if (format == lastFormat) return lastOrder; // "" starts it: no letters, the day-month-year order
    const size_t d = FindLetter(format, 'd'), m = FindLetter(format, 'm'), y = FindLetter(format, 'y');
    // "yyyy-mm-dd" has y at 0, m at 5 and d at 8, so the year comes first; "m/d/yy" has m at 0, d
    // at 2 and y at 4. An order that fits neither test falls to day, month, year.
    lastOrder = y < m && m < d   ? DateOrder::YearMonthDay
                : m < d && d < y ? DateOrder::MonthDayYear
                                 : DateOrder::DayMonthYear;
    lastFormat = format;
    return lastOrder;
}

// "dd/mm/yyyy" (any of the separators) read straight; false when the text has another form. Return files
// read a date of this form per record, and the general reading below takes four times as long over it.
bool FixedDayMonthYear(std::string_view t, int& day, int& month, int& year) {
    // Nothing is trimmed or padded here: a one-digit day or a blank gives false, and TryStrToDate
    // goes on to the general reading. Day and month may already be written by then, so the outputs
    // count only after true.
    if (t.size() != 10) return false;
    const auto separator = [](char c) { return c == '/' || c == '-' || c == '.' || c == ':'; };
    if (!separator(t[2]) || !separator(t[5])) return false;
    const auto number = [t](size_t from, size_t count, int& value) {
        int64_t n;
        if (!ParseDigits(t.substr(from, count), n)) return false;
        value = static_cast<int>(n);
        return true;
    };
    return number(0, 2, day) && number(3, 2, month) && number(6, 4, year);
}

} // namespace

// Takes blanks around the text, one sign, then decimal digits, or hexadecimal ones after "$" or
// "0x": "-$1F" gives -31. The value is written only on success.
bool TryStrToInt64(std::string_view text, int64_t& value) {
    const std::string t = Trim(text);
    std::string_view s = t;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) return false;
    uint64_t magnitude = 0;
    // Reading the magnitude as unsigned refuses a second sign, and the check of end refuses
    // leftovers such as the "a" in "12a".
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (error != std::errc() || end != s.data() + s.size()) return false;
    // The negative range reaches one further: 9223372036854775808 is accepted only after a minus.
    // Subtracting from 0 as unsigned then yields that lowest value without signed overflow.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    if (magnitude > limit) return false;
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// Goes through the 64-bit reading so that a number too large for int is refused, not cut:
// "$FFFFFFFF" is 4294967295 and fails.
bool TryStrToInt(std::string_view text, int& value) {
    int64_t wide;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(wide);
    return true;
}

int StrToInt(std::string_view text) {
    int value;
    if (!TryStrToInt(text, value)) ConvertError(text, "integer value");
    return value;
}

int64_t StrToInt64(std::string_view text) {
    int64_t value;
    if (!TryStrToInt64(text, value)) ConvertError(text, "integer value");
    return value;
}

int StrToIntDef(std::string_view text, int fallback) {
    int value;
    return TryStrToInt(text, value) ? value : fallback;
}

namespace {

// A plain signed integer of up to 18 digits, the common case, converted exactly as from_chars does; the
// amounts and keys of bank files are mostly such, and the general reading below costs several times more.
bool TryPlainInteger(std::string_view t, double& value) {
    const bool negative = !t.empty() && t[0] == '-';
    const size_t first = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    int64_t n;
    if (!ParseDigits(t.substr(first), n)) return false;
    // The sign is applied after the conversion to double, so "-0" gives -0.0 as from_chars does;
    // negating the integer would lose it.
    value = negative ? -static_cast<double>(n) : static_cast<double>(n);
    return true;
}

} // namespace

// Plain integers are settled first. Other text is copied piece by piece into normal with '.' as
// the decimal separator, the form from_chars expects whatever the settings say. With ',' set,
// "1,5e3" becomes "1.5e3", while "1.5" stops at the point and is refused.
bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& fs) {
    const std::string t = Trim(text);
    if (TryPlainInteger(t, value)) return true;
    std::string normal;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
    int digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { normal += t[i++]; ++digits; }
    if (i < t.size() && t[i] == fs.DecimalSeparator) {
        normal += '.';
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { normal += t[i++]; ++digits; }
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
        int exponentDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { normal += t[i++]; ++exponentDigits; }
        if (exponentDigits == 0) return false;
    }
    if (i != t.size()) return false;
    // from_chars takes a leading minus but no leading plus. At least one digit was copied, so
    // normal[0] exists.
    const char* begin = normal.data() + (normal[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, normal.data() + normal.size(), value);
    return error == std::errc() && end == normal.data() + normal.size() && std::isfinite(value);
}

double StrToFloat(std::string_view text, const TFormatSettings& fs) {
    double value;
    if (!TryStrToFloat(text, value, fs)) ConvertError(text, "floating point value");
    return value;
}

double StrToFloatDef(std::string_view text, double fallback, const TFormatSettings& fs) {
    double value;
    return TryStrToFloat(text, value, fs) ? value : fallback;
}

bool TryStrToDate(std::string_view text, TDateTime& value, const TFormatSettings& fs) {
    const DateOrder order = OrderOf(fs);
    if (int day, month, year; order == DateOrder::DayMonthYear && FixedDayMonthYear(text, day, month, year))
        return TryEncodeDate(year, month, day, value);
    std::vector<int> numbers;
    const std::string t = Trim(text);
    if (!SplitNumbers(t, numbers, 3) || numbers.size() < 2) return false;
    int dayIndex = 0, monthIndex = 1, yearIndex = 2;
    if (order == DateOrder::YearMonthDay) { yearIndex = 0; monthIndex = 1; dayIndex = 2; }
    else if (order == DateOrder::MonthDayYear) { monthIndex = 0; dayIndex = 1; yearIndex = 2; }
    int year;
    if (numbers.size() == 2) {
        // Without a year the two numbers keep the format's order of day and month: "3/4" is 4
        // March when the month comes before the day, and 3 April under day, month, year.
        if (yearIndex == 0) { monthIndex = 0; dayIndex = 1; }
        else if (monthIndex == 0) { dayIndex = 1; }
        else { dayIndex = 0; monthIndex = 1; }
        year = DecodeDate(Date()).year;
    } else {
        // Digits of the year as typed decide between a two-digit and a full year.
        size_t group = 0, start = 0;
        // The numbers have lost their typed length, so the year is found again in the text: start
        // moves past one separator per group until yearIndex is reached. In "1/2/05" with the year
        // last, start becomes 4 and length 2, and FullYear treats the 5 as a two-digit year.
        for (size_t k = 0; k < t.size() && group < static_cast<size_t>(yearIndex); ++k)
            if (!(t[k] >= '0' && t[k] <= '9')) { ++group; start = k + 1; }
        size_t length = 0;
        while (start + length < t.size() && t[start + length] >= '0' && t[start + length] <= '9') ++length;
        year = FullYear(numbers[yearIndex], static_cast<int>(length));
    }
    return TryEncodeDate(year, numbers[monthIndex], numbers[dayIndex], value);
}

TDateTime StrToDate(std::string_view text, const TFormatSettings& fs) {
    TDateTime value;
    if (!TryStrToDate(text, value, fs)) ConvertError(text, "date");
    return value;
}

bool TryStrToTime(std::string_view text, TDateTime& value, const TFormatSettings& fs) {
    std::string t = AnsiLowerCase(Trim(text));
    int shift = -1;
    for (const char* marker : {"am", "pm"}) {
        const size_t at = t.find(marker);
        if (at != std::string::npos && at + 2 == t.size()) {
            shift = marker[0] == 'p' ? 12 : 0;
            t = Trim(t.substr(0, at));
        }
    }
    // SplitNumbers knows a fixed set of separators, so the one from the settings is turned into
    // ':' before splitting.
    if (fs.TimeSeparator != ':') t = StringReplaceAll(t, std::string(1, fs.TimeSeparator), ":");
    std::vector<int> numbers;
    if (!SplitNumbers(t, numbers, 4) || numbers.size() < 2) return false;
    int hour = numbers[0];
    if (shift >= 0) {
        if (hour < 1 || hour > 12) return false;
        // The remainder turns 12 into 0 before the shift: "12:30 am" is 0:30, "12:30 pm" is 12:30
        // and "1:05 pm" is 13:05.
        hour = hour % 12 + shift;
    }
    return TryEncodeTime(hour, numbers[1], numbers.size() > 2 ? numbers[2] : 0, numbers.size() > 3 ? numbers[3] : 0,
                         value);
}

TDateTime StrToTime(std::string_view text, const TFormatSettings& fs) {
    TDateTime value;
    if (!TryStrToTime(text, value, fs)) ConvertError(text, "time");
    return value;
}

// Text without a blank is read as a date alone. Further blanks before the time are trimmed by
// TryStrToTime, and the value is written only when both halves were read.
bool TryStrToDateTime(std::string_view text, TDateTime& value, const TFormatSettings& fs) {
    const std::string t = Trim(text);
    const size_t blank = t.find(' ');
    if (blank == std::string::npos) return TryStrToDate(t, value, fs);
    TDateTime date, time;
    if (!TryStrToDate(t.substr(0, blank), date, fs) || !TryStrToTime(t.substr(blank + 1), time, fs)) return false;
    value = date + time;
    return true;
}

TDateTime StrToDateTime(std::string_view text, const TFormatSettings& fs) {
    TDateTime value;
    if (!TryStrToDateTime(text, value, fs)) ConvertError(text, "date and time");
    return value;
}

} // namespace rtl
