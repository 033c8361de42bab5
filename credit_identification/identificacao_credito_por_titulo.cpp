// The settlement screen's frame: filters, available credits, working set, identification dates, the settlement's
// transaction and the reset; its components and statements are in identificacao_credito_por_titulo.form.
#include "credit_identification/identificacao_credito_por_titulo.h"

#include "base/database_routines.h"
#include "base/lookups/ordena_por_coluna.h"
#include "base/sql_sections.h"
#include "credit_identification/contas_contabeis.h"
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "credit_identification/identificacao_credito_por_cheque_detalhe.h"
#include "credit_identification/identificacao_credito_por_titulo_detalhe.h"
#include "credit_identification/saldo_titulo.h"
#include "frame/library_objects.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

#include <map>
#include <set>
#include <utility>

namespace credit_identification {

// Moves credits from the available list, qryCreditoIndefinido, into the working set, qryCredito,
// by storing their ids in valmo.clausula_in under key 1, and settles one title or cheque with
// them. The amount to use of each credit is typed in VALOR_ABERTO. Baixa checks the total, splits
// the charges over the credits and writes the parts in one transaction. The item's values travel
// in member fields: RecebeValores fills them, MostraItem shows them and LigaParte binds them.
// FormCreate has to run first, as it keeps the initial statement and creates both value dialogs.
TF_Identificacao_Credito_Por_Titulo* F_Identificacao_Credito_Por_Titulo = nullptr;
// These two ids live outside the form, so they would outlast it; FormShow and LimpaCampos set both
// back to 0, which stands for no item chosen.
double sequencial_titulo_escolhido = 0;
double sequencial_cheque_escolhido = 0;

namespace {

// The text of the available credits as loaded, marker included.
std::string sql_inicial_credito_indefinido;

constexpr const char* kSemTraco = "-";
// Marks the place in the available credits' statement where btnAdicionaClick puts the exclusion of
// credits already in the working set.
constexpr const char* kFiltro = "/*FILTRO*/";
// Used when Baixa finds a transaction already open, so that a failure undoes the settlement alone
// and keeps the earlier work of that transaction.
constexpr const char* kSavepoint = "BAIXA_POR_CREDITOS";
constexpr const char* kValorAcimaDoAberto =
    "O valor digitado é maior que o valor em aberto do crédito, favor corrigir.";

} // namespace

void TF_Identificacao_Credito_Por_Titulo::FormCreate(rtl::TComponent* sender) {
    TF_Single_Form::FormCreate(sender);
    F_Identificacao_Credito_Por_Titulo = this;
    Q_Empresa->Open();
    // Has to be read before the first btnAdicionaClick replaces the marker; btnRemoveClick and
    // LimpaCampos go back to this text to drop the exclusion.
    sql_inicial_credito_indefinido = qryCreditoIndefinido->SQL().Text();
    qryCreditoIndefinido->BeforeOpen = [this](db::TDataSet* d) { AntesDeAbrirCreditos(d); };
    qryCreditoIndefinido->AfterOpen = [this](db::TDataSet*) {
        qryCreditoIndefinido->FieldByName("VALOR").DisplayFormat = ",0.00";
    };
    qryCredito->AfterOpen = [this](db::TDataSet*) { qryCredito->FieldByName("VALOR_ABERTO").DisplayFormat = ",0.00"; };
    qryCredito->AfterInsert = [this](db::TDataSet* d) { DepoisDeInserirCredito(d); };
    qryCredito->BeforePost = [this](db::TDataSet* d) { AntesDeGravarCredito(d); };
    qryCredito->AfterPost = [this](db::TDataSet*) { AtualizaTotalCreditos(); };
    // Moving to another row posts the amount being typed, so AntesDeGravarCredito checks it while
    // its own row is still current.
    qryCredito->BeforeScroll = [this](db::TDataSet*) {
        if (qryCredito->Editing()) qryCredito->Post();
    };
    b_baixar->SetEnabled(false);
    b_baixardetalhe->SetEnabled(false);
    // Both dialogs are created once with this form and edit its own datasets through the data
    // sources bound here; FormDestroy deletes them.
    F_Identificacao_Credito_Por_Titulo_Detalhe =
        &ui::CreateForm<TF_Identificacao_Credito_Por_Titulo_Detalhe>(frame::LibraryApplication());
    F_Identificacao_Credito_Por_Titulo_Detalhe->LigaDados(*DS_Titulo);
    F_Identificacao_Credito_Por_Cheque_Detalhe =
        &ui::CreateForm<TF_Identificacao_Credito_Por_Cheque_Detalhe>(frame::LibraryApplication());
    F_Identificacao_Credito_Por_Cheque_Detalhe->LigaDados(*DS_Cheque);
    SpeedButton3->SetEnabled(qryCredito->Active() && !qryCredito->IsEmpty());
}

void TF_Identificacao_Credito_Por_Titulo::FormShow(rtl::TComponent* sender) {
    TF_Single_Form::FormShow(sender);
    ComboBox1->SetItemIndex(0);
    PageControl1->SetActivePage(TabSheet1);
    sequencial_titulo_escolhido = 0;
    sequencial_cheque_escolhido = 0;
}

// Only the working set is closed. Its ids stay under key 1 until the next btnAdicionaClick, which
// finds the query inactive and clears them.
void TF_Identificacao_Credito_Por_Titulo::FormClose(rtl::TComponent*, ui::TCloseAction&) { qryCredito->Close(); }

void TF_Identificacao_Credito_Por_Titulo::FormDestroy(rtl::TComponent* sender) {
    TF_Single_Form::FormDestroy(sender);
    // The exchange sets the global to null before the delete runs, so nothing called during the
    // destruction can reach a dialog that is half gone.
    delete std::exchange(F_Identificacao_Credito_Por_Titulo_Detalhe, nullptr);
    delete std::exchange(F_Identificacao_Credito_Por_Cheque_Detalhe, nullptr);
    // The global is cleared only if it still points to this form; a newer instance that has taken
    // it over keeps its registration.
    if (F_Identificacao_Credito_Por_Titulo == this) F_Identificacao_Credito_Por_Titulo = nullptr;
}

void TF_Identificacao_Credito_Por_Titulo::LimpaConta() {
    for (ui::TLabel* label : {Label25, Label26, Label24, Label27}) label->SetCaption(kSemTraco);
}

// Resolves the typed number to sequencial_conta_corrente, which the credit search binds: 0 for an
// empty edit, meaning all accounts, -1 for an unknown number, otherwise the account's key. The
// labels are kept in step with it in each case.
void TF_Identificacao_Credito_Por_Titulo::Edit1Exit(rtl::TComponent*) {
    if (Edit1->Text().empty()) {
        Label21->SetCaption("< Todas >");
        LimpaConta();
        sequencial_conta_corrente = 0;
        return;
    }
    db::TQuery& conta = *Q_Conta;
    conta.Close();
    conta.ParamByName("conta").SetAsString(Edit1->Text());
    // The number is looked up together with the chosen company, so changing the company calls for
    // resolving the same number again.
    conta.ParamByName("empresa").SetValue(DBLookupComboBox2->KeyValue());
    conta.Open();
    if (conta.Eof()) {
        // Set before the refusal, which leaves the method: a later search then binds -1 and not
        // the key of the account resolved before.
        sequencial_conta_corrente = -1;
        Label21->SetCaption(kSemTraco);
        LimpaConta();
        Recusa("Número de Conta Corrente Inválido !", Edit1);
    }
    sequencial_conta_corrente = conta.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    Label21->SetCaption(conta.FieldByName("NOME_CONTA").AsString());
    Label25->SetCaption(conta.FieldByName("CODIGO_BANCO").AsString());
    Label26->SetCaption(conta.FieldByName("NOME_BANCO").AsString());
    Label24->SetCaption(conta.FieldByName("CODIGO_AGENCIA").AsString());
    Label27->SetCaption(conta.FieldByName("NOME_AGENCIA").AsString());
}

void TF_Identificacao_Credito_Por_Titulo::Edit1KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3)) b_ContaClick(sender);
}

