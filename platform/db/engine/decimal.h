// An Oracle NUMBER as SQL computes with it: an exact decimal of at most 38 significant digits, its
// coefficient a Boost.Multiprecision 256-bit integer, results rounded to 38 digits halves away from zero.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {

class Decimal {
public:
    using Coefficient = boost::multiprecision::int256_t;
    static constexpr int kDigits = 38;

    Decimal() = default;
    explicit Decimal(int64_t value) : coefficient_(value) {}
    // coefficient x 10^exponent, rounded to 38 digits; beyond Oracle's range raises ORA-01426 numeric overflow.
    Decimal(Coefficient coefficient, int exponent);

    // A float as the platform reads one: a whole number as it is, anything else to 15 significant digits.
    // Infinity and NaN raise ORA-01426.
    static Decimal OfDouble(double value);
    // An optional sign, digits with at most one decimal character, an optional exponent (E-5); nullopt
    // for anything else.
    static std::optional<Decimal> Parse(std::string_view text, char decimal = '.');

    bool IsZero() const { return coefficient_ == 0; }
    bool IsNegative() const { return coefficient_ < 0; }
    // -1, 0 or 1.
    int Compare(const Decimal& other) const;
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return a.Compare(b) <=> 0; }

    Decimal operator-() const;
    Decimal Abs() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // The quotient rounded to 38 digits; a zero divisor raises ORA-01476 divisor is equal to zero.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    // Oracle's MOD: the remainder keeps the dividend's sign, and MOD(a, 0) is a.
    Decimal Mod(const Decimal& divisor) const;
    // ROUND (halves away from zero) and TRUNC to a number of decimals (negative for tens, hundreds ...).
    Decimal Rounded(int decimals) const;
    Decimal Truncated(int decimals) const;

    // The value as |digits| x 10^exponent, digits without leading or trailing zeros ("" for zero).
    struct Parts {
        bool negative = false;
        std::string digits;
        int exponent = 0;
    };
    Parts Canonical() const;
    // The value when it is whole and an int64 holds it.
    std::optional<int64_t> AsInt64() const;
    // The nearest double.
    double AsDouble() const;
    // Significant digits once trailing zeros are dropped (0 for zero).
    int SignificantDigits() const;

private:
    Coefficient coefficient_ = 0;
    int exponent_ = 0;
};

} // namespace db
