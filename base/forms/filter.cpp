// The OK/Cancela dialog frame; its components are in filter.form.
#include "base/forms/filter.h"

#include "base/forms/enter_as_tab.h"

namespace base {

// Ends a dialog from its two buttons, whether it was shown modally or not, and hands key presses
// to EnterAsTab. The registration below ties the handlers and component fields to their names.
void TFilter::FormKeyPress(rtl::TComponent*, char32_t& key) { EnterAsTab(*this, key, MemoEnter::StaysInMemo); }

void TFilter::B_OKClick(rtl::TComponent*) {
    // A modal result ends a modal loop; a form shown without one has no such loop and is closed
    // directly.
    if (Modal())
        SetModalResult(ui::mrOk);
    else
        Close();
}

void TFilter::B_CancelaClick(rtl::TComponent*) { Close(); }

VALMO_DEFINE_CLASS(TFilter, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TFilter>("FormKeyPress", &TFilter::FormKeyPress);
    c.Method<TFilter>("B_OKClick", &TFilter::B_OKClick);
    c.Method<TFilter>("B_CancelaClick", &TFilter::B_CancelaClick);
    c.Field<TFilter>("Panel_ToolBar", &TFilter::Panel_ToolBar);
    c.Field<TFilter>("Panel_TopToolBar", &TFilter::Panel_TopToolBar);
    c.Field<TFilter>("ToolBar1", &TFilter::ToolBar1);
    c.Field<TFilter>("B_OK", &TFilter::B_OK);
    c.Field<TFilter>("B_Cancela", &TFilter::B_Cancela);
    c.Field<TFilter>("Bevel_Panel", &TFilter::Bevel_Panel);
})

} // namespace base
