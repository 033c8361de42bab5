// Dataset references and field texts of the report's data-bound classes.
#include "platform/report/data_link.h"

#include "platform/rtl/format.h"

namespace report {

// Keeps a component's dataset pointer in step with the dataset's lifetime and turns values into
// text. LinkDataSet registers for the notice that UnlinkDataSet later acts on, so a class using
// the first must call the second from its Notification. FieldText serves live fields and ValueText
// computed values, both giving an empty text for Null.
void LinkDataSet(rtl::TComponent& self, db::TDataSet*& slot, db::TDataSet* dataSet) {
    if (slot == dataSet) return;
    // The old dataset's notice is withdrawn before the slot moves on, while its pointer is still
    // at hand.
    if (slot) self.RemoveFreeNotification(slot);
    slot = dataSet;
    if (slot) self.FreeNotification(slot);
}

void UnlinkDataSet(db::TDataSet*& slot, rtl::TComponent* component, rtl::TOperation operation) {
    // Notices about other components and other operations arrive here too and must leave the slot
    // alone.
    if (operation == rtl::TOperation::opRemove && slot && component == slot) slot = nullptr;
}

db::TDataSet* AsDataSet(const rtl::TComponent& self, rtl::TComponent* reference) {
    // A null reference is valid and clears the link; only a component of another kind raises.
    if (!reference) return nullptr;
    auto* dataSet = dynamic_cast<db::TDataSet*>(reference);
    if (!dataSet)
        throw rtl::Exception((self.Name().empty() ? self.ClassName() : self.Name()) + ".DataSet cannot refer to " +
                             reference->Name() + " (" + reference->ClassName() + ")");
    return dataSet;
}

rtl::Variant FieldValue(const db::TField& field) { return field.IsNull() ? rtl::Variant::Null() : field.Value(); }

std::string FieldText(const db::TField& field, const std::string& mask) {
    if (field.IsNull()) return {};
    if (mask.empty()) return field.DisplayText();
    switch (field.DataType()) {
    case db::TFieldType::ftDate:
    case db::TFieldType::ftTime:
    case db::TFieldType::ftDateTime:
        return rtl::FormatDateTime(mask, field.AsDateTime());
    default:
        // A mask has no effect on fields that are neither dates nor numbers.
        return field.IsNumeric() ? rtl::FormatFloat(mask, field.AsFloat()) : field.DisplayText();
    }
}

std::string ValueText(const rtl::Variant& value, const std::string& mask) {
    if (value.IsNull() || value.IsEmpty()) return {};
    if (!mask.empty() && value.Type() == rtl::VarType::Date) return rtl::FormatDateTime(mask, value.AsDateTime());
    if (!mask.empty() && value.IsNumeric()) return rtl::FormatFloat(mask, value.AsDouble());
    return value.AsString();
}

} // namespace report
