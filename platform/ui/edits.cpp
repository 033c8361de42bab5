// Mask, date and spin edits.
#include "platform/ui/edits.h"

#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/publish.h"

#include <algorithm>
#include <cwctype>

namespace ui {

namespace {

// Gives the mask, date and spin edits their own rules on top of TCustomEdit, with the edit's text
// as the only store of the value. Mask typing is checked character by character before the text is
// set; dates and integers are parsed from the text whenever they are asked for.
bool IsMaskChar(char32_t m) { return std::u32string_view(U"09LlAaCc#").find(m) != std::u32string_view::npos; }

bool Fits(char32_t m, char32_t c) {
    const bool digit = c >= U'0' && c <= U'9';
    const bool letter = std::iswalpha(static_cast<wint_t>(c));
    switch (m) {
    case U'0':
        return digit;
    case U'9':
    case U'#':
        return digit || c == U' ';
    case U'L':
    case U'l':
        return letter;
    case U'A':
    case U'a':
        return letter || digit;
    default:
        return true;
    }
}

} // namespace

void TMaskEdit::InsertText(std::u32string typed) {
    // Only the part before the first ';' is the mask; without one, substr takes the whole string.
    const std::u32string mask = rtl::ToChars(EditMask.substr(0, EditMask.find(';')));
    if (mask.empty()) return TCustomEdit::InsertText(std::move(typed));
    // Typing builds on the text before the caret, whose length is also the position in the mask.
    std::u32string text = rtl::ToChars(Text()).substr(0, SelStart());
    for (char32_t c : typed) {
        // Literals are filled in before the character is tested: with mask "00.00" and text "12",
        // typing 3 adds the point and gives "12.3".
        while (text.size() < mask.size() && !IsMaskChar(mask[text.size()]))
            text += mask[text.size()];
        // Returns before SetText, so one misfit refuses the whole insertion, including characters
        // that already fitted.
        if (text.size() >= mask.size() || !Fits(mask[text.size()], c)) return;
        text += c;
    }
    SetText(rtl::FromChars(text));
}

// Blanks alone count as empty.
bool TDateTimeEdit::Empty() const { return rtl::Trim(Text()).empty(); }

rtl::TDateTime TDateTimeEdit::Date() const {
    if (Empty()) throw rtl::EConvertError("The date edit " + Name() + " is empty");
    return rtl::StrToDate(rtl::Trim(Text()));
}

void TDateTimeEdit::SetDate(rtl::TDateTime date) { SetText(rtl::DateToStr(date)); }

TSpinEdit::TSpinEdit(rtl::TComponent* owner) : TCustomEdit(owner) { SetText("0"); }

// Text that is no integer reads as 0, so stepping from it starts at 0.
int TSpinEdit::Value() const { return rtl::StrToIntDef(rtl::Trim(Text()), 0); }

void TSpinEdit::SetValue(int value) {
    // std::clamp needs MinValue not above MaxValue. With limits 0 and 10, 12 becomes 10.
    if (MinValue != 0 || MaxValue != 0) value = std::clamp(value, MinValue, MaxValue);
    SetText(std::to_string(value));
}

void TSpinEdit::DefaultKeyPress(char32_t key) {
    // 8 is backspace. Typed digits are not held to the limits; only SetValue applies them.
    if (key == 8 || key == U'-' || (key >= U'0' && key <= U'9')) TCustomEdit::DefaultKeyPress(key);
}

void TSpinEdit::KeyDown(uint16_t& key, TShiftState shift) {
    TCustomEdit::KeyDown(key, shift);
    // Steps go through SetValue and stop at the limits: 8 plus 5 with a maximum of 10 gives 10.
    if (key == VK_UP) SetValue(Value() + Increment);
    if (key == VK_DOWN) SetValue(Value() - Increment);
}

VALMO_DEFINE_CLASS(TMaskEdit, TCustomEdit,
                   [](rtl::ClassInfo& c) { rtl::PublishMember(c, "EditMask", &TMaskEdit::EditMask); })

VALMO_DEFINE_CLASS(TDateTimeEdit, TCustomEdit, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TSpinEdit, TCustomEdit, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "MinValue", &TSpinEdit::MinValue);
    rtl::PublishMember(c, "MaxValue", &TSpinEdit::MaxValue);
    rtl::PublishMember(c, "Increment", &TSpinEdit::Increment);
    // Assigning Value applies the limits set at that moment; changing them later does not adjust
    // the text.
    c.Value<TSpinEdit>(
        "Value", [](const TSpinEdit& e) { return e.Value(); },
        [](TSpinEdit& e, const rtl::Variant& v) { e.SetValue(v.AsInteger()); });
})

} // namespace ui
