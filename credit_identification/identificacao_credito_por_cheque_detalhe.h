// The settlement screen's cheque value dialog: the cheque's gross or net value, additions, discounts and accounts
// adjusted before the settlement and handed back to the screen; it writes nothing itself.
#pragma once

#include "credit_identification/identificacao_valores.h"

namespace credit_identification {

class TF_Identificacao_Credito_Por_Cheque_Detalhe : public TF_Identificacao_Valores {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Por_Cheque_Detalhe)
public:
    explicit TF_Identificacao_Credito_Por_Cheque_Detalhe(rtl::TComponent* owner);

    void FormShow(rtl::TComponent* sender);
    // The sums and the missing accounts, the cheque posted (its accounts checked and resolved to their keys), then
    // the values and keys handed to the settlement screen, which shows them.
    void B_GravaClick(rtl::TComponent* sender);
    // Nothing is asked on closing.
    void FormClose(rtl::TComponent* sender, ui::TCloseAction& action);
};

extern TF_Identificacao_Credito_Por_Cheque_Detalhe* F_Identificacao_Credito_Por_Cheque_Detalhe;

} // namespace credit_identification
