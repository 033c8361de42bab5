// Fields: binding to a dataset and the conversions between the engine's values and the field's type.
#include "platform/db/field.h"

#include "platform/db/dataset.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/errors.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace db {

namespace {

using FT = TFieldType;

// Stands between the values a dataset keeps and the types callers ask for. Reads start at Stored,
// null for a field without dataset or column, and go on through ToVariant or a shorter path for
// common kinds. Writes become a SqlValue, integer, real or text handed to the dataset, and raise
// an error when there is none. SetDataSet ties a persistent field to its dataset and Notification
// drops the tie when the dataset goes. TFields holds the list and finds fields by name through an
// index rebuilt at the first lookup after a change.
bool IsText(FT t) { return t == FT::ftString || t == FT::ftFixedChar || t == FT::ftMemo; }
bool IsInteger(FT t) { return t == FT::ftSmallint || t == FT::ftInteger || t == FT::ftWord || t == FT::ftLargeint; }
bool IsFloat(FT t) { return t == FT::ftFloat || t == FT::ftCurrency || t == FT::ftBCD; }
bool IsDate(FT t) { return t == FT::ftDate || t == FT::ftTime || t == FT::ftDateTime; }

// The value of a text of 1 to 15 decimal digits (exact as a double too); -1 for any other text.
int64_t PlainDigits(std::string_view text) {
    int64_t value;
    // The largest such value, 999999999999999, lies below 2^53, up to which a double holds each
    // integer.
    return text.size() <= 15 && rtl::ParseDigits(text, value) ? value : -1;
}

// The number a text starts with, as strtod reads it (0 when none).
double LeadingNumber(std::string_view text) {
    // strtod needs a terminator, which a string_view does not promise; a text under 64 bytes is
    // copied to the stack to spare an allocation.
    char few[64];
    if (text.size() < sizeof few) {
        std::memcpy(few, text.data(), text.size());
        few[text.size()] = '\0';
        return std::strtod(few, nullptr);
    }
    return std::strtod(std::string(text).c_str(), nullptr);
}

double Number(const ValueView& v) {
    // Text counts for the number it begins with, so "12abc" gives 12.
    if (v.kind == SqlValue::Kind::Text || v.kind == SqlValue::Kind::Blob) return LeadingNumber(v.text);
    return v.AsDouble();
}

// A number that reads as a whole one, as FloatToStr writes up to 15 digits without its general formatting.
std::optional<int64_t> WholeNumber(const ValueView& v) {
    // Returned whatever its size; the limit below concerns doubles.
    if (v.kind == SqlValue::Kind::Integer) return v.integer;
    const double value = Number(v);
    // Negated so that NaN, which fails every comparison, is turned away along with infinities and
    // large values: casting those to int64_t could be undefined.
    if (!(std::abs(value) < 1e15)) return std::nullopt;
    // In that range the conversion is exact for a whole number and drops the fraction of any other.
    const auto whole = static_cast<int64_t>(value);
    // 3.0 comes back as 3; 2.5 was cut to 2, which differs from it, and gives nullopt.
    if (static_cast<double>(whole) != value) return std::nullopt;
    return whole;
}

} // namespace

const char* FieldTypeName(TFieldType type) {
    static const char* const names[] = {"Unknown", "String",   "FixedChar", "Smallint", "Integer", "Word",
                                        "Largeint", "Boolean", "Float",     "Currency", "BCD",     "Date",
                                        "Time",    "DateTime", "Blob",      "Memo",     "Graphic"};
    // Indexed by the enum's value, so the names must stay in the order of TFieldType.
    return names[static_cast<int>(type)];
}

TField::TField(rtl::TComponent* owner, TFieldType type) : TComponent(owner), dataType_(type) {}

TField::~TField() {
    // Otherwise the dataset's list would keep a pointer to a destroyed field.
    if (dataSet_ && persistent_) dataSet_->RemovePersistentField(this);
}

