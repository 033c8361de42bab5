// Number and date formatting and parsing.
#include "platform/rtl/format.h"

#include "platform/rtl/decimal_form.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace rtl {

namespace {

// Writes numbers, amounts, dates and times as text by masks and a TFormatSettings, and reads such
// text back. Finite floating values are written through a DecimalForm, so rounding and digit
// placement work on decimal digits. Dates are split into parts and written by a mask walker that
// calls itself for the letters standing for a whole format. On the reading side the Try functions
// report failure by their result, and the StrTo functions wrap them, either raising EConvertError
// or returning a fallback.
std::string GroupThousands(const std::string& digits, char separator) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A separator goes before a digit when the digits left, this one included, are a multiple
        // of three: 1234567 gets one at i = 1 and i = 4. The test for i > 0 keeps 123 from
        // starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Literal text of a mask piece: quoted parts lose their quotes.
std::string Literal(std::string_view piece) {
    std::string out;
    char quote = 0;
    for (char c : piece) {
        if (quote) {
            // Only the same kind of quote closes the piece, so an apostrophe inside double quotes
            // is kept as text.
            if (c == quote) quote = 0;
            else out += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

// Cuts a mask at the semicolons outside quotes. The pieces are views into the mask, which must
// outlive them. The last piece is added even when empty, so there is at least one and FormatFloat
// can take sections[0] unchecked.
std::vector<std::string_view> SplitSections(std::string_view mask) {
    std::vector<std::string_view> sections;
    char quote = 0;
    size_t start = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(mask.substr(start));
    return sections;
}

// What one mask section asks of a number: the literal text around the digits and how many digits
// to write. Without a digit placeholder the whole section is in prefix and hasDigits stays false.
struct NumberPattern {
    std::string prefix, suffix;
    bool hasDigits = false;
    bool thousands = false;
    int minInteger = 0;
    int minFraction = 0;
    int maxFraction = 0;
};

// Works in two passes: the first finds the span from the first placeholder, point or comma to the
// last digit placeholder, the second reads the counts inside it. "#,##0.00 kg" gives thousands,
// minInteger 1, both fraction counts 2 and the suffix " kg".
NumberPattern Analyse(std::string_view section) {
    NumberPattern p;
    size_t first = std::string_view::npos, last = std::string_view::npos;
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#' || c == '.' || c == ',') {
            if (first == std::string_view::npos) first = i;
            // A point or comma may open the span but not close it, so in "0." the point falls into
            // the suffix and is written as literal text.
            if (c == '0' || c == '#') last = i;
        }
    }
    if (first == std::string_view::npos || last == std::string_view::npos) {
        p.prefix = Literal(section);
        return p;
    }
    p.hasDigits = true;
    p.prefix = Literal(section.substr(0, first));
    p.suffix = Literal(section.substr(last + 1));
    bool afterPoint = false;
    bool zeroSeen = false;
    int fractionPlaces = 0;
    for (size_t i = first; i <= last; ++i) {
        const char c = section[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            p.thousands = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++fractionPlaces;
                // The place of the last '0' counts, not the number of zeros: "0.0#" needs one
                // decimal and allows two, while "0.#0" needs both.
                if (c == '0') p.minFraction = fractionPlaces;
            } else {
                zeroSeen = zeroSeen || c == '0';
                // From the first '0' on, every integer placeholder asks for a digit, so "0##"
                // writes 5 as 005.
                if (zeroSeen) ++p.minInteger;
            }
        }
    }
    p.maxFraction = fractionPlaces;
    return p;
}

// The number's text without sign for a pattern; rounded is the value rounded to the pattern's decimals.
std::string NumberText(const NumberPattern& p, DecimalForm rounded, const TFormatSettings& fs) {
    // Empty for a value below one, so "#.##" writes 0.5 as .5 with a point as separator; it takes
    // a '0' placeholder to get a leading zero.
    std::string integer = rounded.IntegerDigits();
    if (static_cast<int>(integer.size()) < p.minInteger) integer.insert(0, p.minInteger - integer.size(), '0');
    // Grouping follows the padding, so that padded zeros are grouped too: 12 by "0,000" becomes
    // 0012 and then 0,012 with a comma as separator.
    if (p.thousands) integer = GroupThousands(integer, fs.ThousandSeparator);
    std::string fraction = rounded.FractionDigits(p.maxFraction);
    while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0') fraction.pop_back();
    std::string out = integer;
    if (!fraction.empty()) {
        out += fs.DecimalSeparator;
        out += fraction;
    }
    return out;
}

std::string FixedText(double value, int decimals, bool thousands, const TFormatSettings& fs) {
    DecimalForm d = DecimalForm::Of(value);
    d.RoundTo(decimals);
    std::string integer = d.IntegerDigits();
    if (integer.empty()) integer = "0";
    if (thousands) integer = GroupThousands(integer, fs.ThousandSeparator);
    // The sign is decided after rounding, so -0.004 with two decimals is written 0.00 without a
    // minus.
    std::string out = (d.negative && !d.IsZero() ? "-" : "") + integer;
    if (decimals > 0) {
        out += fs.DecimalSeparator;
        out += d.FractionDigits(decimals);
    }
    return out;
}

std::string GeneralText(double value, int precision, const TFormatSettings& fs) {
    // A precision out of range becomes 15, at which 0.1 + 0.2 is still written 0.3.
    if (precision < 1 || precision > 15) precision = 15;
    const DecimalForm d = DecimalForm::Of(value, precision);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    // The exponent here belongs to 0.digits, one more than the scientific one, hence the minus one
    // below. At precision 15, 1e14 has exponent 15 and is written in full, while 1e15 becomes
    // 1E15; 0.0001 has exponent -3 and stays plain, while 0.00001 becomes 1E-5.
    if (d.exponent > precision || d.exponent < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += fs.DecimalSeparator;
            out += d.digits.substr(1);
        }
        out += 'E';
        out += std::to_string(d.exponent - 1);
        return out;
    }
    std::string integer = d.IntegerDigits();
    out += integer.empty() ? "0" : integer;
    const int fractionLength = static_cast<int>(d.digits.size()) - std::max(d.exponent, 0);
    if (fractionLength > 0) {
        out += fs.DecimalSeparator;
        // A negative exponent means zeros between the point and the first digit, which have to be
        // counted in: 0.00123 is digits 123 with exponent -2, so 3 + 2 = 5 places give 00123.
        out += d.FractionDigits(fractionLength - std::min(d.exponent, 0));
    }
    return out;
}

