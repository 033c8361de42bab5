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

void ToPlatformForm(SqlValue& value) {
    if (value.kind == SqlValue::Kind::Blob && IsWideNumber(value.text)) value = SqlValue::Real(WideNumber(value.text).AsDouble());
}

} // namespace db
