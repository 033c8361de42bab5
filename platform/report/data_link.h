// What the report's data-bound classes share: their DataSet reference (dropped when the dataset is freed,
// published for resources) and the texts of field values under a display mask.
#pragma once

#include "platform/db/dataset.h"
#include "platform/rtl/component.h"

#include <string>

namespace report {

// Points the slot at the dataset and asks the component to be told when it is freed.
void LinkDataSet(rtl::TComponent& self, db::TDataSet*& slot, db::TDataSet* dataSet);
// Clears the slot when the removed component is its dataset.
void UnlinkDataSet(db::TDataSet*& slot, rtl::TComponent* component, rtl::TOperation operation);
// The referenced component as a dataset; raises naming the component and the other one.
db::TDataSet* AsDataSet(const rtl::TComponent& self, rtl::TComponent* reference);

// Publishes the DataSet reference of a class with DataSet() and SetDataSet().
template <typename C> void PublishDataSet(rtl::ClassInfo& c) {
    c.Reference<C>(
        "DataSet", [](const C& x) -> rtl::TComponent* { return x.DataSet(); },
        [](C& x, rtl::TComponent* r) { x.SetDataSet(AsDataSet(x, r)); });
}

// The field's value of the current record, Null when it holds none.
rtl::Variant FieldValue(const db::TField& field);
// "" for Null; with a mask, numbers through FormatFloat and dates through FormatDateTime; without one,
// the field's display text.
std::string FieldText(const db::TField& field, const std::string& mask);
// The same for a computed value (an aggregate); without a mask, its plain text.
std::string ValueText(const rtl::Variant& value, const std::string& mask);

} // namespace report
