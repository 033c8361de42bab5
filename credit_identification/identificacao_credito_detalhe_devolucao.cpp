// The devolution dialog's behaviour; its components and statements are in
// identificacao_credito_detalhe_devolucao.form.
#include "credit_identification/identificacao_credito_detalhe_devolucao.h"

#include "base/lookups/pesquisa_global.h"
#include "base/sql_sections.h"
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "credit_identification/identificacao_valores.h"
#include "frame/library_objects.h"
#include "platform/rtl/text.h"

namespace credit_identification {

// Fills in and checks one devolution record, held in MainTable. Leaving the history, commitment or
// account field looks the code up and copies the related columns into the record, and a search
// button stores the chosen code and, for those three, runs the same exit handler. ValidaDevolucao
// then tests the record as a whole, since a typed code does not pass through the filters of the
// searches. InsereCreditoIdentificadoDevolucao, hooked up in FormShow as the commit callback,
// writes the link row. Whether the company uses a unified chart of accounts changes captions,
// messages and the commitment queries.
TF_Identificacao_Credito_Detalhe_Devolucao* F_Identificacao_Credito_Detalhe_Devolucao = nullptr;

namespace {

// Reads the flag from the F_Identificacao_Credito form on every call, so that form must exist
// before this dialog is shown or validated. Under the unified chart the CODIGO_EMPENHO field holds
// an accounting account instead of a commitment.
bool Unificado() { return F_Identificacao_Credito->plano_contas_unificado == 1; }

// Has the shape of a parameter binder, so it can be handed straight to Pesquisa as well as called
// on the dialog's own queries. The statement must contain :codigo_empresa.
void Empresa(db::TQuery& q) { q.ParamByName("codigo_empresa").SetAsFloat(EmpresaDaIdentificacao()); }

} // namespace

// Plain function used as the OnCommit callback, so it reaches the dialog through the global
// pointer, which must be set by then. With exclusao true no link row is written, but the header of
// the detail form is still refreshed.
void InsereCreditoIdentificadoDevolucao(bool exclusao) {
    TF_Identificacao_Credito_Detalhe_Devolucao& dialogo = *F_Identificacao_Credito_Detalhe_Devolucao;
    if (!exclusao) {
        db::TQuery& devolucao = *dialogo.MainTable;
        db::TQuery& link = *dialogo.Q_CreditoIdentificadoDevolucao;
        // The link statement's parameters carry the same names as the record's fields, so one list
        // serves both sides. A new column in the link needs its name here and in the statement.
        for (const char* campo :
             {"ID_CREDITO_IDENTIFICADO_DEV", "ID_CREDITO_INDEFINIDO", "SEQUENCIAL_MOVIMENTO_BANCARIO", "NOMINAL"})
            link.ParamByName(campo).SetValue(devolucao.FieldByName(campo).Value());
        link.ExecSQL();
    }
    F_Identificacao_Credito_Detalhe->HabilitaCabecalho();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::LigaDados(db::TDataSource& fonte) { LigaControlesDados(*this, fonte); }

void TF_Identificacao_Credito_Detalhe_Devolucao::FormShow(rtl::TComponent* sender) {
    // The callback and the first field are assigned before the inherited FormShow runs, so that
    // they are already in place for it.
    OnCommit = InsereCreditoIdentificadoDevolucao;
    FirstTabField = DBEdit5;
    TF_DetailGrid2::FormShow(sender);
    lbEmpenho->SetCaption(Unificado() ? "Conta Contábil" : "Empenho");
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_historicoClick(rtl::TComponent*) {
    // The 2 picks the second column, the history code, as the value returned; the description
    // comes first in the list. The filters leave out non-debit, transfer and indefinite-credit
    // histories, the same kinds ValidaDevolucao refuses.
    const rtl::Variant escolhido = frame::F_PesquisaGlobal->Pesquisa(
        "select /*PRG # 8204*/ H.descricao \"Descrição\", H.codigo_historico_bancario \"Código\",\n"
        "       H.codigo_especie_movimento \"Espécie Movimento\"\n"
        "  from valmo_fin.historico_bancario H, valmo_fin.especie_movimento M\n"
        " where M.codigo_especie_movimento = H.codigo_especie_movimento\n"
        "   and M.TIPO = 'D'\n"
        "   and H.transferencia = 0 AND H.gera_credito_indefinido = 0\n"
        "   and H.transferencia_automatica = 0\n"
        "   and H.descricao like :WordSearch\n"
        " order by H.descricao",
        2, true);
    if (escolhido.IsNull()) return;
    MainTable->FieldByName("CODIGO_HISTORICO").SetValue(escolhido);
    // Runs the exit handler directly so that the description and the movement species follow the
    // newly chosen code.
    DBEdit5Exit(DBEdit5);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::DBEdit5Exit(rtl::TComponent*) {
    // Leaving the field while the record is merely being viewed must not write to it.
    if (!MainTable->Editing()) return;
    db::TQuery& historico = *Q_Historico;
    historico.Close();
    historico.ParamByName("codigo_historico_bancario").SetValue(MainTable->FieldByName("CODIGO_HISTORICO").Value());
    historico.Open();
    // Without a matching history both dependent fields are set to null, so values from a previous
    // code do not linger. With a match, the species is overwritten too, even if the user had
    // picked another through b_especie.
    const bool achou = !historico.Eof();
    MainTable->FieldByName("DESCRICAO_HISTORICO")
        .SetValue(achou ? historico.FieldByName("DESCRICAO").Value() : rtl::Variant::Null());
    MainTable->FieldByName("CODIGO_ESPECIE_MOVIMENTO")
        .SetValue(achou ? historico.FieldByName("CODIGO_ESPECIE_MOVIMENTO").Value() : rtl::Variant::Null());
    historico.Close();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_especieClick(rtl::TComponent*) {
    // This statement has no :WordSearch, hence the false in the last argument where the other
    // searches pass true. The code is the first column, hence the 1.
    const rtl::Variant escolhida =
        frame::F_PesquisaGlobal->Pesquisa("select codigo_especie_movimento \"Espécie\", tipo \"Tipo\"\n"
                                          "  from valmo_fin.especie_movimento WHERE tipo = 'D'\n"
                                          " order by codigo_especie_movimento",
                                          1, false);
    if (!escolhida.IsNull()) MainTable->FieldByName("CODIGO_ESPECIE_MOVIMENTO").SetValue(escolhida);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_empenhoClick(rtl::TComponent*) {
    std::string sql = "select e.codigo_empenho \"Código\", e.descricao \"Descrição\"\n"
                      "  from valmo_ger.empenho e\n"
                      " where e.ativo = 1\n"
                      "   and e.tipo_empenho_financeiro = 1\n"
                      "   and e.descricao like :WordSearch\n";
    // The unified chart narrows the list to accounts without children, belonging either to the
    // current company or to a company that has it as a branch. For example, if company 1 lists
    // company 5 as codigo_empresa_filial, a user in company 5 is also offered the accounts of
    // company 1.
    if (Unificado())
        sql += "   and e.codigo_empenho in (select c.conta from valmo_fis.conta_contabil c\n"
               "                             where (c.codigo_empresa = :codigo_empresa\n"
               "                                    or c.codigo_empresa in (select f.codigo_empresa\n"
               "                                                              from valmo_fis.filial f\n"
               "                                                             where f.codigo_empresa_filial = "
               ":codigo_empresa))\n"
               "                               and valmo_fis.pkg_conta_contabil.possui_filhos("
               "c.codigo_conta_contabil) = 0)\n";
    sql += " order by e.descricao";
    // :codigo_empresa exists in the text only when the unified section was appended, so the binder
    // must test the same condition before setting it.
    const rtl::Variant escolhido = frame::F_PesquisaGlobal->Pesquisa(sql, 1, true, [](db::TQuery& q) {
        if (Unificado()) Empresa(q);
    });
    if (escolhido.IsNull()) return;
    MainTable->FieldByName("CODIGO_EMPENHO").SetValue(escolhido);
    DBEdtEmpenhoExit(DBEdtEmpenho);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::DBEdtEmpenhoExit(rtl::TComponent*) {
    if (!MainTable->Editing()) return;
    db::TQuery& empenho = *Q_Empenho;
    empenho.Close();
    empenho.ParamByName("codigo_empenho").SetValue(MainTable->FieldByName("CODIGO_EMPENHO").Value());
    empenho.Open();
    const bool existe = !empenho.Eof();
    // A code that is not found counts as 1 in both flags, so it raises no message here and simply
    // loses its description; ValidaDevolucao checks the code again. Only a row that exists with
    // ATIVO or TIPO_EMPENHO_FINANCEIRO equal to 0 is refused.
    const int ativo = existe ? static_cast<int>(Numero(empenho.FieldByName("ATIVO"))) : 1;
    const int financeiro = existe ? static_cast<int>(Numero(empenho.FieldByName("TIPO_EMPENHO_FINANCEIRO"))) : 1;
    MainTable->FieldByName("DESCRICAO_EMPENHO")
        .SetValue(existe ? empenho.FieldByName("DESCRICAO").Value() : rtl::Variant::Null());
    // The flags were copied to locals so that the query can be closed before a refusal interrupts
    // the handler.
    empenho.Close();
    if (ativo == 0) Recusa(Unificado() ? "Conta contábil desativada !!" : "Empenho desativado !!", DBEdtEmpenho);
    if (financeiro == 0)
        Recusa(Unificado() ? "Conta contábil não ativada para Financeiro !!" : "Empenho não ativado para Financeiro !!",
               DBEdtEmpenho);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_ContaClick(rtl::TComponent*) {
    // Lists only active accounts of the current company, with Empresa passed as the binder for
    // :codigo_empresa.
    const rtl::Variant escolhida = frame::F_PesquisaGlobal->Pesquisa(
        "select c.numero_conta \"Conta\", c.nome \"Nome\", c.codigo_agencia \"Agência\"\n"
        "  from valmo_fin.conta_corrente c\n"
        " where c.codigo_empresa = :codigo_empresa\n"
        "   and c.ativa = 'S'\n"
        "   and c.nome like :WordSearch\n"
        " order by c.nome",
        1, true, Empresa);
    if (escolhida.IsNull()) return;
    MainTable->FieldByName("NUMERO_CONTA").SetValue(escolhida);
    DBEdit3Exit(DBEdit3);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::DBEdit3Exit(rtl::TComponent*) {
    db::TQuery& devolucao = *MainTable;
    // These names are both columns of Q_Conta and fields of the record, which lets the loops below
    // clear or copy them as a group.
    const char* campos[] = {"SEQUENCIAL_CONTA_CORRENTE",
                            "CODIGO_BANCO",
                            "NOME_BANCO",
                            "CODIGO_AGENCIA",
                            "NOME_AGENCIA",
                            "NUMERO_CONTA",
                            "NOME_CONTA"};
    const std::string numero = rtl::Trim(devolucao.FieldByName("NUMERO_CONTA").AsString());
    // A number made only of spaces is treated as no account: all seven fields become null, the
    // number included, and no message appears.
    if (numero.empty()) {
        for (const char* campo : campos)
            devolucao.FieldByName(campo).Clear();
        return;
    }
    db::TQuery& conta = *Q_Conta;
    conta.Close();
    Empresa(conta);
    conta.ParamByName("numero_conta").SetAsString(numero);
    conta.Open();
    if (conta.Eof()) {
        conta.Close();
        // The typed number is kept so the user can correct it, while the data of any earlier
        // account is dropped. Recusa must not return here, because the copy loop further down
        // would otherwise read from a query already closed.
        for (const char* campo : campos)
            if (std::string(campo) != "NUMERO_CONTA") devolucao.FieldByName(campo).Clear();
        Recusa("Número de Conta Corrente Inválido !", DBEdit3);
    }
    // NUMERO_CONTA is copied as well, so the typed text gives way to the number as stored.
    for (const char* campo : campos)
        devolucao.FieldByName(campo).SetValue(conta.FieldByName(campo).Value());
    conta.Close();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::DBEdit5KeyDown(rtl::TComponent* sender, uint16_t& key,
                                                                ui::TShiftState) {
    // One handler serves four edits: F3 clicks the search button paired with the edit that sent
    // the key. In DBEdit3, for instance, it clicks b_Conta. Other keys, and senders outside the
    // table, are left alone.
    if (key != ui::VK_F(3)) return;
    const std::pair<ui::TDBEdit*, ui::TSpeedButton*> pares[] = {
        {DBEdit5, b_historico}, {DBEdit6, b_especie}, {DBEdtEmpenho, b_empenho}, {DBEdit3, b_Conta}};
    for (const auto& [edit, botao] : pares)
        if (sender == edit) botao->Click();
}

// Checks run in the order account, history, species, commitment, and the first failure ends the
// validation through Recusa. Each query is closed before its result is judged, so a refusal leaves
// none of them open.
void TF_Identificacao_Credito_Detalhe_Devolucao::ValidaDevolucao() {
    db::TQuery& devolucao = *MainTable;
    // Tests the sequential instead of the typed number because DBEdit3Exit fills it from an
    // account that was found and clears it when the lookup fails.
    if (Numero(devolucao.FieldByName("SEQUENCIAL_CONTA_CORRENTE")) == 0)
        Recusa(" ATENÇÃO: A conta corrente deve ser informada!");
    db::TQuery& historico = *Q_ValidaHistorico;
    historico.Close();
    historico.ParamByName("codigo_historico").SetValue(devolucao.FieldByName("CODIGO_HISTORICO").Value());
    historico.Open();
    const bool debito = !historico.Eof();
    // A returned row is what counts as a debit history. The flags are read only behind that test,
    // so no field is read from an empty result. Either transfer flag is enough: TRANSFERENCIA 0
    // with TRANSFERENCIA_AUTOMATICA 1 is still refused.
    const bool geraCredito = debito && Numero(historico.FieldByName("GERA_CREDITO_INDEFINIDO")) == 1;
    const bool transferencia = debito && (Numero(historico.FieldByName("TRANSFERENCIA")) == 1 ||
                                          Numero(historico.FieldByName("TRANSFERENCIA_AUTOMATICA")) == 1);
    historico.Close();
    if (!debito)
        Recusa("ATENÇÃO: Não é pemitido lançar uma Devolução de Crédito com Histórico Bancário do tipo \"CRÉDITO\" ");
    if (geraCredito)
        Recusa("ATENÇÃO: O histórico bancário informado está configurado para gerar crédito indefinido \\re só "
               "poderá ser usado a partir do extrato bancário. \\rPor favor, informe um outro histórico.");
    if (transferencia)
        Recusa("ATENÇÃO: O histórico bancário informado está configurado para transferencia \\rPor favor, informe "
               "um outro histórico.");
    db::TQuery& especie = *Q_ValidaEspecie;
    especie.Close();
    especie.ParamByName("codigo_especie_movimento").SetValue(devolucao.FieldByName("CODIGO_ESPECIE_MOVIMENTO").Value());
    especie.Open();
    const bool existe = !especie.Eof();
    const std::string tipo = existe ? especie.FieldByName("TIPO").AsString() : "";
    especie.Close();
    // Existence is tested before the type, since a missing species leaves tipo empty and would
    // otherwise be reported as a credit species.
    if (!existe) Recusa("Espécie inválida !");
    if (tipo != "D") Recusa("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"CRÉDITO\" !");
    if (devolucao.FieldByName("CODIGO_EMPENHO").IsNull())
        Recusa(Unificado() ? "É necessário informar a conta contábil !" : "É necessário informar o empenho !");
    db::TQuery& empenho = *Q_ValidaEmpenho;
    empenho.Close();
    // The two switches always receive opposite values, so one variant of the statement is active.
    // They must come before the parameters are set, because the variants take different ones:
    // conta and codigo_empresa for the unified chart, codigo_empenho otherwise.
    base::AlternaTrechoSQL(empenho, {"EMPENHO"}, !Unificado());
    base::AlternaTrechoSQL(empenho, {"UNIFICADO"}, Unificado());
    if (Unificado()) {
        empenho.ParamByName("conta").SetValue(devolucao.FieldByName("CODIGO_EMPENHO").Value());
        Empresa(empenho);
    } else {
        empenho.ParamByName("codigo_empenho").SetValue(devolucao.FieldByName("CODIGO_EMPENHO").Value());
    }
    empenho.Open();
    const bool valido = !empenho.Eof();
    empenho.Close();
    if (!valido)
        Recusa(Unificado() ? "Conta Contábil inválida, não pertencente a empresa, não está ativa ou não visível no "
                             "módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "
                           : "Empenho inválido, não está ativo ou não visível no módulo Financeiro!  ");
}

// Registers components and event handlers under their text names. A component or handler added to
// the dialog needs an entry here to be found by name, and a renamed one must keep its string in
// step with the form description.
VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Detalhe_Devolucao, base::TF_DetailGrid2, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Detalhe_Devolucao;
    c.Field<F>("DBEdit5", &F::DBEdit5);
    c.Field<F>("DBEdit6", &F::DBEdit6);
    c.Field<F>("DBEdtEmpenho", &F::DBEdtEmpenho);
    c.Field<F>("DBEdit3", &F::DBEdit3);
    c.Field<F>("lbEmpenho", &F::lbEmpenho);
    c.Field<F>("b_historico", &F::b_historico);
    c.Field<F>("b_especie", &F::b_especie);
    c.Field<F>("b_empenho", &F::b_empenho);
    c.Field<F>("b_Conta", &F::b_Conta);
    c.Field<F>("Q_Historico", &F::Q_Historico);
    c.Field<F>("Q_Empenho", &F::Q_Empenho);
    c.Field<F>("Q_Conta", &F::Q_Conta);
    c.Field<F>("Q_CreditoIdentificadoDevolucao", &F::Q_CreditoIdentificadoDevolucao);
    c.Field<F>("Q_ValidaHistorico", &F::Q_ValidaHistorico);
    c.Field<F>("Q_ValidaEspecie", &F::Q_ValidaEspecie);
    c.Field<F>("Q_ValidaEmpenho", &F::Q_ValidaEmpenho);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("b_historicoClick", &F::b_historicoClick);
    c.Method<F>("DBEdit5Exit", &F::DBEdit5Exit);
    c.Method<F>("b_especieClick", &F::b_especieClick);
    c.Method<F>("b_empenhoClick", &F::b_empenhoClick);
    c.Method<F>("DBEdtEmpenhoExit", &F::DBEdtEmpenhoExit);
    c.Method<F>("b_ContaClick", &F::b_ContaClick);
    c.Method<F>("DBEdit3Exit", &F::DBEdit3Exit);
    c.Method<F>("DBEdit5KeyDown", &F::DBEdit5KeyDown);
})

} // namespace credit_identification
