// The confirmation screen: its published members; the components are in F_Enviar_Pagamento_Banco_Senha.form.
#include "host/payment_forms/enviar_pagamento_banco_senha.h"

#include "platform/ui/publish.h"

namespace host {

// Registers the confirmation screen's class on top of base::TF_Global_Form: the component pointers
// as fields, the totals and counts as properties. The properties are published in the order of
// their declaration, so keep both lists in step.
VALMO_DEFINE_CLASS(TF_Enviar_Pagamento_Banco_Senha, base::TF_Global_Form, [](rtl::ClassInfo& c) {
    using F = TF_Enviar_Pagamento_Banco_Senha;
    c.Field<F>("OpenDialog1", &F::OpenDialog1);
    c.Field<F>("CheckCGC1", &F::CheckCGC1);
    c.Field<F>("CheckCPF1", &F::CheckCPF1);
    rtl::PublishMember(c, "ValorPagar", &F::ValorPagar);
    rtl::PublishMember(c, "ValorGerado", &F::ValorGerado);
    rtl::PublishMember(c, "QtdePagar", &F::QtdePagar);
    rtl::PublishMember(c, "QtdeGerada", &F::QtdeGerada);
})

} // namespace host
