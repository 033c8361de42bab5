// The host's confirmation screen for sending a payment: the file dialog for another remessa name, the CNPJ
// and CPF check components and the totals and counts a payment writer leaves for the file check.
#pragma once

#include "base/check_components.h"
#include "base/forms/global_form.h"
#include "platform/ui/dialogs.h"

namespace host {

class TF_Enviar_Pagamento_Banco_Senha : public base::TF_Global_Form {
    VALMO_COMPONENT_CLASS(TF_Enviar_Pagamento_Banco_Senha)
public:
    explicit TF_Enviar_Pagamento_Banco_Senha(rtl::TComponent* owner) : base::TF_Global_Form(owner) {}

    ui::TOpenDialog* OpenDialog1 = nullptr;
    base::TCheckCGC* CheckCGC1 = nullptr;
    base::TCheckCPF* CheckCPF1 = nullptr;
    // Published as properties, in this order.
    double ValorPagar = 0;
    double ValorGerado = 0;
    double QtdePagar = 0;
    double QtdeGerada = 0;
};

} // namespace host
