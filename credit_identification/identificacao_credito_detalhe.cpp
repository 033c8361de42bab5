// The credit detail screen's frame behaviour; its components and statements are in
// identificacao_credito_detalhe.form.
#include "credit_identification/identificacao_credito_detalhe.h"

#include "base/database_routines.h"
#include "base/lookups/pesquisa_global.h"
#include "base/lookups/pesquisa_global2.h"
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_cheque.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_detalhe_devolucao.h"
#include "credit_identification/identificacao_credito_titulo.h"
#include "credit_identification/rateio_baixa.h"
#include "credit_identification/saldo_titulo.h"
#include "frame/library_objects.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

#include <cmath>
#include <utility>

namespace credit_identification {

// Binding is by reference: every header control follows the current row of fonte. The edits and
// the radio group are rebound on each call, but the loop at the end takes only the texts that have
// no source yet, so a text bound by an earlier call, or given its own source in the form, keeps
// it. The component pointers are used unchecked, so the form must be loaded first.
void TF_Identificacao_Credito_Detalhe::LigaCabecalho(db::TDataSource& fonte) {
    for (ui::TDBEdit* edit :
         {DBEdit1, DBEdit4, DBEdit8, DBEdit3, AdrockDBDateTimeEdit3, DBEdit2, DbCliente, edtDataAlteracaoTipo})
        edit->SetDataSource(&fonte);
    AdrockDBRadioGroup1->SetDataSource(&fonte);
    // The header's read-only texts are the ones without a source of their own.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* texto = dynamic_cast<ui::TDBText*>(Components(i)); texto && !texto->DataSource())
            texto->SetDataSource(&fonte);
}

// A closed or empty query counts as 0. That lets the three totals be summed without asking which
// of them have rows, for example when a credit has titles but no cheques.
double TF_Identificacao_Credito_Detalhe::Total(db::TQuery& query) const {
    return query.Active() && !query.IsEmpty() ? query.FieldByName("VALOR_TOTAL").AsFloat() : 0;
}

// Titles and cheques are counted by the credit's bank movement, devolutions by the credit's own
// key. With a credit of 1000.00, titles 600.00, cheques 300.00, no devolutions and extra 50, it
// returns 950 and the label shows 50.00. The extra also stays in ValorTotal and in the label until
// the next recount, and the three queries stay open because TotaisIdentificam reads them later.
double TF_Identificacao_Credito_Detalhe::AtualizaTotais(double extra) {
    ValorTotal = 0;
    for (db::TQuery* total : {Q_Total, Q_Total_Cheque}) {
        // The query is closed before its parameter changes; opening one that is still open would
        // keep the rows of the previous run.
        total->Close();
        total->ParamByName("sequencial_movimento_bancario")
            .SetValue(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        total->Open();
    }
    Q_Total_Devolucao->Close();
    Q_Total_Devolucao->ParamByName("id_credito_indefinido")
        .SetValue(MainTable->FieldByName("ID_CREDITO_INDEFINIDO").Value());
    Q_Total_Devolucao->Open();
    ValorTotal = Total(*Q_Total) + Total(*Q_Total_Cheque) + Total(*Q_Total_Devolucao) + extra;
    // The pending value is not cut at zero: a credit of 1000.00 with 1200.00 identified shows
    // -200.00.
    lValorPendente->SetCaption(
        rtl::FormatFloat("###,###,###,##0.00", MainTable->FieldByName("VALOR").AsFloat() - ValorTotal));
    return ValorTotal;
}

// Recounts from the database with valor as the extra, so the label and ValorTotal include valor
// afterwards, whatever the answer.
bool TF_Identificacao_Credito_Detalhe::ExcedeCredito(double valor) {
    const double total = AtualizaTotais(valor);
    const double credito = MainTable->FieldByName("VALOR").AsFloat();
    // The text comparison absorbs the noise of adding doubles. As doubles 0.1 + 0.2 is slightly
    // above 0.3, yet both print as 0.3, so such a sum does not count as exceeding the credit. A
    // sum equal to the credit is accepted.
    return total > credito && rtl::FloatToStr(total) != rtl::FloatToStr(credito);
}

// The message comes after the recount, so the user reads it with the pending value already reduced
// by valor. A caller that gives up the amount has to call AtualizaTotais(0) to take it out of the
// label again.
bool TF_Identificacao_Credito_Detalhe::ValorExcedeCredito(double valor) {
    if (!ExcedeCredito(valor)) return false;
    ui::MessageDlg(kTotalExcedeCredito, ui::TMsgDlgType::mtError, ui::mbOK);
    return true;
}

bool TF_Identificacao_Credito_Detalhe::TotaisIdentificam() const {
    const db::TQuery& credito = *MainTable;
    const double soma = Total(*Q_Total) + Total(*Q_Total_Cheque) + Total(*Q_Total_Devolucao);
    return IguaisNoCentavo(soma, credito.FieldByName("VALOR").AsFloat()) ||
           !credito.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").IsNull();
}

bool TF_Identificacao_Credito_Detalhe::DataIdentificacaoDevida() const {
    // Comparing the two booleans covers both cases that need work: identified with no date (true
    // == true) is to be stamped, and not identified with a date (false == false) is to be cleared.
    // The two mixed pairs are already right.
    return TotaisIdentificam() == MainTable->FieldByName("DATA_IDENTIFICACAO").IsNull();
}

// Writes the date straight to the table with its own UPDATE and copies it into the current row
// only when that row is being edited or inserted, since a field cannot be assigned otherwise. It
// relies on the totals as last counted, so a recount must come first.
void TF_Identificacao_Credito_Detalhe::AtualizaDataIdentificacao() {
    db::TQuery& credito = *MainTable;
    const bool editando = Editando();
    db::TQuery& data = *Q_DataIdentificacao;
    if (!TotaisIdentificam()) {
        // One query object serves both statements. The parameter is bound after the text is set
        // because it belongs to the statement just assigned.
        data.SQL().SetText("UPDATE /*PRG # 6359*/ VALMO_FIN.CREDITO_INDEFINIDO SET DATA_IDENTIFICACAO = NULL "
                           "WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO");
        data.ParamByName("ID_CREDITO_INDEFINIDO").SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
        data.ExecSQL();
        // Keeps the row being edited in step with the table, so that posting it later does not
        // carry the old date.
        if (editando) credito.FieldByName("DATA_IDENTIFICACAO").Clear();
        return;
    }
    // The date tested is the one in the row on screen. A credit that is still identified keeps its
    // first date, even if titles or cheques are changed on a later day.
    if (!credito.FieldByName("DATA_IDENTIFICACAO").IsNull()) return;
    data.SQL().SetText("UPDATE /*PRG # 6359*/ VALMO_FIN.CREDITO_INDEFINIDO SET DATA_IDENTIFICACAO = TRUNC(SYSDATE) "
                       "WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO");
    data.ParamByName("ID_CREDITO_INDEFINIDO").SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
    data.ExecSQL();
    // The whole part of a date-time is the day and the fraction is the time, so 45000.75 (18:00)
    // becomes 45000 (midnight). This gives the row the same value as the TRUNC(SYSDATE) written to
    // the table.
    if (editando) credito.FieldByName("DATA_IDENTIFICACAO").SetAsDateTime(std::floor(base::DataHoraServidor()));
}

// Reads the first row only and closes the query before returning, so nothing is left open between
// calls.
double TF_Identificacao_Credito_Detalhe::MovimentoBancarioCredito(double credito) {
    db::TQuery& movimento = *Q_MovimentoBancario;
    movimento.Close();
    movimento.ParamByName("id_credito_indefinido").SetAsFloat(credito);
    movimento.Open();
    const double chave = movimento.Eof() ? 0 : movimento.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat();
    movimento.Close();
    return chave;
}

// A customer of 0 is turned into null, so the column is emptied instead of pointing at a customer
// numbered 0. The table is updated first and the row after it; the row must already be in edit or
// insert state for the second step.
void TF_Identificacao_Credito_Detalhe::AtualizaClientePrimeiraIdentificacao(double cliente) {
    db::TQuery& credito = *MainTable;
    const rtl::Variant valor = cliente != 0 ? rtl::Variant(cliente) : rtl::Variant::Null();
    Q_ClientePrimeiraIdentificacao->ParamByName("CLIENTE").SetValue(valor);
    Q_ClientePrimeiraIdentificacao->ParamByName("ID_CREDITO_INDEFINIDO")
        .SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
    Q_ClientePrimeiraIdentificacao->ExecSQL();
    credito.FieldByName("CLIENTE_PRIMEIRA_IDENTIFICACAO").SetValue(valor);
}

// A movement already in the row is trusted as it is and costs no query. Otherwise the row is put
// in edit mode if needed and left there unposted, so the caller decides when to save. When no
// movement is found the field receives 0, not null, and a later call then returns at once.
void TF_Identificacao_Credito_Detalhe::CarregaMovimentoBancario() {
    db::TQuery& credito = *MainTable;
    if (!credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull()) return;
    if (!Editando()) credito.Edit();
    credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")
        .SetAsFloat(MovimentoBancarioCredito(credito.FieldByName("ID_CREDITO_INDEFINIDO").AsFloat()));
}

void TF_Identificacao_Credito_Detalhe::AtualizaMoeda(double moeda, double titulo) {
    Q_AtualizaMoeda->ParamByName("MOEDA_RECEBIMENTO").SetAsFloat(moeda);
    Q_AtualizaMoeda->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(titulo);
    Q_AtualizaMoeda->ExecSQL();
}

bool TF_Identificacao_Credito_Detalhe::ControleFinanceiroOrdemVenda(double empresa, double ordemPagamentoItem) {
    // Zero stands for a missing company or order item, as FormShow passes for a null company, and
    // is answered without a query. The order item only opens the gate; the parameter itself is
    // read by company alone.
    if (!(empresa > 0) || !(ordemPagamentoItem > 0)) return false;
    db::TQuery& parametro = *Q_ControleFinanceiroOrdemVenda;
    parametro.Close();
    parametro.ParamByName("codigo_empresa").SetAsFloat(empresa);
    parametro.Open();
    // A company without a parameter row counts as not activated, the same as any value other than
    // 1.
    const bool ativo = !parametro.Eof() && parametro.FieldByName("ATIVA_CONTROLE_FINANCEIRO_OP").AsInteger() == 1;
    parametro.Close();
    return ativo;
}

// Reopening reads the titles again, so it also serves to show changes saved since the last
// opening.
void TF_Identificacao_Credito_Detalhe::AbreTitulos(double movimento) {
    Q_Titulo->Close();
    Q_Titulo->ParamByName("sequencial_movimento_bancario").SetAsFloat(movimento);
    Q_Titulo->Open();
}

// Editing an existing credit counts as locked here, because only the insert state opens these
// fields. The type, the customer and the customer lookup are left out on purpose of the lists
// below: they are not switched by this method and so do not follow the lock.
void TF_Identificacao_Credito_Detalhe::HabilitaCabecalho() {
    const bool inserindo = MainTable->State() == db::TDataSetState::dsInsert;
    for (ui::TDBEdit* edit : {DBEdit1, DBEdit4, DBEdit8, DBEdit3, DBEdit2, AdrockDBDateTimeEdit3}) {
        edit->SetEnabled(inserindo);
        edit->Color = inserindo ? ui::clWindow : ui::clMenu;
    }
    for (ui::TSpeedButton* botao : {b_Historico, b_Especie, b_tipo_baixa})
        botao->SetEnabled(inserindo);
}

// The company comes from the owner, which must be the credit list; the cast to a reference throws
// for an owner of another class. With 'E' and a credit dated 10 March both tabs show 10 March and
// cannot be changed. Without a parameter row, or with another value, they show the server's
// current day and stay editable.
void TF_Identificacao_Credito_Detalhe::PropoeDatasIdentificacao() {
    db::TQuery& parametro = *Q_ParametroIdentificacao;
    parametro.Close();
    parametro.ParamByName("codigo_empresa").SetValue(dynamic_cast<TF_Identificacao_Credito&>(*Owner()).Empresa());
    parametro.Open();
    const bool doCredito = !parametro.Eof() && parametro.FieldByName("DATA_IDENTIFICACAO_CI").AsString() == "E";
    parametro.Close();
    const rtl::TDateTime data =
        doCredito ? MainTable->FieldByName("DATA").AsDateTime() : std::floor(base::DataHoraServidor());
    for (ui::TDateTimeEdit* edit : {cxDateEdit1, cxDateEdit2}) {
        edit->SetEnabled(!doCredito);
        edit->SetDate(data);
    }
}

// Runs on the user's click and also from FormShow, which uses it to bring both panels in line with
// the credit just opened.
void TF_Identificacao_Credito_Detalhe::AdrockDBRadioGroup1Click(rtl::TComponent*) {
    db::TQuery& credito = *MainTable;
    const std::string tipo = credito.FieldByName("TIPO").AsString();
    pnlCliente->SetVisible(tipo != "I");
    // The customer's panel is hidden for this type, so its code and name are emptied too;
    // otherwise a customer nobody can see would remain in the row.
    if (tipo == "I") {
        credito.FieldByName("CODIGO_CLIENTE").Clear();
        credito.FieldByName("RAZAO_SOCIAL_CLIENTE").Clear();
    }
    const std::string criacao = credito.FieldByName("TIPO_CRIACAO").AsString();
    // A credit with no creation type recorded counts as unchanged. One created as "I" and moved to
    // another type shows the date panel and gets the current date and time; moving it back to "I"
    // hides the panel and empties the date.
    const bool alterado = !criacao.empty() && tipo != criacao;
    PnlDataAlteracao->SetVisible(alterado);
    // A date already present is left alone, so reopening a changed credit, or moving it between
    // two types that both differ from the original, keeps the time of the first change.
    if (!alterado)
        credito.FieldByName("DATA_ALTERACAO_TIPO").Clear();
    else if (credito.FieldByName("DATA_ALTERACAO_TIPO").IsNull())
        credito.FieldByName("DATA_ALTERACAO_TIPO").SetAsDateTime(base::DataHoraServidor());
}

// Points at the screen created last; FormCreate sets it and FormDestroy clears it.
TF_Identificacao_Credito_Detalhe* F_Identificacao_Credito_Detalhe = nullptr;

// The base runs first, then the screen publishes itself and creates its three dialogs with itself
// as owner. Each dialog is bound at once to its tab's data source, so it works on the same current
// row as the tab's grid. The dialog pointers are globals holding a single set, which assumes one
// detail screen at a time.
void TF_Identificacao_Credito_Detalhe::FormCreate(rtl::TComponent* sender) {
    TF_DetailGrid2::FormCreate(sender);
    F_Identificacao_Credito_Detalhe = this;
    F_Identificacao_Credito_Titulo = &ui::CreateForm<TF_Identificacao_Credito_Titulo>(*this);
    F_Identificacao_Credito_Titulo->LigaDados(*ds_Titulo);
    F_Identificacao_Credito_Cheque = &ui::CreateForm<TF_Identificacao_Credito_Cheque>(*this);
    F_Identificacao_Credito_Cheque->LigaDados(*ds_Cheque);
    F_Identificacao_Credito_Detalhe_Devolucao = &ui::CreateForm<TF_Identificacao_Credito_Detalhe_Devolucao>(*this);
    F_Identificacao_Credito_Detalhe_Devolucao->LigaDados(*ds_DevolucaoCredito);
}

void TF_Identificacao_Credito_Detalhe::FormDestroy(rtl::TComponent*) {
    // The global is set to null before the destructor runs, so code called during the destruction
    // finds no half-destroyed dialog. A dialog that was never created is a null pointer, which
    // delete accepts.
    delete std::exchange(F_Identificacao_Credito_Titulo, nullptr);
    delete std::exchange(F_Identificacao_Credito_Cheque, nullptr);
    delete std::exchange(F_Identificacao_Credito_Detalhe_Devolucao, nullptr);
    // The test keeps a newer screen's pointer intact if an older one is destroyed after it was
    // created.
    if (F_Identificacao_Credito_Detalhe == this) F_Identificacao_Credito_Detalhe = nullptr;
}

// Prepares the screen for the credit that is current in MainTable each time it is shown, since the
// same object can be shown repeatedly. The titles and totals are read before the panels,
// parameters and dates are set, and the titles tab is brought forward last.
void TF_Identificacao_Credito_Detalhe::FormShow(rtl::TComponent* sender) {
    // Assigned before the base's FormShow so that the base already finds it.
    FirstTabField = AdrockDBRadioGroup1;
    TF_DetailGrid2::FormShow(sender);
    // State left by the previous showing is dropped here. creditoGravado_ matters most: left true,
    // an error on closing this credit would be reported as if its header had just been saved.
    baixa_detalhes = 0;
    clientePrimeiraPendente_ = false;
    creditoGravado_ = false;
    ComboBox1->SetItemIndex(0);
    AbreTitulos(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat());
    AtualizaTotais(0);
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
    const rtl::Variant empresa = dynamic_cast<TF_Identificacao_Credito&>(*Owner()).Empresa();
    // Worked out once per showing and kept in the flag, so a change of the company's parameter is
    // noticed only when the screen is shown again.
    vMostraOrdemVenda = ControleFinanceiroOrdemVenda(empresa.IsNull() ? 0 : empresa.AsDouble(),
                                                     MainTable->FieldByName("ID_ORDEM_PAGAMENTO_ITEM").AsFloat());
    // The lock is evaluated only for a row being inserted or edited; a credit merely viewed leaves
    // the header controls as they were.
    if (Editando()) HabilitaCabecalho();
    const rtl::Variant moeda = base::LeParametro("moeda_estrangeira1");
    v_moeda_estrangeira1 = moeda.IsNull() ? 0 : moeda.AsDouble();
    PropoeDatasIdentificacao();
    PageControl1->SetActivePage(TabSheet1);
}

bool TF_Identificacao_Credito_Detalhe::Editando() const {
    return MainTable->Editing();
}

// Each pair names a field of the credit and the history column that fills it, with one lookup per
// pair. An empty history code returns early and leaves both fields as they are.
void TF_Identificacao_Credito_Detalhe::DBEdit4Exit(rtl::TComponent*) {
    db::TQuery& credito = *MainTable;
    const rtl::Variant historico = credito.FieldByName("CODIGO_HISTORICO").Value();
    if (!Editando() || historico.IsNull()) return;
    for (auto [campo, coluna] : {std::pair{"DESCRICAO_HISTORICO", "Descricao"},
                                 std::pair{"CODIGO_ESPECIE_MOVIMENTO", "codigo_especie_movimento"}}) {
        // The filter leaves out transfer histories, so typing the code of one finds nothing and
        // empties the description and the movement kind while the code itself stays.
        const rtl::Variant valor = base::BuscaCampo("VALMO_FIN.Historico_Bancario", coluna, "Codigo_Historico_Bancario",
                                                    "(transferencia = 0)", historico);
        credito.FieldByName(campo).SetAsString(valor.IsNull() ? "" : valor.AsString());
    }
}

void TF_Identificacao_Credito_Detalhe::DBEdit3Exit(rtl::TComponent*) {
    if (!Editando()) return;
    db::TQuery& credito = *MainTable;
    // Only settlement types of kind 'B' that are meant for receiving are found. Any other code, or
    // an empty one, blanks the description and leaves the code in place.
    const rtl::Variant descricao =
        base::BuscaCampo("valmo_fin.tipo_baixa", "descricao", "codigo_tipo_baixa", "(tipo = 'B' and receber = 1)",
                         credito.FieldByName("CODIGO_TIPO_BAIXA").Value());
    credito.FieldByName("DESCRICAO_TIPO_BAIXA").SetAsString(descricao.IsNull() ? "" : descricao.AsString());
}

void TF_Identificacao_Credito_Detalhe::DbClienteExit(rtl::TComponent*) {
    if (!Editando()) return;
    db::TQuery& credito = *MainTable;
    // The lookup's result is stored as it comes, so an unknown customer leaves the name null
    // rather than an empty text.
    credito.FieldByName("RAZAO_SOCIAL_CLIENTE")
        .SetValue(base::BuscaCampo("valmo_fin.cliente", "razao_social", "codigo_cliente", "",
                                   credito.FieldByName("CODIGO_CLIENTE").Value()));
}

// The list is narrower than the test made on a typed code: it also leaves out histories that
// generate undefined credits, automatic transfers and kinds other than 'C', while DBEdit4Exit
// rejects only transfers.
void TF_Identificacao_Credito_Detalhe::b_HistoricoClick(rtl::TComponent*) {
    const rtl::Variant escolhido =
        frame::F_PesquisaGlobal->Pesquisa("select H.descricao \"Descrição\", H.codigo_historico_bancario \"Código\",\n"
                                          "       H.codigo_especie_movimento \"Espécie Movimento\"\n"
                                          "  from valmo_fin.historico_bancario H, valmo_fin.especie_movimento M\n"
                                          " where M.codigo_especie_movimento = H.codigo_especie_movimento\n"
                                          "   and H.transferencia = 0 AND H.gera_credito_indefinido = 0\n"
                                          "   and H.transferencia_automatica = 0\n"
                                          "   and M.TIPO = 'C'\n"
                                          "   and H.descricao like :WordSearch\n"
                                          " order by H.descricao",
                                          2, true);
    // A null choice means nothing was picked; the row is then left untouched.
    if (escolhido.IsNull()) return;
    MainTable->FieldByName("CODIGO_HISTORICO").SetValue(escolhido);
    // Assigning the field from code does not leave the edit, so the exit handler is called
    // directly to fill the description and the movement kind.
    DBEdit4Exit(DBEdit4);
}

// No exit handler follows here, because the kind has no description to fill. The choice replaces
// the kind proposed by the history, and leaving the history edit again overwrites it.
void TF_Identificacao_Credito_Detalhe::b_EspecieClick(rtl::TComponent*) {
    const rtl::Variant escolhida =
        frame::F_PesquisaGlobal->Pesquisa("select codigo_especie_movimento \"Espécie\", tipo \"Tipo\"\n"
                                          "  from valmo_fin.especie_movimento where tipo = 'C' \n"
                                          " order by codigo_especie_movimento",
                                          1, false);
    if (!escolhida.IsNull()) MainTable->FieldByName("CODIGO_ESPECIE_MOVIMENTO").SetValue(escolhida);
}

// The conditions are the same as in DBEdit3Exit, so a type picked from this list also finds its
// description there.
void TF_Identificacao_Credito_Detalhe::b_tipo_baixaClick(rtl::TComponent*) {
    const rtl::Variant escolhido =
        frame::F_PesquisaGlobal->Pesquisa("select descricao \"Descrição\", codigo_tipo_baixa \"Código\"\n"
                                          "  from valmo_fin.tipo_baixa WHERE tipo = 'B'\n"
                                          "   AND receber = 1\n"
                                          "   and descricao like :WordSearch\n"
                                          " order by descricao",
                                          2, true);
    if (escolhido.IsNull()) return;
    MainTable->FieldByName("CODIGO_TIPO_BAIXA").SetValue(escolhido);
    DBEdit3Exit(DBEdit3);
}

// Lists the customers without a filter, matching DbClienteExit, which looks the name up without
// one as well.
void TF_Identificacao_Credito_Detalhe::b_PesquisaClienteClick(rtl::TComponent*) {
    const rtl::Variant escolhido =
        frame::F_PesquisaGlobal2->Open("select razao_social \"Razão Social\", codigo_cliente \"Código\"\n"
                                       "  from valmo_fin.cliente\n"
                                       " order by razao_social",
                                       2, 1, 1, base::pgWordSearch);
    if (escolhido.IsNull()) return;
    MainTable->FieldByName("CODIGO_CLIENTE").SetValue(escolhido);
    DbClienteExit(DbCliente);
}

void TF_Identificacao_Credito_Detalhe::DBEdit4KeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    // The test on the button holds F3 to the header's lock: HabilitaCabecalho disables the button
    // outside an insertion, and the key must not open the lookup then.
    if (key == ui::VK_F(3) && b_Historico->Enabled()) b_Historico->Click();
}

void TF_Identificacao_Credito_Detalhe::DBEdit1KeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3) && b_Especie->Enabled()) b_Especie->Click();
}