void TField::SetFieldName(std::string name) {
    if (dataSet_ && dataSet_->Active()) DatabaseError("Cannot perform this operation on an open dataset");
    fieldName_ = std::move(name);
}

void TField::SetDataSet(TDataSet* dataSet) {
    // Returns ahead of the open check, so setting the same dataset again neither fails nor adds
    // the field twice.
    if (dataSet == dataSet_) return;
    // Both the dataset being left and the one being joined must be closed.
    if ((dataSet_ && dataSet_->Active()) || (dataSet && dataSet->Active()))
        DatabaseError("Cannot perform this operation on an open dataset");
    if (dataSet_) {
        // The old tie is undone in both its parts, list entry and free notification, before the
        // new one is made.
        dataSet_->RemovePersistentField(this);
        RemoveFreeNotification(dataSet_);
    }
    dataSet_ = dataSet;
    persistent_ = dataSet != nullptr;
    if (dataSet_) {
        dataSet_->AddPersistentField(this);
        FreeNotification(dataSet_);
    }
}

void TField::SetParentComponent(rtl::TComponent* parent) {
    // A parent of another class is ignored.
    if (auto* dataSet = dynamic_cast<TDataSet*>(parent)) SetDataSet(dataSet);
}

void TField::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    if (operation == rtl::TOperation::opRemove && component == dataSet_) {
        // The dataset is being destroyed, so the pointer is dropped without calling into it.
        dataSet_ = nullptr;
        column_ = -1;
    }
}

int TField::Index() const { return dataSet_ ? dataSet_->Fields().IndexOf(this) : -1; }


bool TField::IsNumeric() const { return IsInteger(dataType_) || IsFloat(dataType_); }

int TField::DisplayWidth() const {
    // A width set explicitly wins over the one derived from the type.
    if (displayWidth_ > 0) return displayWidth_;
    if (IsText(dataType_)) return std::max(Size, 1);
    if (IsDate(dataType_)) return dataType_ == FT::ftDateTime ? 18 : 10;
    return 10;
}

// Leaves the name, type, Size and dataset tie as they are.
void TField::ResetAsNew() {
    Required = ReadOnly = Currency = false;
    Visible = true;
    Tag = 0;
    displayLabel_.clear();
    displayWidth_ = 0;
    DisplayFormat.clear();
    EditFormat.clear();
    OnValidate = nullptr;
    OnChange = nullptr;
}

SqlValue TField::Data() const { return Stored().ToValue(); }

ValueView TField::Stored() const {
    // An unbound field reads as null instead of raising; writing is stricter and goes through
    // WrittenDataSet.
    if (!dataSet_ || column_ < 0) return {};
    return dataSet_->FieldData(*this);
}

TDataSet& TField::WrittenDataSet() const {
    if (!dataSet_) DatabaseError("Field '" + fieldName_ + "' has no dataset");
    return *dataSet_;
}

void TField::SetData(SqlValue&& value) { WrittenDataSet().SetFieldData(*this, std::move(value)); }

void TField::SetInteger(int64_t value) { WrittenDataSet().SetFieldInteger(*this, value); }

void TField::SetReal(double value) { WrittenDataSet().SetFieldReal(*this, value); }

bool TField::IsNull() const { return !dataSet_ || column_ < 0 || dataSet_->FieldIsNull(*this); }

