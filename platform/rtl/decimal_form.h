// A floating value's decimal digits to 15 significant digits, and rounding of them half away from zero.
#pragma once

#include <string>

namespace rtl {

// value = 0.digits x 10^exponent; digits has no trailing zeros and is empty for zero.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    static DecimalForm Of(double value, int significantDigits = 15);
    bool IsZero() const { return digits.empty(); }
    // Rounds to the given number of decimals, half away from zero.
    void RoundTo(int decimals);
    // Digits of the integer part ("" for zero) and the first count digits of the fraction.
    std::string IntegerDigits() const;
    std::string FractionDigits(int count) const;
};

} // namespace rtl