std::string CurrencyText(double value, int decimals, const TFormatSettings& fs) {
    // The magnitude is written without a sign, because the layouts below place the minus or the
    // brackets themselves.
    std::string number = FixedText(std::fabs(value), decimals, true, fs);
    const std::string& c = fs.CurrencyString;
    // Rounded a second time only to learn the sign: an amount that rounds to zero takes the
    // positive layout, so -0.004 with two decimals shows no minus or brackets.
    DecimalForm rounded = DecimalForm::Of(value);
    rounded.RoundTo(decimals);
    if (!rounded.negative || rounded.IsZero()) {
        switch (fs.CurrencyFormat) {
        case 0: return c + number;
        case 1: return number + c;
        case 3: return number + " " + c;
        // Layout 2, and any number without a case of its own.
        default: return c + " " + number;
        }
    }
    switch (fs.NegCurrFormat) {
    case 0: return "(" + c + number + ")";
    case 1: return "-" + c + number;
    case 2: return c + "-" + number;
    case 3: return c + number + "-";
    case 4: return "(" + number + c + ")";
    case 5: return "-" + number + c;
    case 6: return number + "-" + c;
    case 7: return number + c + "-";
    case 8: return "-" + number + " " + c;
    case 10: return number + " " + c + "-";
    case 11: return c + " " + number + "-";
    case 12: return c + " -" + number;
    case 13: return number + "- " + c;
    case 14: return "(" + c + " " + number + ")";
    case 15: return "(" + number + " " + c + ")";
    // Layout 9, and any number without a case of its own.
    default: return "-" + c + " " + number;
    }
}

