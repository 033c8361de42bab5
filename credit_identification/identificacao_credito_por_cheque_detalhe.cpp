// The settlement cheque value dialog's behaviour; its components are in identificacao_credito_por_cheque_detalhe.form.
#include "credit_identification/identificacao_credito_por_cheque_detalhe.h"

#include "credit_identification/identificacao_credito_por_titulo.h"

namespace credit_identification {

// Opens over the settlement screen's selected cheque, lets its values be adjusted and passes them
// back on B_GravaClick. The constructor sets the switches that the base dialog works by, and
// FormShow starts the display through MostraValores. On saving, the sums and accounts are checked
// before the post, and the post comes before the hand-back; an exception at any step leaves the
// dialog open.
TF_Identificacao_Credito_Por_Cheque_Detalhe* F_Identificacao_Credito_Por_Cheque_Detalhe = nullptr;

TF_Identificacao_Credito_Por_Cheque_Detalhe::TF_Identificacao_Credito_Por_Cheque_Detalhe(rtl::TComponent* owner)
    : TF_Identificacao_Valores(owner) {
    programa_ = "6765";
    recalculaSempre_ = true;
    tabulacaoDeCheque_ = true;
    somenteAtivas_ = false;
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::FormShow(rtl::TComponent* sender) {
    Tag = 0;
    MostraValores(sender);
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::B_GravaClick(rtl::TComponent*) {
    ExecutaOnExit();
    SomaEVerificaContas();
    TF_Identificacao_Credito_Por_Titulo& tela = *F_Identificacao_Credito_Por_Titulo;
    db::TQuery& cheque = *MainTable;
    // Posted first: its check resolves the typed accounts to the keys handed back with the values.
    cheque.Post();
    // RecebeValores fills the screen's fields and returns the net value, so it must precede
    // AtualizaDadosCheque, which shows them.
    tela.valor_liquido_cheque = tela.RecebeValores(cheque);
    tela.AtualizaDadosCheque();
    Close();
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::FormClose(rtl::TComponent*, ui::TCloseAction&) {}

VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Por_Cheque_Detalhe, TF_Identificacao_Valores, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Por_Cheque_Detalhe;
    // Q_Parametros is inherited, so its member pointer is cast to this class for the registration.
    c.Field<F>("Q_Parametros", static_cast<db::TQuery * F::*>(&F::Q_Parametros));
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormClose", &F::FormClose);
    c.Method<F>("B_GravaClick", &F::B_GravaClick);
})

} // namespace credit_identification
