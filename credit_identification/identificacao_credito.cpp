// The credit list's behaviour; its components and statements are in identificacao_credito.form.
#include "credit_identification/identificacao_credito.h"

#include "base/database_routines.h"
#include "base/edit_base/user_rights.h"
#include "base/sql_sections.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "credit_identification/identificacao_credito_por_titulo.h"
#include "credit_identification/rel_identificacao_credito.h"
#include "credit_identification/relatorio_identificacao_credito.h"
#include "credit_identification/saldo_titulo.h"
#include "frame/library_objects.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace credit_identification {

TF_Identificacao_Credito* F_Identificacao_Credito = nullptr;

namespace {

// Shared by Edit2Exit, when the typed account is not found, and B_NovoClick, when the filter does
// not name one single account.
constexpr const char* kContaInvalida = "Número de Conta Corrente Inválido !";
constexpr const char* kSemTraco = "-";
constexpr const char* kComIdentificacoes = "Crédito com títulos, cheques ou devoluções identificados não pode ser "
                                           "excluído! Desfaça as identificações antes de excluí-lo.";

// Shows the text as an error and then raises the abort exception, so nothing after a call to it
// runs. Called from a dataset event such as BeforePost, it also stops the operation that raised
// the event.
[[noreturn]] void Recusa(const std::string& texto) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

// Every state section that AntesDeAbrir switches off or on. A name returned by SecaoDosEstados
// must be in this list, or the section would stay switched on once another state is chosen.
const std::vector<std::string>& Secoes() {
    static const std::vector<std::string> secoes = {"PENDENTE",   "IDENTIFICADO", "ESTORNADO",
                                                    "PEND_IDENT", "PEND_ESTOR",   "IDENT_ESTOR"};
    return secoes;
}

// The section that lists the credits of the checked states; empty when every state is checked.
std::string SecaoDosEstados(bool p, bool i, bool e) {
    // The pairs are tested before the single states, since a pair also satisfies the single tests.
    // With p and e checked the answer is "PEND_ESTOR"; with e alone it is "ESTORNADO". The last
    // return also answers for no box at all, a state CheckBoxClick prevents.
    if (p && i && e) return {};
    if (p && i) return "PEND_IDENT";
    if (p && e) return "PEND_ESTOR";
    if (i && e) return "IDENT_ESTOR";
    if (i) return "IDENTIFICADO";
    if (e) return "ESTORNADO";
    return "PENDENTE";
}

} // namespace

rtl::Variant TF_Identificacao_Credito::Empresa() const { return DBLookupComboBox1->KeyValue(); }

void TF_Identificacao_Credito::FormCreate(rtl::TComponent* sender) {
    TF_EntryGrid2::FormCreate(sender);
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(base::EmpresaAtual());
    MainTable = Q_Identificao_Credito;
    // The handlers are attached here in code, so each opening, post and delete of the list runs
    // them, whichever method or base class started it.
    Q_Identificao_Credito->BeforeOpen = [this](db::TDataSet* d) { AntesDeAbrir(d); };
    Q_Identificao_Credito->AfterOpen = [this](db::TDataSet* d) { DepoisDeAbrir(d); };
    Q_Identificao_Credito->AfterScroll = [this](db::TDataSet* d) { LinhaAtual(d); };
    Q_Identificao_Credito->AfterInsert = [this](db::TDataSet* d) { DepoisDeInserir(d); };
    Q_Identificao_Credito->BeforePost = [this](db::TDataSet* d) { AntesDeGravar(d); };
    Q_Identificao_Credito->AfterPost = [this](db::TDataSet* d) { DepoisDeGravar(d); };
    Q_Identificao_Credito->BeforeDelete = [this](db::TDataSet* d) { AntesDeExcluir(d); };
    // The detail screen works on this list's own current row: it gets the list's data source as
    // its header, and the list query itself when a credit is created, altered or deleted.
    Detalhe = &ui::CreateForm<TF_Identificacao_Credito_Detalhe>(*this);
    Detalhe->LigaCabecalho(*DataSource1);
    // Both reports come from the same form class; the flag given to Configura tells them apart,
    // true for the analytic one and false for the synthetic one.
    ppReport1 = &ui::CreateForm<TF_Relatorio_Identificacao_Credito>(*this);
    ppReport1->SetName("ppReport1");
    ppReport1->Configura(*this, true);
    ppReport2 = &ui::CreateForm<TF_Relatorio_Identificacao_Credito>(*this);
    ppReport2->SetName("ppReport2");
    ppReport2->Configura(*this, false);
}

