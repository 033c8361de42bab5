// Enter as Tab.
#include "base/forms/enter_as_tab.h"

#include "platform/ui/data/dbgrid.h"
#include "platform/ui/stdctrls.h"

namespace base {

// Decides what an Enter does from the type of the form's active control, and clears the key only
// where it moves the focus itself.
void EnterAsTab(ui::TForm& form, char32_t& key, MemoEnter memos) {
    if (key != U'\r') return;
    ui::TWinControl* active = form.ActiveControl();
    if (auto* grid = dynamic_cast<ui::TDBGrid*>(active)) {
        // With 3 columns, index 1 goes to 2, and index 2 goes back to 0.
        grid->SetSelectedIndex(grid->SelectedIndex() < grid->ColumnCount() - 1 ? grid->SelectedIndex() + 1 : 0);
        return;
    }
    if (memos == MemoEnter::StaysInMemo && dynamic_cast<ui::TMemo*>(active)) return;
    key = 0;
    form.SelectNext(active, true, true);
}

} // namespace base
