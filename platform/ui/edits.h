// Edits with a form of their own: mask edits, date edits and numeric spin edits.
#pragma once

#include "platform/rtl/datetime.h"
#include "platform/ui/stdctrls.h"

namespace ui {

// Typing follows the mask: '0' a digit, '9' a digit or blank, 'L'/'l' a letter, 'A'/'a' a letter or
// digit, 'C'/'c' any character; other characters are literals put in by the edit. A ';' ends the mask.
class TMaskEdit : public TCustomEdit {
    VALMO_COMPONENT_CLASS(TMaskEdit)
public:
    using TCustomEdit::TCustomEdit;
    std::string EditMask;

protected:
    void InsertText(std::u32string typed) override;
};

// A date typed as text in the short date format; an empty edit holds no date.
class TDateTimeEdit : public TCustomEdit {
    VALMO_COMPONENT_CLASS(TDateTimeEdit)
public:
    using TCustomEdit::TCustomEdit;
    bool Empty() const;
    // The date shown; raises EConvertError for a text that is no date, and "The date edit X is empty"
    // when empty.
    rtl::TDateTime Date() const;
    void SetDate(rtl::TDateTime date);
    void Clear() { SetText({}); }
};

// An integer edit with limits (none when both are 0) and a step.
class TSpinEdit : public TCustomEdit {
    VALMO_COMPONENT_CLASS(TSpinEdit)
public:
    explicit TSpinEdit(rtl::TComponent* owner);
    int MinValue = 0, MaxValue = 0, Increment = 1;
    // The text read as an integer; 0 when it is none.
    int Value() const;
    void SetValue(int value);
    void DefaultKeyPress(char32_t key) override;
    // Up and Down step the value.
    void KeyDown(uint16_t& key, TShiftState shift) override;
};

} // namespace ui