std::string Pad2(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
std::string Pad3(int v) { return (v < 10 ? "00" : v < 100 ? "0" : "") + std::to_string(v); }

// Counts how often the letter repeats from i on. Setting bit 0x20 folds ASCII case, so "Mmm" is a
// run of three.
int RunLength(std::string_view mask, size_t i, char lowerChar) {
    int n = 0;
    while (i + n < mask.size() && (mask[i + n] | 0x20) == lowerChar) ++n;
    return n;
}

// The position must not lie beyond the end of s, or the unsigned subtraction would wrap around.
bool StartsWithText(std::string_view s, size_t at, std::string_view what) {
    return s.size() - at >= what.size() && SameText(s.substr(at, what.size()), what);
}

void AppendDateTime(std::string& out, std::string_view mask, TDateTime value, const TFormatSettings& fs,
                    int depth) {
    // A format in the settings may itself hold "c", "t" or a long run of d, and so lead back to
    // itself. FormatDateTime starts at depth 0, so three levels write and a fourth adds nothing,
    // which ends such a circle.
    if (depth > 2) return;
    const DateParts date = DecodeDate(value);
    const TimeParts time = DecodeTime(value);
    const std::string lowerMask = AnsiLowerCase(mask);
    // Settled for the whole mask beforehand, since the hour is usually written before the marker
    // is reached. A nested format decides this for itself.
    const bool twelveHour = Pos("am/pm", lowerMask) > 0 || Pos("a/p", lowerMask) > 0 || Pos("ampm", lowerMask) > 0;
    // Tells whether an "m" means minutes: it does after an hour, so "hh:mm" writes minutes and
    // "dd/mm" the month.
    bool afterHour = false;
    size_t i = 0;
    while (i < mask.size()) {
        const char c = mask[i];
        const char lower = static_cast<char>(c | 0x20);
        if (c == '"' || c == '\'') {
            // A quote that is never closed takes the rest of the mask as text.
            const size_t end = mask.find(c, i + 1);
            out.append(mask.substr(i + 1, (end == std::string_view::npos ? mask.size() : end) - i - 1));
            i = end == std::string_view::npos ? mask.size() : end + 1;
            continue;
        }
        if (c == '/') { out += fs.DateSeparator; ++i; continue; }
        if (c == ':') { out += fs.TimeSeparator; ++i; continue; }
        if (lower == 'a' && twelveHour) {
            const bool pm = time.hour >= 12;
            if (StartsWithText(mask, i, "am/pm")) {
                // The marker is cut from the mask itself and so keeps its case: in the afternoon
                // "AM/PM" writes PM and "am/pm" writes pm. The "ampm" form below takes the strings
                // of the settings instead.
                const std::string_view original = mask.substr(i + (pm ? 3 : 0), 2);
                out.append(original);
                i += 5;
                afterHour = false;
                continue;
            }
            if (StartsWithText(mask, i, "a/p")) {
                out += mask[i + (pm ? 2 : 0)];
                i += 3;
                afterHour = false;
                continue;
            }
            if (StartsWithText(mask, i, "ampm")) {
                out += pm ? fs.TimePMString : fs.TimeAMString;
                i += 4;
                afterHour = false;
                continue;
            }
        }
        if (lower != 'd' && lower != 'm' && lower != 'y' && lower != 'h' && lower != 'n' && lower != 's' &&
            lower != 'z' && lower != 't' && lower != 'c') {
            out += c;
            ++i;
            continue;
        }
        const int n = RunLength(mask, i, lower);
        i += n;
        switch (lower) {
        case 'd':
            // DayOfWeek counts from 1 for Sunday, so both day name lists must begin with Sunday at
            // index 0.
            if (n == 1) out += std::to_string(date.day);
            else if (n == 2) out += Pad2(date.day);
            else if (n == 3) out += fs.ShortDayNames[DayOfWeek(value) - 1];
            else if (n == 4) out += fs.LongDayNames[DayOfWeek(value) - 1];
            else if (n == 5) AppendDateTime(out, fs.ShortDateFormat, value, fs, depth + 1);
            else AppendDateTime(out, fs.LongDateFormat, value, fs, depth + 1);
            break;
        case 'm':
            // Only a run of one or two can be minutes; "mmm" after an hour is still the month's
            // name.
            if (afterHour && n <= 2) out += n == 1 ? std::to_string(time.minute) : Pad2(time.minute);
            else if (n == 1) out += std::to_string(date.month);
            else if (n == 2) out += Pad2(date.month);
            else if (n == 3) out += fs.ShortMonthNames[date.month - 1];
            else out += fs.LongMonthNames[date.month - 1];
            break;
        case 'y':
            out += n <= 2 ? Pad2(date.year % 100) : std::to_string(date.year);
            break;
        case 'h': {
            int hour = time.hour;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
            out += n == 1 ? std::to_string(hour) : Pad2(hour);
            afterHour = true;
            // Skips the reset after the switch. Separators and literal text leave the flag alone
            // too, so it lasts to the next mask letter: in "hh:nn mm" the n clears it and mm
            // writes the month.
            continue;
        }
        case 'n': out += n == 1 ? std::to_string(time.minute) : Pad2(time.minute); break;
        case 's': out += n == 1 ? std::to_string(time.second) : Pad2(time.second); break;
        case 'z': out += n < 3 ? std::to_string(time.millisecond) : Pad3(time.millisecond); break;
        case 't': AppendDateTime(out, n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, value, fs, depth + 1); break;
        case 'c':
            AppendDateTime(out, fs.ShortDateFormat, value, fs, depth + 1);
            // A value at exactly midnight is written as a date alone.
            if (TimeOf(value) != 0) {
                out += ' ';
                AppendDateTime(out, fs.LongTimeFormat, value, fs, depth + 1);
            }
            break;
        }
        afterHour = false;
    }
}

[[noreturn]] void ConvertError(std::string_view text, const char* what) {
    throw EConvertError("'" + std::string(text) + "' is not a valid " + what);
}

// The numbers of a date or time text and whether only digits and separators were found.
bool SplitNumbers(std::string_view text, std::vector<int>& numbers, size_t maxNumbers) {
    numbers.clear();
    size_t i = 0;
    // Numbers and single separators must alternate, with a number at both ends: "/1", "1/" and
    // "1..2" all fail.
    bool expectNumber = true;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!expectNumber) return false;
            int v = 0;
            int length = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                // Four digits are enough for a year, and the limit keeps v from overflowing.
                if (++length > 4) return false;
                v = v * 10 + (text[i++] - '0');
            }
            numbers.push_back(v);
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
    // The count is of digits as typed, so "0024" stays the year 24.
    if (digits > 2) return year;
    // Two-digit years fall within the 50 years around the current one.
    const int current = DecodeDate(Date()).year;
    const int pivot = current - 50;
    int full = (pivot / 100) * 100 + year;
    // The result runs from pivot to pivot + 99. With 2024 as the current year the pivot is 1974:
    // 74 gives 1974, while 73 gives 1973, which lies before the pivot and becomes 2073.
    if (full < pivot) full += 100;
    return full;
}

