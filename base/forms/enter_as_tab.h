// Enter as Tab, the key handling of the base screens (their forms have key preview on).
#pragma once

#include "platform/ui/form.h"

namespace base {

// Whether Enter in a memo stays with the memo (a new line) or moves on like anywhere else.
enum class MemoEnter { MovesOn, StaysInMemo };

// Only Enter is handled: in a data grid it selects the next column, wrapping to the first, and passes on
// unchanged; in a memo that keeps it, it passes on; elsewhere it is swallowed and the focus moves to the
// next control in tab order. Other keys pass untouched.
void EnterAsTab(ui::TForm& form, char32_t& key, MemoEnter memos);

} // namespace base
