// The title dialog of the credit detail screen: the values and accounts of one receipt of the titles tab,
// the quotation of the day for a title of another currency, and the link of a new identification to the
// credit written when the receipt is saved.
#pragma once

#include "credit_identification/identificacao_valores.h"

namespace credit_identification {

class TF_Identificacao_Credito_Titulo : public TF_Identificacao_Valores {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Credito_Titulo)
public:
    explicit TF_Identificacao_Credito_Titulo(rtl::TComponent* owner);

    ui::TLabel* Label45 = nullptr;   // "Cotação Dia"
    ui::TDBText* DBText13 = nullptr; // VALOR_COTACAO
    db::TQuery* Q_CreditoIdentificado = nullptr;

    // The gross value after the latest recomputation and when the dialog was shown.
    double New_ValorBruto = 0;
    double Old_ValorBruto = 0;

    void FormShow(rtl::TComponent* sender);
    // Leaving the net value recomputes and refreshes the suggestion.
    void DBEdit6Exit(rtl::TComponent* sender);

protected:
    void DepoisDeRecalcular() override;
};

extern TF_Identificacao_Credito_Titulo* F_Identificacao_Credito_Titulo;

// The title dialog's commit hook: after a save of a new identification (Tag 0) links the receipt of the
// titles tab to the current credit; nothing otherwise.
void InsereCreditoIdentificado(bool exclusao);

} // namespace credit_identification