void TF_Identificacao_Credito_Por_Titulo::b_ContaClick(rtl::TComponent*) {
    Edit1->SetFocus();
    // The company is bound through the callback, while WordSearch is left for the search window to
    // fill.
    const rtl::Variant escolhida = frame::F_PesquisaGlobal->Pesquisa(
        "SELECT /*PRG # 6746*/ c.numero_conta \"Conta\", c.nome \"Nome\", a.nome "
        "\"Agência\"\n"
        "  FROM valmo_fin.conta_corrente c, valmo_fin.agencia a\n"
        " WHERE a.sequencial_agencia = c.sequencial_agencia\n"
        "   AND c.codigo_empresa = :codigo_empresa\n"
        "   AND c.nome like :WordSearch\n"
        " ORDER BY c.numero_conta",
        1, true, [this](db::TQuery& q) { q.ParamByName("codigo_empresa").SetValue(DBLookupComboBox2->KeyValue()); });
    // A null answer means nothing was picked; the number and account already there stay.
    if (escolhida.IsNull()) return;
    Edit1->SetText(escolhida.AsString());
    // Called directly so that the key and the labels follow the new number at once, without
    // waiting for the focus to leave the edit.
    Edit1Exit(Edit1);
}

void TF_Identificacao_Credito_Por_Titulo::Reabre(db::TQuery& query) {
    query.Close();
    query.Open();
}

void TF_Identificacao_Credito_Por_Titulo::b_executaClick(rtl::TComponent*) {
    // The account is resolved again because the number or the company may have changed without the
    // edit being left, and the old key would then be searched. An unknown number aborts here,
    // before the list is reopened.
    Edit1Exit(nullptr);
    Reabre(*qryCreditoIndefinido);
}

// Runs at each opening of the available credits, so the reopenings after an addition, a removal or
// a settlement also use the dates now on screen. The account is the key last resolved by
// Edit1Exit, not the text in the edit.
void TF_Identificacao_Credito_Por_Titulo::AntesDeAbrirCreditos(db::TDataSet*) {
    db::TQuery& q = *qryCreditoIndefinido;
    q.ParamByName("sequencial_conta_corrente").SetAsFloat(sequencial_conta_corrente);
    q.ParamByName("data_inicial").SetAsDate(AdrockDateTimeEdit3->Date());
    q.ParamByName("data_final").SetAsDate(AdrockDateTimeEdit4->Date());
}

