// The second tool-bar frame; its components are in global_form5.form.
#include "base/forms/global_form5.h"

namespace base {

// Gives the second frame its one handler, which closes the form, and registers it by name with the
// frame's component fields.
void TF_Global_Form5::B_SairClick(rtl::TComponent*) { Close(); }

// TF_Single_Form5 names this class as its base when it registers, and does not list these members
// again.
VALMO_DEFINE_CLASS(TF_Global_Form5, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TF_Global_Form5>("B_SairClick", &TF_Global_Form5::B_SairClick);
    c.Field<TF_Global_Form5>("Panel_ToolBar", &TF_Global_Form5::Panel_ToolBar);
    c.Field<TF_Global_Form5>("Panel_TopToolBar", &TF_Global_Form5::Panel_TopToolBar);
    c.Field<TF_Global_Form5>("ToolBar1", &TF_Global_Form5::ToolBar1);
    c.Field<TF_Global_Form5>("Bevel_Panel", &TF_Global_Form5::Bevel_Panel);
    // TF_Global_Form registers no such field.
    c.Field<TF_Global_Form5>("Panel_Separator_1", &TF_Global_Form5::Panel_Separator_1);
})

} // namespace base
