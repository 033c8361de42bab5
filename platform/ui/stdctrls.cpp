// Labels, edits, memos, buttons, check boxes and radio buttons.
#include "platform/ui/stdctrls.h"

#include "platform/rtl/enum_names.h"
#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "platform/ui/loading.h"
#include "platform/ui/publish.h"

#include <algorithm>

namespace ui {

// Implements how the standard controls react to keys, clicks and changes of state, and publishes
// their properties by name. Typed characters pass through DefaultKeyPress to InsertText, which
// edits the text around the selection and stores it with SetText; TextChanged then resets the
// caret and fires OnChange. A memo also keeps its line list and its text equal, with a flag that
// stops each from updating the other in turn. Check boxes and radio buttons change state through
// SetChecked, which also fires the click. While a resource is loading, neither OnChange nor these
// clicks fire.
TCustomEdit::TCustomEdit(rtl::TComponent* owner) : TWinControl(owner) {
    TabStop = true;
    Color = clWindow;
}

// The start is limited first, because the room left for the length depends on it. In a text of 5
// characters, a start of 3 and a length of 10 become 3 and 2.
void TCustomEdit::SetSelection(int start, int length) {
    const int size = rtl::Length(Text());
    selStart_ = std::clamp(start, 0, size);
    selLength_ = std::clamp(length, 0, size - selStart_);
}

void TCustomEdit::SelectAll() { SetSelection(0, rtl::Length(Text())); }

// Copy counts characters from 1 and the selection from 0, hence the added 1.
std::string TCustomEdit::SelText() const { return rtl::Copy(Text(), selStart_ + 1, selLength_); }

void TCustomEdit::DoEnter() {
    if (AutoSelect) SelectAll();
    TWinControl::DoEnter();
}

// Every change of text, typed or set by code, marks the edit as modified and puts the caret at the
// end, before OnChange runs.
void TCustomEdit::TextChanged() {
    Modified = true;
    SetSelection(rtl::Length(Text()), 0);
    if (OnChange && !LoadingResource()) OnChange(this);
}

// Works on whole characters, not bytes. With "abcd", "bc" selected, MaxLength 3 and "XY" typed,
// the erase leaves "ad", one place is free, so "X" goes in: "aXd" with the caret at 2.
void TCustomEdit::InsertText(std::u32string typed) {
    std::u32string chars = rtl::ToChars(Text());
    const size_t start = std::min<size_t>(selStart_, chars.size());
    chars.erase(start, std::min<size_t>(selLength_, chars.size() - start));
    // The limit is checked after the selection is gone, so a full edit still accepts a
    // replacement. A text already over the limit takes nothing; without that case the unsigned
    // subtraction would wrap round.
    if (MaxLength > 0 && chars.size() + typed.size() > static_cast<size_t>(MaxLength))
        typed.resize(chars.size() >= static_cast<size_t>(MaxLength) ? 0 : MaxLength - chars.size());
    chars.insert(start, typed);
    const int caret = static_cast<int>(start + typed.size());
    SetText(rtl::FromChars(chars));
    // Must follow SetText, since TextChanged has just moved the caret to the end.
    SetSelection(caret, 0);
}

void TCustomEdit::DefaultKeyPress(char32_t key) {
    if (ReadOnly) return;
    // Backspace without a selection first selects the character before the caret, then removes it
    // as a selection: "abc" with the caret at 3 becomes "ab" with the caret at 2. At the start of
    // the text nothing happens.
    if (key == 8) {
        if (selLength_ == 0 && selStart_ > 0) SetSelection(selStart_ - 1, 1);
        if (selLength_ > 0) InsertText(U"");
        return;
    }
    // Other control codes, Enter and Tab among them, never become text here.
    if (key < 32) return;
    std::string typed = rtl::FromChars(std::u32string(1, key));
    // Only the typed character is converted; text already in the edit keeps its case.
    if (CharCase == 1) typed = rtl::AnsiUpperCase(typed);
    if (CharCase == 2) typed = rtl::AnsiLowerCase(typed);
    InsertText(rtl::ToChars(typed));
}

TMemo::TMemo(rtl::TComponent* owner) : TCustomEdit(owner) {
    AutoSelect = false;
    // Joins the lines with CR LF between them and none after the last: "a" and "b" give "a\r\nb".
    // The flag is set around SetText so that TextChanged does not load the same lines back into
    // the list.
    lines_.OnChange = [this] {
        if (syncing_) return;
        syncing_ = true;
        std::string text;
        for (int i = 0; i < lines_.Count(); ++i)
            text += (i ? "\r\n" : "") + lines_[i];
        SetText(text);
        syncing_ = false;
    };
}

// The lines are refreshed before the base method fires OnChange, so a handler sees the new content
// in both Lines and Text.
void TMemo::TextChanged() {
    if (!syncing_) {
        syncing_ = true;
        lines_.SetText(Text());
        syncing_ = false;
    }
    TCustomEdit::TextChanged();
}

void TMemo::DefaultKeyPress(char32_t key) {
    // Enter must be caught here, because the base method drops codes below 32. The line break
    // counts as two characters towards MaxLength.
    if (key == U'\r') {
        if (WantReturns && !ReadOnly) InsertText(U"\r\n");
        return;
    }
    TCustomEdit::DefaultKeyPress(key);
}

TButton::TButton(rtl::TComponent* owner) : TWinControl(owner) { TabStop = true; }

void TButton::Click() {
    // The form's result is set before OnClick fires, so a handler can still replace it.
    if (ModalResult != mrNone)
        if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
    TWinControl::Click();
}

void TButton::DefaultKeyPress(char32_t key) {
    if (key == U' ') ClickByUser();
}

void TCheckBox::DefaultKeyPress(char32_t key) {
    if (key == U' ') ClickByUser();
}

TCheckBox::TCheckBox(rtl::TComponent* owner) : TWinControl(owner) { TabStop = true; }

// Setting the same value again does nothing, which also stops a handler that repeats it from
// recursing. The new state is stored before the click, so OnClick reads it.
void TCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (!LoadingResource()) Click();
}

