// Oracle NUMBER arithmetic on a 256-bit coefficient and a power of ten.
#include "platform/db/engine/decimal.h"

#include "platform/db/errors.h"
#include "platform/rtl/decimal_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace db {

namespace {

using Coefficient = Decimal::Coefficient;

// 10^76 is the widest power whose products with a 38-digit coefficient need no more than 256 bits.
constexpr int kWidest = 77;

// Callers keep n within 0 and kWidest, as the index is used as given. The table is built on the
// first call; its last entry, 10^77, still fits below 2^256, which is about 1.16 * 10^77.
const Coefficient& Power(int n) {
    static const std::array<Coefficient, kWidest + 1> powers = [] {
        std::array<Coefficient, kWidest + 1> p;
        p[0] = 1;
        for (int i = 1; i <= kWidest; ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return powers[n];
}

// 10^22 is the last power of ten a double holds exactly, so one multiplication or division by an
// entry rounds only once.
constexpr std::array<double, 23> kDoublePowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool FitsUnsigned(const Coefficient& magnitude) { return magnitude <= std::numeric_limits<uint64_t>::max(); }

// Takes a magnitude, never a negative. Zero has 0 digits.
int DigitCount(const Coefficient& magnitude) {
    if (FitsUnsigned(magnitude)) {
        uint64_t m = static_cast<uint64_t>(magnitude);
        int n = 0;
        while (m) {
            m /= 10;
            ++n;
        }
        return n;
    }
    // A value past 64 bits is above 10^19, so it has at least 20 digits and the search can start
    // there.
    int n = 20;
    while (n <= kWidest && magnitude >= Power(n)) ++n;
    return n;
}

// c / 10^n, halves away from zero when rounding, else towards zero.
Coefficient Shifted(const Coefficient& c, int n, bool round) {
    if (n <= 0) return c;
    // A 256-bit value divided by 10^78 or more is below one half, so it is zero rounded or not,
    // and the power table is not read past its end.
    if (n > kWidest) return 0;
    Coefficient q, r;
    boost::multiprecision::divide_qr(c, Power(n), q, r);
    // The remainder takes the sign of c, hence abs. For c = -25 and n = 1, q is -2 and r is -5; 10
    // >= 10 moves q to -3.
    if (round && abs(r) * 2 >= Power(n)) q += c < 0 ? -1 : 1;
    return q;
}

} // namespace

// Results of the arithmetic below come through here unrounded, so this is where they are cut to
// kDigits and checked for range. Zero gets exponent 0 whatever exponent came with it.
Decimal::Decimal(Coefficient coefficient, int exponent) : coefficient_(std::move(coefficient)), exponent_(exponent) {
    if (coefficient_ == 0) {
        exponent_ = 0;
        return;
    }
    int digits = DigitCount(abs(coefficient_));
    if (digits > kDigits) {
        const int cut = digits - kDigits;
        coefficient_ = Shifted(coefficient_, cut, true);
        exponent_ += cut;
        digits = kDigits;
        // Rounding can carry into a new digit: 39 nines cut by one become 10^38, which has 39
        // digits again. It is kept as 10^37 with the exponent one higher.
        if (abs(coefficient_) >= Power(kDigits)) {
            coefficient_ /= 10;
            ++exponent_;
        }
    }
    // Oracle keeps magnitudes from 10^-130 to below 10^126.
    const int top = exponent_ + digits - 1;
    // The check is on the place of the leading digit, after rounding, since a carry can push a
    // value over the limit. Too large raises; too small quietly becomes zero.
    if (top > 125) RaiseOracle(1426, "numeric overflow");
    if (top < -130) {
        coefficient_ = 0;
        exponent_ = 0;
    }
}

Decimal Decimal::OfDouble(double value) {
    if (!std::isfinite(value)) RaiseOracle(1426, "numeric overflow");
    if (value == 0) return Decimal();
    // A whole number is that number, as a key bound as a float must find its row.
    if (std::trunc(value) == value && std::fabs(value) < 9.2e18) return Decimal(static_cast<int64_t>(value));
    // Most floats are short decimals: n / 10^s that the double division gives back exactly.
    const double magnitude = std::fabs(value);
    // Below 1e15 the scaled integer is exact in a double, so the division back is a fair test. 0.1
    // fails at s = 0, then gives 1 at s = 1, and 1 / 10 is 0.1 again: coefficient 1, exponent -1.
    for (int s = 0; s <= 15 && magnitude * kDoublePowers[s] < 1e15; ++s) {
        const double scaled = std::round(value * kDoublePowers[s]);
        if (scaled / kDoublePowers[s] == value) return Decimal(Coefficient(static_cast<int64_t>(scaled)), -s);
    }
    // What is left, such as 1.0 / 3, is taken at 15 significant digits. The form's exponent counts
    // digits before the point, so digits 123 with exponent 1 become 123 * 10^-2.
    const rtl::DecimalForm form = rtl::DecimalForm::Of(value, 15);
    Coefficient c = static_cast<int64_t>(std::strtoll(form.digits.c_str(), nullptr, 10));
    if (form.negative) c = -c;
    return Decimal(c, form.exponent - static_cast<int>(form.digits.size()));
}

// The whole text must be a number: blanks, a lone sign or trailing characters give nullopt, while
// ".5" and "5." are accepted. A well-formed number that is too large raises from the constructor
// instead.
std::optional<Decimal> Decimal::Parse(std::string_view s, char decimal) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    Coefficient c = 0;
    int kept = 0, exponent = 0;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            digits = true;
            // Digits past the widest coefficient cannot change a rounding to 38 digits: only the first
            // digit dropped decides it.
            if (kept < kWidest - 1) {
                // Leading zeros use up none of the kept digits, but after the point they still
                // lower the exponent: "0.05" gives coefficient 5 and exponent -2.
                if (c != 0 || ch != '0') {
                    c = c * 10 + (ch - '0');
                    ++kept;
                }
                if (point) --exponent;
            } else if (!point) {
                // A dropped digit before the point still makes the number ten times larger; one
                // after the point changes nothing.
                ++exponent;
            }
        } else if (ch == decimal && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool minus = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) minus = s[i++] == '-';
        if (i == s.size()) return std::nullopt;
        long long e = 0;
        // The cap keeps a long exponent from overflowing while staying far outside the range the
        // constructor accepts.
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) e = std::min(e * 10 + (s[i] - '0'), 100000LL);
        exponent += static_cast<int>(minus ? -e : e);
    }
    if (i != s.size()) return std::nullopt;
    return Decimal(negative ? Coefficient(-c) : c, exponent);
}

