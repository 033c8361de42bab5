// A value of one of the kinds that the system's code inspects, with Null and Empty.
#pragma once

#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"

#include <cstdint>
#include <string>
#include <variant>

namespace rtl {

enum class VarType { Empty, Null, Smallint, Integer, Int64, Word, Byte, Single, Double, Currency, Date, OleStr, String, Boolean };

const char* VarTypeName(VarType type);

// Raised when a variant cannot become the asked kind ("Could not convert variant of type (Null) into type (Integer)").
VALMO_EXCEPTION_CLASS(EVariantTypeCastError, Exception);

class Variant {
public:
    Variant() = default;
    Variant(int value) : type_(VarType::Integer), value_(int64_t(value)) {}
    Variant(int64_t value) : type_(VarType::Int64), value_(value) {}
    Variant(double value) : type_(VarType::Double), value_(value) {}
    Variant(bool value) : type_(VarType::Boolean), value_(value) {}
    Variant(const char* value) : type_(VarType::String), value_(std::string(value)) {}
    Variant(std::string value) : type_(VarType::String), value_(std::move(value)) {}

    static Variant Null();
    static Variant Smallint(int16_t value);
    static Variant Word(uint16_t value);
    static Variant Byte(uint8_t value);
    static Variant Single(float value);
    // Currency keeps four decimals, as the fixed-point currency type does.
    static Variant Currency(double value);
    static Variant Date(TDateTime value);
    static Variant OleStr(std::string value);

    VarType Type() const { return type_; }
    bool IsNull() const { return type_ == VarType::Null; }
    bool IsEmpty() const { return type_ == VarType::Empty; }
    bool IsNumeric() const;
    bool IsText() const { return type_ == VarType::String || type_ == VarType::OleStr; }

    // Conversions raise EVariantTypeCastError for Null, Empty (but to text, which gives "") and bad text.
    int AsInteger(const TFormatSettings& fs = FormatSettings()) const;
    int64_t AsInt64(const TFormatSettings& fs = FormatSettings()) const;
    double AsDouble(const TFormatSettings& fs = FormatSettings()) const;
    bool AsBoolean(const TFormatSettings& fs = FormatSettings()) const;
    TDateTime AsDateTime(const TFormatSettings& fs = FormatSettings()) const;
    std::string AsString(const TFormatSettings& fs = FormatSettings()) const;

    // Same kind family and value; Null equals only Null.
    bool operator==(const Variant& other) const;

private:
    Variant(VarType type, std::variant<std::monostate, int64_t, double, bool, std::string> value)
        : type_(type), value_(std::move(value)) {}
    [[noreturn]] void CastError(VarType target) const;

    VarType type_ = VarType::Empty;
    std::variant<std::monostate, int64_t, double, bool, std::string> value_;
};

} // namespace rtl
