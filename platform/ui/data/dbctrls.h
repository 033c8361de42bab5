// Data-aware controls: edits, labels, lookup combo boxes and radio groups that show a field of a data
// source's current record and write what a person enters back into it.
#pragma once

#include "platform/db/data_source.h"
#include "platform/ui/lists.h"
#include "platform/ui/stdctrls.h"

#include <memory>
#include <vector>

namespace ui {

// Shows the field's display text, and its edit text (no display format's thousands separators) while it
// has the focus and the field can be changed; typing puts the dataset into edit state, and the pending text
// goes into the field when the edit loses the focus (the form's active control changes or is cleared) or
// the record is posted. A text the field refuses raises from there, and the edit keeps the focus.
class TDBEdit : public TCustomEdit {
    VALMO_COMPONENT_CLASS(TDBEdit)
public:
    explicit TDBEdit(rtl::TComponent* owner);
    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source);
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(std::string name) { link_.SetFieldName(std::move(name)); }
    db::TField* Field() const { return link_.Field(); }
    void DefaultKeyPress(char32_t key) override;
    void DoEnter() override;
    void DoExit() override;
    void DropTyping() override;
    // Shows the field's value in a form of the caller's (an exit handler's own format) without it counting
    // as typed: nothing is written back into the field.
    void ShowText(const std::string& text);

protected:
    void TextChanged() override;

private:
    void Show();
    db::TFieldDataLink link_;
    bool showing_ = false;
    bool focused_ = false; // entered and not yet left, as the edit text is shown
};

class TDBText : public TLabel {
    VALMO_COMPONENT_CLASS(TDBText)
public:
    explicit TDBText(rtl::TComponent* owner);
    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source);
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(std::string name) { link_.SetFieldName(std::move(name)); }

private:
    db::TFieldDataLink link_;
};

// Offers the rows of ListSource (showing ListField, keyed by KeyField); the chosen key is KeyValue and,
// with a DataField, goes into that field of DataSource.
class TDBLookupComboBox : public TWinControl {
    VALMO_COMPONENT_CLASS(TDBLookupComboBox)
public:
    explicit TDBLookupComboBox(rtl::TComponent* owner);
    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source);
    std::string DataField() const { return link_.FieldName(); }
    void SetDataField(std::string name) { link_.SetFieldName(std::move(name)); }
    db::TDataSource* ListSource() const { return listLink_.DataSource(); }
    void SetListSource(db::TDataSource* source);
    std::string KeyField, ListField;

    rtl::Variant KeyValue() const { return keyValue_; }
    // Shows the list row with that key (no text when none has it).
    void SetKeyValue(const rtl::Variant& key);
    int ItemCount() const;
    std::string ItemText(int index) const;
    // Picks list row `index`: its key becomes KeyValue (and the field's value); fires OnClick.
    void SelectByUser(int index) override;

private:
    // Shows the key again when the list's rows change.
    class ListLink : public db::TDataLink {
    public:
        explicit ListLink(TDBLookupComboBox& box) : box_(box) {}

    protected:
        void ActiveChanged() override { box_.ShowKey(); }
        void DataSetChanged() override { box_.ShowKey(); }

    private:
        TDBLookupComboBox& box_;
    };
    // The list dataset's value of `field` in row `row`.
    rtl::Variant ListValue(int row, const std::string& field) const;
    void ShowKey();
    db::TFieldDataLink link_;
    ListLink listLink_{*this};
    rtl::Variant keyValue_ = rtl::Variant::Null();
};

// Items whose Values (or, without Values, the items' own texts) are the field's values.
class TDBRadioGroup : public TRadioGroup {
    VALMO_COMPONENT_CLASS(TDBRadioGroup)
public:
    explicit TDBRadioGroup(rtl::TComponent* owner);
    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source);
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(std::string name) { link_.SetFieldName(std::move(name)); }
    rtl::TStringList& Values() { return values_; }
    // The value of the chosen item; empty when none.
    std::string Value() const;
    void SelectByUser(int index) override;
    TNotifyEvent OnChange;

private:
    std::string ValueOf(int index) const;
    db::TFieldDataLink link_;
    rtl::TStringList values_;
};

} // namespace ui
