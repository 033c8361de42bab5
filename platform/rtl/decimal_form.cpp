// Decimal digits of a floating value.
#include "platform/rtl/decimal_form.h"

#include <cmath>
#include <charconv>
#include <cstdlib>

namespace rtl {

// Prints a value's magnitude in scientific notation and keeps only its digits and power of ten;
// the other methods work on that text, so rounding looks at decimal digits and not at binary ones.
// Zero, infinities and NaN all give the empty form, so a caller has to handle non-finite values
// first.
DecimalForm DecimalForm::Of(double value, int significantDigits) {
    DecimalForm d;
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buffer[64];
    // The exactly rounded scientific form of that many digits, as printf's "%.*e" writes it.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                       std::chars_format::scientific, significantDigits - 1);
    *written.ptr = '\0';
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

void DecimalForm::RoundTo(int decimals) {
    // 12.345 is digits 12345 with exponent 2, so two decimals keep 4 digits and the 5 after them
    // carries to 12.35.
    const int keep = exponent + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // Reached when every kept digit was a nine or none was kept: 9.99 to one decimal turns
            // 99 into 00, then 100 with exponent 2, which is 10.
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

std::string DecimalForm::IntegerDigits() const {
    if (digits.empty() || exponent <= 0) return {};
    std::string out = digits.substr(0, exponent);
    out.append(exponent - out.size(), '0');
    return out;
}

std::string DecimalForm::FractionDigits(int count) const {
    std::string out;
    for (int k = 0; k < count; ++k) {
        const int index = exponent + k;
        out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
    return out;
}

} // namespace rtl