// The field's type, not the kind stored, picks the variant's type; the stored kind just decides
// how the number is reached.
rtl::Variant TField::ToVariant(const ValueView& v) const {
    if (v.IsNull()) return rtl::Variant::Null();
    const FT t = dataType_;
    if (IsText(t) || t == FT::ftUnknown) {
        // A number held in a text field is written out as text.
        if (v.IsNumber()) return rtl::Variant(v.kind == SqlValue::Kind::Integer ? rtl::IntToStr(v.integer) : rtl::FloatToStr(v.real));
        return rtl::Variant(std::string(v.text));
    }
    if (t == FT::ftBlob || t == FT::ftGraphic) return rtl::Variant(std::string(v.text));
    if (t == FT::ftBoolean) return rtl::Variant(Number(v) != 0);
    if (IsDate(t)) return rtl::Variant::Date(Number(v));
    // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (t == FT::ftSmallint) return rtl::Variant::Smallint(static_cast<int16_t>(std::llround(Number(v))));
    if (t == FT::ftInteger || t == FT::ftWord)
        return rtl::Variant(static_cast<int>(v.kind == SqlValue::Kind::Integer ? v.integer : std::llround(Number(v))));
    // A stored integer is passed on directly, since a double would lose digits beyond 2^53.
    if (t == FT::ftLargeint)
        return rtl::Variant(v.kind == SqlValue::Kind::Integer ? v.integer : static_cast<int64_t>(std::llround(Number(v))));
    if (t == FT::ftCurrency) return rtl::Variant::Currency(Number(v));
    return rtl::Variant(Number(v));
}

SqlValue TField::FromVariant(const rtl::Variant& v, const rtl::TFormatSettings& fs) const {
    // Null and empty variants both store as Null.
    if (v.IsNull() || v.IsEmpty()) return {};
    const FT t = dataType_;
    if (t == FT::ftString || t == FT::ftFixedChar) {
        std::string text = v.AsString(fs);
        // A longer text is cut, not refused: with Size 3, "abcd" is stored as "abc". A Size of 0
        // sets no limit.
        if (Size > 0 && rtl::Length(text) > Size) text = rtl::Copy(text, 1, Size);
        // SqlValue::Text makes an empty string Null, so assigning "" clears the field.
        return SqlValue::Text(std::move(text));
    }
    if (t == FT::ftMemo || t == FT::ftUnknown) return SqlValue::Text(v.AsString(fs));
    // Unlike text, empty bytes stay an empty blob and do not become Null.
    if (t == FT::ftBlob || t == FT::ftGraphic) return SqlValue::Bytes(v.AsString(fs));
    if (t == FT::ftBoolean) return SqlValue::Int(v.AsBoolean(fs) ? 1 : 0);
    if (IsDate(t)) return SqlValue::Real(v.AsDateTime(fs));
    if (IsInteger(t)) return SqlValue::Int(v.AsInt64(fs));
    // Float, currency and BCD fields keep an integer as an integer, so a large one loses no digits
    // in a double.
    if (v.Type() == rtl::VarType::Int64 || v.Type() == rtl::VarType::Integer || v.Type() == rtl::VarType::Smallint)
        return SqlValue::Int(v.AsInt64(fs));
    return SqlValue::Real(v.AsDouble(fs));
}

rtl::Variant TField::Value() const { return ToVariant(Stored()); }

void TField::SetValue(const rtl::Variant& value, const rtl::TFormatSettings& fs) { SetData(FromVariant(value, fs)); }

std::string TField::AsString(const rtl::TFormatSettings& fs) const {
    const ValueView d = Stored();
    if (d.IsNull()) return {};
    if (IsFloat(dataType_) || IsInteger(dataType_)) {
        // A stored 5.0 reads as "5" here, without the floating formatter.
        if (const std::optional<int64_t> whole = WholeNumber(d)) return rtl::IntToStr(*whole);
        return rtl::FloatToStr(Number(d), fs);
    }
    if (dataType_ == FT::ftDate) return rtl::DateToStr(Number(d), fs);
    if (dataType_ == FT::ftTime) return rtl::TimeToStr(Number(d), fs);
    // A text field that holds a number falls through to ToVariant instead.
    if (IsText(dataType_) && d.kind == SqlValue::Kind::Text) return std::string(d.text);
    return ToVariant(d).AsString(fs);
}

void TField::AppendAsString(std::string& out, const rtl::TFormatSettings& fs) const {
    // A text field's text goes straight from the row.
    if (const ValueView d = Stored(); IsText(dataType_) && d.kind == SqlValue::Kind::Text) out += d.text;
    else out += AsString(fs);
}