// Sign decides first, then the place of the leading digit, and only then the digits, so numbers of
// very different size are never scaled to each other.
int Decimal::Compare(const Decimal& other) const {
    const int a = coefficient_ < 0 ? -1 : coefficient_ > 0, b = other.coefficient_ < 0 ? -1 : other.coefficient_ > 0;
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
    const int topA = exponent_ + DigitCount(abs(coefficient_)), topB = other.exponent_ + DigitCount(abs(other.coefficient_));
    // Among negatives the longer number is the smaller: for -100 and -5 the places are 3 and 1,
    // and a, which is -1, is returned.
    if (topA != topB) return topA > topB ? a : -a;
    // Same first digit position: the exponents differ by fewer than 38.
    const int e = std::min(exponent_, other.exponent_);
    // 1.5 and 1.25 are compared as 150 and 125, both at exponent -2.
    const Coefficient x = coefficient_ * Power(exponent_ - e), y = other.coefficient_ * Power(other.exponent_ - e);
    return x < y ? -1 : x > y;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    // The magnitude is unchanged, so there is nothing to round or check again.
    d.coefficient_ = -d.coefficient_;
    return d;
}

Decimal Decimal::Abs() const { return IsNegative() ? -*this : *this; }

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    if (a.exponent_ == b.exponent_) return Decimal(a.coefficient_ + b.coefficient_, a.exponent_);
    const bool aHigher = a.exponent_ > b.exponent_;
    const Decimal& high = aHigher ? a : b;
    const Decimal& low = aHigher ? b : a;
    Coefficient lowCoefficient = low.coefficient_;
    int lowExponent = low.exponent_;
    // Digits of the lower far below the 38 the sum keeps count only as a sticky last digit, so that the
    // rounding still sees that something was there.
    const int stickyAt = high.exponent_ + DigitCount(abs(high.coefficient_)) - 46;
    // For 1 + 10^-60 stickyAt is -45: the lower number shifts to 0, leaves a sticky 1 at exponent
    // -46, and the sum 10^46 + 1 rounds to 1. The higher coefficient is thus widened to 47 digits
    // at most.
    if (lowExponent < stickyAt) {
        const Coefficient kept = Shifted(lowCoefficient, stickyAt - lowExponent, false);
        // The shift is tested first because Power has no entry beyond kWidest; a nonzero number
        // shifted that far is dropped whole.
        const bool dropped = stickyAt - lowExponent > kWidest || kept * Power(stickyAt - lowExponent) != lowCoefficient;
        lowCoefficient = kept * 10 + (dropped ? (low.IsNegative() ? -1 : 1) : 0);
        lowExponent = stickyAt - 1;
    }
    return Decimal(high.coefficient_ * Power(high.exponent_ - lowExponent) + lowCoefficient, lowExponent);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Two 38-digit coefficients give at most 76 digits, so the product is exact and is rounded
    // once, by the constructor.
    return Decimal(a.coefficient_ * b.coefficient_, a.exponent_ + b.exponent_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) RaiseOracle(1476, "divisor is equal to zero");
    if (a.IsZero()) return a;
    // A dividend widened to 39 digits more than the divisor gives a quotient of at least 39 digits,
    // whose first dropped digit rounds it exactly.
    const int shift = Decimal::kDigits + 1 + DigitCount(abs(b.coefficient_)) - DigitCount(abs(a.coefficient_));
    // For 1 / 3 the shift is 39, and 10^39 / 3 gives 39 threes at exponent -39, rounded to 38. The
    // shift stays between 2 and 76, and the widened dividend has at most 77 digits.
    return Decimal(a.coefficient_ * Power(shift) / b.coefficient_, a.exponent_ - shift - b.exponent_);
}