void TF_Identificacao_Credito_Detalhe::DBEdit3KeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3) && b_tipo_baixa->Enabled()) b_tipo_baixa->Click();
}

void TF_Identificacao_Credito_Detalhe::DbClienteKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    // This button is not among those HabilitaCabecalho switches, so the key also works while an
    // existing credit is edited.
    if (key == ui::VK_F(3) && b_PesquisaCliente->Enabled()) b_PesquisaCliente->Click();
}

// Checks the credit against what is saved now, with no amount added, before the base may close the
// screen. A database error on the way is reworded only when the header was already saved during
// this showing.
void TF_Identificacao_Credito_Detalhe::FormClose(rtl::TComponent* sender, ui::TCloseAction& action) {
    try {
        // The null test allows closing a screen that never received its table; there is then no
        // credit to check.
        if (MainTable && ValorExcedeCredito(0)) {
            AtualizaTotais(0);
            // Abort leaves by an exception that shows no message of its own, so the base's close
            // is never reached. It is not a database error and passes the handler below.
            rtl::Abort();
        }
        TF_DetailGrid2::FormClose(sender, action);
    } catch (const db::EDBEngineError& e) {
        // With nothing saved the original error goes on unchanged. After a save it is replaced by
        // one telling the user not to enter the credit again, since repeating the entry would
        // create it twice.
        if (!creditoGravado_) throw;
        throw ErroComCreditoGravado(e, "não lance o crédito de novo.");
    }
}