void TField::SetAsString(std::string_view text, const rtl::TFormatSettings& fs) {
    if (dataType_ == FT::ftString || dataType_ == FT::ftFixedChar) {
        // A text that fits goes into the record's own string; characters, not bytes, count against Size,
        // and a longer text is cut to it.
        if (dataSet_ && (Size <= 0 || text.size() <= static_cast<size_t>(Size) || rtl::Length(text) <= Size))
            return dataSet_->SetFieldText(*this, text);
        // Reached by a text that is too long, or by a field without a dataset, for which
        // WrittenDataSet raises.
        return WrittenDataSet().SetFieldText(*this, rtl::Copy(text, 1, Size));
    }
    if (IsText(dataType_) || dataType_ == FT::ftUnknown || dataType_ == FT::ftBlob || dataType_ == FT::ftGraphic)
        return SetValue(rtl::Variant(std::string(text)), fs);
    const std::string_view trimmed = rtl::TrimView(text);
    // Blank text empties a number, date or boolean field where a conversion would fail.
    if (trimmed.empty()) return Clear();
    if (IsFloat(dataType_) || IsInteger(dataType_)) {
        // Plain digits read the same through either conversion, and are the common case: read straight.
        if (const int64_t digits = PlainDigits(trimmed); digits >= 0)
            return IsFloat(dataType_) ? SetReal(static_cast<double>(digits)) : SetInteger(digits);
        // A sign, a decimal part or more than 15 digits brings the text here.
        if (IsFloat(dataType_)) return SetReal(rtl::StrToFloat(trimmed, fs));
        return SetInteger(rtl::StrToInt64(trimmed));
    }
    if (dataType_ == FT::ftDate) return SetReal(rtl::StrToDate(trimmed, fs));
    if (dataType_ == FT::ftTime) return SetReal(rtl::StrToTime(trimmed, fs));
    // ftDate and ftTime have returned above, so this is ftDateTime.
    if (IsDate(dataType_)) return SetReal(rtl::StrToDateTime(trimmed, fs));
    SetValue(rtl::Variant(std::string(trimmed)), fs);
}

// Numbers and dates of the field's own kind are stored as SetValue would, without the variant.
void TField::SetAsInteger(int value) {
    if (IsInteger(dataType_) || IsFloat(dataType_)) return SetInteger(value);
    // Other types take FromVariant's conversion; a text field, for one, stores the number's text.
    SetValue(rtl::Variant(value));
}

void TField::SetAsLargeInt(int64_t value) {
    if (IsInteger(dataType_) || IsFloat(dataType_)) return SetInteger(value);
    SetValue(rtl::Variant(value));
}

void TField::SetAsFloat(double value) {
    // Integer fields are left out of this test: what becomes of a fraction is decided by the
    // variant's AsInt64.
    if (IsFloat(dataType_) || IsDate(dataType_)) return SetReal(value);
    SetValue(rtl::Variant(value));
}

void TField::SetAsDateTime(rtl::TDateTime value) {
    if (IsFloat(dataType_) || IsDate(dataType_)) return SetReal(value);
    SetValue(rtl::Variant::Date(value));
}

int TField::AsInteger(const rtl::TFormatSettings& fs) const {
    const rtl::Variant v = Value();
    // Null reads as 0, so a caller who must tell the two apart asks IsNull.
    return v.IsNull() ? 0 : v.AsInteger(fs);
}

int64_t TField::AsLargeInt(const rtl::TFormatSettings& fs) const {
    const ValueView d = Stored();
    // A stored integer is returned at once, whatever the field's type.
    if (d.kind == SqlValue::Kind::Integer) return d.integer;
    const rtl::Variant v = ToVariant(d);
    return v.IsNull() ? 0 : v.AsInt64(fs);
}

double TField::AsFloat(const rtl::TFormatSettings& fs) const {
    // A plain number field reads its number as the variant would give it.
    if (const ValueView d = Stored(); (dataType_ == FT::ftFloat || dataType_ == FT::ftBCD) && d.IsNumber())
        return d.AsDouble();
    // A currency field comes this way too, so its number passes through Variant::Currency first.
    const rtl::Variant v = Value();
    return v.IsNull() ? 0 : v.AsDouble(fs);
}

