// The test form's published members.
#include "tests/payment_files/remessa_form.h"

#include "platform/ui/publish.h"

namespace checktest {

VALMO_DEFINE_CLASS(TF_Remessa, ui::TForm, [](rtl::ClassInfo& c) {
    ui::PublishText<TF_Remessa>(c, "SQL_Arquivo", &TF_Remessa::SQL_Arquivo);
    ui::PublishDouble<TF_Remessa>(c, "ValorPagar", &TF_Remessa::ValorPagar);
    ui::PublishDouble<TF_Remessa>(c, "ValorGerado", &TF_Remessa::ValorGerado);
    ui::PublishDouble<TF_Remessa>(c, "QtdePagar", &TF_Remessa::QtdePagar);
    ui::PublishDouble<TF_Remessa>(c, "QtdeGerada", &TF_Remessa::QtdeGerada);
})

} // namespace checktest
