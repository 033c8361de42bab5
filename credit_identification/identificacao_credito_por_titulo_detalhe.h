// The settlement screen's title value dialog: the title's gross or net value, additions, discounts and accounts
// adjusted before the settlement and handed back to the screen; it writes nothing itself. Its layout is its own:
// the gross and net values Edit1 and Edit2, each amount followed by its account (Edit3 to Edit10), the
// descriptions lblDescrCA1 to lblDescrCD2 and the suggestion in Label1 and lblAcresDesc.
#pragma once

#include "credit_identification/dialogo_valores.h"

namespace credit_identification {

class TF_Identificacao_Credito_Por_Titulo_Detalhe : public TF_Dialogo_Valores {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Por_Titulo_Detalhe)
public:
    explicit TF_Identificacao_Credito_Por_Titulo_Detalhe(rtl::TComponent* owner);

    void FormShow(rtl::TComponent* sender);
    // Recomputes; a gross value above the title's open value of the day is refused.
    void Edit1Exit(rtl::TComponent* sender);
    // Leaving the net value recomputes and refreshes the suggestion.
    void Edit2Exit(rtl::TComponent* sender);
    // Leaving an amount recomputes and shows the amount as ",0.00" (an empty one as 0,00).
    void Edit3Exit(rtl::TComponent* sender);
    void Edit5Exit(rtl::TComponent* sender);
    void Edit7Exit(rtl::TComponent* sender);
    void Edit9Exit(rtl::TComponent* sender);
    // Leaving an account that holds a number fills its description and its key; an empty one does nothing.
    void Edit4Exit(rtl::TComponent* sender);
    void Edit6Exit(rtl::TComponent* sender);
    void Edit8Exit(rtl::TComponent* sender);
    void Edit10Exit(rtl::TComponent* sender);
    // Hands the values and account keys to the settlement screen, which shows them, then posts the title.
    void B_GravaClick(rtl::TComponent* sender);
    // Nothing is asked on closing: Sair leaves the screen's values as they were.
    void FormClose(rtl::TComponent* sender, ui::TCloseAction& action);

protected:
    // The account's key beside its number (none when the company has no such account).
    void DepoisDaConta(int par) override;

private:
    void SaiValor(ui::TDBEdit& edit);
    void SaiContaDigitada(ui::TDBEdit& edit, int par);
};

extern TF_Identificacao_Credito_Por_Titulo_Detalhe* F_Identificacao_Credito_Por_Titulo_Detalhe;

} // namespace credit_identification
