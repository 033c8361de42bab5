// The settlement screen's title value dialog: the title's gross or net value, additions, discounts and accounts
// adjusted before the settlement and handed back to the screen; it writes nothing itself.
#pragma once

#include "credit_identification/identificacao_valores.h"

namespace credit_identification {

class TF_Identificacao_Credito_Por_Titulo_Detalhe : public TF_Identificacao_Valores {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Por_Titulo_Detalhe)
public:
    explicit TF_Identificacao_Credito_Por_Titulo_Detalhe(rtl::TComponent* owner);

    void FormShow(rtl::TComponent* sender);
    // Recomputes; a gross value above the title's open value of the day is refused.
    void DBEdit1Exit(rtl::TComponent* sender);
    // Leaving the net value recomputes and refreshes the suggestion.
    void DBEdit6Exit(rtl::TComponent* sender);
    // Hands the values and account keys to the settlement screen, which shows them, then posts the title.
    void B_GravaClick(rtl::TComponent* sender);
    // Nothing is asked on closing: Sair leaves the screen's values as they were.
    void FormClose(rtl::TComponent* sender, ui::TCloseAction& action);

protected:
    // The account's key beside its number (none when the company has no such account).
    void DepoisDaConta(int par) override;
};

extern TF_Identificacao_Credito_Por_Titulo_Detalhe* F_Identificacao_Credito_Por_Titulo_Detalhe;

} // namespace credit_identification