// A missing letter gives npos, which is greater than any position, so callers can compare results
// without testing for it.
size_t FindLetter(std::string_view format, char lower) {
    for (size_t i = 0; i < format.size(); ++i)
        if ((format[i] | 0x20) == lower) return i;
    return std::string_view::npos;
}

bool DayMonthYearOrder(const TFormatSettings& fs) {
    // Formats change seldom and dates are read in runs: the last format's answer is kept.
    // The platform is loaded with the program: its thread data sits in each thread's static block.
    [[gnu::tls_model("initial-exec")]] thread_local std::string lastFormat;
    // Kept per thread, so no lock is needed and threads with different settings do not displace
    // each other's answer.
    [[gnu::tls_model("initial-exec")]] thread_local bool lastOrder = true;
    const std::string& format = fs.ShortDateFormat;
    if (format == lastFormat) return lastOrder; // "" starts it: no letters, the day-month-year order
    const size_t d = FindLetter(format, 'd'), m = FindLetter(format, 'm'), y = FindLetter(format, 'y');
    // False for "yyyy-mm-dd" and "mm/dd/yyyy"; every other order counts as day first, as in
    // TryStrToDate, and the two must stay in step.
    lastOrder = !(y < m && m < d) && !(m < d && d < y);
    lastFormat = format;
    return lastOrder;
}