void TF_Identificacao_Credito::FormShow(rtl::TComponent* sender) {
    // Starts with every state section off; AntesDeAbrir then switches on the one the boxes ask for
    // when the list opens.
    base::AlternaTrechoSQL(*Q_Identificao_Credito, Secoes(), false);
    // The period is set before the base's show opens the list with it.
    const rtl::TDateTime hoje = std::floor(base::DataHoraServidor());
    // A TDateTime keeps the time of day in its fraction, so the floor taken above turns 45000.75
    // into 45000, midnight of the same day. The period begins as that single day.
    AdrockDateTimeEdit1->SetDate(hoje);
    AdrockDateTimeEdit2->SetDate(hoje);
    TF_EntryGrid2::FormShow(sender);
    // This value does not outlast the next opening: AntesDeAbrir runs Edit2Exit, which replaces it
    // with 0 for an empty account text or with the key of the account found.
    sequencial_conta_corrente = -1;
    b_executa->Click();
    Edit2->SetFocus();
    const rtl::Variant plano = base::LeParametro("plano_contas_unificado");
    // A parameter that is not set counts as 0.
    plano_contas_unificado = plano.IsNull() ? 0 : static_cast<int>(plano.AsInt64());
}

void TF_Identificacao_Credito::FormDestroy(rtl::TComponent* sender) {
    TF_EntryGrid2::FormDestroy(sender);
    // The base's own destruction runs first, while the detail screen still exists. The pointer is
    // cleared afterwards so that it does not keep the address of a destroyed form.
    delete Detalhe;
    Detalhe = nullptr;
}

// Resets the bank and agency labels only. The account name in Label14 is left to the caller,
// because it differs: "< Todas >" for no filter, a dash for an invalid account.
void TF_Identificacao_Credito::LimpaConta() {
    for (ui::TLabel* label : {Label3, Label11, Label4, Label12})
        label->SetCaption(kSemTraco);
}

// Turns the account text into the keys and labels the other methods read. It runs on more than the
// field's exit: AntesDeAbrir, DepoisDeInserir and b_ContaClick call it too, so the keys follow the
// text and the company at those moments. An invalid account ends in an abort, which also stops the
// opening under way.
void TF_Identificacao_Credito::Edit2Exit(rtl::TComponent*) {
    // A picked account holds only while its text is untouched. After picking "123" and typing
    // "456", the texts differ, the picked key is dropped and the search goes by number alone.
    if (Edit2->Text() != new_value) v_sequencialConta = rtl::Variant::Null();
    if (Edit2->Text().empty()) {
        Label14->SetCaption("< Todas >");
        LimpaConta();
        // Zero stands for all accounts in the list's filter, but B_NovoClick and B_AlteraClick
        // refuse it because they need one account.
        sequencial_conta_corrente = 0;
        sequencial_agencia = 0;
    } else {
        db::TQuery& conta = *Q_Conta;
        conta.Close();
        // The number may not be enough to tell which account was picked, so a picked one is also
        // searched by its key. The section and its parameter go together: the parameter is set
        // only when the section is on.
        base::AlternaTrechoSQL(conta, {"CONTA_ESCOLHIDA"}, !v_sequencialConta.IsNull());
        conta.ParamByName("conta").SetAsString(Edit2->Text());
        conta.ParamByName("empresa").SetValue(Empresa());
        if (!v_sequencialConta.IsNull()) conta.ParamByName("sequencial").SetValue(v_sequencialConta);
        conta.Open();
        if (conta.Eof()) {
            // The old key is replaced before the message, so that a refused account cannot leave
            // the previous one in force for new or altered credits.
            sequencial_conta_corrente = -1;
            sequencial_agencia = 0;
            Label14->SetCaption(kSemTraco);
            LimpaConta();
            ui::MessageDlg(kContaInvalida, ui::TMsgDlgType::mtError, ui::mbOK);
            Edit2->SetFocus();
            // The abort skips the update of new_value below, so that field still holds the last
            // accepted text.
            rtl::Abort();
        }
        sequencial_conta_corrente = conta.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
        sequencial_agencia = conta.FieldByName("SEQUENCIAL_AGENCIA").AsFloat();
        // The index code and description are kept only for DepoisDeInserir, which copies them into
        // a new credit; they have no label on this screen.
        indice_conta = conta.FieldByName("CODIGO_INDICE").AsInteger();
        indice_descr = conta.FieldByName("DESCRICAO_INDICE").AsString();
        Label14->SetCaption(conta.FieldByName("NOME").AsString());
        Label3->SetCaption(conta.FieldByName("CODIGO_BANCO").AsString());
        Label4->SetCaption(conta.FieldByName("CODIGO_AGENCIA").AsString());
        Label11->SetCaption(conta.FieldByName("NOME_BANCO").AsString());
        Label12->SetCaption(conta.FieldByName("NOME_AGENCIA").AsString());
    }
    // Remembered only after the text was accepted, as the reference for the comparison at the next
    // call.
    new_value = Edit2->Text();
}

void TF_Identificacao_Credito::Edit2KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3)) b_ContaClick(sender);
}

