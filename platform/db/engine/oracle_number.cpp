// Oracle number conversions on decimal digits.
#include "platform/db/engine/oracle_number.h"

#include "platform/db/errors.h"
#include "platform/rtl/decimal_form.h"
#include "platform/rtl/text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace db {

namespace {

// A number as sign, integer digits (no leading zeros) and fraction digits (no trailing zeros).
struct Decimal {
    bool negative = false;
    std::string integer;
    std::string fraction;

    bool IsZero() const { return integer.empty() && fraction.empty(); }

    static Decimal Of(const SqlValue& v) {
        Decimal d;
        if (v.kind == SqlValue::Kind::Integer) {
            d.negative = v.integer < 0;
            const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v.integer) : v.integer;
            if (magnitude) d.integer = std::to_string(magnitude);
            return d;
        }
        const rtl::DecimalForm f = rtl::DecimalForm::Of(v.AsDouble());
        d.negative = f.negative && !f.IsZero();
        d.integer = f.IntegerDigits();
        const int fractionDigits = static_cast<int>(f.digits.size()) - f.exponent;
        if (fractionDigits > 0) d.fraction = f.FractionDigits(fractionDigits);
        d.Trim();
        return d;
    }

    void Trim() {
        while (!integer.empty() && integer[0] == '0') integer.erase(0, 1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (IsZero()) negative = false;
    }

    // Halves away from zero when round, else cut; decimals may be negative.
    void Limit(int decimals, bool round) {
        std::string digits = integer + fraction;
        const int point = static_cast<int>(integer.size());
        const int keep = point + decimals;
        if (keep >= static_cast<int>(digits.size())) return;
        bool up = false;
        if (keep >= 0) {
            up = round && digits[keep] >= '5';
            digits.resize(keep);
        } else {
            digits.clear();
        }
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) ++digits[i];
            else digits.insert(digits.begin(), '1');
        }
        const int newPoint = point + (static_cast<int>(digits.size()) > keep ? 1 : 0);
        if (decimals >= 0) {
            integer = digits.substr(0, newPoint);
            fraction = digits.substr(newPoint);
        } else {
            integer = digits + std::string(-decimals, '0');
            fraction.clear();
        }
        Trim();
    }

    SqlValue Value() const {
        if (IsZero()) return SqlValue::Int(0);
        if (fraction.empty() && integer.size() <= 18) {
            const int64_t v = std::strtoll(integer.c_str(), nullptr, 10);
            return SqlValue::Int(negative ? -v : v);
        }
        const std::string text = (negative ? "-" : "") + (integer.empty() ? "0" : integer) + "." + fraction;
        return NormalizeNumber(std::strtod(text.c_str(), nullptr));
    }
};

[[noreturn]] void InvalidNumber() { RaiseOracle(1722, "invalid number"); }

} // namespace

SqlValue NormalizeNumber(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return SqlValue::Int(static_cast<int64_t>(value));
    return SqlValue::Real(value);
}

SqlValue ParseNumber(std::string_view text, const NlsSettings& nls, std::string_view model) {
    char decimal = nls.decimal;
    std::string groups;
    if (!model.empty()) {
        const std::string m = rtl::UpperCase(model);
        decimal = m.find('D') != std::string::npos ? nls.decimal : '.';
        if (m.find('G') != std::string::npos) groups += nls.group;
        if (m.find(',') != std::string::npos) groups += ',';
    }
    const std::string s = rtl::Trim(text);
    size_t i = 0;
    Decimal d;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit((unsigned char)c)) {
            (point ? d.fraction : d.integer) += c;
            digits = true;
        } else if (c == decimal && !point) {
            point = true;
        } else if (!point && !groups.empty() && groups.find(c) != std::string::npos && digits) {
        } else {
            break;
        }
    }
    if (!digits) InvalidNumber();
    int exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j >= s.size() || !std::isdigit((unsigned char)s[j])) InvalidNumber();
        exponent = std::atoi(s.c_str() + i + 1);
        i = s.size();
        while (j < s.size() && std::isdigit((unsigned char)s[j])) ++j;
        if (j != s.size()) InvalidNumber();
    }
    if (i != s.size()) InvalidNumber();
    if (exponent != 0) {
        const std::string plain = (d.negative ? "-" : "") + (d.integer.empty() ? "0" : d.integer) + "." +
                                  d.fraction + "e" + std::to_string(exponent);
        return NormalizeNumber(std::strtod(plain.c_str(), nullptr));
    }
    d.Trim();
    return d.Value();
}

std::string NumberText(const SqlValue& number, const NlsSettings& nls) {
    const Decimal d = Decimal::Of(number);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    out += d.integer;
    if (!d.fraction.empty()) out += nls.decimal + d.fraction;
    return out;
}

std::string FormatNumber(const SqlValue& number, std::string_view modelText, const NlsSettings& nls) {
    std::string model = rtl::UpperCase(modelText);
    bool fill = false, signLead = false, signTrail = false, minusTrail = false;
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

    Decimal d = Decimal::Of(number);
    d.Limit(static_cast<int>(fracModel.size()), true);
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
        const bool forced = firstZero != std::string::npos && static_cast<size_t>(k) >= firstZero;
        if (c == ',' || c == 'G') {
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
            const char c = k < d.fraction.size() ? d.fraction[k] : '0';
            fracText += c;
        }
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
        out = body + (d.negative ? "-" : "+");
    } else if (minusTrail) {
        out = body + (d.negative ? "-" : " ");
    } else {
        // One position for the sign, right before the first character shown.
        out = " " + body;
        if (d.negative) {
            size_t first = out.find_first_not_of(' ');
            if (first == std::string::npos) first = out.size();
            out[first - 1] = '-';
        }
    }
    if (fill) out = rtl::Trim(out);
    return out;
}

SqlValue RoundNumber(const SqlValue& number, int decimals) {
    if (number.kind == SqlValue::Kind::Integer && decimals >= 0) return number;
    Decimal d = Decimal::Of(number);
    d.Limit(decimals, true);
    return d.Value();
}

SqlValue TruncNumber(const SqlValue& number, int decimals) {
    if (number.kind == SqlValue::Kind::Integer && decimals >= 0) return number;
    Decimal d = Decimal::Of(number);
    d.Limit(decimals, false);
    return d.Value();
}

} // namespace db
