// The value dialogs' common layout: its controls' names bound to their roles; the controls are in
// identificacao_valores.form.
#include "credit_identification/identificacao_valores.h"

namespace credit_identification {

// Connects the control and event names of the shared form to the members and handlers the value
// dialogs work with, and optionally reorders the tabbing. The class registration at the end maps
// the names; Loaded runs the base class first and then numbers the controls. A dialog asks for the
// cheque order through tabulacaoDeCheque_, which must be set before Loaded runs; otherwise the
// layout's order stays.
void TF_Identificacao_Valores::Loaded() {
    TF_Dialogo_Valores::Loaded();
    if (!tabulacaoDeCheque_) return;
    auto* barra = dynamic_cast<ui::TWinControl*>(FindComponent("Panel_ToolBar"));
    ui::TWinControl* ordem[] = {editBruto,     editLiquido,  editAcrescimo1, editContaCA1, editAcrescimo2,
                                editContaCA2,  editDesconto1, editContaCD1,  editDesconto2, editContaCD2,
                                barra,         Radio_Bruto,   Radio_Liquido};
    // The number advances only for controls that exist, so a missing one leaves no gap: without
    // editAcrescimo2, editContaCA1 gets 3 and editContaCA2 gets 4.
    int posicao = 0;
    for (ui::TWinControl* controle : ordem)
        if (controle) controle->SetTabOrder(posicao++);
}

// The names must match the form's exactly. An amount and its account lie four numbers apart:
// DBEdit7 goes with DBEdit11, DBEdit10 with DBEdit14.
VALMO_DEFINE_CLASS(TF_Identificacao_Valores, TF_Dialogo_Valores, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Valores;
    using Edit = ui::TDBEdit;
    using Text = ui::TDBText;
    c.Field<F, Edit>("DBEdit1", &F::editBruto);
    c.Field<F, Edit>("DBEdit6", &F::editLiquido);
    c.Field<F, Edit>("DBEdit7", &F::editAcrescimo1);
    c.Field<F, Edit>("DBEdit8", &F::editAcrescimo2);
    c.Field<F, Edit>("DBEdit9", &F::editDesconto1);
    c.Field<F, Edit>("DBEdit10", &F::editDesconto2);
    c.Field<F, Edit>("DBEdit11", &F::editContaCA1);
    c.Field<F, Edit>("DBEdit12", &F::editContaCA2);
    c.Field<F, Edit>("DBEdit13", &F::editContaCD1);
    c.Field<F, Edit>("DBEdit14", &F::editContaCD2);
    c.Field<F, Text>("DBText6", &F::descricaoCA1);
    c.Field<F, Text>("DBText7", &F::descricaoCA2);
    c.Field<F, Text>("DBText8", &F::descricaoCD1);
    c.Field<F, Text>("DBText9", &F::descricaoCD2);
    c.Field<F, ui::TLabel>("Label2", &F::lblSugerido);
    c.Method<F>("DBEdit11Exit", &F::ContaCA1Exit);
    c.Method<F>("DBEdit12Exit", &F::ContaCA2Exit);
    c.Method<F>("DBEdit13Exit", &F::ContaCD1Exit);
    c.Method<F>("DBEdit14Exit", &F::ContaCD2Exit);
    c.Method<F>("DBEdit11KeyDown", &F::ContaKeyDown);
    c.Method<F>("DBEdit1Exit", &F::ValorExit);
})

} // namespace credit_identification
