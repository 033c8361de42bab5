// Data-aware edits, labels, lookup combo boxes and radio groups.
#include "platform/ui/data/dbctrls.h"

#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "platform/ui/loading.h"
#include "platform/ui/publish.h"

namespace ui {

namespace {

// Binds controls to a field through a TFieldDataLink, whose callbacks are set in each constructor.
// Data flows in when the link reports a change and the control refills itself from the field. It
// flows back when a person types or picks: the link must first agree to edit, then the value goes
// into the field, for a TDBEdit later, when the link asks for the pending text. The lookup combo
// box has a second link to the dataset its rows come from. This template publishes the two binding
// properties the controls share.
template <typename C> void PublishDataBinding(rtl::ClassInfo& c) {
    c.template Reference<C>(
        "DataSource", [](const C& t) -> rtl::TComponent* { return t.DataSource(); },
        [](C& t, rtl::TComponent* r) { t.SetDataSource(AsReference<db::TDataSource>(t, r, "DataSource")); });
    c.template Value<C>(
        "DataField", [](const C& t) { return t.DataField(); },
        [](C& t, const rtl::Variant& v) { t.SetDataField(v.AsString()); });
}

} // namespace

TDBEdit::TDBEdit(rtl::TComponent* owner) : TCustomEdit(owner) {
    link_.OnDataChange = [this] { Show(); };
    link_.OnActiveChange = [this] { Show(); };
    // Runs when the link wants the pending text; a text the field refuses raises from SetAsString.
    link_.OnUpdateData = [this] {
        if (Field()) Field()->SetAsString(Text());
    };
}

void TDBEdit::SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }

// The edit text needs both focus tests: DoExit clears focused_ to get the display text even if the
// form still names this edit as active. With a thousands separator in the display format, a
// focused edit shows 1234 and an unfocused one 1,234.
void TDBEdit::Show() {
    db::TField* field = Field();
    ShowText(!field                                       ? std::string()
             : focused_ && Focused() && link_.CanModify() ? field->Text()
                                                          : field->DisplayText());
}

void TDBEdit::ShowText(const std::string& text) {
    // SetText calls TextChanged before it returns; the flag tells it that this text was not typed,
    // so the link is not marked modified.
    showing_ = true;
    SetText(text);
    showing_ = false;
}

void TDBEdit::TextChanged() {
    TCustomEdit::TextChanged();
    if (!showing_ && !LoadingResource() && Field()) link_.SetModified();
}

// Esc (27) resets the link and goes no further. Backspace (8) and characters from 32 up would
// change the text, so they are dropped unless the dataset enters edit state. Other control
// characters pass straight to the base, as do all keys when there is no field.
void TDBEdit::DefaultKeyPress(char32_t key) {
    if (Field()) {
        if (key == 27) return link_.Reset();
        if ((key == 8 || key >= 32) && !link_.Edit()) return; // the field cannot be changed now
    }
    TCustomEdit::DefaultKeyPress(key);
}

void TDBEdit::DropTyping() {
    if (Field() && link_.Modified()) link_.Reset();
}

void TDBEdit::DoEnter() {
    focused_ = true;
    // Text still pending in the link is kept, since Show would overwrite it with the field's
    // value.
    if (!link_.Modified()) Show();
    TCustomEdit::DoEnter();
}

// Pending text is written first. If that raises, focused_ stays true and the refused text is
// selected, ready to be retyped.
void TDBEdit::DoExit() {
    try {
        link_.UpdateRecord();
    } catch (...) {
        SelectAll();
        throw;
    }
    // Cleared before Show so that the display text appears, and both come before OnExit so that a
    // format the handler sets with ShowText is not overwritten.
    focused_ = false;
    Show();
    try {
        TCustomEdit::DoExit();
    } catch (...) {
        // An exit handler that refused the value and kept the focus here: entered again.
        if (Focused()) {
            focused_ = true;
            Show();
            SelectAll();
        }
        throw;
    }
}

// Sets no OnUpdateData, so the label reads the field and writes nothing back.
TDBText::TDBText(rtl::TComponent* owner) : TLabel(owner) {
    const auto show = [this] { SetCaption(link_.Field() ? link_.Field()->DisplayText() : std::string()); };
    link_.OnDataChange = show;
    link_.OnActiveChange = show;
}

void TDBText::SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }

TDBLookupComboBox::TDBLookupComboBox(rtl::TComponent* owner) : TWinControl(owner) {
    TabStop = true;
    const auto fromField = [this] {
        // Without a field the key becomes null, which makes ShowKey clear the text.
        keyValue_ = link_.Field() ? link_.Field()->Value() : rtl::Variant::Null();
        ShowKey();
    };
    link_.OnDataChange = fromField;
    link_.OnActiveChange = fromField;
}

void TDBLookupComboBox::SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }

void TDBLookupComboBox::SetListSource(db::TDataSource* source) { listLink_.SetDataSource(source); }

