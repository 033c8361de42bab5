// The lookup dialogs' classes.
#include "base/lookup_dialogs.h"

namespace base {

// Registers four form classes with empty callbacks, so none of them adds method or field names
// here.
VALMO_DEFINE_CLASS(TF_PesquisaGlobal, ui::TForm, [](rtl::ClassInfo&) {})
VALMO_DEFINE_CLASS(TF_PesquisaGlobal2, ui::TForm, [](rtl::ClassInfo&) {})
VALMO_DEFINE_CLASS(TF_PesquisaGlobal5, ui::TForm, [](rtl::ClassInfo&) {})
VALMO_DEFINE_CLASS(TF_PesquisaGlobal5Report, ui::TForm, [](rtl::ClassInfo&) {})

} // namespace base
