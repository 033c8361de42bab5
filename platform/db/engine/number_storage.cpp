// The forms SQLite keeps numbers in.
#include "platform/db/engine/number_storage.h"

#include <charconv>
#include <limits>

namespace db {

namespace {

// The wide form: this marker, then the sign, the digits and "E" with the power of ten of the last digit.
constexpr std::string_view kWideMarker{"\0N", 2};

} // namespace

SqlValue StoredNumber(const Decimal& number) {
    const Decimal::Parts p = number.Canonical();
    if (p.digits.empty()) return SqlValue::Int(0);
    const int digits = static_cast<int>(p.digits.size());
    if (digits <= 19 && p.exponent >= 0 && digits + p.exponent <= 19) {
        uint64_t magnitude = 0;
        std::from_chars(p.digits.data(), p.digits.data() + digits, magnitude);
        bool fits = true;
        for (int i = 0; i < p.exponent && fits; ++i) {
            fits = magnitude <= std::numeric_limits<uint64_t>::max() / 10;
            magnitude *= 10;
        }
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (p.negative ? 1 : 0);
        if (fits && magnitude <= limit)
            return SqlValue::Int(p.negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
    }
    if (digits <= 15) return SqlValue::Real(number.AsDouble());
    return SqlValue::Bytes(std::string(kWideMarker) + (p.negative ? "-" : "") + p.digits + "E" + std::to_string(p.exponent));
}

bool IsWideNumber(std::string_view blob) { return blob.substr(0, kWideMarker.size()) == kWideMarker; }

Decimal WideNumber(std::string_view blob) {
    return Decimal::Parse(blob.substr(kWideMarker.size())).value_or(Decimal());
}

std::string SortKey(const Decimal& number) {
    const Decimal::Parts p = number.Canonical();
    if (p.digits.empty()) return std::string(1, '\x80');
    // Sign class, the power of ten of the first digit, the digits; all turned over for a negative,
    // which ends above any digit so that a longer one sorts lower.
    const unsigned top = static_cast<unsigned>(p.exponent + static_cast<int>(p.digits.size()) + 32768);
    std::string key{p.negative ? '\x40' : '\xC0', static_cast<char>(top >> 8), static_cast<char>(top & 0xFF)};
    key += p.digits;
    if (p.negative) {
        for (size_t i = 1; i < key.size(); ++i) key[i] = static_cast<char>(0xFF - static_cast<unsigned char>(key[i]));
        key += '\xFF';
    }
    return key;
}

void ToPlatformForm(SqlValue& value) {
    if (value.kind == SqlValue::Kind::Blob && IsWideNumber(value.text)) value = SqlValue::Real(WideNumber(value.text).AsDouble());
}

} // namespace db
