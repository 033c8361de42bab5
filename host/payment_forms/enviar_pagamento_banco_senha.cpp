// The confirmation screen: its published members; the components are in F_Enviar_Pagamento_Banco_Senha.form.
#include "host/payment_forms/enviar_pagamento_banco_senha.h"

#include "platform/ui/publish.h"

namespace host {

VALMO_DEFINE_CLASS(TF_Enviar_Pagamento_Banco_Senha, base::TF_Global_Form, [](rtl::ClassInfo& c) {
    using F = TF_Enviar_Pagamento_Banco_Senha;
    c.Field<F>("OpenDialog1", &F::OpenDialog1);
    c.Field<F>("CheckCGC1", &F::CheckCGC1);
    c.Field<F>("CheckCPF1", &F::CheckCPF1);
    ui::PublishDouble<F>(c, "ValorPagar", &F::ValorPagar);
    ui::PublishDouble<F>(c, "ValorGerado", &F::ValorGerado);
    ui::PublishDouble<F>(c, "QtdePagar", &F::QtdePagar);
    ui::PublishDouble<F>(c, "QtdeGerada", &F::QtdeGerada);
})

} // namespace host
