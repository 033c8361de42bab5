// The second base screen with Sair, Esc and Enter as Tab; its components are in single_form5.form.
#include "base/forms/single_form5.h"

#include "base/forms/enter_as_tab.h"
#include "platform/ui/application.h"

namespace base {

// Adds leaving and key handling to the TF_Global_Form5 frame. Sair1Click goes through the button's
// Click, and B_SairClick passes on to the frame's handler, which closes the form. Key presses go
// to EnterAsTab, and the create, destroy and show handlers are there for descendants to call.
void TF_Single_Form5::FormCreate(rtl::TComponent*) { Application().ProcessMessages(); }

void TF_Single_Form5::FormDestroy(rtl::TComponent*) {}

void TF_Single_Form5::FormShow(rtl::TComponent*) {}

// Unlike TF_Single_Form, which passes MovesOn, this screen leaves Enter to a memo that has the
// focus.
void TF_Single_Form5::FormKeyPress(rtl::TComponent*, char32_t& key) { EnterAsTab(*this, key, MemoEnter::StaysInMemo); }

// Without the qualified name this would call itself without end.
void TF_Single_Form5::B_SairClick(rtl::TComponent* sender) { TF_Global_Form5::B_SairClick(sender); }

void TF_Single_Form5::Sair1Click(rtl::TComponent*) { B_Sair->Click(); }

VALMO_DEFINE_CLASS(TF_Single_Form5, TF_Global_Form5, [](rtl::ClassInfo& c) {
    c.Method<TF_Single_Form5>("FormCreate", &TF_Single_Form5::FormCreate);
    c.Method<TF_Single_Form5>("FormDestroy", &TF_Single_Form5::FormDestroy);
    c.Method<TF_Single_Form5>("FormShow", &TF_Single_Form5::FormShow);
    c.Method<TF_Single_Form5>("FormKeyPress", &TF_Single_Form5::FormKeyPress);
    c.Method<TF_Single_Form5>("B_SairClick", &TF_Single_Form5::B_SairClick);
    c.Method<TF_Single_Form5>("Sair1Click", &TF_Single_Form5::Sair1Click);
    c.Field<TF_Single_Form5>("B_Sair", &TF_Single_Form5::B_Sair);
    c.Field<TF_Single_Form5>("PopupMenu3", &TF_Single_Form5::PopupMenu3);
    c.Field<TF_Single_Form5>("Sair1", &TF_Single_Form5::Sair1);
})

} // namespace base
