// The tool-bar frame; its components are in global_form.form.
#include "base/forms/global_form.h"

namespace base {

// Gives the frame its one handler, which closes the form, and registers it by name with the
// frame's component fields.
void TF_Global_Form::B_SairClick(rtl::TComponent*) { Close(); }

// TF_Single_Form names this class as its base when it registers, and does not list these members
// again.
VALMO_DEFINE_CLASS(TF_Global_Form, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TF_Global_Form>("B_SairClick", &TF_Global_Form::B_SairClick);
    c.Field<TF_Global_Form>("Panel_ToolBar", &TF_Global_Form::Panel_ToolBar);
    c.Field<TF_Global_Form>("Panel_TopToolBar", &TF_Global_Form::Panel_TopToolBar);
    c.Field<TF_Global_Form>("ToolBar1", &TF_Global_Form::ToolBar1);
    c.Field<TF_Global_Form>("Bevel_Panel", &TF_Global_Form::Bevel_Panel);
})

} // namespace base
