// The settlement title value dialog's behaviour; its components are in identificacao_credito_por_titulo_detalhe.form.
#include "credit_identification/identificacao_credito_por_titulo_detalhe.h"

#include "base/database_routines.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_por_titulo.h"
#include "platform/rtl/format.h"

namespace credit_identification {

TF_Identificacao_Credito_Por_Titulo_Detalhe* F_Identificacao_Credito_Por_Titulo_Detalhe = nullptr;

namespace {

// The screen's fields and the record's columns the dialog hands over, in the order of the four pairs.
constexpr const char* kChaves[] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};

} // namespace

TF_Identificacao_Credito_Por_Titulo_Detalhe::TF_Identificacao_Credito_Por_Titulo_Detalhe(rtl::TComponent* owner)
    : TF_Identificacao_Valores(owner) {
    programa_ = "6747";
    recalculaSempre_ = true;
    somenteAtivas_ = false;
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::FormShow(rtl::TComponent* sender) {
    Tag = 0;
    MostraValores(sender);
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::DBEdit1Exit(rtl::TComponent* sender) {
    Atualiza_Valor();
    if (sender == DBEdit1 &&
        Numero(MainTable->FieldByName("VALOR_BRUTO")) > Numero(MainTable->FieldByName("VALOR_ABERTO_DIA")))
        Recusa("O valor bruto não pode ser maior que o valor em aberto do título.", DBEdit1);
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::DBEdit6Exit(rtl::TComponent*) {
    Atualiza_Valor();
    AtualizaSugestao();
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::DepoisDaConta(int par) {
    const std::string empresa = rtl::FormatFloat("0", EmpresaDaIdentificacao());
    const rtl::Variant chave = base::BuscaCampo(
        "VALMO_FIS.Conta_Contabil", "codigo_conta_contabil", "Conta",
        "(codigo_empresa = " + empresa +
            " OR codigo_empresa IN (SELECT e.codigo_empresa FROM "
            "valmo_fis.filial e WHERE e.codigo_empresa_filial = " +
            empresa + "))",
        MainTable->FieldByName(std::string("CONTA_") + (par < 2 ? "CA" : "CD") + std::to_string(par % 2 + 1)).Value());
    MainTable->FieldByName(kChaves[par]).SetValue(chave);
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::B_GravaClick(rtl::TComponent*) {
    ExecutaOnExit();
    TF_Identificacao_Credito_Por_Titulo& tela = *F_Identificacao_Credito_Por_Titulo;
    db::TQuery& titulo = *MainTable;
    tela.valor_liquido_titulo = tela.RecebeValores(titulo);
    tela.AtualizaDadosTitulo();
    titulo.Post();
    Close();
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::FormClose(rtl::TComponent*, ui::TCloseAction&) {}

VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Por_Titulo_Detalhe, TF_Identificacao_Valores, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Por_Titulo_Detalhe;
    // The parameters query is the dialog's own; the shared base reads it.
    c.Field<F>("Q_Parametros", static_cast<db::TQuery * F::*>(&F::Q_Parametros));
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormClose", &F::FormClose);
    c.Method<F>("DBEdit1Exit", &F::DBEdit1Exit);
    c.Method<F>("DBEdit6Exit", &F::DBEdit6Exit);
    c.Method<F>("B_GravaClick", &F::B_GravaClick);
})

} // namespace credit_identification