void TF_Identificacao_Credito_Por_Titulo::btnAdicionaClick(rtl::TComponent*) {
    // An empty or closed working set starts a new selection, so ids left from an earlier one are
    // cleared. With rows present the ids are kept and the new ones add to them.
    if (!qryCredito->Active() || qryCredito->IsEmpty()) base::ApagaClausulaIn(1);
    db::TQuery& disponiveis = *qryCreditoIndefinido;
    if (disponiveis.Active() && !disponiveis.IsEmpty()) {
        // The selected lines are collected before the loop below, which moves the grid's current
        // row to read each credit's id. With no line selected, the current row alone is taken.
        std::vector<int> linhas;
        for (int linha = 0; linha < DBGrid1->RowCount(); ++linha)
            if (DBGrid1->RowSelected(linha)) linhas.push_back(linha);
        if (linhas.empty()) linhas.push_back(DBGrid1->CurrentRow());
        for (int linha : linhas) {
            DBGrid1->SetCurrentRow(linha);
            base::GravaClausulaIn(1, disponiveis.FieldByName("ID_CREDITO_INDEFINIDO").Value());
        }
    }
    DBGrid1->ClearSelection();
    Reabre(*qryCredito);
    SpeedButton3->SetEnabled(!qryCredito->IsEmpty());
    disponiveis.Close();
    // The subquery reads clausula_in each time the statement opens, so credits added later
    // disappear from the list without another change of text. The query is closed before its text
    // changes and opened again after it.
    base::TrocaTextoSQL(disponiveis, kFiltro,
                        "AND ci.id_credito_indefinido NOT IN ( SELECT numero "
                        "FROM valmo.clausula_in WHERE chave = 1 )");
    disponiveis.Open();
    AtualizaTotalCreditos();
}

void TF_Identificacao_Credito_Por_Titulo::RemoveMarcados() { Q_RemoveCreditos->ExecSQL(); }

void TF_Identificacao_Credito_Por_Titulo::btnRemoveClick(rtl::TComponent*) {
    // Key 2 holds the credits to take out. It is emptied first, or ids marked by an earlier
    // removal would be handled again.
    base::ApagaClausulaIn(2);
    if (qryCredito->Active() && !qryCredito->IsEmpty()) {
        std::vector<int> linhas;
        for (int linha = 0; linha < DBGrid2->RowCount(); ++linha)
            if (DBGrid2->RowSelected(linha)) linhas.push_back(linha);
        if (linhas.empty()) linhas.push_back(DBGrid2->CurrentRow());
        for (int linha : linhas) {
            DBGrid2->SetCurrentRow(linha);
            base::GravaClausulaIn(2, qryCredito->FieldByName("ID_CREDITO_INDEFINIDO").Value());
        }
    }
    DBGrid2->ClearSelection();
    // Has to come before the queries below are reopened, since both are meant to show the state
    // after the removal.
    RemoveMarcados();
    db::TQuery& disponiveis = *qryCreditoIndefinido;
    if (disponiveis.Active() && !disponiveis.IsEmpty()) {
        // The text in force is kept: its exclusion reads the reduced set of ids, so the removed
        // credits come back to the list.
        Reabre(disponiveis);
    } else {
        disponiveis.Close();
        disponiveis.SQL().SetText(sql_inicial_credito_indefinido);
        disponiveis.Open();
    }
    Reabre(*qryCredito);
    SpeedButton3->SetEnabled(!qryCredito->IsEmpty());
    AtualizaTotalCreditos();
}

// A row the grid itself inserts has no credit id. It is cancelled and the working set reread,
// because a row without a credit could not be settled; credits come in through btnAdicionaClick.
void TF_Identificacao_Credito_Por_Titulo::DepoisDeInserirCredito(db::TDataSet*) {
    if (!qryCredito->FieldByName("ID_CREDITO_INDEFINIDO").IsNull()) return;
    RemoveMarcados();
    qryCredito->Cancel();
    Reabre(*qryCredito);
}

void TF_Identificacao_Credito_Por_Titulo::AntesDeGravarCredito(db::TDataSet*) {
    const db::TField& valor = qryCredito->FieldByName("VALOR_ABERTO");
    // The amount may be lowered but not raised above the old value, and a null old value counts as
    // 0. With 500.00 open, 300.00 passes and 500.01 is refused, which also stops the post.
    if (Numero(valor) > (valor.OldValue().IsNull() ? 0 : valor.OldValue().AsDouble())) Recusa(kValorAcimaDoAberto);
}

// Tells whether a typed amount exceeds what its credit has open now. The working set's own
// statement is run again in a separate query, so the typed amounts stay untouched, and each is
// compared with the fresh VALOR. If 300.00 was typed and another session has meanwhile left only
// 250.00 open, the answer is true. The cursor of qryCredito is moved, so callers must position it
// again.
bool TF_Identificacao_Credito_Por_Titulo::CreditoAcimaDoAberto() {
    db::TQuery atuais(nullptr);
    atuais.SetDatabase(&qryCredito->Database());
    atuais.SQL().SetText(qryCredito->SQL().Text());
    atuais.Open();
    // Doubles work as keys here because both sides are read from the same id column and converted
    // in the same way.
    std::map<double, double> aberto;
    for (; !atuais.Eof(); atuais.Next())
        aberto[Numero(atuais.FieldByName("ID_CREDITO_INDEFINIDO"))] = Numero(atuais.FieldByName("VALOR"));
    atuais.Close();
    db::TQuery& creditos = *qryCredito;
    for (creditos.First(); !creditos.Eof(); creditos.Next()) {
        const auto agora = aberto.find(Numero(creditos.FieldByName("ID_CREDITO_INDEFINIDO")));
        // A credit the fresh reading no longer returns counts as having 0 open, so a positive
        // amount on it is too much. The comparison is made in cents, which keeps binary rounding
        // noise from causing a refusal.
        if (MaiorNoCentavo(Numero(creditos.FieldByName("VALOR_ABERTO")), agora == aberto.end() ? 0 : agora->second))
            return true;
    }
    return false;
}

