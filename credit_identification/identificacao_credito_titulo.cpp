// The title dialog's behaviour; its components are in identificacao_credito_titulo.form.
#include "credit_identification/identificacao_credito_titulo.h"

#include "credit_identification/identificacao_credito.h"

namespace credit_identification {

// Values a title's receipt in a dialog and ties that receipt to the credit selected on the credit
// identification form. FormShow installs InsereCreditoIdentificado as the commit handler; being a
// free function, it reaches the dialog through this pointer, so both forms must exist by then.
TF_Identificacao_Credito_Titulo* F_Identificacao_Credito_Titulo = nullptr;

TF_Identificacao_Credito_Titulo::TF_Identificacao_Credito_Titulo(rtl::TComponent* owner)
    : TF_Identificacao_Valores(owner) {
    programa_ = "6362";
}

// No link is written for a deletion or while the dialog's Tag is not 0. Both keys come from the
// current rows, so neither dataset may move before this runs.
void InsereCreditoIdentificado(bool exclusao) {
    TF_Identificacao_Credito_Titulo& dialogo = *F_Identificacao_Credito_Titulo;
    if (exclusao || dialogo.Tag != 0) return;
    db::TQuery& link = *dialogo.Q_CreditoIdentificado;
    link.ParamByName("id_credito_indefinido")
        .SetAsFloat(F_Identificacao_Credito->Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").AsFloat());
    link.ParamByName("id_recebimento_titulo")
        .SetAsFloat(dialogo.MainTable->FieldByName("ID_RECEBIMENTO_TITULO").AsFloat());
    link.ExecSQL();
}

void TF_Identificacao_Credito_Titulo::FormShow(rtl::TComponent* sender) {
    OnCommit = InsereCreditoIdentificado;
    MostraValores(sender);
    // The extra label and text appear only when the title and the credit have different index
    // codes.
    const bool outraMoeda = MainTable->FieldByName("CODIGO_INDICE").AsString() !=
                            F_Identificacao_Credito->Q_Identificao_Credito->FieldByName("CODIGO_INDICE").AsString();
    Label45->SetVisible(outraMoeda);
    DBText13->SetVisible(outraMoeda);
    // Both start from the value just shown; later recomputations move only New_ValorBruto. After a
    // change from 500 to 450, the old one still holds 500.
    New_ValorBruto = Old_ValorBruto = MainTable->FieldByName("VALOR_BRUTO").AsFloat();
}

void TF_Identificacao_Credito_Titulo::DepoisDeRecalcular() {
    New_ValorBruto = MainTable->FieldByName("VALOR_BRUTO").AsFloat();
}

// The suggestion is refreshed after the recomputation, so it follows the new values.
void TF_Identificacao_Credito_Titulo::DBEdit6Exit(rtl::TComponent*) {
    Atualiza_Valor();
    AtualizaSugestao();
}

VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Titulo, TF_Identificacao_Valores, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Titulo;
    c.Field<F>("Label45", &F::Label45);
    c.Field<F>("DBText13", &F::DBText13);
    c.Field<F>("Q_CreditoIdentificado", &F::Q_CreditoIdentificado);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("DBEdit6Exit", &F::DBEdit6Exit);
})

} // namespace credit_identification
