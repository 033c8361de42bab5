// The test form's published members.
#include "tests/payment_files/remessa_form.h"

#include "platform/ui/publish.h"

namespace checktest {

// Ties each published name to a pointer to the member of that name, so renaming a member in the
// header leaves its string here to be changed by hand.
VALMO_DEFINE_CLASS(TF_Remessa, ui::TForm, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "SQL_Arquivo", &TF_Remessa::SQL_Arquivo);
    rtl::PublishMember(c, "ValorPagar", &TF_Remessa::ValorPagar);
    rtl::PublishMember(c, "ValorGerado", &TF_Remessa::ValorGerado);
    rtl::PublishMember(c, "QtdePagar", &TF_Remessa::QtdePagar);
    rtl::PublishMember(c, "QtdeGerada", &TF_Remessa::QtdeGerada);
})

} // namespace checktest
