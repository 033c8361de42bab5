// Variant conversions.
#include "platform/rtl/variant.h"

#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <cmath>
#include <limits>

namespace rtl {

// Converts a tagged value between kinds. Many kinds share few storage types: the integer kinds sit
// in an int64_t, while Single, Double, Currency and Date sit in a double, so the conversions
// mostly ask what is stored and look at type_ only where kinds with the same storage differ.
// AsInteger narrows AsInt64, and AsBoolean and AsDateTime fall back on AsDouble once they have
// refused the kinds it must not see. What cannot be converted ends in CastError, which throws.
const char* VarTypeName(VarType type) {
    switch (type) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Smallint: return "Smallint";
    case VarType::Integer: return "Integer";
    case VarType::Int64: return "Int64";
    case VarType::Word: return "Word";
    case VarType::Byte: return "Byte";
    case VarType::Single: return "Single";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::OleStr: return "OleStr";
    case VarType::String: return "String";
    case VarType::Boolean: return "Boolean";
    }
    return "Unknown";
}

Variant Variant::Null() { return Variant(VarType::Null, std::monostate{}); }
Variant Variant::Smallint(int16_t value) { return Variant(VarType::Smallint, int64_t(value)); }
Variant Variant::Word(uint16_t value) { return Variant(VarType::Word, int64_t(value)); }
Variant Variant::Byte(uint8_t value) { return Variant(VarType::Byte, int64_t(value)); }
Variant Variant::Single(float value) { return Variant(VarType::Single, double(value)); }
// Rounds to a whole number of ten-thousandths: 1.23456 becomes 12345.6, then 12346, and is kept as
// 1.2346.
Variant Variant::Currency(double value) { return Variant(VarType::Currency, std::nearbyint(value * 10000.0) / 10000.0); }
Variant Variant::Date(TDateTime value) { return Variant(VarType::Date, value); }
Variant Variant::OleStr(std::string value) { return Variant(VarType::OleStr, std::move(value)); }

bool Variant::IsNumeric() const {
    // A Date is stored as a double too, so it has to be excluded by its type.
    return std::holds_alternative<int64_t>(value_) || (std::holds_alternative<double>(value_) && type_ != VarType::Date);
}

void Variant::CastError(VarType target) const {
    throw EVariantTypeCastError(std::string("Could not convert variant of type (") + VarTypeName(type_) +
                                ") into type (" + VarTypeName(target) + ")");
}

int64_t Variant::AsInt64(const TFormatSettings& fs) const {
    if (const auto* i = std::get_if<int64_t>(&value_)) return *i;
    if (const auto* d = std::get_if<double>(&value_)) {
        // The limit lies just under 2^63 (about 9.223e18), so the rounded value fits an int64_t;
        // NaN and the infinities are refused first.
        if (!std::isfinite(*d) || std::fabs(*d) >= 9.2e18) CastError(VarType::Int64);
        return Round(*d);
    }
    // True converts to -1, not 1, here and in AsDouble.
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? -1 : 0;
    if (const auto* s = std::get_if<std::string>(&value_)) {
        int64_t v;
        // Whole numbers are tried first because a double would lose digits above 2^53, as in
        // 9007199254740993.
        if (TryStrToInt64(*s, v)) return v;
        double f;
        if (TryStrToFloat(*s, f, fs) && std::fabs(f) < 9.2e18) return Round(f);
    }
    CastError(VarType::Int64);
}

int Variant::AsInteger(const TFormatSettings& fs) const {
    const int64_t v = AsInt64(fs);
    // A value such as 3000000000 fails here and names Integer as the target; text that is no
    // number has already failed in AsInt64, naming Int64.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) CastError(VarType::Integer);
    return static_cast<int>(v);
}

double Variant::AsDouble(const TFormatSettings& fs) const {
    if (const auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? -1.0 : 0.0;
    if (const auto* s = std::get_if<std::string>(&value_)) {
        double v;
        if (TryStrToFloat(*s, v, fs)) return v;
    }
    CastError(VarType::Double);
}

bool Variant::AsBoolean(const TFormatSettings& fs) const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* s = std::get_if<std::string>(&value_)) {
        if (SameText(*s, "True")) return true;
        if (SameText(*s, "False")) return false;
    }
    // Refused before AsDouble so that the error names Boolean. Other text goes on as a number: "0"
    // is false, "2" is true, and "abc" raises with Double as the target.
    if (type_ == VarType::Null || type_ == VarType::Empty) CastError(VarType::Boolean);
    return AsDouble(fs) != 0;
}

TDateTime Variant::AsDateTime(const TFormatSettings& fs) const {
    if (const auto* s = std::get_if<std::string>(&value_)) {
        TDateTime v;
        if (TryStrToDateTime(*s, v, fs)) return v;
        CastError(VarType::Date);
    }
    // A Boolean must stop here, or AsDouble would turn True into the date value -1. Numbers pass
    // and are taken as the date value itself.
    if (type_ == VarType::Null || type_ == VarType::Empty || type_ == VarType::Boolean) CastError(VarType::Date);
    return AsDouble(fs);
}

std::string Variant::AsString(const TFormatSettings& fs) const {
    switch (type_) {
    case VarType::Empty: return {};
    // Needs no break, since CastError does not return.
    case VarType::Null: CastError(VarType::String);
    case VarType::Date: return DateTimeToStr(std::get<double>(value_), fs);
    case VarType::Boolean: return std::get<bool>(value_) ? "True" : "False";
    case VarType::String:
    case VarType::OleStr: return std::get<std::string>(value_);
    default: break;
    }
    if (const auto* i = std::get_if<int64_t>(&value_)) return IntToStr(*i);
    // Only Single, Double and Currency get this far, so the get cannot fail.
    return FloatToStr(std::get<double>(value_), fs);
}

bool Variant::operator==(const Variant& other) const {
    // Must come first: the conversions below raise for Null, and all but AsString raise for Empty.
    if (IsNull() || other.IsNull() || IsEmpty() || other.IsEmpty()) return type_ == other.type_;
    if (IsText() && other.IsText()) return std::get<std::string>(value_) == std::get<std::string>(other.value_);
    // Text against another kind compares as exact text: Integer 1 equals "1" but not "1.0", and
    // True equals "True" but not "true".
    if (IsText() != other.IsText()) return AsString() == other.AsString();
    // One Boolean makes it a comparison of truth, so True equals 5.
    if (std::holds_alternative<bool>(value_) || std::holds_alternative<bool>(other.value_))
        return AsBoolean() == other.AsBoolean();
    return AsDouble() == other.AsDouble();
}

} // namespace rtl
