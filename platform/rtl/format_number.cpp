// Numbers as text: format masks, fixed, general and currency forms, and rounding.
#include "platform/rtl/format.h"

#include "platform/rtl/decimal_form.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace rtl {

namespace {

// Puts a separator before a digit when the digits left, itself included, are a multiple of three:
// "1234567" gets one at i = 1 (6 left) and i = 4 (3 left), giving "1.234.567". Takes bare digits,
// so callers add the sign afterwards.
std::string GroupThousands(const std::string& digits, char separator) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string NonFinite(double value) {
    // NaN has to be tested first: it compares false with 0 and would otherwise come out as "INF".
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Literal text of a mask piece: quoted parts lose their quotes.
std::string Literal(std::string_view piece) {
    std::string out;
    char quote = 0;
    for (char c : piece) {
        if (quote) {
            // Only the quote character that opened the text closes it, so an apostrophe inside
            // double quotes is kept.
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

// Cuts the mask at semicolons outside quotes. The result has at least one section, so callers may
// read index 0 without a check. The sections are views into the mask, with their quotes still in
// place for Literal to remove.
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

// What Analyse reads from one mask section. When hasDigits is false, prefix holds the section's
// entire text and the other fields keep their defaults.
struct NumberPattern {
    std::string prefix, suffix;
    bool hasDigits = false;
    bool thousands = false;
    int minInteger = 0;
    int minFraction = 0;
    int maxFraction = 0;
};

// Works in two passes. The first finds the span from the first unquoted placeholder, point or
// comma to the last digit placeholder; the text around it becomes prefix and suffix. The second
// counts the digit places inside the span.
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
                // Holds the place of the last '0', so a '#' before it is forced too: "0.0#0" needs
                // 3 decimals, while "0.00##" needs 2 and allows 4.
                if (c == '0') p.minFraction = fractionPlaces;
            } else {
                // From the first '0' on, each integer placeholder demands a digit, '#' included:
                // "#,##0" needs 1 and "0,000" needs 4.
                zeroSeen = zeroSeen || c == '0';
                if (zeroSeen) ++p.minInteger;
            }
        }
    }
    p.maxFraction = fractionPlaces;
    return p;
}

// The number's text without sign for a pattern; rounded is the value rounded to the pattern's decimals.
std::string NumberText(const NumberPattern& p, DecimalForm rounded, const TFormatSettings& fs) {
    std::string integer = rounded.IntegerDigits();
    // Padding comes before grouping so that the added zeros are grouped as well: 12 with "0,000"
    // becomes "0012" and then "0.012".
    if (static_cast<int>(integer.size()) < p.minInteger) integer.insert(0, p.minInteger - integer.size(), '0');
    if (p.thousands) integer = GroupThousands(integer, fs.ThousandSeparator);
    // Starts with the most decimals allowed, then drops trailing zeros down to the minimum: 1.5
    // with "0.0##" goes from "500" to "5".
    std::string fraction = rounded.FractionDigits(p.maxFraction);
    while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0') fraction.pop_back();
    std::string out = integer;
    // With no decimals left the separator is dropped too, so 3 with "0.##" gives "3".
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
    // The sign is decided after rounding: -0.004 with 2 decimals gives "0,00", not "-0,00".
    std::string out = (d.negative && !d.IsZero() ? "-" : "") + integer;
    if (decimals > 0) {
        out += fs.DecimalSeparator;
        out += d.FractionDigits(decimals);
    }
    return out;
}

std::string GeneralText(double value, int precision, const TFormatSettings& fs) {
    if (precision < 1 || precision > 15) precision = 15;
    const DecimalForm d = DecimalForm::Of(value, precision);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    // The exponent belongs to the form 0.DIGITS, so 1234 has exponent 4. Scientific form is used
    // when the integer part needs more digits than the precision, or when more than three zeros
    // follow the point. At precision 3, 123456 gives "1,23E5" and 0.0000125 gives "1,25E-5"; one
    // is subtracted because a digit is moved before the point.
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
    // Counts the significant digits after the point. A negative exponent adds leading zeros to the
    // length requested below: 0.00125 has digits "125" and exponent -2, so 3 + 2 places give
    // "00125".
    const int fractionLength = static_cast<int>(d.digits.size()) - std::max(d.exponent, 0);
    if (fractionLength > 0) {
        out += fs.DecimalSeparator;
        out += d.FractionDigits(fractionLength - std::min(d.exponent, 0));
    }
    return out;
}

// Formats the absolute value and leaves the placing of sign and currency string to the two format
// codes. Code 2 and unlisted codes take the default for positive amounts, as code 9 and unlisted
// codes do for negative ones.
std::string CurrencyText(double value, int decimals, const TFormatSettings& fs) {
    std::string number = FixedText(std::fabs(value), decimals, true, fs);
    const std::string& c = fs.CurrencyString;
    DecimalForm rounded = DecimalForm::Of(value);
    rounded.RoundTo(decimals);
    // Tests the rounded value, so a negative amount that rounds to zero uses the positive layout.
    if (!rounded.negative || rounded.IsZero()) {
        switch (fs.CurrencyFormat) {
        case 0: return c + number;
        case 1: return number + c;
        case 3: return number + " " + c;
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
    default: return "-" + c + " " + number;
    }
}

} // namespace

std::string FormatFloat(std::string_view mask, double value, const TFormatSettings& fs) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (mask.empty()) return GeneralText(value, 15, fs);
    const std::vector<std::string_view> sections = SplitSections(mask);
    std::string_view section = sections[0];
    bool useMinus = value < 0;
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        // The negative section supplies its own sign: -1.5 with "0.00;(0.00)" gives "(1,50)". With
        // no such section, or an empty one, the first is used with a minus.
        useMinus = false;
    }
    NumberPattern pattern = Analyse(section);
    DecimalForm rounded = DecimalForm::Of(value);
    rounded.RoundTo(pattern.maxFraction);
    // The zero test follows rounding to the chosen section's decimals. With "0.00;(0.00)", -0.004
    // picks the negative section, rounds to zero and returns to the first, giving "0,00". Changing
    // the pattern here needs no new rounding, since zero stays zero at any number of decimals.
    if (rounded.IsZero()) {
        useMinus = false;
        if (sections.size() >= 3 && !sections[2].empty()) {
            pattern = Analyse(sections[2]);
        } else if (section != sections[0]) {
            pattern = Analyse(sections[0]);
        }
    }
    // A section without digit placeholders prints its text alone, with neither number nor minus.
    if (!pattern.hasDigits) return pattern.prefix;
    return (useMinus ? "-" : "") + pattern.prefix + NumberText(pattern, rounded, fs) + pattern.suffix;
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Bounds the decimals for the fixed, number and currency forms; the general form ignores
    // digits and uses precision instead.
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

int64_t Round(double value) {
    // The check must precede the cast, because converting NaN or a double outside the int64_t
    // range is undefined. The bound lies a little below 2^63, about 9.223e18.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) throw EConvertError("Invalid floating point operation");
    // nearbyint follows the current floating-point rounding mode; under the default one 2.5 gives
    // 2 and 3.5 gives 4.
    return static_cast<int64_t>(std::nearbyint(value));
}

int64_t Trunc(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) throw EConvertError("Invalid floating point operation");
    return static_cast<int64_t>(std::trunc(value));
}

// Rounds the decimal digits and reads them back as text, which avoids the binary error of scaling
// by powers of ten: 1.005 to 2 decimals becomes "0.101e1" and then 1.01. Infinities and NaN are
// returned unchanged.
double RoundDecimal(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    DecimalForm d = DecimalForm::Of(value);
    d.RoundTo(decimals);
    // Returns a plain zero, so a small negative value does not become negative zero.
    if (d.IsZero()) return 0;
    std::string text = d.negative ? "-0." : "0.";
    text += d.digits;
    text += "e" + std::to_string(d.exponent);
    double result = 0;
    // from_chars expects a point whatever the locale, so the text is built with '.' and not with
    // the settings' separator.
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace rtl
