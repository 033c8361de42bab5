// Fields of a dataset: typed access to the current record's column (AsString, AsFloat, AsDateTime ...),
// its old and new values, its type, size and scale as the database declares them, and what controls
// show (DisplayLabel, DisplayFormat, DisplayText). Fields are components: a form resource may declare
// persistent fields nested in their dataset (TStringField, TFloatField ...); otherwise the dataset makes
// one field per column when it opens and frees them when it closes.
#pragma once

#include "platform/db/engine/value.h"
#include "platform/db/record_store.h"
#include "platform/rtl/component.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {

class Decimal;
class TDataSet;
class TField;

enum class TFieldType {
    ftUnknown, ftString, ftFixedChar, ftSmallint, ftInteger, ftWord, ftLargeint, ftBoolean, ftFloat,
    ftCurrency, ftBCD, ftDate, ftTime, ftDateTime, ftBlob, ftMemo, ftGraphic,
};
const char* FieldTypeName(TFieldType type);

using TFieldNotifyEvent = std::function<void(TField* sender)>;

class TField : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TField)
public:
    explicit TField(rtl::TComponent* owner, TFieldType type = TFieldType::ftUnknown);
    ~TField() override;

    // Binding
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string name);
    TFieldType DataType() const { return dataType_; }
    TDataSet* DataSet() const { return dataSet_; }
    // Makes this a persistent field of the dataset (null detaches it); the dataset must be closed.
    void SetDataSet(TDataSet* dataSet);
    // Position among the dataset's fields; FieldNo is the 1-based column it reads (0 while unbound).
    int Index() const;
    int FieldNo() const { return column_ + 1; }
    bool IsBlob() const {
        return dataType_ == TFieldType::ftBlob || dataType_ == TFieldType::ftMemo || dataType_ == TFieldType::ftGraphic;
    }
    bool IsNumeric() const;

    // Declared shape: characters of a text field; digits and decimals of a NUMBER(p,s) field.
    int Size = 0;
    int Precision = 0;
    int Scale = 0;
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    bool Currency = false;
    // What controls show: the label (FieldName when empty), width in characters, and the masks of
    // FormatFloat / FormatDateTime for display and for editing (EditFormat falls back to DisplayFormat).
    std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { displayWidth_ = width; }
    std::string DisplayFormat;
    std::string EditFormat;

    // Values of the current record. Reading a Null gives "", 0, 0.0, 0 or false; conversions that fail
    // raise EConvertError or EVariantTypeCastError. Writing needs the dataset in edit or insert state
    // ("Dataset not in edit or insert mode") and a field that is not read-only.
    bool IsNull() const;
    rtl::Variant Value() const;
    void SetValue(const rtl::Variant& value, const rtl::TFormatSettings& fs = rtl::FormatSettings());
    std::string AsString(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    // Appends AsString to out.
    void AppendAsString(std::string& out, const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    void SetAsString(std::string_view text, const rtl::TFormatSettings& fs = rtl::FormatSettings());
    void SetAsString(const char* text, const rtl::TFormatSettings& fs = rtl::FormatSettings()) {
        SetAsString(std::string_view(text), fs);
    }
    int AsInteger(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    void SetAsInteger(int value);
    int64_t AsLargeInt(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    void SetAsLargeInt(int64_t value);
    double AsFloat(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    // The number as the database holds it, exact (a float stands for its value to 15 digits, as the engine
    // keeps it); any other value as AsFloat reads it.
    Decimal AsDecimal(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    void SetAsFloat(double value);
    double AsCurrency(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const { return AsFloat(fs); }
    void SetAsCurrency(double value) { SetValue(rtl::Variant::Currency(value)); }
    rtl::TDateTime AsDateTime(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    void SetAsDateTime(rtl::TDateTime value);
    bool AsBoolean(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    void SetAsBoolean(bool value) { SetValue(rtl::Variant(value)); }
    // The bytes of a BLOB (or the text of a memo); setting marks a blob field modified.
    std::string AsBlob() const;
    void SetAsBlob(std::string bytes);
    void Clear();
    // The value before the record was changed (as read from the database) and the value now; Null for a
    // record being inserted.
    rtl::Variant OldValue() const;
    rtl::Variant NewValue() const { return Value(); }
    // A blob field set since the record was read (or since the last post).
    bool Modified() const;

    // Text for controls: DisplayText formatted with DisplayFormat, Text with EditFormat ("" for Null).
    std::string DisplayText(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    std::string Text(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    // Focuses the controls linked to this field (through the dataset's data sources).
    void FocusControl();

    // Events: OnValidate before a new value is kept (raise to refuse it), OnChange after.
    TFieldNotifyEvent OnValidate;
    TFieldNotifyEvent OnChange;

    // The engine's value under the field's own type (for the dataset and update objects).
    SqlValue Data() const;
    void SetData(SqlValue&& value);
    rtl::Variant ToVariant(const ValueView& value) const;
    SqlValue FromVariant(const rtl::Variant& value, const rtl::TFormatSettings& fs) const;

protected:
    void SetParentComponent(rtl::TComponent* parent) override;
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    friend class TDataSet;
    // The stored value itself, without a copy.
    ValueView Stored() const;
    // The dataset a value is written into; raises for a field without one.
    TDataSet& WrittenDataSet() const;
    // SetData of a number of the field's own kind.
    void SetInteger(int64_t value);
    void SetReal(double value);
    // Back to the settings of a newly made field (name, type and dataset stay).
    void ResetAsNew();
    std::string fieldName_;
    std::string displayLabel_;
    int displayWidth_ = 0;
    TFieldType dataType_;
    TDataSet* dataSet_ = nullptr;
    int column_ = -1;
    bool persistent_ = false;
};

// The field classes form resources name; each fixes its data type.
#define VALMO_FIELD_CLASS(Class, Type)                                                                 \
    class Class : public TField {                                                                      \
        VALMO_COMPONENT_CLASS(Class)                                                                   \
    public:                                                                                            \
        explicit Class(rtl::TComponent* owner) : TField(owner, TFieldType::Type) {}                    \
    }
VALMO_FIELD_CLASS(TStringField, ftString);
VALMO_FIELD_CLASS(TSmallintField, ftSmallint);
VALMO_FIELD_CLASS(TIntegerField, ftInteger);
VALMO_FIELD_CLASS(TLargeintField, ftLargeint);
VALMO_FIELD_CLASS(TFloatField, ftFloat);
VALMO_FIELD_CLASS(TCurrencyField, ftCurrency);
VALMO_FIELD_CLASS(TBCDField, ftBCD);
VALMO_FIELD_CLASS(TBooleanField, ftBoolean);
VALMO_FIELD_CLASS(TDateField, ftDate);
VALMO_FIELD_CLASS(TDateTimeField, ftDateTime);
VALMO_FIELD_CLASS(TBlobField, ftBlob);
VALMO_FIELD_CLASS(TMemoField, ftMemo);
VALMO_FIELD_CLASS(TGraphicField, ftGraphic);
#undef VALMO_FIELD_CLASS

// A new field of the class that holds the type (TStringField for ftString ...), without owner.
rtl::ComponentPtr<TField> CreateField(TFieldType type);

// The fields of a dataset, in order.
class TFields {
public:
    int Count() const { return static_cast<int>(fields_.size()); }
    // Raises "List index out of bounds (n)".
    TField& operator[](int index) const;
    TField& Fields(int index) const { return (*this)[index]; }
    // Case-insensitive; null when absent.
    TField* FindField(std::string_view name) const;
    int IndexOf(const TField* field) const;

private:
    friend class TDataSet;
    void Clear();
    void Add(TField* field);
    void Remove(TField* field);
    void BuildIndex() const;
    // The first field of the name, through the index when it is used.
    TField* Search(std::string_view name) const;

    struct NameHash {
        size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::vector<TField*> fields_;
    // The first field of each name, for lists long enough to pay for it, made on the first search after a
    // change; unused while a name outside ASCII is among them (those are searched in order). The payment
    // writers look up the fields of every item by name.
    mutable std::unordered_map<std::string_view, TField*, NameHash, NameEqual> index_;
    // The field last found for a name, by where the caller's name lies: a writer looks up the same names for
    // every item. A field is taken from here only when its name is exactly the one asked for; made again
    // with the index, for lists that use it (small lists are many and quick to search).
    struct Found {
        const char* name = nullptr;
        TField* field = nullptr;
    };
    mutable std::vector<Found> found_;
    mutable bool indexStale_ = true;
    mutable bool indexUsed_ = false;
};

} // namespace db
