// Combo boxes, list boxes and radio groups.
#include "platform/ui/lists.h"

#include "platform/rtl/enum_names.h"
#include "platform/ui/publish.h"

namespace ui {

namespace {

// Keeps the chosen index of three list controls in step with whatever else shows the choice: the
// combo box's text or the list box's marks. Setting the index in code and a person's pick take
// separate paths, and only the pick ends in Click. CheckIndex comes first on both and lets -1
// through as "nothing chosen", so code that then reaches into the items or marks must test for it.
void CheckIndex(const rtl::TStrings& items, int index, const rtl::TComponent& owner) {
    if (index < -1 || index >= items.Count())
        throw rtl::Exception(owner.Name() + ": item index out of range (" + std::to_string(index) + ")");
}

} // namespace

TComboBox::TComboBox(rtl::TComponent* owner) : TCustomEdit(owner) {}

void TComboBox::SetItemIndex(int index) {
    CheckIndex(items_, index, *this);
    itemIndex_ = index;
    // Copied first so that it can be put back once the text is set.
    auto keep = OnChange;
    OnChange = nullptr; // a selection made in code is no change by the person
    SetText(index >= 0 ? items_[index] : std::string());
    OnChange = keep;
}

void TComboBox::TextChanged() {
    const int found = items_.IndexOf(Text());
    // Text that matches no item resets the index to -1, except in a drop-down list (style 2),
    // where the last index stays.
    if (found >= 0 || Style != 2) itemIndex_ = found;
    TCustomEdit::TextChanged();
}

void TComboBox::SelectByUser(int index) {
    CheckIndex(items_, index, *this);
    itemIndex_ = index;
    SetText(index >= 0 ? items_[index] : std::string());
    // Comes after the index and text are set, so the handler reads the new choice.
    if (OnSelect) OnSelect(this);
    Click();
}

void TComboBox::DefaultKeyPress(char32_t key) {
    if (Style == 2) return; // a drop-down list takes no typing
    TCustomEdit::DefaultKeyPress(key);
}

TListBox::TListBox(rtl::TComponent* owner) : TWinControl(owner) {
    TabStop = true;
    Color = clWindow;
    // Keeps selected_ as long as items_, because the methods below check an index against the
    // items and then use it on the marks. All marks are cleared when the items change.
    items_.OnChange = [this] { selected_.assign(items_.Count(), false); };
}

void TListBox::SetItemIndex(int index) {
    CheckIndex(items_, index, *this);
    itemIndex_ = index;
    // With MultiSelect the other marks stay and the new one joins them; -1 then clears nothing.
    if (!MultiSelect) selected_.assign(items_.Count(), false);
    if (index >= 0) selected_[index] = true;
}

bool TListBox::Selected(int index) const {
    CheckIndex(items_, index, *this);
    return index >= 0 && selected_[index];
}

void TListBox::SetSelected(int index, bool selected) {
    CheckIndex(items_, index, *this);
    if (index >= 0) selected_[index] = selected;
}

int TListBox::SelCount() const {
    int n = 0;
    for (bool s : selected_)
        n += s;
    return n;
}

void TListBox::SelectByUser(int index) {
    CheckIndex(items_, index, *this);
    // SetItemIndex alone would keep the other marks of a MultiSelect list.
    selected_.assign(items_.Count(), false);
    SetItemIndex(index);
    Click();
}

TRadioGroup::TRadioGroup(rtl::TComponent* owner) : TWinControl(owner) { TabStop = true; }

void TRadioGroup::SetItemIndex(int index) {
    CheckIndex(items_, index, *this);
    itemIndex_ = index;
}

void TRadioGroup::SelectByUser(int index) {
    CheckIndex(items_, index, *this);
    // Picking the button already chosen is no change and fires no click.
    if (index == itemIndex_) return;
    // A virtual call, so a derived class's override runs before the click.
    SetItemIndex(index);
    Click();
}

VALMO_DEFINE_CLASS(TComboBox, TCustomEdit, [](rtl::ClassInfo& c) {
    c.Strings<TComboBox>("Items", [](TComboBox& b) -> rtl::TStrings& { return b.Items(); });
    // Assignment goes through SetItemIndex, so an index beyond the items present at that moment
    // raises an exception.
    c.Value<TComboBox>(
        "ItemIndex", [](const TComboBox& b) { return b.ItemIndex(); },
        [](TComboBox& b, const rtl::Variant& v) { b.SetItemIndex(v.AsInteger()); });
    // The names follow the numeric values from 0, so csDropDownList is the 2 tested above.
    rtl::PublishEnum(
        c, "Style", &TComboBox::Style,
        rtl::EnumNames{"TComboBoxStyle",
                       {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}});
    rtl::PublishMember(c, "DropDownCount", &TComboBox::DropDownCount);
    c.Value<TComboBox>(
        "Sorted", [](const TComboBox& b) { return b.Sorted(); },
        [](TComboBox& b, const rtl::Variant& v) { b.SetSorted(v.AsBoolean()); });
    c.Event<TComboBox>("OnSelect", &TComboBox::OnSelect);
})

VALMO_DEFINE_CLASS(TListBox, TWinControl, [](rtl::ClassInfo& c) {
    c.Strings<TListBox>("Items", [](TListBox& b) -> rtl::TStrings& { return b.Items(); });
    c.Value<TListBox>(
        "ItemIndex", [](const TListBox& b) { return b.ItemIndex(); },
        [](TListBox& b, const rtl::Variant& v) { b.SetItemIndex(v.AsInteger()); });
    c.Value<TListBox>(
        "Sorted", [](const TListBox& b) { return b.Sorted(); },
        [](TListBox& b, const rtl::Variant& v) { b.SetSorted(v.AsBoolean()); });
    rtl::PublishMember(c, "MultiSelect", &TListBox::MultiSelect);
})

VALMO_DEFINE_CLASS(TRadioGroup, TWinControl, [](rtl::ClassInfo& c) {
    c.Strings<TRadioGroup>("Items", [](TRadioGroup& g) -> rtl::TStrings& { return g.Items(); });
    c.Value<TRadioGroup>(
        "ItemIndex", [](const TRadioGroup& g) { return g.ItemIndex(); },
        [](TRadioGroup& g, const rtl::Variant& v) { g.SetItemIndex(v.AsInteger()); });
    rtl::PublishMember(c, "Columns", &TRadioGroup::Columns);
})

} // namespace ui