// Tells whether a credit of the working set is no longer live. It collects the ids that exist
// without a reversing user and looks for a row missing from them, so a deleted credit gives true
// just as a reversed one does. Like CreditoAcimaDoAberto, it moves the cursor of qryCredito.
bool TF_Identificacao_Credito_Por_Titulo::CreditoEstornado() {
    db::TQuery vivos(nullptr);
    vivos.SetDatabase(&qryCredito->Database());
    vivos.SQL().SetText("SELECT /*PRG # 6746*/ ci.id_credito_indefinido FROM valmo_fin.credito_indefinido ci\n"
                        " WHERE ci.id_credito_indefinido IN (SELECT numero FROM valmo.clausula_in WHERE chave = 1)\n"
                        "   AND ci.usuario_estorno IS NULL");
    vivos.Open();
    std::set<double> naoEstornados;
    for (; !vivos.Eof(); vivos.Next()) naoEstornados.insert(Numero(vivos.FieldByName("ID_CREDITO_INDEFINIDO")));
    vivos.Close();
    db::TQuery& creditos = *qryCredito;
    for (creditos.First(); !creditos.Eof(); creditos.Next())
        if (!naoEstornados.contains(Numero(creditos.FieldByName("ID_CREDITO_INDEFINIDO")))) return true;
    return false;
}

void TF_Identificacao_Credito_Por_Titulo::DBGrid1TitleClick(rtl::TComponent*, ui::TColumn* column) {
    if (column) base::OrdenaPorColuna(*DBGrid1, *column);
}

void TF_Identificacao_Credito_Por_Titulo::DBGrid2TitleClick(rtl::TComponent*, ui::TColumn* column) {
    if (column) base::OrdenaPorColuna(*DBGrid2, *column);
}

void TF_Identificacao_Credito_Por_Titulo::DBGrid2Exit(rtl::TComponent*) {
    // Posting here checks the typed amount and refreshes the total as soon as the grid is left. A
    // click that keeps the focus in the grid is covered by Baixa, which posts a pending edit too.
    if (qryCredito->State() == db::TDataSetState::dsEdit) qryCredito->Post();
}

// Returns the typed amounts in the row order of the working set, an order Baixa relies on to match
// each part with its credit. The scan leaves the cursor at the end; a closed query gives an empty
// list.
std::vector<double> TF_Identificacao_Credito_Por_Titulo::ValoresDosCreditos() {
    std::vector<double> valores;
    if (qryCredito->Active())
        for (qryCredito->First(); !qryCredito->Eof(); qryCredito->Next())
            valores.push_back(Numero(qryCredito->FieldByName("VALOR_ABERTO")));
    return valores;
}

void TF_Identificacao_Credito_Por_Titulo::AtualizaTotalCreditos() {
    const std::vector<double> valores = ValoresDosCreditos();
    // The total the settlement checks: each amount as its receipt or movement will carry it.
    lblTotalCreditos->SetCaption(valores.empty() ? "0,00" : rtl::FormatFloat(",0.00", SomaNoCentavo(valores)));
}

// Sets or clears the identification date of the credit on the current row of qryCredito. It
// borrows the total queries of the credit list's detail screen, so F_Identificacao_Credito and its
// Detalhe must exist. Baixa calls it after writing a credit's part and inside the same
// transaction, so that the new part is in the sums.
void TF_Identificacao_Credito_Por_Titulo::AtualizaDataCredito() {
    TF_Identificacao_Credito_Detalhe& detalhe = *F_Identificacao_Credito->Detalhe;
    // Each total query is closed before its parameter is set and again after reading, so no sum
    // from a previous credit is reused.
    const auto total = [](db::TQuery& q, const char* parametro, const rtl::Variant& valor) {
        q.Close();
        q.ParamByName(parametro).SetValue(valor);
        q.Open();
        const double soma = Numero(q.FieldByName("VALOR_TOTAL"));
        q.Close();
        return soma;
    };
    db::TQuery& credito = *qryCredito;
    const rtl::Variant movimento = credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
    // Titles and cheques are summed by the bank movement, devolutions by the credit's id. For a
    // credit of 1000.00, titles of 600.00, cheques of 300.00 and devolutions of 100.00 make it
    // fully identified; with devolutions of 50.00 the date becomes null.
    const double identificado = Soma({total(*detalhe.Q_Total, "sequencial_movimento_bancario", movimento),
                                      total(*detalhe.Q_Total_Cheque, "sequencial_movimento_bancario", movimento),
                                      total(*detalhe.Q_Total_Devolucao, "id_credito_indefinido",
                                            credito.FieldByName("ID_CREDITO_INDEFINIDO").Value())});
    const bool igual = IguaisNoCentavo(identificado, Numero(credito.FieldByName("VALOR_CREDITO")));
    db::TQuery& data = *Q_DataCredito;
    // The statement is built in two forms because TRUNC(SYSDATE) is an expression the server
    // evaluates: the date is the database's current day without the time, not the workstation's.
    data.SQL().SetText(std::string("UPDATE /*PRG # 6746*/ VALMO_FIN.CREDITO_INDEFINIDO\n") +
                       (igual ? "   SET DATA_IDENTIFICACAO = TRUNC(SYSDATE)\n" : "   SET DATA_IDENTIFICACAO = NULL\n") +
                       " WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO");
    data.ParamByName("ID_CREDITO_INDEFINIDO").SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
    data.ExecSQL();
}

