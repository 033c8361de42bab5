// The numeric edit: a value with a fixed number of decimals, shown with thousand separators when it has
// not the focus, an optional range checked on leaving, and a key filter that lets only a number be typed.
#pragma once

#include "platform/ui/stdctrls.h"

namespace base {

class TNumEdit : public ui::TCustomEdit {
    VALMO_COMPONENT_CLASS(TNumEdit)
public:
    explicit TNumEdit(rtl::TComponent* owner);

    int Alignment = ui::taRightJustify;
    int Decimals = 2;
    // Both 0: no range.
    double MaxValue = 0;
    double MinValue = 0;
    bool ShowSeparator = true;
    // Called with the edit when leaving it out of range; without one the beep sounds.
    ui::TNotifyEvent OnOutOfRange;

    // The text's digits and first decimal separator as a number, negative when the text starts with "-".
    double Value() const;
    // Writes the value with Decimals decimals and no thousand separators, all selected when focused.
    void SetValue(double value);
    // What the edit shows: its text while focused, else the value formatted (with thousand separators
    // when ShowSeparator).
    std::string DisplayText() const;

    // Entering shows the plain value with everything selected; leaving out of range keeps the focus.
    void DoEnter() override;
    void DoExit() override;
    // The key filter, after the OnKeyPress handler.
    void KeyPress(char32_t& key) override;

private:
    bool InRange() const;
    std::string Fixed(double value) const;
};

} // namespace base
