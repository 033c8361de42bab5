// The base screen with Sair, Esc and Enter as Tab; its components are in single_form.form.
#include "base/forms/single_form.h"

#include "base/forms/enter_as_tab.h"
#include "platform/ui/application.h"

namespace base {

// Adds leaving and key handling to the TF_Global_Form frame. Sair1Click goes through the button's
// Click, and B_SairClick passes on to the frame's handler, which closes the form. Key presses go
// to EnterAsTab, and the create, destroy and show handlers are there for descendants to call.
void TF_Single_Form::FormCreate(rtl::TComponent*) { Application().ProcessMessages(); }

void TF_Single_Form::FormDestroy(rtl::TComponent*) {}

void TF_Single_Form::FormShow(rtl::TComponent*) {}

void TF_Single_Form::FormKeyPress(rtl::TComponent*, char32_t& key) { EnterAsTab(*this, key, MemoEnter::MovesOn); }

// The qualified name is needed: unqualified, the call would reach this same method and recurse
// without end.
void TF_Single_Form::B_SairClick(rtl::TComponent* sender) { TF_Global_Form::B_SairClick(sender); }

// B_Sair starts as null, so it must be set before this runs.
void TF_Single_Form::Sair1Click(rtl::TComponent*) { B_Sair->Click(); }

VALMO_DEFINE_CLASS(TF_Single_Form, TF_Global_Form, [](rtl::ClassInfo& c) {
    c.Method<TF_Single_Form>("FormCreate", &TF_Single_Form::FormCreate);
    c.Method<TF_Single_Form>("FormDestroy", &TF_Single_Form::FormDestroy);
    c.Method<TF_Single_Form>("FormShow", &TF_Single_Form::FormShow);
    c.Method<TF_Single_Form>("FormKeyPress", &TF_Single_Form::FormKeyPress);
    c.Method<TF_Single_Form>("B_SairClick", &TF_Single_Form::B_SairClick);
    c.Method<TF_Single_Form>("Sair1Click", &TF_Single_Form::Sair1Click);
    c.Field<TF_Single_Form>("PopupMenu3", &TF_Single_Form::PopupMenu3);
    c.Field<TF_Single_Form>("Sair1", &TF_Single_Form::Sair1);
    c.Field<TF_Single_Form>("B_Sair", &TF_Single_Form::B_Sair);
})

} // namespace base