void TF_Identificacao_Credito_Por_Titulo::LimpaCampos() {
    // Only the visible tab has its search text and labels cleared, but the item queries and chosen
    // ids of both tabs are reset further down.
    if (PageControl1->ActivePage() == TabSheet1) {
        edPesquisa->SetText("");
        edPesquisa->SetFocus();
        for (ui::TLabel* l :
             {lblTitulo, lblVencimento, lblValorAberto, lblValorBruto, lblAcrescimo, lblDesconto, lblValorLiquido})
            l->SetCaption("");
    } else {
        ePesqCheque->SetText("");
        ComboBox2->SetFocus();
        for (ui::TLabel* l : {lblNumeroCheque, lblVencimentoCh, lblVrAbertoCh, lblVrBrutoCh, lblVrAcrescimoCh,
                              lblVrDescontoCh, lblVrLiquidoCh})
            l->SetCaption("");
    }
    // Left closed on purpose for what follows: the total then shows zero, and the next
    // btnAdicionaClick clears the ids of the credits just used.
    qryCredito->Close();
    qryCreditoIndefinido->Close();
    // Without the initial text, the exclusion would go on hiding the credits of the finished
    // selection, even those with an amount still open.
    qryCreditoIndefinido->SQL().SetText(sql_inicial_credito_indefinido);
    ReabreSemItem(*Q_Titulo, "sequencial_titulo_receber", "data_base");
    ReabreSemItem(*Q_Cheque_Selecionado, "CHEQUE", "DATA_BASE");
    sequencial_titulo_escolhido = 0;
    sequencial_cheque_escolhido = 0;
    // Clicked last, once the text is restored, to fill the list again; this also resolves the
    // account edit anew.
    b_executa->Click();
}

// Settles one item with the working set, calling escreve once for each credit with that credit's
// part. The total and the split of the charges are checked before the transaction starts; what
// other sessions may have changed is checked again inside it. The work is committed here only if
// the transaction was started here. On a refusal nothing is kept and the screen's item stays
// chosen for correction; on success the screen is reset.
void TF_Identificacao_Credito_Por_Titulo::Baixa(
    double liquido, const char* diferente, const AReceber& item,
    const std::function<void(db::TQuery& credito, const ParteDoCredito& parte)>& escreve) {
    db::TQuery& creditos = *qryCredito;
    if (!creditos.Active() || creditos.IsEmpty()) Recusa("Adicione os créditos que pagam a baixa.");
    // A pending edit is posted first, so the amount just typed is checked and counted below.
    if (creditos.Editing()) creditos.Post();
    const std::vector<double> valores = ValoresDosCreditos();
    // The receipts carry each amount rounded to the cent: their sum is what must match.
    if (!IguaisNoCentavo(SomaNoCentavo(valores), liquido)) {
        ui::MessageDlg(diferente, ui::TMsgDlgType::mtInformation, ui::mbOK);
        rtl::Abort();
    }
    // The result is empty when additions left over from earlier credits do not fit in the last
    // one. The charges are passed in a fixed order, additions before discounts, and at this point
    // nothing has been written.
    const auto partes = RateiaEncargos(valores, {acrescimo1, acrescimo2, desconto1, desconto2});
    if (!partes)
        Recusa("O último crédito não comporta os acréscimos que restam dos "
               "créditos anteriores. Verifique os "
               "valores dos créditos!");
    db::TDatabase& database = creditos.Database();
    // Remembered before anything starts, as it decides three things later: savepoint or new
    // transaction, partial or full undo, and whether to commit here.
    const bool transacaoDoHost = database.InTransaction();
    const auto trecho = [this](const std::string& sql) {
        Q_Trecho->SQL().SetText(sql);
        Q_Trecho->ExecSQL();
    };
    const auto desfaz = [&] {
        if (transacaoDoHost)
            trecho(std::string("ROLLBACK TO SAVEPOINT ") + kSavepoint);
        else if (database.InTransaction())
            database.Rollback();
    };
    if (transacaoDoHost)
        trecho(std::string("SAVEPOINT ") + kSavepoint);
    else
        database.StartTransaction();
    // A refusal is held here, not raised on the spot, so that the undo comes first and no lock is
    // kept while the message waits for the person.
    const char* recusa = nullptr;
    bool creditosMudaram = false;
    try {
        // Taken before the rereads below, so that they and the writes work on the same state of
        // the credits and the item.
        TravaParaRecebimento(database);
        // Checked before the amounts, so a reversed or deleted credit is reported as such and not
        // as an amount that is too high.
        if (CreditoEstornado())
            recusa = kContaInvalidaOuEstornado;
        else if (CreditoAcimaDoAberto())
            recusa = kValorAcimaDoAberto;
        creditosMudaram = recusa != nullptr;
        if (!creditosMudaram) {
            std::vector<double> brutos;
            for (const ParteDoCredito& parte : *partes) brutos.push_back(parte.ValorBruto);
            // The parts' gross values together may not exceed what the item has open, read by
            // item.le under the lock. Parts of 600.00 and 400.00 against 900.00 still open give
            // the item's own message.
            if (MaiorNoCentavo(Soma(brutos), item.le(database))) recusa = item.acima;
        }
        // The index advances with the cursor: part 0 belongs to the first row, as
        // ValoresDosCreditos read it. Reordering or rereading the set between the two would give
        // credits the wrong parts.
        size_t i = 0;
        for (creditos.First(); !recusa && !creditos.Eof(); creditos.Next()) {
            escreve(creditos, (*partes)[i++]);
            // Has to follow escreve, while the cursor is still on the credit just written.
            AtualizaDataCredito();
        }
        if (recusa)
            desfaz();
        else if (!transacaoDoHost)
            database.Commit();
    } catch (...) {
        // Catches everything, silent aborts included, so that no part of the settlement is left
        // behind; the exception then goes on to the caller.
        desfaz();
        throw;
    }
    if (creditosMudaram) {
        // The working set shows each credit's open amount as it now stands, a reversed one still in it.
        Reabre(creditos);
        AtualizaTotalCreditos();
    }
    if (recusa) Recusa(recusa);
    // The credit list screen is searched again, since the settlement changed open amounts and
    // dates it may be showing.
    F_Identificacao_Credito->b_executa->Click();
    LimpaCampos();
    // The reset closed the working set, so this brings the total on screen back to 0,00.
    AtualizaTotalCreditos();
}

