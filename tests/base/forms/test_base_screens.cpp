// The derived test screens' own handlers; their components are in the test_*.form resources beside them.
#include "test_base_screens.h"

namespace basetest {

// Each exit handler runs its base screen's exit first and only then appends to the shared
// screenLog, so an entry means the base handler returned without throwing; the class definitions
// below register handlers and fields by name.
void TF_TestSingle::B_SairClick(rtl::TComponent* sender) {
    base::TF_Single_Form::B_SairClick(sender);
    screenLog.push_back("TF_TestSingle exit");
}

void TF_TestSingle5::B_SairClick(rtl::TComponent* sender) {
    base::TF_Single_Form5::B_SairClick(sender);
    screenLog.push_back("TF_TestSingle5 exit");
}

// Edit1 must already be bound when this runs, or FirstTabField gets its initial null.
void TF_TestDetail::FormCreate(rtl::TComponent*) { FirstTabField = Edit1; }

VALMO_DEFINE_CLASS(TF_TestSingle, base::TF_Single_Form,
                   [](rtl::ClassInfo& c) { c.Method<TF_TestSingle>("B_SairClick", &TF_TestSingle::B_SairClick); })

VALMO_DEFINE_CLASS(TF_TestSingle5, base::TF_Single_Form5,
                   [](rtl::ClassInfo& c) { c.Method<TF_TestSingle5>("B_SairClick", &TF_TestSingle5::B_SairClick); })

VALMO_DEFINE_CLASS(TF_TestFilter, base::TFilter, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TF_TestDetail, base::TF_Detail_Grid, [](rtl::ClassInfo& c) {
    // The names are plain strings, so renaming a member does not change the name registered here.
    c.Method<TF_TestDetail>("FormCreate", &TF_TestDetail::FormCreate);
    c.Field<TF_TestDetail>("Edit1", &TF_TestDetail::Edit1);
    c.Field<TF_TestDetail>("DS_Registro", &TF_TestDetail::DS_Registro);
})

} // namespace basetest
