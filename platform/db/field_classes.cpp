// The published properties of fields, as form resources set them, and the field classes they name.
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace db {

// Registers the properties and events of a field under the names a form resource uses, with a
// getter and setter pair behind each property. Setters receive a Variant and convert it to the
// member's type before storing it, some through a Set method and others straight into a public
// member. The concrete field classes register nothing of their own and name TField as their base,
// so a property meant for them all belongs in this list. Their data type is not a property, as
// their constructors fix it.
VALMO_DEFINE_CLASS(TField, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TField>("FieldName", [](const TField& f) { return f.FieldName(); },
                    [](TField& f, const rtl::Variant& v) { f.SetFieldName(v.AsString()); });
    // Reads back the field name while no label is set, so a result equal to FieldName does not
    // prove that a label was stored. Storing an empty string brings that fallback back.
    c.Value<TField>("DisplayLabel", [](const TField& f) { return f.DisplayLabel(); },
                    [](TField& f, const rtl::Variant& v) { f.SetDisplayLabel(v.AsString()); });
    c.Value<TField>("DisplayWidth", [](const TField& f) { return f.DisplayWidth(); },
                    [](TField& f, const rtl::Variant& v) { f.SetDisplayWidth(v.AsInteger()); });
    c.Value<TField>("DisplayFormat", [](const TField& f) { return f.DisplayFormat; },
                    [](TField& f, const rtl::Variant& v) { f.DisplayFormat = v.AsString(); });
    c.Value<TField>("EditFormat", [](const TField& f) { return f.EditFormat; },
                    [](TField& f, const rtl::Variant& v) { f.EditFormat = v.AsString(); });
    c.Value<TField>("Size", [](const TField& f) { return f.Size; }, [](TField& f, const rtl::Variant& v) { f.Size = v.AsInteger(); });
    c.Value<TField>("Precision", [](const TField& f) { return f.Precision; },
                    [](TField& f, const rtl::Variant& v) { f.Precision = v.AsInteger(); });
    c.Value<TField>("Visible", [](const TField& f) { return f.Visible; }, [](TField& f, const rtl::Variant& v) { f.Visible = v.AsBoolean(); });
    c.Value<TField>("ReadOnly", [](const TField& f) { return f.ReadOnly; },
                    [](TField& f, const rtl::Variant& v) { f.ReadOnly = v.AsBoolean(); });
    c.Value<TField>("Required", [](const TField& f) { return f.Required; },
                    [](TField& f, const rtl::Variant& v) { f.Required = v.AsBoolean(); });
    c.Value<TField>("Currency", [](const TField& f) { return f.Currency; },
                    [](TField& f, const rtl::Variant& v) { f.Currency = v.AsBoolean(); });
    // The cast yields null for a component that is not a dataset as well as for a null reference,
    // and SetDataSet takes null as a request to detach the field.
    c.Reference<TField>("DataSet", [](const TField& f) -> rtl::TComponent* { return f.DataSet(); },
                        [](TField& f, rtl::TComponent* r) { f.SetDataSet(dynamic_cast<TDataSet*>(r)); });
    // Events are bound by member pointer, so the handler lands directly in the field's own
    // std::function.
    c.Event("OnChange", &TField::OnChange);
    c.Event("OnValidate", &TField::OnValidate);
})

#define VALMO_DEFINE_FIELD(Class) VALMO_DEFINE_CLASS(Class, TField, [](rtl::ClassInfo&) {})
VALMO_DEFINE_FIELD(TStringField)
VALMO_DEFINE_FIELD(TSmallintField)
VALMO_DEFINE_FIELD(TIntegerField)
VALMO_DEFINE_FIELD(TLargeintField)
VALMO_DEFINE_FIELD(TFloatField)
VALMO_DEFINE_FIELD(TCurrencyField)
VALMO_DEFINE_FIELD(TBCDField)
VALMO_DEFINE_FIELD(TBooleanField)
VALMO_DEFINE_FIELD(TDateField)
VALMO_DEFINE_FIELD(TDateTimeField)
VALMO_DEFINE_FIELD(TBlobField)
VALMO_DEFINE_FIELD(TMemoField)
VALMO_DEFINE_FIELD(TGraphicField)
#undef VALMO_DEFINE_FIELD

} // namespace db