// "dd/mm/yyyy" (any of the separators) read straight; false when the text has another form.
bool FixedDayMonthYear(std::string_view t, int& day, int& month, int& year) {
    if (t.size() != 10) return false;
    const auto separator = [](char c) { return c == '/' || c == '-' || c == '.' || c == ':'; };
    if (!separator(t[2]) || !separator(t[5])) return false;
    const auto number = [t](size_t from, size_t count, int& value) {
        value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (!IsDigit(t[i])) return false;
            value = value * 10 + (t[i] - '0');
        }
        return true;
    };
    // Checks the form only; whether the date exists is left to TryEncodeDate. On false some of the
    // numbers may already be set.
    return number(0, 2, day) && number(3, 2, month) && number(6, 4, year);
}

} // namespace

// The mask holds up to three sections: positive, negative and zero. A negative section replaces
// the minus sign, so -1.5 by "0.00;(0.00)" gives (1.50) with a point as separator; when it is
// missing or empty, the first section is used with a minus.
std::string FormatFloat(std::string_view mask, double value, const TFormatSettings& fs) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (mask.empty()) return GeneralText(value, 15, fs);
    const std::vector<std::string_view> sections = SplitSections(mask);
    std::string_view section = sections[0];
    bool useMinus = value < 0;
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        useMinus = false;
    }
    NumberPattern pattern = Analyse(section);
    DecimalForm rounded = DecimalForm::Of(value);
    rounded.RoundTo(pattern.maxFraction);
    // Zero is judged after rounding to the chosen section's decimals: -0.001 by "0.00;(0.00);nil"
    // writes nil. Without a third section it goes back to the first, so it shows no brackets.
    // There is no need to round again, as zero stays zero at any number of decimals.
    if (rounded.IsZero()) {
        useMinus = false;
        if (sections.size() >= 3 && !sections[2].empty()) {
            pattern = Analyse(sections[2]);
        } else if (section != sections[0]) {
            pattern = Analyse(sections[0]);
        }
    }
    // A section without digit placeholders is written as its text alone, without the number or a
    // minus.
    if (!pattern.hasDigits) return pattern.prefix;
    return (useMinus ? "-" : "") + pattern.prefix + NumberText(pattern, rounded, fs) + pattern.suffix;
}

// Only ffGeneral reads precision, and only the other formats read digits.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs) {
    if (!std::isfinite(value)) return NonFinite(value);
    digits = std::clamp(digits, 0, 18);
    switch (format) {
    case TFloatFormat::ffFixed: return FixedText(value, digits, false, fs);
    case TFloatFormat::ffNumber: return FixedText(value, digits, true, fs);
    case TFloatFormat::ffCurrency: return CurrencyText(value, digits, fs);
    case TFloatFormat::ffGeneral: break;
    }
    return GeneralText(value, precision, fs);
}