// Reopens an item query with key 0, the value for no item. The parameter names are passed in
// because the title and cheque queries name them differently.
void TF_Identificacao_Credito_Por_Titulo::ReabreSemItem(db::TQuery& item, const char* chave, const char* data) {
    item.Close();
    item.ParamByName(chave).SetAsFloat(0);
    item.ParamByName(data).SetAsDate(FData_Base);
    item.Open();
}

void TF_Identificacao_Credito_Por_Titulo::DescartaItem(db::TQuery& item, const char* chave, const char* data,
                                                       double& escolhido, double& liquido,
                                                       const std::array<ui::TLabel*, 7>& rotulos) {
    ReabreSemItem(item, chave, data);
    // Both are references, so the caller's chosen id and net value are cleared along with the
    // labels, and a discarded item cannot be settled by what it left behind.
    escolhido = liquido = 0;
    for (ui::TLabel* rotulo : rotulos) rotulo->SetCaption("");
}

// Copies the row's values into the fields shared by titles and cheques, so they describe the item
// received last. The net value is also returned, for the caller to keep in the field of its own
// kind.
double TF_Identificacao_Credito_Por_Titulo::RecebeValores(db::TQuery& item) {
    const auto campo = [&item](const char* nome) { return Numero(item.FieldByName(nome)); };
    valor_bruto = campo("VALOR_BRUTO");
    valor_liquido = campo("VALOR_LIQUIDO");
    acrescimo1 = campo("ACRESCIMO1");
    acrescimo2 = campo("ACRESCIMO2");
    desconto1 = campo("DESCONTO1");
    desconto2 = campo("DESCONTO2");
    conta_acrescimo1 = campo("CONTA_ACRESCIMO1");
    conta_acrescimo2 = campo("CONTA_ACRESCIMO2");
    conta_desconto1 = campo("CONTA_DESCONTO1");
    conta_desconto2 = campo("CONTA_DESCONTO2");
    return valor_liquido;
}

// The labels' positions are fixed: number, due date, open value, gross value, additions,
// discounts, net value. Each caller's array must follow this order.
void TF_Identificacao_Credito_Por_Titulo::MostraItem(const std::array<ui::TLabel*, 7>& rotulos) {
    const auto valor = [](double v) { return rtl::FormatFloat(",0.00", v); };
    rotulos[0]->SetCaption(numero_titulo);
    rotulos[1]->SetCaption(vencimento != 0 ? rtl::DateToStr(vencimento) : "");
    rotulos[2]->SetCaption(valor(valorabertodia));
    rotulos[3]->SetCaption(valor(valor_bruto));
    // The two additions are shown as one figure, as are the discounts: 10.00 and 2.50 appear as
    // 12,50 under a comma-decimal locale.
    rotulos[4]->SetCaption(valor(acrescimo1 + acrescimo2));
    rotulos[5]->SetCaption(valor(desconto1 + desconto2));
    rotulos[6]->SetCaption(valor(valor_liquido));
}