// Registers the members under the names by which the form's description refers to them. A handler
// or component renamed only in the class still works through its old string; a changed string has
// to be changed in the form as well.
VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Detalhe, base::TF_DetailGrid2, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Detalhe;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("FormDestroy", &F::FormDestroy);
    c.Method<F>("b_titulosClick", &F::b_titulosClick);
    c.Method<F>("edPesquisaKeyDown", &F::edPesquisaKeyDown);
    c.Method<F>("edPesquisaChange", &F::edPesquisaChange);
    c.Method<F>("b_baixarClick", &F::b_baixarClick);
    c.Method<F>("b_baixardetalheClick", &F::b_baixardetalheClick);
    c.Method<F>("b_modificaClick", &F::b_modificaClick);
    c.Method<F>("DBGrid1DblClick", &F::DBGrid1DblClick);
    c.Method<F>("b_excluiClick", &F::b_excluiClick);
    // These hooks split the saving of a title: filling the new row, checking it before the post,
    // and the work after it. Their names are tied to Q_Titulo's events, so all three must stay
    // registered for the chain to hold.
    c.Method<F>("Q_TituloAfterInsert", &F::Q_TituloAfterInsert);
    c.Method<F>("Q_TituloBeforePost", &F::Q_TituloBeforePost);
    c.Method<F>("Q_TituloAfterPost", &F::Q_TituloAfterPost);
    c.Field<F>("b_titulos", &F::b_titulos);
    c.Field<F>("b_baixar", &F::b_baixar);
    c.Field<F>("b_baixardetalhe", &F::b_baixardetalhe);
    c.Field<F>("b_modifica", &F::b_modifica);
    c.Field<F>("b_exclui", &F::b_exclui);
    c.Field<F>("ds_Titulo", &F::ds_Titulo);
    c.Field<F>("ds_Cheque", &F::ds_Cheque);
    c.Field<F>("Upd_Titulo_Aberto", &F::Upd_Titulo_Aberto);
    c.Field<F>("Q_BuscaTitulo", &F::Q_BuscaTitulo);
    c.Field<F>("Q_BancoCodigoBarra", &F::Q_BancoCodigoBarra);
    c.Field<F>("Q_Titulo_Selecionado", &F::Q_Titulo_Selecionado);
    c.Field<F>("Q_Parametros", &F::Q_Parametros);
    c.Field<F>("Q_ValidaConta", &F::Q_ValidaConta);
    c.Field<F>("Q_AtualizaEmpresaLocal", &F::Q_AtualizaEmpresaLocal);
    c.Field<F>("Q_CreditoIdentificado", &F::Q_CreditoIdentificado);
    c.Field<F>("Q_ClienteTituloPesquisado", &F::Q_ClienteTituloPesquisado);
    c.Field<F>("Q_ExcluiIdentificacao", &F::Q_ExcluiIdentificacao);
    c.Field<F>("Q_TituloIdentificado", &F::Q_TituloIdentificado);
    c.Field<F>("Q_TitulosVinculados", &F::Q_TitulosVinculados);
    c.Field<F>("Q_InstrucaoRetirada", &F::Q_InstrucaoRetirada);
    // A plain number has no component to bind, so it is exposed through a getter and a setter that
    // converts from a variant. The same form is used for the other two values below.
    c.Value<F>(
        "ChequeEncontrado", [](const F& f) { return f.ChequeEncontrado; },
        [](F& f, const rtl::Variant& v) { f.ChequeEncontrado = v.AsDouble(); });
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormClose", &F::FormClose);
    c.Method<F>("B_SairClick", &F::B_SairClick);
    // Not an event handler: it takes two numbers instead of a sender. It and the queries of this
    // group are registered for calls by name.
    c.Method<F>("AtualizaMoeda", &F::AtualizaMoeda);
    c.Method<F>("SituacaoAprovacaoTitulo", &F::SituacaoAprovacaoTitulo);
    c.Method<F>("InstrucaoCobrancaEnviada", &F::InstrucaoCobrancaEnviada);
    c.Method<F>("ValidaRedeNovoTitulo", &F::ValidaRedeNovoTitulo);
    c.Field<F>("Q_AtualizaMoeda", &F::Q_AtualizaMoeda);
    c.Field<F>("Q_ControleFinanceiroOrdemVenda", &F::Q_ControleFinanceiroOrdemVenda);
    c.Value<F>(
        "vMostraOrdemVenda", [](const F& f) { return f.vMostraOrdemVenda; },
        [](F& f, const rtl::Variant& v) { f.vMostraOrdemVenda = v.AsBoolean(); });
    c.Field<F>("Q_Titulo", &F::Q_Titulo);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    // The spelling is part of the name the form uses, so it has to match on both sides.
    c.Method<F>("Q_TituloAfterOen", &F::Q_TituloAfterOen);
    c.Field<F>("Q_ValidaClienteTitulos", &F::Q_ValidaClienteTitulos);
    c.Field<F>("Q_RedeBaixaHoje", &F::Q_RedeBaixaHoje);
    c.Field<F>("Q_RedeCliente", &F::Q_RedeCliente);
    c.Method<F>("AdrockDBRadioGroup1Click", &F::AdrockDBRadioGroup1Click);
    c.Method<F>("PageControl1Change", &F::PageControl1Change);
    c.Method<F>("ComboBox2Change", &F::ComboBox2Change);
    c.Method<F>("AbreCheques", &F::AbreCheques);
    c.Value<F>(
        "baixa_detalhes", [](const F& f) { return f.baixa_detalhes; },
        [](F& f, const rtl::Variant& v) { f.baixa_detalhes = v.AsInteger(); });
    c.Field<F>("ComboBox1", &F::ComboBox1);
    c.Field<F>("edPesquisa", &F::edPesquisa);
    c.Field<F>("ComboBox2", &F::ComboBox2);
    c.Field<F>("ePesqCheque", &F::ePesqCheque);
    c.Field<F>("edBanco", &F::edBanco);
    c.Field<F>("edAgencia", &F::edAgencia);
    c.Field<F>("edConta", &F::edConta);
    c.Field<F>("Label10", &F::Label10);
    c.Field<F>("Label11", &F::Label11);
    c.Field<F>("Label12", &F::Label12);
    c.Field<F>("gCheque", &F::gCheque);
    c.Field<F>("DBGrid2", &F::DBGrid2);
    c.Field<F>("Q_SituacaoAprovacao", &F::Q_SituacaoAprovacao);
    c.Field<F>("Q_InstrucaoCobranca", &F::Q_InstrucaoCobranca);
    c.Field<F>("Q_Cheque", &F::Q_Cheque);
    c.Field<F>("Upd_DevolucaoCredito", &F::Upd_DevolucaoCredito);
    c.Field<F>("Q_DevolucaoIdentificada", &F::Q_DevolucaoIdentificada);
    c.Field<F>("ds_DevolucaoCredito", &F::ds_DevolucaoCredito);
    c.Field<F>("b_addDevolucao", &F::b_addDevolucao);
    c.Field<F>("b_delDevolucao", &F::b_delDevolucao);
    c.Method<F>("b_addDevolucaoClick", &F::b_addDevolucaoClick);
    c.Method<F>("b_delDevolucaoClick", &F::b_delDevolucaoClick);
    c.Method<F>("AdicionaDevolucao1Click", &F::AdicionaDevolucao1Click);
    c.Method<F>("ExcluiDevolucao1Click", &F::ExcluiDevolucao1Click);
    // As with titles and cheques, the dataset's own events carry the rules of a devolution, so
    // they apply however the insertion, post or deletion was started.
    c.Method<F>("Q_DevolucaoCreditoAfterInsert", &F::Q_DevolucaoCreditoAfterInsert);
    c.Method<F>("Q_DevolucaoCreditoBeforePost", &F::Q_DevolucaoCreditoBeforePost);
    c.Method<F>("Q_DevolucaoCreditoBeforeDelete", &F::Q_DevolucaoCreditoBeforeDelete);
    c.Field<F>("Upd_Cheque_Aberto", &F::Upd_Cheque_Aberto);
    c.Field<F>("Q_PesquisaCheque", &F::Q_PesquisaCheque);
    c.Field<F>("Q_Cheque_Selecionado", &F::Q_Cheque_Selecionado);
    c.Field<F>("Q_ChequeDados", &F::Q_ChequeDados);
    c.Field<F>("Q_ExcluiCreditoCheque", &F::Q_ExcluiCreditoCheque);
    c.Field<F>("Q_ChequeIdentificado", &F::Q_ChequeIdentificado);
    c.Field<F>("b_Cheque", &F::b_Cheque);
    c.Field<F>("b_baixarCh", &F::b_baixarCh);
    c.Field<F>("b_baixardetalheCh", &F::b_baixardetalheCh);
    c.Field<F>("b_ModificaCh", &F::b_ModificaCh);
    c.Field<F>("b_ExcluiCh", &F::b_ExcluiCh);
    c.Method<F>("b_ChequeClick", &F::b_ChequeClick);
    c.Method<F>("ePesqChequeKeyDown", &F::ePesqChequeKeyDown);
    c.Method<F>("ePesqChequeChange", &F::ePesqChequeChange);
    c.Method<F>("b_baixarChClick", &F::b_baixarChClick);
    c.Method<F>("b_baixardetalheChClick", &F::b_baixardetalheChClick);
    c.Method<F>("b_ModificaChClick", &F::b_ModificaChClick);
    c.Method<F>("gChequeDblClick", &F::gChequeDblClick);
    c.Method<F>("b_excluiChClick", &F::b_excluiChClick);
    c.Method<F>("Q_ChequeAfterInsert", &F::Q_ChequeAfterInsert);
    c.Method<F>("Q_ChequeBeforePost", &F::Q_ChequeBeforePost);
    c.Method<F>("Q_ChequeAfterPost", &F::Q_ChequeAfterPost);
    c.Method<F>("Q_ChequeBeforeDelete", &F::Q_ChequeBeforeDelete);
    c.Method<F>("Q_ChequeAfterDelete", &F::Q_ChequeAfterDelete);
    c.Method<F>("Q_ChequeAfterOpen", &F::Q_ChequeAfterOpen);
    c.Field<F>("Q_DevolucaoCredito", &F::Q_DevolucaoCredito);
    c.Method<F>("DBEdit4Exit", &F::DBEdit4Exit);
    c.Method<F>("DbClienteExit", &F::DbClienteExit);
    c.Method<F>("b_HistoricoClick", &F::b_HistoricoClick);
    c.Method<F>("b_EspecieClick", &F::b_EspecieClick);
    c.Method<F>("DBEdit4KeyDown", &F::DBEdit4KeyDown);
    c.Method<F>("DBEdit1KeyDown", &F::DBEdit1KeyDown);
    c.Method<F>("DBEdit3Exit", &F::DBEdit3Exit);
    c.Method<F>("b_tipo_baixaClick", &F::b_tipo_baixaClick);
    c.Method<F>("DBEdit3KeyDown", &F::DBEdit3KeyDown);
    c.Method<F>("b_PesquisaClienteClick", &F::b_PesquisaClienteClick);
    c.Method<F>("DbClienteKeyDown", &F::DbClienteKeyDown);
    c.Field<F>("b_PesquisaCliente", &F::b_PesquisaCliente);
    // HabilitaCabecalho uses this button and the next two without a null test, so each needs its
    // component in the form.
    c.Field<F>("b_Historico", &F::b_Historico);
    c.Field<F>("b_Especie", &F::b_Especie);
    c.Field<F>("b_tipo_baixa", &F::b_tipo_baixa);
    c.Field<F>("PageControl1", &F::PageControl1);
    c.Field<F>("TabSheet1", &F::TabSheet1);
    c.Field<F>("TabSheet2", &F::TabSheet2);
    c.Field<F>("TabSheet4", &F::TabSheet4);
    c.Field<F>("cxDateEdit1", &F::cxDateEdit1);
    c.Field<F>("cxDateEdit2", &F::cxDateEdit2);
    c.Field<F>("Q_ClientePrimeiraIdentificacao", &F::Q_ClientePrimeiraIdentificacao);
    c.Field<F>("Q_ParametroIdentificacao", &F::Q_ParametroIdentificacao);
    c.Field<F>("pnlCliente", &F::pnlCliente);
    c.Field<F>("PnlDataAlteracao", &F::PnlDataAlteracao);
    c.Field<F>("DBEdit1", &F::DBEdit1);
    c.Field<F>("DBEdit4", &F::DBEdit4);
    c.Field<F>("DBEdit8", &F::DBEdit8);
    c.Field<F>("DBEdit3", &F::DBEdit3);
    c.Field<F>("AdrockDBDateTimeEdit3", &F::AdrockDBDateTimeEdit3);
    c.Field<F>("DBEdit2", &F::DBEdit2);
    c.Field<F>("AdrockDBRadioGroup1", &F::AdrockDBRadioGroup1);
    c.Field<F>("DbCliente", &F::DbCliente);
    c.Field<F>("edtDataAlteracaoTipo", &F::edtDataAlteracaoTipo);
    // The label and the three total queries below work as a group: AtualizaTotais uses all four
    // unchecked on every recount, so removing one from the form breaks opening and closing the
    // screen.
    c.Field<F>("lValorPendente", &F::lValorPendente);
    c.Field<F>("Q_Total", &F::Q_Total);
    c.Field<F>("Q_Total_Cheque", &F::Q_Total_Cheque);
    c.Field<F>("Q_Total_Devolucao", &F::Q_Total_Devolucao);
    // AtualizaDataIdentificacao replaces this query's statement before each run, so a text given
    // to it in the form is not the one executed there.
    c.Field<F>("Q_DataIdentificacao", &F::Q_DataIdentificacao);
    c.Field<F>("Q_MovimentoBancario", &F::Q_MovimentoBancario);
    c.Field<F>("Q_CreditoEstornado", &F::Q_CreditoEstornado);
})

} // namespace credit_identification
