// Controls that offer a list of items: combo boxes, list boxes (sorted on request) and radio groups.
#pragma once

#include "platform/rtl/string_list.h"
#include "platform/ui/stdctrls.h"

namespace ui {

// A person's pick fires OnChange, OnSelect and OnClick; setting ItemIndex in code fires none.
class TComboBox : public TCustomEdit {
    VALMO_COMPONENT_CLASS(TComboBox)
public:
    explicit TComboBox(rtl::TComponent* owner);
    rtl::TStringList& Items() { return items_; }
    const rtl::TStringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Shows the item's text; -1 clears the selection. Raises Exception for an index out of range.
    void SetItemIndex(int index);
    int Style = 0; // csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable
    int DropDownCount = 8;
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }
    void SelectByUser(int index) override;
    void DefaultKeyPress(char32_t key) override;
    TNotifyEvent OnSelect;

protected:
    void TextChanged() override;

private:
    rtl::TStringList items_;
    int itemIndex_ = -1;
};

class TListBox : public TWinControl {
    VALMO_COMPONENT_CLASS(TListBox)
public:
    explicit TListBox(rtl::TComponent* owner);
    rtl::TStringList& Items() { return items_; }
    const rtl::TStringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }
    bool MultiSelect = false;
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    // Selects that item alone (and fires OnClick).
    void SelectByUser(int index) override;

private:
    rtl::TStringList items_;
    int itemIndex_ = -1;
    std::vector<bool> selected_;
};

// Items shown as radio buttons; a person's pick fires OnClick.
class TRadioGroup : public TWinControl {
    VALMO_COMPONENT_CLASS(TRadioGroup)
public:
    explicit TRadioGroup(rtl::TComponent* owner);
    rtl::TStringList& Items() { return items_; }
    const rtl::TStringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    virtual void SetItemIndex(int index);
    int Columns = 1;
    void SelectByUser(int index) override;

private:
    rtl::TStringList items_;
    int itemIndex_ = -1;
};

} // namespace ui
