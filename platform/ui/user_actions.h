// What a person does with the screen: click, double-click, focus, type, press keys, pick items, close a
// form. Each runs as the platform's message loop would: what the handlers raise goes to the application's
// exception handler (the silent abort dropped), and deferred work runs afterwards. Acting on a control
// that a person could not reach (hidden, disabled, on a form not shown) raises Exception saying so.
#pragma once

#include "platform/ui/types.h"

#include <cstdint>
#include <string_view>

namespace ui {

class TControl;
class TWinControl;
class TForm;
class TMenuItem;

namespace user {

// A click focuses a window control that can take the focus (its form's exits run first) and then clicks.
void Click(TControl& control);
void DoubleClick(TControl& control);
void Click(TMenuItem& item);
void Focus(TWinControl& control);
// A key stroke on the form's focused control (or the form): menu shortcuts first, then key down (the
// form's first with key preview), Tab moving the focus, then the key's character.
void PressKey(TForm& form, uint16_t key, TShiftState shift = 0);
// Focuses the control (selecting its text) and types the characters one by one; "\r" is Enter, "\t" Tab.
void Type(TWinControl& control, std::string_view text);
void Select(TControl& control, int index);
// The form's close box.
void Close(TForm& form);

} // namespace user
} // namespace ui
