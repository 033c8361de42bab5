// The numeric edit's value, display, range check and key filter.
#include "base/preview/num_edit.h"

#include "platform/rtl/enum_names.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/driver.h"
#include "platform/ui/publish.h"

#include <cstdlib>

namespace base {

namespace {

// Edits a number whose only storage is the control's text: Value parses it, and SetValue and
// DoEnter write it back with a fixed count of decimals. DisplayText shows the raw text while the
// control has the focus and a formatted one otherwise. KeyPress filters each key and may rewrite
// the text around the caret before the key goes in, and DoExit keeps the focus while the value is
// out of range.
constexpr char32_t kBackspace = 8, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;

// The cast keeps a separator above 127 from turning into a huge code through sign extension.
char32_t Separador() { return static_cast<unsigned char>(rtl::FormatSettings().DecimalSeparator); }

// A key set to 0 counts as consumed; KeyPress itself stops on it.
void Recusa(char32_t& key) {
    ui::MessageBeep();
    key = 0;
}

} // namespace

TNumEdit::TNumEdit(rtl::TComponent* owner) : ui::TCustomEdit(owner) {}

// Keeps the digits and the first separator and skips the rest, so with a comma as separator
// "-1.234,5" becomes "01234.5" and then -1234.5. The leading "0" makes an empty text read as 0. A
// minus counts only as the first character.
double TNumEdit::Value() const {
    const std::u32string text = rtl::ToChars(Text());
    std::string number = "0";
    bool separator = false;
    for (char32_t ch : text) {
        if (ch >= U'0' && ch <= U'9') number += static_cast<char>(ch);
        if (ch == Separador() && !separator) {
            number += '.';
            separator = true;
        }
    }
    const double value = std::strtod(number.c_str(), nullptr);
    return !text.empty() && text[0] == U'-' ? -value : value;
}

std::string TNumEdit::Fixed(double value) const {
    return rtl::FloatToStrF(value, rtl::TFloatFormat::ffFixed, 18, Decimals);
}

// The value is rounded by its text: with two decimals, 1.239 is stored as 1.24 and Value returns
// that.
void TNumEdit::SetValue(double value) {
    SetText(Fixed(value));
    if (Focused()) SelectAll();
}

std::string TNumEdit::DisplayText() const {
    if (Focused()) return Text();
    return ShowSeparator ? rtl::FloatToStrF(Value(), rtl::TFloatFormat::ffNumber, 18, Decimals) : Fixed(Value());
}

// The text is normalised before the selection is made, so the first digit typed replaces the whole
// number.
void TNumEdit::DoEnter() {
    SetText(Fixed(Value()));
    ui::TCustomEdit::DoEnter();
    SelectAll();
}

bool TNumEdit::InRange() const {
    // Both limits at 0 mean no limit. As soon as one differs both apply, inclusive: -10 and 0
    // admit -10 to 0.
    if (MinValue == 0 && MaxValue == 0) return true;
    const double value = Value();
    return MinValue <= value && value <= MaxValue;
}

void TNumEdit::DoExit() {
    if (!InRange()) {
        if (OnOutOfRange)
            OnOutOfRange(this);
        else
            ui::MessageBeep();
        // Has to come before Abort, which raises an exception and so also skips the inherited
        // DoExit.
        SelectAll();
        rtl::Abort(); // the focus stays here
    }
    ui::TCustomEdit::DoExit();
}

void TNumEdit::KeyPress(char32_t& key) {
    // The inherited call comes first and may consume the key.
    ui::TCustomEdit::KeyPress(key);
    if (key == 0) return;
    const char32_t separator = Separador();
    if (key == U',' || key == U'.') key = separator;
    const bool accepted = (key >= U'0' && key <= U'9') || key == U'-' || key == separator || key == kBackspace ||
                          key == kCtrlC || key == kCtrlV || key == kCtrlX;
    // A character typed in front of the minus would move it from first place, and Value would then
    // read the number as positive.
    const bool beforeMinus = Value() < 0 && SelStart() == 0 && SelLength() == 0 && key != U'-';
    if (!accepted || beforeMinus || (key == separator && Decimals == 0)) return Recusa(key);

    std::u32string text = rtl::ToChars(Text());
    const int length = static_cast<int>(text.size());
    // Also true for an empty text, which lets a minus be typed as the first character.
    const bool allSelected = SelLength() == length;
    const int caret = SelStart();
    if (key == U'-') {
        if (allSelected) return;
        key = 0;
        // The minus toggles the sign wherever the caret is: "12" with the caret at 2 becomes "-12"
        // with the caret at 3, and back. A value of 0 gets no sign.
        if (!text.empty() && text[0] == U'-') {
            SetText(rtl::FromChars(text.substr(1)));
            SetSelection(caret - 1, 0);
        } else if (Value() != 0) {
            SetText("-" + Text());
            SetSelection(caret + 1, 0);
        }
        return;
    }
    const size_t at = text.find(separator);
    if (key == separator) {
        // A second separator is not inserted; in "12,50" the caret just moves to 3, behind the
        // existing one.
        if (at != std::u32string::npos && !allSelected) {
            key = 0;
            SetSelection(static_cast<int>(at) + 1, 0);
        } else if (SelLength() == 0 && length - caret > Decimals) {
            // Cuts what would exceed the decimals once the separator is in: with two decimals,
            // "12345" and the caret at 2 becomes "1234", and the key then makes "12,34".
            SetText(rtl::FromChars(text.substr(0, caret + Decimals)));
            SetSelection(caret, 0);
        }
        return;
    }
    const bool inDecimals = at != std::u32string::npos && caret > static_cast<int>(at);
    if (inDecimals && SelLength() == 0 && length - static_cast<int>(at) - 1 >= Decimals && key != kBackspace) {
        // A full decimal part: a new digit takes the place of the last one, none goes after it.
        if (caret < length) {
            // With two decimals, "12,50" and the caret at 3, typing 7 first leaves "12,5" and then
            // gives "12,75".
            SetText(rtl::FromChars(text.substr(0, length - 1)));
            SetSelection(caret, 0);
        } else {
            Recusa(key);
        }
    }
}

VALMO_DEFINE_CLASS(TNumEdit, ui::TCustomEdit, [](rtl::ClassInfo& c) {
    rtl::PublishEnum(c, "Alignment", &TNumEdit::Alignment, rtl::AlignmentNames());
    rtl::PublishMember(c, "Decimals", &TNumEdit::Decimals);
    rtl::PublishMember(c, "MaxValue", &TNumEdit::MaxValue);
    rtl::PublishMember(c, "MinValue", &TNumEdit::MinValue);
    rtl::PublishMember(c, "ShowSeparator", &TNumEdit::ShowSeparator);
    // Writing goes through SetValue, so the text takes the Decimals in force at that moment.
    c.Value<TNumEdit>(
        "Value", [](const TNumEdit& e) { return e.Value(); },
        [](TNumEdit& e, const rtl::Variant& v) { e.SetValue(v.AsDouble()); });
    c.Event<TNumEdit>("OnOutOfRange", &TNumEdit::OnOutOfRange);
})

} // namespace base
