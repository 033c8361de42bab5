// Oracle number conversions on the digits of exact decimals.
#include "platform/db/engine/oracle_number.h"

#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <cctype>
#include <optional>

namespace db {

namespace {

// A number as sign, integer digits (no leading zeros) and fraction digits (no trailing zeros).
struct DigitText {
    // Both strings are empty for zero, and integer alone is empty for a number between -1 and 1.
    bool negative = false;
    std::string integer;
    std::string fraction;

    explicit DigitText(const Decimal& number) {
        const Decimal::Parts p = number.Canonical();
        negative = p.negative;
        const int digits = static_cast<int>(p.digits.size());
        // The exponent belongs to the last digit. 12.5 is "125" with exponent -1, so point is 2
        // and the parts are "12" and "5". 1200 is "12" with exponent 2 and gets two zeros
        // appended. 0.05 is "5" with exponent -2, so point is -1 and the fraction becomes "05".
        const int point = digits + p.exponent;  // digits before the decimal character
        if (point >= digits) {
            integer = p.digits + std::string(p.exponent, '0');
        } else if (point > 0) {
            integer = p.digits.substr(0, point);
            fraction = p.digits.substr(point);
        } else {
            fraction = std::string(-point, '0') + p.digits;
        }
    }
    bool IsZero() const { return integer.empty() && fraction.empty(); }
};

[[noreturn]] void InvalidNumber() { RaiseOracle(1722, "invalid number"); }

} // namespace

// The model only decides which separators are recognised; the number of digits is not held against
// it. Without a model the session's decimal character applies and no group separator is allowed.
Decimal ParseNumber(std::string_view text, const NlsSettings& nls, std::string_view model) {
    char decimal = nls.decimal;
    std::string groups;
    if (!model.empty()) {
        const std::string m = rtl::UpperCase(model);
        // D and G stand for the session's characters, while a comma in the model means itself.
        // With ',' as decimal and '.' as group, "1.234,50" under 9G999D99 becomes "1234.50".
        decimal = m.find('D') != std::string::npos ? nls.decimal : '.';
        if (m.find('G') != std::string::npos) groups += nls.group;
        if (m.find(',') != std::string::npos) groups += ',';
    }
    // The text with group separators dropped and '.' for the decimal character.
    const std::string s = rtl::Trim(text);
    std::string plain;
    plain.reserve(s.size());
    bool digits = false, point = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain += s[i++];
    for (; i < s.size(); ++i) {
        // Group separators are dropped only after a digit and before the decimal character,
        // wherever they stand among the digits. A second decimal character ends the loop.
        const char c = s[i];
        if (std::isdigit((unsigned char)c)) {
            plain += c;
            digits = true;
        } else if (c == decimal && !point) {
            plain += '.';
            point = true;
        } else if (!point && !groups.empty() && groups.find(c) != std::string::npos && digits) {
        } else {
            break;
        }
    }
    // At least one digit is required, and only an exponent may follow what the loop has read, so
    // "12x" and empty text are both refused.
    if (!digits || (i < s.size() && s[i] != 'E' && s[i] != 'e')) InvalidNumber();
    // The exponent goes over unread, and Decimal::Parse decides whether it is well formed.
    plain.append(s, i, std::string::npos);
    const std::optional<Decimal> number = Decimal::Parse(plain);
    if (!number) InvalidNumber();
    return *number;
}

std::string NumberText(const Decimal& number, const NlsSettings& nls) {
    const DigitText d(number);
    // Zero needs its own case, as both of its digit strings are empty and the result would be too.
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    // No zero is put before the decimal character: 0.5 gives ".5" and -0.5 gives "-.5".
    out += d.integer;
    if (!d.fraction.empty()) out += nls.decimal + d.fraction;
    return out;
}

std::string FormatNumber(const Decimal& number, std::string_view modelText, const NlsSettings& nls) {
    std::string model = rtl::UpperCase(modelText);
    bool fill = false, signLead = false, signTrail = false, minusTrail = false;
    // Fill and sign marks are stripped from the ends first, FM before a leading S, so that what
    // remains holds only digit places, separators and the decimal character.
    if (model.rfind("FM", 0) == 0) {
        fill = true;
        model.erase(0, 2);
    }
    if (!model.empty() && model[0] == 'S') {
        signLead = true;
        model.erase(0, 1);
    }
    if (model.size() >= 2 && model.compare(model.size() - 2, 2, "MI") == 0) {
        minusTrail = true;
        model.resize(model.size() - 2);
    } else if (!model.empty() && model.back() == 'S') {
        signTrail = true;
        model.pop_back();
    }
    // Integer and fraction parts of the model.
    size_t pointAt = model.find_first_of(".D");
    const std::string intModel = model.substr(0, pointAt);
    const std::string fracModel = pointAt == std::string::npos ? "" : model.substr(pointAt + 1);
    for (char c : intModel)
        if (c != '9' && c != '0' && c != ',' && c != 'G') RaiseOracle(1481, "invalid number format model");
    for (char c : fracModel)
        if (c != '9' && c != '0') RaiseOracle(1481, "invalid number format model");

    // Rounding comes before the digits are counted, because a carry can add one: 9.96 under "9.9"
    // becomes 10.0, no longer fits its single integer place and prints as "####".
    const DigitText d(number.Rounded(static_cast<int>(fracModel.size())));
    int intSlots = 0;
    for (char c : intModel) intSlots += (c == '9' || c == '0');
    const size_t firstZero = intModel.find('0');
    if (static_cast<int>(d.integer.size()) > intSlots) {
        return std::string(model.size() + 1, '#');
    }
    // Integer part, right to left.
    std::string intText;
    int digit = static_cast<int>(d.integer.size()) - 1;
    bool anyShown = false;
    for (int k = static_cast<int>(intModel.size()) - 1; k >= 0; --k) {
        const char c = intModel[k];
        // From the first 0 of the model rightwards, places without a digit show a zero: 5 under
        // "9099" gives " 005".
        const bool forced = firstZero != std::string::npos && static_cast<size_t>(k) >= firstZero;
        if (c == ',' || c == 'G') {
            // A separator shows only when a digit or forced zero stands to its left. Under
            // "9,999", 1234 keeps its comma, while 999 gets a blank there, which holds the width.
            const bool digitsLeft = digit >= 0 || (firstZero != std::string::npos && static_cast<size_t>(k) > firstZero);
            intText.insert(intText.begin(), digitsLeft ? (c == 'G' ? nls.group : ',') : ' ');
            continue;
        }
        if (digit >= 0) {
            intText.insert(intText.begin(), d.integer[digit--]);
            anyShown = true;
        } else if (forced) {
            intText.insert(intText.begin(), '0');
            anyShown = true;
        } else {
            intText.insert(intText.begin(), ' ');
        }
    }
    // Oracle shows a zero integer part as one "0" only when the model has no fraction ("9" for 0 is "0").
    if (!anyShown && fracModel.empty() && !intText.empty()) intText.back() = '0';
    std::string fracText;
    if (pointAt != std::string::npos) {
        fracText += model[pointAt] == 'D' ? nls.decimal : '.';
        for (size_t k = 0; k < fracModel.size(); ++k) {
            // The fraction has lost its trailing zeros, so they are put back to the model's width:
            // 2.5 under "9.99" ends in ".50".
            const char c = k < d.fraction.size() ? d.fraction[k] : '0';
            fracText += c;
        }
        // fracText starts with the decimal character, so its places are one ahead of fracModel's.
        // That character stays even when every digit goes: 5 under "FM9.99" gives "5.".
        if (fill) {
            // FM drops trailing zeros that a 9 holds.
            size_t end = fracText.size();
            while (end > 1 && fracText[end - 1] == '0' && fracModel[end - 2] == '9') --end;
            fracText.resize(end);
        }
    }
    const std::string body = intText + fracText;
    std::string out;
    if (signLead) {
        out = (d.negative ? "-" : "+") + body;
    } else if (signTrail) {
        // A trailing S writes a sign either way, while MI leaves a blank when the number is not
        // negative.
        out = body + (d.negative ? "-" : "+");
    } else if (minusTrail) {
        out = body + (d.negative ? "-" : " ");
    } else {
        // One position for the sign, right before the first character shown.
        out = " " + body;
        if (d.negative) {
            // The blank put in front guarantees a free place before the first character: -5 under
            // "999" gives "  -5".
            size_t first = out.find_first_not_of(' ');
            if (first == std::string::npos) first = out.size();
            out[first - 1] = '-';
        }
    }
    if (fill) out = rtl::Trim(out);
    return out;
}

} // namespace db