rtl::Variant TDBLookupComboBox::ListValue(int row, const std::string& field) const {
    db::TDataSet& list = *listLink_.DataSet();
    // Held in a named variable so that it lives until the value has been read; a temporary would
    // be gone before the next line. Callers check the row against ItemCount first.
    auto view = list.ViewRow(row);
    return list.FieldByName(field).Value();
}

// An inactive list counts as empty, which keeps ShowKey and ItemText from touching its dataset.
int TDBLookupComboBox::ItemCount() const { return listLink_.Active() ? listLink_.DataSet()->RowCount() : 0; }

std::string TDBLookupComboBox::ItemText(int index) const {
    if (index < 0 || index >= ItemCount())
        throw rtl::Exception(Name() + ": item index out of range (" + std::to_string(index) + ")");
    return ListValue(index, ListField).AsString();
}

void TDBLookupComboBox::SetKeyValue(const rtl::Variant& key) {
    keyValue_ = key;
    ShowKey();
}

// Scans for the first row whose key matches as text, so a number 7 finds a key stored as "7". With
// no match the text is emptied but keyValue_ stays, so a later change of the list can still find
// it.
void TDBLookupComboBox::ShowKey() {
    std::string text;
    if (!keyValue_.IsNull() && !keyValue_.IsEmpty())
        for (int row = 0; row < ItemCount(); ++row)
            if (ListValue(row, KeyField).AsString() == keyValue_.AsString()) {
                text = ListValue(row, ListField).AsString();
                break;
            }
    SetText(text);
}

void TDBLookupComboBox::SelectByUser(int index) {
    // Called for its range check, which raises before anything is changed.
    ItemText(index);
    const rtl::Variant key = ListValue(index, KeyField);
    if (link_.Field()) {
        if (!link_.Edit()) return;
        link_.Field()->SetValue(key);
    }
    // Sets the key for a combo box without a field too, and comes before Click so that OnClick
    // sees the new KeyValue.
    SetKeyValue(key);
    Click();
}

TDBRadioGroup::TDBRadioGroup(rtl::TComponent* owner) : TRadioGroup(owner) {
    const auto show = [this] {
        int found = -1;
        if (db::TField* field = link_.Field(); field && !field->IsNull())
            for (int i = 0; i < Items().Count(); ++i)
                if (ValueOf(i) == field->Text()) found = i;
        SetItemIndex(found);
    };
    link_.OnDataChange = show;
    link_.OnActiveChange = show;
    link_.OnUpdateData = [this] {
        if (link_.Field()) link_.Field()->SetAsString(Value());
    };
}

void TDBRadioGroup::SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }

// Values may be shorter than Items. With items Yes, No, Other and values Y, N, index 1 gives N and
// index 2 falls back to Other.
std::string TDBRadioGroup::ValueOf(int index) const {
    return index < values_.Count() ? values_[index] : Items()[index];
}

std::string TDBRadioGroup::Value() const { return ItemIndex() < 0 ? std::string() : ValueOf(ItemIndex()); }

// Picking the current item again fires nothing. If the link refuses to edit, the choice stays as
// it was; otherwise the field and the index are both set before OnChange and then OnClick fire.
void TDBRadioGroup::SelectByUser(int index) {
    if (index == ItemIndex()) return;
    if (link_.Field()) {
        if (!link_.Edit()) return;
        link_.Field()->SetAsString(ValueOf(index));
    }
    SetItemIndex(index);
    if (OnChange) OnChange(this);
    Click();
}

VALMO_DEFINE_CLASS(TDBEdit, TCustomEdit, [](rtl::ClassInfo& c) { PublishDataBinding<TDBEdit>(c); })

VALMO_DEFINE_CLASS(TDBText, TLabel, [](rtl::ClassInfo& c) { PublishDataBinding<TDBText>(c); })

VALMO_DEFINE_CLASS(TDBLookupComboBox, TWinControl, [](rtl::ClassInfo& c) {
    PublishDataBinding<TDBLookupComboBox>(c);
    c.Reference<TDBLookupComboBox>(
        "ListSource", [](const TDBLookupComboBox& b) -> rtl::TComponent* { return b.ListSource(); },
        [](TDBLookupComboBox& b, rtl::TComponent* r) {
            b.SetListSource(AsReference<db::TDataSource>(b, r, "ListSource"));
        });
    // Both names are plain members: assigning one does not refresh the text, which follows at the
    // next ShowKey.
    rtl::PublishMember(c, "KeyField", &TDBLookupComboBox::KeyField);
    rtl::PublishMember(c, "ListField", &TDBLookupComboBox::ListField);
})

VALMO_DEFINE_CLASS(TDBRadioGroup, TRadioGroup, [](rtl::ClassInfo& c) {
    PublishDataBinding<TDBRadioGroup>(c);
    c.Strings<TDBRadioGroup>("Values", [](TDBRadioGroup& g) -> rtl::TStrings& { return g.Values(); });
    c.Event<TDBRadioGroup>("OnChange", &TDBRadioGroup::OnChange);
})

} // namespace ui
