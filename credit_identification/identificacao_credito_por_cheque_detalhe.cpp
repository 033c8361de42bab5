// The settlement cheque value dialog's behaviour; its components are in identificacao_credito_por_cheque_detalhe.form.
#include "credit_identification/identificacao_credito_por_cheque_detalhe.h"

#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_por_titulo.h"

namespace credit_identification {

TF_Identificacao_Credito_Por_Cheque_Detalhe* F_Identificacao_Credito_Por_Cheque_Detalhe = nullptr;

TF_Identificacao_Credito_Por_Cheque_Detalhe::TF_Identificacao_Credito_Por_Cheque_Detalhe(rtl::TComponent* owner)
    : TF_Identificacao_Valores(owner) {
    programa_ = "6765";
    recalculaSempre_ = true;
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
    const auto campo = [&cheque](const char* nome) { return Numero(cheque.FieldByName(nome)); };
    tela.valor_bruto = campo("VALOR_BRUTO");
    tela.valor_liquido = tela.valor_liquido_cheque = campo("VALOR_LIQUIDO");
    tela.acrescimo1 = campo("ACRESCIMO1");
    tela.acrescimo2 = campo("ACRESCIMO2");
    tela.desconto1 = campo("DESCONTO1");
    tela.desconto2 = campo("DESCONTO2");
    tela.conta_acrescimo1 = campo("CONTA_ACRESCIMO1");
    tela.conta_acrescimo2 = campo("CONTA_ACRESCIMO2");
    tela.conta_desconto1 = campo("CONTA_DESCONTO1");
    tela.conta_desconto2 = campo("CONTA_DESCONTO2");
    tela.AtualizaDadosCheque();
    cheque.Post();
    Close();
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::FormClose(rtl::TComponent*, ui::TCloseAction&) {}

VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Por_Cheque_Detalhe, TF_Identificacao_Valores, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Por_Cheque_Detalhe;
    c.Field<F>("Q_Parametros", static_cast<db::TQuery * F::*>(&F::Q_Parametros));
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormClose", &F::FormClose);
    c.Method<F>("B_GravaClick", &F::B_GravaClick);
})

} // namespace credit_identification
