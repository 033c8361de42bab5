// Parameters and their binding values.
#include "platform/db/params.h"

#include "platform/db/errors.h"
#include "platform/rtl/text.h"

namespace db {

namespace {

using FT = TFieldType;

// Gives the field type that stands for a variant's kind. Byte and Word widen to ftInteger, and a
// kind with no case, such as Null, comes out as ftUnknown, which SetValue takes as "keep the
// present type".
FT TypeOf(const rtl::Variant& v) {
    switch (v.Type()) {
    case rtl::VarType::Smallint: return FT::ftSmallint;
    case rtl::VarType::Integer:
    case rtl::VarType::Byte:
    case rtl::VarType::Word: return FT::ftInteger;
    case rtl::VarType::Int64: return FT::ftLargeint;
    case rtl::VarType::Single:
    case rtl::VarType::Double: return FT::ftFloat;
    case rtl::VarType::Currency: return FT::ftCurrency;
    case rtl::VarType::Date: return FT::ftDateTime;
    case rtl::VarType::Boolean: return FT::ftBoolean;
    case rtl::VarType::String:
    case rtl::VarType::OleStr: return FT::ftString;
    default: return FT::ftUnknown;
    }
}

} // namespace

void TParam::Set(TFieldType type, rtl::Variant value) {
    dataType_ = type;
    value_ = std::move(value);
    bound_ = true;
}

void TParam::SetValue(const rtl::Variant& value) {
    // A Null says nothing about its type, so the type set before stays: a ftDateTime parameter
    // given Null is still ftDateTime. An Empty variant is stored as Null, and either way the
    // parameter counts as assigned.
    const FT type = TypeOf(value);
    Set(type == FT::ftUnknown ? dataType_ : type, value.IsEmpty() ? rtl::Variant::Null() : value);
}

void TParam::Clear() {
    // A new parameter holds Null as well; bound_ is what tells the two apart. After Clear, Bind
    // gives a Null, while on a new parameter it raises.
    value_ = rtl::Variant::Null();
    bound_ = true;
}

std::string TParam::AsString(const rtl::TFormatSettings& fs) const { return IsNull() ? std::string() : value_.AsString(fs); }
int TParam::AsInteger() const { return IsNull() ? 0 : value_.AsInteger(); }
int64_t TParam::AsLargeInt() const { return IsNull() ? 0 : value_.AsInt64(); }
double TParam::AsFloat() const { return IsNull() ? 0 : value_.AsDouble(); }
rtl::TDateTime TParam::AsDateTime() const { return IsNull() ? 0 : value_.AsDateTime(); }
bool TParam::AsBoolean() const { return IsNull() ? false : value_.AsBoolean(); }

void TParam::Assign(const TParam& source) {
    dataType_ = source.dataType_;
    value_ = source.value_;
    // The bound state travels with the value, so copying from an unassigned parameter leaves this
    // one unassigned too, and Bind goes on raising for it.
    bound_ = source.bound_;
    ParamType = source.ParamType;
}

void TParam::AssignField(const TField& field) {
    dataType_ = field.DataType();
    value_ = field.Value();
    bound_ = true;
}

// Four questions in order: was anything assigned, is it Null, does the declared type settle the
// form, and if not, what kind is the variant. The declared type comes before the kind because
// SetDataType can change it after the value was stored.
SqlValue TParam::Bind() const {
    if (!bound_) DatabaseError("No value for parameter '" + name_ + "'");
    if (IsNull()) return {};
    switch (dataType_) {
    case FT::ftSmallint:
    case FT::ftInteger:
    case FT::ftWord:
    case FT::ftLargeint: return SqlValue::Int(value_.AsInt64());
    case FT::ftBoolean: return SqlValue::Int(value_.AsBoolean() ? 1 : 0);
    case FT::ftFloat:
    case FT::ftCurrency:
    case FT::ftBCD:
        // A whole number stays an integer even under a float type, since a double holds integers
        // exactly only up to 2^53: 9007199254740993 would become 9007199254740992.
        if (value_.Type() == rtl::VarType::Int64 || value_.Type() == rtl::VarType::Integer) return SqlValue::Int(value_.AsInt64());
        return SqlValue::Real(value_.AsDouble());
    case FT::ftDate:
    case FT::ftTime:
    case FT::ftDateTime: return SqlValue::Real(value_.AsDateTime());
    case FT::ftBlob:
    case FT::ftGraphic: return SqlValue::Bytes(value_.AsString());
    default: break;
    }
    // Types without a case above, among them ftString, ftMemo and ftUnknown, go by the variant's
    // kind. After SetAsInteger(7) and SetDataType(ftString) the engine therefore gets the integer
    // 7, not a text.
    if (value_.IsText()) return SqlValue::Text(value_.AsString());
    if (value_.Type() == rtl::VarType::Date) return SqlValue::Real(value_.AsDateTime());
    if (value_.Type() == rtl::VarType::Boolean) return SqlValue::Int(value_.AsBoolean() ? 1 : 0);
    if (value_.Type() == rtl::VarType::Double || value_.Type() == rtl::VarType::Single ||
        value_.Type() == rtl::VarType::Currency)
        return SqlValue::Real(value_.AsDouble());
    return SqlValue::Int(value_.AsInt64());
}

TParam& TParams::operator[](int index) const {
    if (index < 0 || index >= Count()) throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    return *items_[index];
}

TParam* TParams::FindParam(std::string_view name) const {
    // A linear search in which the first match wins; CreateParam does not look for duplicates, so
    // a second parameter of the same name is reached by index only.
    for (const auto& p : items_)
        if (rtl::SameText(p->Name(), name)) return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const {
    TParam* p = FindParam(name);
    if (!p) DatabaseError("Parameter '" + std::string(name) + "' not found");
    return *p;
}

TParam& TParams::CreateParam(TFieldType type, std::string name, TParamType paramType) {
    items_.push_back(std::make_unique<TParam>(std::move(name), type));
    items_.back()->ParamType = paramType;
    // The list owns its parameters through pointers, so this reference survives later CreateParam
    // calls that make the vector grow. It ends with Clear or when the list is replaced.
    return *items_.back();
}

// The target decides which parameters exist: names found only in source are passed over, and a
// parameter without a counterpart keeps what it has.
void TParams::AssignValues(const TParams& source) {
    for (const auto& p : items_)
        if (const TParam* s = source.FindParam(p->Name())) p->Assign(*s);
}

} // namespace db