// Binds what one credit's part has in common for the insert statements, without executing them.
// The movement, settlement type and date come from the credit, the amounts from the part, and the
// charge accounts from the screen, so each part of a settlement uses the same accounts.
void TF_Identificacao_Credito_Por_Titulo::LigaParte(db::TQuery& insere, db::TQuery& credito,
                                                    const ParteDoCredito& parte) {
    // An account key of 0 means none was given; it is bound as null so that no row refers to an
    // account 0.
    const auto conta = [](double chave) { return chave != 0 ? rtl::Variant(chave) : rtl::Variant::Null(); };
    insere.ParamByName("sequencial_movimento_bancario")
        .SetValue(credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
    insere.ParamByName("codigo_tipo_baixa").SetValue(credito.FieldByName("CODIGO_TIPO_BAIXA").Value());
    insere.ParamByName("data").SetAsDateTime(credito.FieldByName("DATA").AsDateTime());
    insere.ParamByName("valor_bruto").SetAsFloat(parte.ValorBruto);
    insere.ParamByName("valor_liquido").SetAsFloat(parte.ValorLiquido);
    insere.ParamByName("acrescimo1").SetAsFloat(parte.Encargo.Acrescimo1);
    insere.ParamByName("acrescimo2").SetAsFloat(parte.Encargo.Acrescimo2);
    insere.ParamByName("desconto1").SetAsFloat(parte.Encargo.Desconto1);
    insere.ParamByName("desconto2").SetAsFloat(parte.Encargo.Desconto2);
    insere.ParamByName("conta_acrescimo1").SetValue(conta(conta_acrescimo1));
    insere.ParamByName("conta_acrescimo2").SetValue(conta(conta_acrescimo2));
    insere.ParamByName("conta_desconto1").SetValue(conta(conta_desconto1));
    insere.ParamByName("conta_desconto2").SetValue(conta(conta_desconto2));
}

void TF_Identificacao_Credito_Por_Titulo::SpeedButton3Click(rtl::TComponent*) {
    // The active tab alone decides what is settled, even if an item is also chosen in the other
    // one.
    if (PageControl1->ActivePage() == TabSheet2)
        BaixaCheque();
    else
        BaixaTitulo();
}

void TF_Identificacao_Credito_Por_Titulo::ValidaContas(db::TQuery& linha) {
    // Demands last-level accounts in the company given by EmpresaDaIdentificacao, whichever item
    // row is passed.
    ValidaContasContabeis(linha, *Q_ValidaConta, EmpresaDaIdentificacao(), ContaExigida::UltimoNivel);
}

// The names registered here are what the form's definition refers to for its components and
// events. Renaming a handler or field therefore means changing the string here and in the form
// together, as the compiler does not check the strings.
VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Por_Titulo, base::TF_Single_Form, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Por_Titulo;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormClose", &F::FormClose);
    c.Method<F>("FormDestroy", &F::FormDestroy);
    c.Method<F>("Edit1Exit", &F::Edit1Exit);
    c.Method<F>("Edit1KeyDown", &F::Edit1KeyDown);
    c.Method<F>("b_ContaClick", &F::b_ContaClick);
    c.Method<F>("b_executaClick", &F::b_executaClick);
    c.Method<F>("btnAdicionaClick", &F::btnAdicionaClick);
    c.Method<F>("btnRemoveClick", &F::btnRemoveClick);
    c.Method<F>("DBGrid1TitleClick", &F::DBGrid1TitleClick);
    c.Method<F>("DBGrid2TitleClick", &F::DBGrid2TitleClick);
    c.Method<F>("DBGrid2Exit", &F::DBGrid2Exit);
    c.Method<F>("SpeedButton3Click", &F::SpeedButton3Click);
    c.Method<F>("PageControl1Change", &F::PageControl1Change);
    c.Method<F>("edPesquisaChange", &F::edPesquisaChange);
    c.Method<F>("edPesquisaKeyDown", &F::edPesquisaKeyDown);
    c.Method<F>("edPesquisaExit", &F::edPesquisaExit);
    c.Method<F>("b_titulosClick", &F::b_titulosClick);
    c.Method<F>("b_baixarClick", &F::b_baixarClick);
    c.Method<F>("b_baixardetalheClick", &F::b_baixardetalheClick);
    c.Method<F>("Q_TituloAfterOpen", &F::Q_TituloAfterOpen);
    c.Method<F>("Q_TituloBeforePost", &F::Q_TituloBeforePost);
    c.Method<F>("ComboBox2Change", &F::ComboBox2Change);
    c.Method<F>("ePesqChequeChange", &F::ePesqChequeChange);
    c.Method<F>("ePesqChequeKeyDown", &F::ePesqChequeKeyDown);
    c.Method<F>("ePesqChequeExit", &F::ePesqChequeExit);
    c.Method<F>("edContaExit", &F::edContaExit);
    c.Method<F>("b_ChequeClick", &F::b_ChequeClick);
    c.Method<F>("b_baixardetalheChClick", &F::b_baixardetalheChClick);
    c.Method<F>("Q_Cheque_SelecionadoAfterOpen", &F::Q_Cheque_SelecionadoAfterOpen);
    c.Method<F>("Q_Cheque_SelecionadoBeforePost", &F::Q_Cheque_SelecionadoBeforePost);
    // These amounts are registered with a getter and a setter because they are plain doubles, not
    // components; a value written from outside is converted from a variant.
    c.Value<F>(
        "valor_liquido_titulo", [](const F& f) { return f.valor_liquido_titulo; },
        [](F& f, const rtl::Variant& v) { f.valor_liquido_titulo = v.AsDouble(); });
    c.Value<F>(
        "valor_liquido_cheque", [](const F& f) { return f.valor_liquido_cheque; },
        [](F& f, const rtl::Variant& v) { f.valor_liquido_cheque = v.AsDouble(); });
    c.Value<F>(
        "acrescimo1", [](const F& f) { return f.acrescimo1; },
        [](F& f, const rtl::Variant& v) { f.acrescimo1 = v.AsDouble(); });
    c.Value<F>(
        "desconto1", [](const F& f) { return f.desconto1; },
        [](F& f, const rtl::Variant& v) { f.desconto1 = v.AsDouble(); });
    c.Field<F>("SpeedButton3", &F::SpeedButton3);
    c.Field<F>("PageControl1", &F::PageControl1);
    c.Field<F>("TabSheet1", &F::TabSheet1);
    c.Field<F>("TabSheet2", &F::TabSheet2);
    c.Field<F>("DBLookupComboBox2", &F::DBLookupComboBox2);
    c.Field<F>("Edit1", &F::Edit1);
    c.Field<F>("b_conta", &F::b_conta);
    c.Field<F>("Label21", &F::Label21);
    c.Field<F>("Label25", &F::Label25);
    c.Field<F>("Label26", &F::Label26);
    c.Field<F>("Label24", &F::Label24);
    c.Field<F>("Label27", &F::Label27);
    c.Field<F>("AdrockDateTimeEdit3", &F::AdrockDateTimeEdit3);
    c.Field<F>("AdrockDateTimeEdit4", &F::AdrockDateTimeEdit4);
    c.Field<F>("b_executa", &F::b_executa);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    c.Field<F>("DBGrid2", &F::DBGrid2);
    c.Field<F>("btnAdiciona", &F::btnAdiciona);
    c.Field<F>("btnRemove", &F::btnRemove);
    c.Field<F>("lblTotalCreditos", &F::lblTotalCreditos);
    c.Field<F>("Q_Empresa", &F::Q_Empresa);
    c.Field<F>("Q_Conta", &F::Q_Conta);
    c.Field<F>("qryCreditoIndefinido", &F::qryCreditoIndefinido);
    c.Field<F>("qryCredito", &F::qryCredito);
    c.Field<F>("Q_RemoveCreditos", &F::Q_RemoveCreditos);
    c.Field<F>("Q_DataCredito", &F::Q_DataCredito);
    c.Field<F>("Q_Recebimento", &F::Q_Recebimento);
    c.Field<F>("Q_CreditoIdentificado", &F::Q_CreditoIdentificado);
    c.Field<F>("Q_Trecho", &F::Q_Trecho);
    c.Field<F>("ComboBox1", &F::ComboBox1);
    c.Field<F>("edPesquisa", &F::edPesquisa);
    c.Field<F>("b_titulos", &F::b_titulos);
    c.Field<F>("b_baixar", &F::b_baixar);
    c.Field<F>("b_baixardetalhe", &F::b_baixardetalhe);
    c.Field<F>("lblTitulo", &F::lblTitulo);
    c.Field<F>("lblVencimento", &F::lblVencimento);
    c.Field<F>("lblValorAberto", &F::lblValorAberto);
    c.Field<F>("lblValorBruto", &F::lblValorBruto);
    c.Field<F>("lblAcrescimo", &F::lblAcrescimo);
    c.Field<F>("lblDesconto", &F::lblDesconto);
    c.Field<F>("lblValorLiquido", &F::lblValorLiquido);
    c.Field<F>("Q_Titulo", &F::Q_Titulo);
    c.Field<F>("DS_Titulo", &F::DS_Titulo);
    c.Field<F>("Q_ValidaConta", &F::Q_ValidaConta);
    c.Field<F>("Q_LocalizaTitulo", &F::Q_LocalizaTitulo);
    c.Field<F>("Q_ParametrosTitulo", &F::Q_ParametrosTitulo);
    c.Field<F>("ComboBox2", &F::ComboBox2);
    c.Field<F>("ePesqCheque", &F::ePesqCheque);
    c.Field<F>("edBanco", &F::edBanco);
    c.Field<F>("edAgencia", &F::edAgencia);
    c.Field<F>("edConta", &F::edConta);
    c.Field<F>("Label35", &F::Label35);
    c.Field<F>("Label36", &F::Label36);
    c.Field<F>("Label37", &F::Label37);
    c.Field<F>("b_Cheque", &F::b_Cheque);
    c.Field<F>("b_baixarCh", &F::b_baixarCh);
    c.Field<F>("b_baixardetalheCh", &F::b_baixardetalheCh);
    c.Field<F>("lblNumeroCheque", &F::lblNumeroCheque);
    c.Field<F>("lblVencimentoCh", &F::lblVencimentoCh);
    c.Field<F>("lblVrAbertoCh", &F::lblVrAbertoCh);
    c.Field<F>("lblVrBrutoCh", &F::lblVrBrutoCh);
    c.Field<F>("lblVrAcrescimoCh", &F::lblVrAcrescimoCh);
    c.Field<F>("lblVrDescontoCh", &F::lblVrDescontoCh);
    c.Field<F>("lblVrLiquidoCh", &F::lblVrLiquidoCh);
    c.Field<F>("Q_Cheque_Selecionado", &F::Q_Cheque_Selecionado);
    c.Field<F>("DS_Cheque", &F::DS_Cheque);
    c.Field<F>("Q_LocalizaCheque", &F::Q_LocalizaCheque);
    c.Field<F>("Q_ParametrosCheque", &F::Q_ParametrosCheque);
    c.Field<F>("Q_MovimentoCheque", &F::Q_MovimentoCheque);
    c.Field<F>("Q_CreditoIdentificadoCheque", &F::Q_CreditoIdentificadoCheque);
})

} // namespace credit_identification