Decimal Decimal::Mod(const Decimal& divisor) const {
    // A zero divisor gives back the dividend, as Oracle's MOD does, rather than raising as
    // division does.
    if (divisor.IsZero() || IsZero()) return *this;
    const int e = std::min(exponent_, divisor.exponent_);
    const int widenA = exponent_ - e, widenB = divisor.exponent_ - e;
    // Operands too far apart to share an exponent within the coefficient's width go through the
    // truncated quotient instead.
    if (DigitCount(abs(coefficient_)) + widenA > kWidest - 1 || DigitCount(abs(divisor.coefficient_)) + widenB > kWidest - 1)
        return *this - divisor * (*this / divisor).Truncated(0);
    // 5.5 mod 2 becomes 55 % 20 = 15 at exponent -1, which is 1.5. The result takes the dividend's
    // sign: -7 mod 3 is -1.
    return Decimal(coefficient_ * Power(widenA) % (divisor.coefficient_ * Power(widenB)), e);
}

Decimal Decimal::Rounded(int decimals) const {
    // The clamp reaches past every exponent a value can usefully have and keeps the negations
    // below from overflowing.
    decimals = std::clamp(decimals, -200, 200);
    if (exponent_ >= -decimals) return *this;
    // Negative decimals round left of the point: 1250 held as 125 * 10^1 with decimals -2 shifts
    // by 1 to 13 * 10^2, or 1300.
    return Decimal(Shifted(coefficient_, -decimals - exponent_, true), -decimals);
}

Decimal Decimal::Truncated(int decimals) const {
    decimals = std::clamp(decimals, -200, 200);
    if (exponent_ >= -decimals) return *this;
    return Decimal(Shifted(coefficient_, -decimals - exponent_, false), -decimals);
}

// Equal numbers may be stored differently, as 12 * 10^2 or 1200 * 10^0; stripping the trailing
// zeros gives both the same parts.
Decimal::Parts Decimal::Canonical() const {
    Parts p;
    if (IsZero()) return p;
    p.negative = IsNegative();
    p.exponent = exponent_;
    Coefficient m = abs(coefficient_);
    if (FitsUnsigned(m)) {
        uint64_t u = static_cast<uint64_t>(m);
        // Ends only because zero has returned above.
        for (; u % 10 == 0; u /= 10) ++p.exponent;
        p.digits = std::to_string(u);
        return p;
    }
    p.digits = m.str();
    while (p.digits.back() == '0') {
        p.digits.pop_back();
        ++p.exponent;
    }
    return p;
}

int Decimal::SignificantDigits() const { return static_cast<int>(Canonical().digits.size()); }

std::optional<int64_t> Decimal::AsInt64() const {
    Coefficient whole;
    if (exponent_ >= 0) {
        // A nonzero coefficient times 10^19 is already past the int64 range, so the product is not
        // formed.
        if (exponent_ > 18) return IsZero() ? std::optional<int64_t>(0) : std::nullopt;
        whole = coefficient_ * Power(exponent_);
    } else {
        // The coefficient is below 10^38, so dividing by a higher power leaves a nonzero fraction.
        if (-exponent_ > kDigits) return std::nullopt;
        Coefficient r;
        boost::multiprecision::divide_qr(coefficient_, Power(-exponent_), whole, r);
        // 200 * 10^-2 is the integer 2, but 250 * 10^-2 leaves 50 and is refused rather than
        // rounded.
        if (r != 0) return std::nullopt;
    }
    if (whole > std::numeric_limits<int64_t>::max() || whole < std::numeric_limits<int64_t>::min()) return std::nullopt;
    return static_cast<int64_t>(whole);
}

double Decimal::AsDouble() const {
    if (IsZero()) return 0;
    const Coefficient m = abs(coefficient_);
    // Both exact in a double: one correctly rounded operation.
    if (m < (Coefficient(1) << 53) && exponent_ >= -22 && exponent_ <= 22) {
        const double d = static_cast<double>(static_cast<uint64_t>(m));
        const double v = exponent_ < 0 ? d / kDoublePowers[-exponent_] : d * kDoublePowers[exponent_];
        return IsNegative() ? -v : v;
    }
    // Other values go through text so that strtod converts all the digits at once. The text has no
    // decimal point, as in "125e-30", so the locale's point does not matter.
    const std::string text = (IsNegative() ? "-" : "") + m.str() + "e" + std::to_string(exponent_);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace db