// Picks an account of the chosen company from a search that offers active accounts only. The
// search answers with the account's key, so the number to show in the edit is read separately.
void TF_Identificacao_Credito::b_ContaClick(rtl::TComponent*) {
    const rtl::Variant escolhida = frame::F_PesquisaGlobal->Pesquisa(
        "select c.numero_conta Conta, c.nome Nome, a.nome \"Agência\", c.sequencial_conta_corrente ID\n"
        "  from valmo_fin.conta_corrente c, valmo_fin.agencia a\n"
        " where a.sequencial_agencia = c.sequencial_agencia and c.ativa = 'S' and c.codigo_empresa = :empresa\n"
        "   and c.nome like :WordSearch\n"
        " order by c.numero_conta",
        4, true, [this](db::TQuery& q) { q.ParamByName("empresa").SetValue(Empresa()); });
    // Nothing was chosen: the filter stays exactly as it was.
    if (escolhida.IsNull()) return;
    v_sequencialConta = rtl::Variant::Null();
    Q_NumeroConta->Close();
    Q_NumeroConta->ParamByName("sequencial").SetValue(escolhida);
    Q_NumeroConta->Open();
    Edit2->SetText(Q_NumeroConta->FieldByName("NUMERO_CONTA").AsString());
    Q_NumeroConta->Close();
    // The picked key and new_value must both be set before Edit2Exit is called. If new_value still
    // held the old text, the first line of Edit2Exit would discard the key and search by number
    // alone.
    v_sequencialConta = escolhida;
    new_value = Edit2->Text();
    Edit2Exit(Edit2);
}

void TF_Identificacao_Credito::CheckBoxClick(rtl::TComponent* sender) {
    // Keeps at least one state checked. When the last box is cleared another is checked in its
    // place: CheckBox2 if CheckBox1 was the one cleared, otherwise CheckBox1.
    if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked()) return;
    (sender == CheckBox1 ? CheckBox2 : CheckBox1)->SetChecked(true);
}

void TF_Identificacao_Credito::b_executaClick(rtl::TComponent*) {
    // The parameters and sections are set in AntesDeAbrir, so a new filter takes effect only
    // through a close and a new opening.
    Q_Identificao_Credito->Close();
    Q_Identificao_Credito->Open();
}

void TF_Identificacao_Credito::AntesDeAbrir(db::TDataSet*) {
    // Reads the account again, since the text or the company may have changed without the field's
    // exit running. An invalid account aborts here and the list does not open.
    Edit2Exit(Edit2);
    db::TQuery& lista = *Q_Identificao_Credito;
    // The state boxes choose the sections of every opening (the base's filter and title sort included).
    const std::string ligada = SecaoDosEstados(CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked());
    std::vector<std::string> desligadas;
    for (const std::string& secao : Secoes())
        if (secao != ligada) desligadas.push_back(secao);
    // Clears what the previous opening left on before switching on the new choice. With pending
    // and reversed checked, five sections go off and "PEND_ESTOR" goes on; with all three checked,
    // all six go off and no state restricts the list.
    base::AlternaTrechoSQL(lista, desligadas, false);
    if (!ligada.empty()) base::AlternaTrechoSQL(lista, {ligada}, true);
    lista.ParamByName("sequencial_conta_corrente").SetAsFloat(sequencial_conta_corrente);
    lista.ParamByName("data_inicial").SetAsDate(AdrockDateTimeEdit1->Date());
    lista.ParamByName("data_final").SetAsDate(AdrockDateTimeEdit2->Date());
    lista.ParamByName("chave").SetAsInteger(0);
    lista.ParamByName("codigo_empresa").SetValue(Empresa());
}

void TF_Identificacao_Credito::DepoisDeAbrir(db::TDataSet*) {
    for (const char* campo : {"VALOR", "VL_PENDENTE"})
        Q_Identificao_Credito->FieldByName(campo).DisplayFormat = ",0.00";
    // The detail screen's type-change date is a date only.
    Q_Identificao_Credito->FieldByName("DATA_ALTERACAO_TIPO").DisplayFormat = "dd/mm/yyyy";
    // Decides the buttons for the opened list, including one that came back empty.
    LinhaAtual(Q_Identificao_Credito);
}

// Sets the delete and reversal buttons for the current row, and with them pEstornar, which
// bEstornarClick later reads to choose its statement. It must run again whenever the row's links,
// dates or reversal may have changed.
void TF_Identificacao_Credito::LinhaAtual(db::TDataSet*) {
    db::TQuery& lista = *Q_Identificao_Credito;
    const bool linha = lista.Active() && !lista.IsEmpty();
    // Only credits of origin "M", the value DepoisDeInserir gives to those entered here, can be
    // deleted, and only when NO_Delete does not forbid it.
    const bool exclui = linha && lista.FieldByName("ORIGEM").AsString() == "M" && !NO_Delete;
    B_Exclui->SetEnabled(exclui);
    Exclui1->Enabled = exclui;
    if (!linha) {
        bEstornar->SetEnabled(false);
        return;
    }
    // A reversed credit offers only the undo, so its links are not queried.
    if (!lista.FieldByName("USUARIO_ESTORNO").IsNull()) {
        bEstornar->SetCaption("Desfazer Estorno");
        bEstornar->Width = 120;
        bEstornar->SetEnabled(true);
        pEstornar = false;
        return;
    }
    bEstornar->SetCaption("Estornar");
    bEstornar->Width = 72;
    pEstornar = true;
    // The dates are tested first, so the link query runs only for credits without an
    // identification date. A credit that is partly linked has no date yet but is still kept from
    // reversal by SemVinculos.
    bEstornar->SetEnabled(lista.FieldByName("DATA_IDENTIFICACAO").IsNull() && SemVinculos());
}