std::string FloatToStr(double value, const TFormatSettings& fs) {
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, fs);
}

std::string CurrToStrF(double value, const TFormatSettings& fs) {
    return FloatToStrF(value, TFloatFormat::ffCurrency, 15, fs.CurrencyDecimals, fs);
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string FormatDateTime(std::string_view mask, TDateTime value, const TFormatSettings& fs) {
    std::string out;
    // An empty mask stands for "c": the short date, then the long time unless it is midnight.
    AppendDateTime(out, mask.empty() ? std::string_view("c") : mask, value, fs, 0);
    return out;
}

std::string DateToStr(TDateTime value, const TFormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

std::string TimeToStr(TDateTime value, const TFormatSettings& fs) {
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("c", value, fs); }

// Takes an optional sign, then decimal digits or hexadecimal ones after "$" or "0x", with blanks
// around ignored: "-$10" gives -16. On failure value is left as it was.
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
    // Reading into an unsigned type accepts no further sign, so "--5" fails, and text left over
    // after the digits fails as well.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (error != std::errc() || end != s.data() + s.size()) return false;
    // The negative side reaches one further: 9223372036854775808 is accepted only with a minus.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    if (magnitude > limit) return false;
    // The negation is done in unsigned arithmetic, since the lowest int64_t has no positive
    // counterpart.
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool TryStrToInt(std::string_view text, int& value) {
    int64_t wide;
    // The order of the tests matters: wide is set only once TryStrToInt64 has succeeded.
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(wide);
    return true;
}

int StrToInt(std::string_view text) {
    int value;
    // ConvertError does not return, so value is read only after it has been set.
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

// A plain signed integer of up to 18 digits, the common case, converted exactly as from_chars does.
bool TryPlainInteger(std::string_view t, double& value) {
    const bool negative = !t.empty() && t[0] == '-';
    const size_t first = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // A lone sign fails here. Eighteen digits stay below 10^18 and cannot overflow n; longer
    // numbers are left to the general path of TryStrToFloat.
    if (t.size() == first || t.size() - first > 18) return false;
    int64_t n = 0;
    for (size_t i = first; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        n = n * 10 + (t[i] - '0');
    }
    // The sign is applied to the double, not to the integer, so that "-0" gives negative zero as
    // from_chars does.
    value = negative ? -static_cast<double>(n) : static_cast<double>(n);
    return true;
}

} // namespace

bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& fs) {
    const std::string t = Trim(text);
    if (TryPlainInteger(t, value)) return true;
    // The text is copied into the form from_chars reads, with a point whatever the settings'
    // separator is: with a comma as separator "1,5" becomes 1.5. Thousand separators are not
    // skipped and make the text fail.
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
    // Digits on one side of the separator are enough, so ".5" and "5." pass with a point as
    // separator and "." fails.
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
    // from_chars does not accept a leading plus. The text has at least one digit by now, so its
    // first character exists.
    const char* begin = normal.data() + (normal[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, normal.data() + normal.size(), value);
    // A number too large for a double, such as 1e999, comes back as an error and so as false.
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
    // The usual full form is settled here for good: 31/02/2024 fails at once and is not tried
    // another way. Other forms, or another order in the settings, go on to the general reading
    // below.
    if (int day, month, year; FixedDayMonthYear(text, day, month, year) && DayMonthYearOrder(fs))
        return TryEncodeDate(year, month, day, value);
    std::vector<int> numbers;
    const std::string t = Trim(text);
    if (!SplitNumbers(t, numbers, 3) || numbers.size() < 2) return false;
    // The order of day, month and year follows the short date format.
    const std::string format = AnsiLowerCase(fs.ShortDateFormat);
    const size_t d = format.find('d'), m = format.find('m'), y = format.find('y');
    int dayIndex = 0, monthIndex = 1, yearIndex = 2;
    if (y < m && m < d) { yearIndex = 0; monthIndex = 1; dayIndex = 2; }
    else if (m < d && d < y) { monthIndex = 0; dayIndex = 1; yearIndex = 2; }
    int year;
    if (numbers.size() == 2) {
        // Without a year the other two move up and keep the format's order, and the current year
        // is used: "3-5" is 5 March by "yyyy-mm-dd" and 3 May by "dd/mm/yyyy".
        if (yearIndex == 0) { monthIndex = 0; dayIndex = 1; }
        else if (monthIndex == 0) { dayIndex = 1; }
        else { dayIndex = 0; monthIndex = 1; }
        year = DecodeDate(Date()).year;
    } else {
        // Digits of the year as typed decide between a two-digit and a full year.
        size_t group = 0, start = 0;
        // Steps over as many separators as there are numbers before the year. In "1/2/24" with the
        // year last, start ends at 4 and the length is 2, so FullYear adds the century.
        // SplitNumbers has already made sure that separators stand singly.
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
    // -1 means no marker was found and the hour is read on the 24-hour clock.
    int shift = -1;
    for (const char* marker : {"am", "pm"}) {
        const size_t at = t.find(marker);
        if (at != std::string::npos && at + 2 == t.size()) {
            shift = marker[0] == 'p' ? 12 : 0;
            t = Trim(t.substr(0, at));
        }
    }
    // SplitNumbers knows a fixed set of separators, so the one from the settings is turned into a
    // colon first.
    if (fs.TimeSeparator != ':') t = StringReplaceAll(t, std::string(1, fs.TimeSeparator), ":");
    std::vector<int> numbers;
    if (!SplitNumbers(t, numbers, 4) || numbers.size() < 2) return false;
    int hour = numbers[0];
    if (shift >= 0) {
        if (hour < 1 || hour > 12) return false;
        // 12 am becomes 0, 12 pm stays 12 and 3 pm becomes 15.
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

bool TryStrToDateTime(std::string_view text, TDateTime& value, const TFormatSettings& fs) {
    const std::string t = Trim(text);
    // The first blank parts date from time; further blanks before the time are trimmed by
    // TryStrToTime. Without a blank the text is read as a date alone.
    const size_t blank = t.find(' ');
    if (blank == std::string::npos) return TryStrToDate(t, value, fs);
    TDateTime date, time;
    if (!TryStrToDate(t.substr(0, blank), date, fs) || !TryStrToTime(t.substr(blank + 1), time, fs)) return false;
    // The date counts days and the time is a fraction of one, so their sum holds both. It is
    // stored only when both parts were read.
    value = date + time;
    return true;
}

TDateTime StrToDateTime(std::string_view text, const TFormatSettings& fs) {
    TDateTime value;
    if (!TryStrToDateTime(text, value, fs)) ConvertError(text, "date and time");
    return value;
}

int64_t Round(double value) {
    // The bound lies just under 2^63, about 9.223e18, so the cast below cannot overflow.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) throw EConvertError("Invalid floating point operation");
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // RoundDecimal differs and rounds halves away from zero.
    return static_cast<int64_t>(std::nearbyint(value));
}

int64_t Trunc(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) throw EConvertError("Invalid floating point operation");
    // Cuts towards zero, so -2.7 gives -2.
    return static_cast<int64_t>(std::trunc(value));
}

double RoundDecimal(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    DecimalForm d = DecimalForm::Of(value);
    d.RoundTo(decimals);
    // Returns plain zero, so a small negative value does not come out as negative zero.
    if (d.IsZero()) return 0;
    // The rounded digits are written out and read back, which yields the double nearest to the
    // decimal result: 1.005 to two decimals is digits 1005 with exponent 1, rounds to 101 and is
    // read from "0.101e1" as 1.01.
    std::string text = d.negative ? "-0." : "0.";
    text += d.digits;
    text += "e" + std::to_string(d.exponent);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace rtl