TRadioButton::TRadioButton(rtl::TComponent* owner) : TWinControl(owner) { TabStop = true; }

void TRadioButton::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    // Unchecking ends here: no other button is touched and no click fires.
    if (!checked) return;
    // Siblings are cleared through the field, not SetChecked, and before the click, so OnClick
    // fires for the newly checked button alone and already finds the others off. Buttons under
    // another parent form a separate group.
    if (Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); other && other != this)
                other->checked_ = false;
    if (!LoadingResource()) Click();
}

VALMO_DEFINE_CLASS(TLabel, TGraphicControl, [](rtl::ClassInfo& c) {
    rtl::PublishEnum(c, "Alignment", &TLabel::Alignment, rtl::AlignmentNames());
    rtl::PublishMember(c, "AutoSize", &TLabel::AutoSize);
    rtl::PublishMember(c, "WordWrap", &TLabel::WordWrap);
    rtl::PublishMember(c, "Transparent", &TLabel::Transparent);
    c.Reference<TLabel>(
        "FocusControl", [](const TLabel& l) -> rtl::TComponent* { return l.FocusControl; },
        [](TLabel& l, rtl::TComponent* r) { l.FocusControl = AsReference<TWinControl>(l, r, "FocusControl"); });
})

VALMO_DEFINE_CLASS(TCustomEdit, TWinControl, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "ReadOnly", &TCustomEdit::ReadOnly);
    rtl::PublishMember(c, "AutoSelect", &TCustomEdit::AutoSelect);
    rtl::PublishMember(c, "MaxLength", &TCustomEdit::MaxLength);
    // The order of the names must match the numbers DefaultKeyPress tests: 1 for upper case, 2 for
    // lower.
    rtl::PublishEnum(c, "CharCase", &TCustomEdit::CharCase,
                     rtl::EnumNames{"TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"}});
    c.Event<TCustomEdit>("OnChange", &TCustomEdit::OnChange);
})

VALMO_DEFINE_CLASS(TEdit, TCustomEdit, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TMemo, TCustomEdit, [](rtl::ClassInfo& c) {
    // Hands out the memo's own list, so changes made to it reach Text through the list's OnChange.
    c.Strings<TMemo>("Lines", [](TMemo& m) -> rtl::TStrings& { return m.Lines(); });
    rtl::PublishMember(c, "WantReturns", &TMemo::WantReturns);
    rtl::PublishMember(c, "WantTabs", &TMemo::WantTabs);
    rtl::PublishMember(c, "WordWrap", &TMemo::WordWrap);
    rtl::PublishEnum(c, "Alignment", &TMemo::Alignment, rtl::AlignmentNames());
    rtl::PublishEnum(c, "ScrollBars", &TMemo::ScrollBars,
                     rtl::EnumNames{"TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}});
})

VALMO_DEFINE_CLASS(TButton, TWinControl, [](rtl::ClassInfo& c) {
    rtl::PublishEnum(
        c, "ModalResult", &TButton::ModalResult,
        rtl::EnumNames{"TModalResult",
                       {"mrNone", "mrOk", "mrCancel", "mrAbort", "mrRetry", "mrIgnore", "mrYes", "mrNo", "mrAll"}});
    rtl::PublishMember(c, "Default", &TButton::Default);
    rtl::PublishMember(c, "Cancel", &TButton::Cancel);
})

VALMO_DEFINE_CLASS(TBitBtn, TButton, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TSpeedButton, TGraphicControl, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Flat", &TSpeedButton::Flat);
    rtl::PublishMember(c, "Down", &TSpeedButton::Down);
    rtl::PublishMember(c, "AllowAllUp", &TSpeedButton::AllowAllUp);
    rtl::PublishMember(c, "Transparent", &TSpeedButton::Transparent);
    rtl::PublishMember(c, "GroupIndex", &TSpeedButton::GroupIndex);
    rtl::PublishMember(c, "NumGlyphs", &TSpeedButton::NumGlyphs);
    rtl::PublishEnum(c, "Layout", &TSpeedButton::Layout,
                     rtl::EnumNames{"TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}});
})

VALMO_DEFINE_CLASS(TCheckBox, TWinControl, [](rtl::ClassInfo& c) {
    c.Value<TCheckBox>(
        "Checked", [](const TCheckBox& b) { return b.Checked(); },
        [](TCheckBox& b, const rtl::Variant& v) { b.SetChecked(v.AsBoolean()); });
    rtl::PublishEnum(c, "Alignment", &TCheckBox::Alignment, rtl::AlignmentNames());
})

VALMO_DEFINE_CLASS(TRadioButton, TWinControl, [](rtl::ClassInfo& c) {
    // Goes through SetChecked, so a button checked by a loading resource still clears its siblings
    // but fires no OnClick.
    c.Value<TRadioButton>(
        "Checked", [](const TRadioButton& b) { return b.Checked(); },
        [](TRadioButton& b, const rtl::Variant& v) { b.SetChecked(v.AsBoolean()); });
    rtl::PublishEnum(c, "Alignment", &TRadioButton::Alignment, rtl::AlignmentNames());
})

} // namespace ui