bool TF_Identificacao_Credito::SemVinculos() {
    q_VerificaCredito->Close();
    q_VerificaCredito->ParamByName("id_credito_indefinido")
        .SetValue(Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").Value());
    q_VerificaCredito->Open();
    // This query returns a row when the credit is free of links, the opposite sense of
    // Q_VerificaExclusao in TemIdentificacoes, where a row means that something is linked.
    const bool livre = !q_VerificaCredito->Eof();
    q_VerificaCredito->Close();
    return livre;
}

// Fills a new credit with the filter's account and the starting values. The account is read again
// first, so the keys and the label captions copied below belong to the same account.
void TF_Identificacao_Credito::DepoisDeInserir(db::TDataSet*) {
    Edit2Exit(Edit2);
    db::TQuery& l = *Q_Identificao_Credito;
    l.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(sequencial_conta_corrente);
    l.FieldByName("SEQUENCIAL_AGENCIA").SetAsFloat(sequencial_agencia);
    l.FieldByName("NUMERO_CONTA").SetAsString(Edit2->Text());
    l.FieldByName("NOME_CONTA").SetAsString(Label14->Caption());
    l.FieldByName("CODIGO_BANCO").SetAsString(Label3->Caption());
    l.FieldByName("NOME_BANCO").SetAsString(Label11->Caption());
    l.FieldByName("CODIGO_AGENCIA").SetAsString(Label4->Caption());
    l.FieldByName("NOME_AGENCIA").SetAsString(Label12->Caption());
    l.FieldByName("CODIGO_INDICE").SetAsInteger(indice_conta);
    l.FieldByName("DESCRICAO_INDICE").SetAsString(indice_descr);
    const rtl::TDateTime agora = base::DataHoraServidor();
    // The credit's date is stored without the time of day, while DATA_DEVOLUCAO below keeps the
    // server's full date and time.
    l.FieldByName("DATA").SetAsDateTime(std::floor(agora));
    // The key is drawn at insertion, not at the post. A cancelled credit therefore leaves a gap in
    // the sequence, which is harmless because the keys need only be unique.
    l.FieldByName("ID_CREDITO_INDEFINIDO").SetAsFloat(base::ProximoSequencial("valmo_fin.sq_credito_indefinido"));
    l.FieldByName("VALOR").SetAsFloat(0);
    l.FieldByName("ORIGEM").SetAsString("M");
    // A credit starts as type "I"; changing it to "V" is what makes AntesDeGravar create a
    // devolution movement.
    l.FieldByName("TIPO").SetAsString("I");
    l.FieldByName("DATA_DEVOLUCAO").SetAsDateTime(agora);
    l.FieldByName("CODIGO_CLIENTE").Clear();
}

// Inserts the bank movement of the devolution from the row's own fields and then stores the
// movement's key in the row. It runs inside the credit's post, so a failure here stops the post as
// well.
void TF_Identificacao_Credito::GeraMovimentoDevolucao() {
    db::TQuery& l = *Q_Identificao_Credito;
    db::TQuery sequencia(nullptr);
    sequencia.SetDatabaseName("Data_Base");
    sequencia.SQL().SetText(" select valmo_fin.sq_movimento_bancario.nextval sequencial from dual");
    sequencia.Open();
    // The key is drawn before the insert because it is needed twice: as the movement's own key and
    // as the credit's reference to it.
    const rtl::Variant chave = sequencia.FieldByName("SEQUENCIAL").Value();
    db::TQuery& gera = *Q_GeraMovimento;
    gera.ParamByName("sequencial").SetValue(chave);
    gera.ParamByName("sequencial_conta_corrente").SetValue(l.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
    gera.ParamByName("data_devolucao").SetAsDateTime(l.FieldByName("DATA_DEVOLUCAO").AsDateTime());
    gera.ParamByName("historico").SetValue(l.FieldByName("HISTORICO_BANCARIO_DEVOLUCAO").Value());
    gera.ParamByName("especie").SetValue(l.FieldByName("ESPECIE_MOVIMENTO_DEVOLUCAO").Value());
    gera.ParamByName("documento").SetValue(l.FieldByName("DOCUMENTO_DEVOLUCAO").Value());
    gera.ParamByName("valor").SetValue(l.FieldByName("VALOR").Value());
    gera.ParamByName("empresa").SetValue(Empresa());
    try {
        gera.ExecSQL();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception&) {
        Recusa("Não foi possível gerar o movimento bancário da devolução, verifique se todos os campos estão "
               "preenchidos!");
    }
    // With the key in the row, a later post does not insert a second movement. The flag records
    // that this save created it, so that DesfazGravacao knows whether there is a key to take back.
    l.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").SetValue(chave);
    movimentoDaGravacao_ = true;
}

void TF_Identificacao_Credito::LigaMovimentoDevolucao() {
    db::TQuery& l = *Q_Identificao_Credito;
    db::TQuery& liga = *Q_LigaDevolucao;
    liga.ParamByName("sequencial_movimento_devolucao")
        .SetValue(l.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").Value());
    liga.ParamByName("id_credito_indefinido").SetValue(l.FieldByName("ID_CREDITO_INDEFINIDO").Value());
    liga.ExecSQL();
}

void TF_Identificacao_Credito::DesfazGravacao() {
    // The flag is read and reset in one step, so a second call does nothing. A movement key that
    // the row already had before the save is left alone, because the flag is then false.
    if (!std::exchange(movimentoDaGravacao_, false)) return;
    db::TQuery& l = *Q_Identificao_Credito;
    if (!l.Editing()) l.Edit();
    l.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").Clear();
}

// Each failed check ends in Recusa, so the first one found is the only one reported and the post
// stops.
void TF_Identificacao_Credito::VerificaHistorico() {
    db::TQuery& l = *Q_Identificao_Credito;
    Q_Historico->Close();
    Q_Historico->ParamByName("codigo_historico").SetValue(l.FieldByName("CODIGO_HISTORICO").Value());
    Q_Historico->Open();
    // A history code for which the query returns nothing is refused with the debit message.
    if (Q_Historico->Eof())
        Recusa("ATENÇÃO: Não é pemitido lançar crédito indefinido com Histórico Bancário do tipo \"DÉBITO\" ");
    if (Q_Historico->FieldByName("GERA_CREDITO_INDEFINIDO").AsInteger() == 1)
        Recusa("ATENÇÃO: O histórico bancário informado está configurado para gerar crédito indefinido \\re só "
               "poderá ser usado a partir do extrato bancário. \\rPor favor, informe um outro histórico.");
    // Either transfer flag alone is enough for the refusal.
    if (Q_Historico->FieldByName("TRANSFERENCIA").AsInteger() == 1 ||
        Q_Historico->FieldByName("TRANSFERENCIA_AUTOMATICA").AsInteger() == 1)
        Recusa("ATENÇÃO: O histórico bancário informado está configurado para transferencia \\rPor favor, informe "
               "um outro histórico.");
    Q_Especie->Close();
    Q_Especie->ParamByName("codigo_especie_movimento").SetValue(l.FieldByName("CODIGO_ESPECIE_MOVIMENTO").Value());
    Q_Especie->Open();
    // A movement kind that the query does not find passes; one that is found must have type "C".
    if (!Q_Especie->Eof() && Q_Especie->FieldByName("TIPO").AsString() != "C")
        Recusa("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"DÉBITO\" ");
}

// Runs before every post of the list, whether it comes from the detail screen's save or from
// AtualizaLinha. Each refusal aborts the post; if the devolution movement was already inserted,
// DesfazGravacao later takes its key out of the row.
void TF_Identificacao_Credito::AntesDeGravar(db::TDataSet*) {
    db::TQuery& l = *Q_Identificao_Credito;
    // Clears the package's bank movement before the credit is written; DepoisDeGravar sets it
    // again from the row just posted. Both share Q_MovimentoCredito, so each must assign its own
    // statement before executing.
    Q_MovimentoCredito->SQL().SetText("BEGIN VALMO_FIN.PKG_CREDITO_INDEFINIDO.CLEAR_MOVIMENTO_BANCARIO; END;");
    Q_MovimentoCredito->ExecSQL();
    if (l.FieldByName("TIPO").AsString() == "V" && l.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").IsNull())
        GeraMovimentoDevolucao();
    // A credit created as "I" and now "V" is refused until DATA_ALTERACAO_TIPO is filled. An empty
    // creation type, or a type equal to it, needs no date.
    const std::string criacao = l.FieldByName("TIPO_CRIACAO").AsString();
    if (!criacao.empty() && l.FieldByName("TIPO").AsString() != criacao &&
        l.FieldByName("DATA_ALTERACAO_TIPO").IsNull())
        Recusa("Houve alteração no tipo de identificação Crédito, é necessário informar a data de alteração!");
    // The history and movement kind are checked for new credits only; a post of an existing credit
    // does not check them again.
    if (l.State() == db::TDataSetState::dsInsert) VerificaHistorico();
    // The identification date follows the credit's totals as every session has saved them by now.
    Detalhe->AtualizaTotais(0);
    Detalhe->AtualizaDataIdentificacao();
}

void TF_Identificacao_Credito::DepoisDeGravar(db::TDataSet*) {
    db::TQuery& l = *Q_Identificao_Credito;
    db::TQuery& set = *Q_MovimentoCredito;
    set.SQL().SetText("BEGIN VALMO_FIN.PKG_CREDITO_INDEFINIDO.SET_MOVIMENTO_BANCARIO(:sequencial_conta_corrente, "
                      ":data, :codigo_historico, :codigo_especie_movimento, :documento, :codigo_empresa); END;");
    // The parameters are assigned after the text, for every post, because AntesDeGravar left the
    // query with a statement that has none.
    set.ParamByName("sequencial_conta_corrente").SetValue(l.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
    set.ParamByName("data").SetAsDateTime(l.FieldByName("DATA").AsDateTime());
    set.ParamByName("codigo_historico").SetValue(l.FieldByName("CODIGO_HISTORICO").Value());
    set.ParamByName("codigo_especie_movimento").SetValue(l.FieldByName("CODIGO_ESPECIE_MOVIMENTO").Value());
    set.ParamByName("documento").SetValue(l.FieldByName("DOCUMENTO").Value());
    set.ParamByName("codigo_empresa").SetValue(Empresa());
    set.ExecSQL();
}

bool TF_Identificacao_Credito::AtualizacaoGrava(const std::vector<db::SqlValue>& lidos) {
    db::TQuery& l = *Q_Identificao_Credito;
    // Compares by position, up to the shorter of the two lists, so lidos must be in the order of
    // the list's fields. The first difference settles the answer.
    for (size_t i = 0; i < lidos.size() && static_cast<int>(i) < l.FieldCount(); ++i)
        if (!(l.Fields()[static_cast<int>(i)].Data() == lidos[i])) return true;
    if (l.FieldByName("TIPO").AsString() == "V" && l.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").IsNull())
        return true;
    // The totals are read before asking whether the date is due, since the date depends on them.
    // The earlier returns can skip this, because the post they lead to refreshes the totals in
    // AntesDeGravar.
    Detalhe->AtualizaTotais(0);
    return Detalhe->DataIdentificacaoDevida();
}

// Brings the current row up to date after the detail screen closes, in two steps: read it and
// compare it without a lock, then post it under the write lock only if AtualizacaoGrava asks for
// that.
void TF_Identificacao_Credito::AtualizaLinha() {
    const auto atualiza = [this] {
        const std::optional<std::vector<db::SqlValue>> lidos = LeValueFields("ID_CREDITO_INDEFINIDO");
        // No row was read for this key, so there is nothing to refresh.
        if (!lidos) return;
        // A row the database holds as the list shows it, with no identification date due, is only read: the
        // close of a credit the person only looked at meets no other session's lock.
        if (!AtualizacaoGrava(*lidos)) {
            // Uses the values already read, so the list shows exactly what was compared.
            Q_Identificao_Credito->RefreshCurrentRecord(*lidos);
            return;
        }
        // The refresh posts the row again, which writes its identification date: the row and its totals are
        // read under the write lock, after the detail screen's last question. Its own update writes nothing, so
        // the devolution movement its post inserted is linked to the credit in the same transaction.
        base::SobTravaDeEscrita(Q_Identificao_Credito->Database(), [this] {
            // Resets the flag first: a movement left over from the detail screen's save must not
            // be taken for one inserted by this post. AtualizaValueFields then posts, and
            // AntesDeGravar may set the flag again.
            ComecaGravacao();
            AtualizaValueFields("ID_CREDITO_INDEFINIDO");
            if (movimentoDaGravacao_) LigaMovimentoDevolucao();
        });
    };
    try {
        atualiza();
        // What the detail screen linked or stamped decides the row's buttons again.
        LinhaAtual(Q_Identificao_Credito);
    } catch (const db::EDBEngineError& e) {
        // If the detail screen saved nothing, the error goes on unchanged. If it did, the person
        // must learn that only the refresh failed, or they might enter the same credit twice.
        if (!Detalhe->CreditoGravado()) throw;
        throw ErroComCreditoGravado(e, "a atualização da lista não: não lance o crédito de novo, reabra a lista "
                                       "para vê-lo.");
    }
}

void TF_Identificacao_Credito::B_NovoClick(rtl::TComponent*) {
    // Refuses both 0, all accounts, and -1, an invalid one, because a new credit must belong to
    // one account.
    if (!(sequencial_conta_corrente > 0)) Recusa(kContaInvalida);
    Detalhe->NovoRegistro(*Q_Identificao_Credito);
    AtualizaLinha();
}

void TF_Identificacao_Credito::B_AlteraClick(rtl::TComponent* sender) {
    TF_EntryGrid2::B_AlteraClick(sender);
    // The filter must name one account here too: with all accounts listed the key is 0 and the
    // credit is not opened. A reversed credit must have its reversal undone first.
    if (!(sequencial_conta_corrente > 0) || !Q_Identificao_Credito->FieldByName("USUARIO_ESTORNO").IsNull())
        Recusa(kContaInvalidaOuEstornado);
    Detalhe->AlteraRegistro(*Q_Identificao_Credito);
    AtualizaLinha();
}

bool TF_Identificacao_Credito::TemIdentificacoes() {
    Q_VerificaExclusao->Close();
    Q_VerificaExclusao->ParamByName("id_credito_indefinido")
        .SetValue(Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").Value());
    Q_VerificaExclusao->Open();
    const bool identificado = !Q_VerificaExclusao->Eof();
    Q_VerificaExclusao->Close();
    return identificado;
}

bool TF_Identificacao_Credito::CreditoExiste() {
    // Looks the credit up by its own key in the table; a Null answer means that the row is gone.
    return !base::BuscaCampo("VALMO_FIN.CREDITO_INDEFINIDO", "ID_CREDITO_INDEFINIDO", "ID_CREDITO_INDEFINIDO", "",
                             Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").Value())
                .IsNull();
}

void TF_Identificacao_Credito::AntesDeExcluir(db::TDataSet*) {
    db::TDatabase& database = Q_Identificao_Credito->Database();
    // The lock comes before both checks, so that no other session can link to or delete the credit
    // between the check and the delete.
    database.LockForWrite();
    if (!CreditoExiste()) {
        // The transaction ends before the message, so the lock is not held while the dialog is
        // open. The flag tells B_ExcluiClick to reopen the list.
        database.Rollback();
        excluidoPorOutraSessao_ = true;
        ui::MessageDlg(kExcluidoPorOutraSessao, ui::TMsgDlgType::mtInformation, ui::mbOK);
        rtl::Abort();
    }
    // Returns with the lock still held, and the delete continues in the same transaction.
    if (!TemIdentificacoes()) return;
    // Nothing is deleted, and no lock is kept while the message waits for the person.
    database.Rollback();
    Recusa(kComIdentificacoes);
}

void TF_Identificacao_Credito::B_ExcluiClick(rtl::TComponent* sender) {
    TF_EntryGrid2::B_ExcluiClick(sender);
    // A credit that explains receipts, cheque movements or devolutions keeps them pointing at it.
    if (TemIdentificacoes()) Recusa(kComIdentificacoes);
    excluidoPorOutraSessao_ = false;
    try {
        NadaGravadoSeFalhar("desta exclusão", [this] { Detalhe->ExcluiRegistro(*Q_Identificao_Credito); });
    } catch (const rtl::EAbort&) {
        // The list shows what is left once the person has been told.
        if (std::exchange(excluidoPorOutraSessao_, false)) b_executa->Click();
        throw;
    }
    // The delete leaves another row current, or none, so the buttons are decided again.
    LinhaAtual(Q_Identificao_Credito);
}

void TF_Identificacao_Credito::DBGrid1DblClick(rtl::TComponent*) { B_Altera->Click(); }

void TF_Identificacao_Credito::DBGrid1DrawColumnCell(rtl::TComponent*, ui::TCanvas& canvas, const ui::TGridCell& cell) {
    const db::TQuery& credito = *Q_Identificao_Credito;
    // The order of the tests sets the precedence: the selected cell is white whatever the credit's
    // state, and a reversed credit keeps its colour even if it has an identification date.
    if (cell.selected && cell.column == DBGrid1->SelectedIndex() && DBGrid1->Focused())
        canvas.Font.Color = ui::clWhite;
    else if (!credito.FieldByName("USUARIO_ESTORNO").IsNull())
        canvas.Font.Color = ui::cl3DDkShadow;
    else
        canvas.Font.Color = credito.FieldByName("DATA_IDENTIFICACAO").IsNull() ? ui::clRed : ui::clBlue;
}

void TF_Identificacao_Credito::B_PrintClick(rtl::TComponent* sender) {
    TF_EntryGrid2::B_PrintClick(sender);
    // The pointer destroys the dialog when the method ends, so repeated printing does not pile up
    // dialogs under this form.
    std::unique_ptr<TF_Rel_Identificacao_credito> dialogo(&ui::CreateForm<TF_Rel_Identificacao_credito>(*this));
    dialogo->ShowModal();
}

void TF_Identificacao_Credito::bEstornarClick(rtl::TComponent*) {
    // The right to alter is demanded before anything is prepared, for the reversal and for its
    // undo alike.
    base::ExigeDireito(base::Acao::Alteracao);
    db::TQuery& estorno = *Q_Estorno;
    // The reversal's conditions are read by its own statement as it writes: a credit that another session
    // linked a title or cheque to, identified or reversed since the row was read is left as it is.
    estorno.SQL().SetText(
        pEstornar ? "UPDATE VALMO_FIN.CREDITO_INDEFINIDO ci SET DATA_ESTORNO = SYSDATE, USUARIO_ESTORNO = USER\n"
                    " WHERE ci.id_credito_indefinido = :id_credito_indefinido\n"
                    "   AND ci.data_identificacao IS NULL AND ci.usuario_estorno IS NULL\n"
                    "   AND NOT EXISTS (SELECT 1 FROM valmo_fin.credito_identificado x\n"
                    "                    WHERE x.id_credito_indefinido = ci.id_credito_indefinido)\n"
                    "   AND NOT EXISTS (SELECT 1 FROM valmo_fin.credito_identificado_cheque y\n"
                    "                    WHERE y.id_credito_indefinido = ci.id_credito_indefinido)"
                  : "UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET DATA_ESTORNO = NULL, "
                    "USUARIO_ESTORNO = NULL WHERE id_credito_indefinido = :id_credito_indefinido");
    estorno.ParamByName("id_credito_indefinido")
        .SetValue(Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").Value());
    // One statement: done whole or not at all.
    NadaGravadoSeFalhar(pEstornar ? "deste estorno" : "da desfeita do estorno", [&estorno] { estorno.ExecSQL(); });
    // A reversal whose conditions no longer hold updates no row and raises no error; reopening the
    // list shows the credit's actual state.
    b_executa->Click();
}

void TF_Identificacao_Credito::btnPorTituloClick(rtl::TComponent*) {
    // The screen is created under the library's application rather than this form, and the pointer
    // destroys it once the modal session ends.
    std::unique_ptr<TF_Identificacao_Credito_Por_Titulo> tela(
        &ui::CreateForm<TF_Identificacao_Credito_Por_Titulo>(frame::LibraryApplication()));
    tela->Edit1->SetText(Edit2->Text());
    tela->AdrockDateTimeEdit3->SetDate(AdrockDateTimeEdit1->Date());
    tela->AdrockDateTimeEdit4->SetDate(AdrockDateTimeEdit2->Date());
    tela->DBLookupComboBox2->SetKeyValue(Empresa());
    db::TQuery& lista = *Q_Identificao_Credito;
    // Without a current credit there is no date to hand over, and the screen keeps its own base
    // date.
    if (lista.Active() && !lista.IsEmpty()) tela->SetData_Base(lista.FieldByName("DATA").AsDateTime());
    // The order matters: the account is resolved from the copied text and company, then the search
    // runs, and only then is the screen shown, already filled.
    tela->Edit1Exit(tela->Edit1);
    tela->b_executa->Click();
    tela->ShowModal();
}

// Ties the names used by the form definition to the class's handlers and component pointers, so a
// name changed here must change there as well. The dataset events are absent because FormCreate
// attaches them in code.
VALMO_DEFINE_CLASS(TF_Identificacao_Credito, base::TF_EntryGrid2, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormDestroy", &F::FormDestroy);
    c.Method<F>("Edit2Exit", &F::Edit2Exit);
    c.Method<F>("Edit2KeyDown", &F::Edit2KeyDown);
    c.Method<F>("b_ContaClick", &F::b_ContaClick);
    c.Method<F>("CheckBoxClick", &F::CheckBoxClick);
    c.Method<F>("b_executaClick", &F::b_executaClick);
    c.Method<F>("B_NovoClick", &F::B_NovoClick);
    c.Method<F>("B_AlteraClick", &F::B_AlteraClick);
    c.Method<F>("B_ExcluiClick", &F::B_ExcluiClick);
    c.Method<F>("B_PrintClick", &F::B_PrintClick);
    c.Method<F>("bEstornarClick", &F::bEstornarClick);
    c.Method<F>("btnPorTituloClick", &F::btnPorTituloClick);
    c.Method<F>("DBGrid1DblClick", &F::DBGrid1DblClick);
    c.Method<F>("DBGrid1DrawColumnCell", &F::DBGrid1DrawColumnCell);
    // Detalhe and the two reports are not registered, since FormCreate creates them instead of the
    // form definition.
    c.Field<F>("Q_Identificao_Credito", &F::Q_Identificao_Credito);
    c.Field<F>("UpdateSQL1", &F::UpdateSQL1);
    c.Field<F>("DataSource1", &F::DataSource1);
    c.Field<F>("Q_Empresa", &F::Q_Empresa);
    c.Field<F>("Q_Conta", &F::Q_Conta);
    c.Field<F>("Q_NumeroConta", &F::Q_NumeroConta);
    c.Field<F>("q_VerificaCredito", &F::q_VerificaCredito);
    c.Field<F>("Q_VerificaExclusao", &F::Q_VerificaExclusao);
    c.Field<F>("Q_GeraMovimento", &F::Q_GeraMovimento);
    c.Field<F>("Q_LigaDevolucao", &F::Q_LigaDevolucao);
    c.Field<F>("Q_Historico", &F::Q_Historico);
    c.Field<F>("Q_Especie", &F::Q_Especie);
    c.Field<F>("Q_Estorno", &F::Q_Estorno);
    c.Field<F>("Q_MovimentoCredito", &F::Q_MovimentoCredito);
    c.Field<F>("DBLookupComboBox1", &F::DBLookupComboBox1);
    c.Field<F>("Edit2", &F::Edit2);
    c.Field<F>("b_Conta", &F::b_Conta);
    c.Field<F>("Label14", &F::Label14);
    c.Field<F>("Label3", &F::Label3);
    c.Field<F>("Label11", &F::Label11);
    c.Field<F>("Label4", &F::Label4);
    c.Field<F>("Label12", &F::Label12);
    c.Field<F>("AdrockDateTimeEdit1", &F::AdrockDateTimeEdit1);
    c.Field<F>("AdrockDateTimeEdit2", &F::AdrockDateTimeEdit2);
    c.Field<F>("CheckBox1", &F::CheckBox1);
    c.Field<F>("CheckBox2", &F::CheckBox2);
    c.Field<F>("CheckBox3", &F::CheckBox3);
    c.Field<F>("b_executa", &F::b_executa);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    c.Field<F>("bEstornar", &F::bEstornar);
    c.Field<F>("btnPorTitulo", &F::btnPorTitulo);
})

} // namespace credit_identification