Decimal TField::AsDecimal(const rtl::TFormatSettings& fs) const {
    const ValueView d = Stored();
    // Built from the integer itself, since a double could not hold each one beyond 2^53.
    if (d.kind == SqlValue::Kind::Integer) return Decimal(d.integer);
    // Text and null go through AsFloat, where null gives 0.
    return Decimal::OfDouble(d.kind == SqlValue::Kind::Float ? d.real : AsFloat(fs));
}

rtl::TDateTime TField::AsDateTime(const rtl::TFormatSettings& fs) const {
    const rtl::Variant v = Value();
    return v.IsNull() ? 0 : v.AsDateTime(fs);
}

bool TField::AsBoolean(const rtl::TFormatSettings& fs) const {
    const rtl::Variant v = Value();
    return v.IsNull() ? false : v.AsBoolean(fs);
}

std::string TField::AsBlob() const { return std::string(Stored().text); }

void TField::SetAsBlob(std::string bytes) {
    // A memo is text, so empty bytes make it Null; the other types keep an empty blob.
    SetData(dataType_ == FT::ftMemo ? SqlValue::Text(std::move(bytes)) : SqlValue::Bytes(std::move(bytes)));
}

void TField::Clear() { SetData({}); }

rtl::Variant TField::OldValue() const {
    if (!dataSet_ || column_ < 0) return rtl::Variant::Null();
    // The same conversion as Value, so old and new values come out in comparable types.
    return ToVariant(dataSet_->OldFieldData(*this));
}

bool TField::Modified() const { return dataSet_ && column_ >= 0 && dataSet_->BlobModified(*this); }

std::string TField::DisplayText(const rtl::TFormatSettings& fs) const {
    const ValueView d = Stored();
    if (d.IsNull()) return {};
    if (IsFloat(dataType_) || IsInteger(dataType_)) {
        // DisplayFormat is tried before Currency, so a field with both set shows the format.
        if (!DisplayFormat.empty()) return rtl::FormatFloat(DisplayFormat, Number(d), fs);
        if (Currency) return rtl::CurrToStrF(Number(d), fs);
    }
    if (IsDate(dataType_) && !DisplayFormat.empty()) return rtl::FormatDateTime(DisplayFormat, Number(d), fs);
    return AsString(fs);
}

// The counterpart of DisplayText with EditFormat in place of DisplayFormat; it has no currency
// form, and dates go straight to AsString.
std::string TField::Text(const rtl::TFormatSettings& fs) const {
    const ValueView d = Stored();
    if (d.IsNull()) return {};
    if ((IsFloat(dataType_) || IsInteger(dataType_)) && !EditFormat.empty())
        return rtl::FormatFloat(EditFormat, Number(d), fs);
    return AsString(fs);
}

void TField::FocusControl() {
    if (dataSet_) dataSet_->DataEvent(TDataEvent::deFocusControl, this);
}

// ftWord shares TIntegerField and ftTime shares TDateTimeField; a type without a case of its own,
// such as ftFixedChar, gets a TStringField. The field has no owner component, so the returned
// pointer is what holds it.
rtl::ComponentPtr<TField> CreateField(TFieldType type) {
    TField* f;
    switch (type) {
    case FT::ftSmallint: f = new TSmallintField(nullptr); break;
    case FT::ftInteger:
    case FT::ftWord: f = new TIntegerField(nullptr); break;
    case FT::ftLargeint: f = new TLargeintField(nullptr); break;
    case FT::ftFloat: f = new TFloatField(nullptr); break;
    case FT::ftCurrency: f = new TCurrencyField(nullptr); break;
    case FT::ftBCD: f = new TBCDField(nullptr); break;
    case FT::ftBoolean: f = new TBooleanField(nullptr); break;
    case FT::ftDate: f = new TDateField(nullptr); break;
    case FT::ftDateTime:
    case FT::ftTime: f = new TDateTimeField(nullptr); break;
    case FT::ftBlob: f = new TBlobField(nullptr); break;
    case FT::ftMemo: f = new TMemoField(nullptr); break;
    case FT::ftGraphic: f = new TGraphicField(nullptr); break;
    default: f = new TStringField(nullptr); break;
    }
    return rtl::ComponentPtr<TField>(f);
}

