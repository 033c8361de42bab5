// Bind parameters of a query: one per distinct ":name" of the SQL text (names match without regard to
// case; ":1" is a name), typed by what was assigned (AsString, AsInteger, AsFloat, AsDateTime, AsBoolean)
// or Null after Clear.
#pragma once

#include "platform/db/engine/value.h"
#include "platform/db/field.h"
#include "platform/rtl/variant.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam {
public:
    explicit TParam(std::string name, TFieldType type = TFieldType::ftUnknown) : name_(std::move(name)), dataType_(type) {}

    const std::string& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    // Changes the type; the value is kept and read under the new type when bound.
    void SetDataType(TFieldType type) { dataType_ = type; }
    TParamType ParamType = TParamType::ptInput;
    // True once a value (Null included) was assigned.
    bool Bound() const { return bound_; }
    bool IsNull() const { return value_.IsNull() || value_.IsEmpty(); }

    rtl::Variant Value() const { return value_; }
    // Takes the variant's kind as the type (a String is ftString, a Double ftFloat ...).
    void SetValue(const rtl::Variant& value);
    // Reading a Null gives "", 0 or false, as fields do.
    std::string AsString(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    void SetAsString(std::string value) { Set(TFieldType::ftString, rtl::Variant(std::move(value))); }
    int AsInteger() const;
    void SetAsInteger(int value) { Set(TFieldType::ftInteger, rtl::Variant(value)); }
    void SetAsSmallInt(int value) { Set(TFieldType::ftSmallint, rtl::Variant(value)); }
    int64_t AsLargeInt() const;
    void SetAsLargeInt(int64_t value) { Set(TFieldType::ftLargeint, rtl::Variant(value)); }
    double AsFloat() const;
    void SetAsFloat(double value) { Set(TFieldType::ftFloat, rtl::Variant(value)); }
    void SetAsCurrency(double value) { Set(TFieldType::ftCurrency, rtl::Variant::Currency(value)); }
    rtl::TDateTime AsDateTime() const;
    void SetAsDateTime(rtl::TDateTime value) { Set(TFieldType::ftDateTime, rtl::Variant::Date(value)); }
    void SetAsDate(rtl::TDateTime value) { Set(TFieldType::ftDate, rtl::Variant::Date(value)); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { Set(TFieldType::ftBoolean, rtl::Variant(value)); }
    void SetAsBlob(std::string bytes) { Set(TFieldType::ftBlob, rtl::Variant(std::move(bytes))); }
    void SetAsMemo(std::string text) { Set(TFieldType::ftMemo, rtl::Variant(std::move(text))); }
    // Null, keeping the type.
    void Clear();
    // Copies type and value (not the name), as code copies parameters by position.
    void Assign(const TParam& source);
    // The field's type and value.
    void AssignField(const TField& field);

    // The value the engine binds; an unassigned parameter raises "No value for parameter 'X'".
    SqlValue Bind() const;

private:
    void Set(TFieldType type, rtl::Variant value);
    std::string name_;
    TFieldType dataType_;
    rtl::Variant value_ = rtl::Variant::Null();
    bool bound_ = false;
};

class TParams {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Raises "List index out of bounds (n)".
    TParam& operator[](int index) const;
    TParam& Items(int index) const { return (*this)[index]; }
    // Raises EDatabaseError "Parameter 'X' not found".
    TParam& ParamByName(std::string_view name) const;
    TParam* FindParam(std::string_view name) const;
    TParam& CreateParam(TFieldType type, std::string name, TParamType paramType = TParamType::ptInput);
    void Clear() { items_.clear(); }
    // Values (and types) of the parameters of the same names in source.
    void AssignValues(const TParams& source);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

} // namespace db