TField& TFields::operator[](int index) const {
    if (index < 0 || index >= Count()) throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    return *fields_[index];
}

namespace {

// Shorter lists are searched in order.
constexpr size_t kIndexedFrom = 9;
// Slots that remember recent lookups by the address of the name's characters.
constexpr size_t kFoundPlaces = 64;

} // namespace

size_t TFields::NameHash::operator()(std::string_view name) const {
    // FNV-1a over the bytes with ASCII letters folded, so names equal but for case hash alike.
    size_t hash = 14695981039346656037ull;
    // The 0x20 bit turns 'A' (0x41) into 'a' (0x61). It also merges pairs such as '@' and '`',
    // which costs a collision at most, as NameEqual has the last word.
    for (const char c : name) hash = (hash ^ (static_cast<unsigned char>(c) | 0x20)) * 1099511628211ull;
    return hash;
}

// Names are mostly looked up as they are written: the exact comparison first.
bool TFields::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return a == b || rtl::SameText(a, b);
}

void TFields::Clear() {
    fields_.clear();
    indexStale_ = true;
}

void TFields::Add(TField* field) {
    fields_.push_back(field);
    // Marked, not rebuilt, so filling a list costs one build at the next lookup.
    indexStale_ = true;
}

void TFields::Remove(TField* field) {
    std::erase(fields_, field);
    // index_ and found_ may still point at the removed field; the flag makes FindField rebuild
    // them before it looks.
    indexStale_ = true;
}

void TFields::BuildIndex() const {
    index_.clear();
    // The hash folds ASCII letters alone, so one name outside ASCII sends the whole list to the
    // search in order, as does a list of fewer than 9 fields.
    indexUsed_ = fields_.size() >= kIndexedFrom &&
                 std::all_of(fields_.begin(), fields_.end(), [](const TField* f) { return rtl::IsAscii(f->FieldName()); });
    // emplace keeps the first of two fields with equal names, the one the search in order would
    // find.
    if (indexUsed_)
        for (TField* f : fields_) index_.emplace(f->FieldName(), f);
    // Emptied on each rebuild, so no pointer remembered from an earlier list survives. With no
    // index it has no slots, and FindField goes straight to Search.
    found_.assign(indexUsed_ ? kFoundPlaces : 0, {});
    indexStale_ = false;
}

TField* TFields::FindField(std::string_view name) const {
    if (indexStale_) BuildIndex();
    if (found_.empty()) return Search(name);
    // The shift drops the three low address bits, so names at 0x1000 and 0x1008 fall into slots 0
    // and 1.
    Found& last = found_[(reinterpret_cast<uintptr_t>(name.data()) >> 3) % found_.size()];
    // The address alone proves nothing, since a buffer can be filled with another name, so the
    // characters are compared too. The comparison is exact; a name in other case goes on to
    // Search.
    if (last.name == name.data() && last.field && last.field->FieldName() == name) return last.field;
    TField* field = Search(name);
    // A miss is not remembered and is searched for again next time.
    if (field) last = {name.data(), field};
    return field;
}

TField* TFields::Search(std::string_view name) const {
    // A name outside ASCII skips the index, whose hash would not fold its letters, and is compared
    // field by field.
    if (indexUsed_ && rtl::IsAscii(name)) {
        const auto found = index_.find(name);
        return found == index_.end() ? nullptr : found->second;
    }
    for (TField* f : fields_)
        if (rtl::SameText(f->FieldName(), name)) return f;
    return nullptr;
}

int TFields::IndexOf(const TField* field) const {
    // Matches by address, so another field of the same name does not count.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == field) return static_cast<int>(i);
    return -1;
}

} // namespace db
