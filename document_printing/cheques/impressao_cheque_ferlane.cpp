// The cheque printing screen's behaviour; its components and statements are in impressao_cheque_ferlane.form.
#include "document_printing/cheques/impressao_cheque_ferlane.h"

#include "base/database_routines.h"
#include "document_printing/cheques/cheque_statements.h"
#include "document_printing/cheques/impressao_cheque_adiciona_ferlane.h"
#include "document_printing/cheques/impressao_cheque_modifica_ferlane.h"
#include "frame/library_objects.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

namespace document_printing {

// Narrows bank, agency and account down to one account key, lists that account's cheques from a
// scratch table and gives them consecutive numbers. The exit handlers form a chain: the bank
// limits the agency lookup, the agency gives sequencial_agencia, and that with the account number
// gives seq_conta. The list filter, the total, Q_Cheque and the number offer read seq_conta, so it
// has to be settled before them. B_PrintClick then runs the pass in a fixed order: faces,
// numbering, backs, copies, list of issued cheques, removal from the list. FormCreate builds the
// scratch table and FormDestroy drops it.
TF_Impressao_Cheque_Ferlane* F_Impressao_Cheque_Ferlane = nullptr;

namespace {

void Erro(const char* texto) { ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK); }

// Only Yes counts as consent; No and a dialog closed in some other way both give false.
bool Confirma(const char* texto) {
    return ui::MessageDlg(texto, ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

} // namespace

void TF_Impressao_Cheque_Ferlane::FormCreate(rtl::TComponent* sender) {
    TF_Single_Form::FormCreate(sender);
    // The list is not open yet, so this disables the buttons that need a cheque until
    // b_executaClick or b_adicionaClick opens it.
    AtualizaBotoes();
    TB_Banco->Open();
    // Opened for no bank and agency yet: their parameters hold Null until a choice sets them.
    Q_Pesquisa_Agencia->ParamByName("banco").Clear();
    Q_Pesquisa_Agencia->Open();
    Q_Pesquisa_Conta->ParamByName("agencia").Clear();
    Q_Pesquisa_Conta->ParamByName("empresa").Clear();
    Q_Pesquisa_Conta->Open();
    // The scratch table has to be there before TB_Work_Cheque is opened, which happens later, in
    // the execute and add handlers. The filter stays off until AplicaFiltro has an account to
    // filter by.
    BuildWorkCheque();
    TB_Work_Cheque->SetFiltered(false);
    // The payee dialog is created once and reused by b_modificaClick; Liga ties its edits to the
    // list, so it follows the list's current row.
    modifica = &ui::CreateForm<TF_Impressao_Cheque_Modifica_Ferlane>(*this);
    modifica->Liga(*DS_Work_Cheque);
}

void TF_Impressao_Cheque_Ferlane::FormDestroy(rtl::TComponent* sender) {
    TF_Single_Form::FormDestroy(sender);
    // The list is closed first, so that this screen no longer holds the table open when
    // DropWorkCheque runs.
    TB_Work_Cheque->Close();
    DropWorkCheque();
}

void TF_Impressao_Cheque_Ferlane::AdrockSpinEdit1Exit(rtl::TComponent*) {
    // Leaving the bank field resets the range, even when the bank is 0. A first number of 0 is the
    // sign by which AdrockSpinEdit2Exit knows that it should offer the next free number.
    AdrockSpinEdit3->SetValue(0);
    AdrockSpinEdit4->SetValue(999999);
    if (AdrockSpinEdit1->Value() == 0) return;
    auto banco = base::DataBaseQuery(
        {"SELECT nome, codigo_banco, sequencial_conta_corrente FROM Valmo_Fin.Banco", "WHERE  codigo_banco = :banco"});
    banco->ParamByName("banco").SetAsInteger(AdrockSpinEdit1->Value());
    banco->Open();
    if (banco->IsEmpty()) {
        Erro("Banco Inexistente !");
        AdrockSpinEdit1->SetFocus();
        return;
    }
    Edit2->SetText(banco->FieldByName("NOME").AsString());
    Q_Pesquisa_Agencia->Close();
    Q_Pesquisa_Agencia->ParamByName("banco").SetAsInteger(AdrockSpinEdit1->Value());
    Q_Pesquisa_Agencia->Open();
    // Agency and account typed for the earlier bank are blanked; they are filled again below only
    // if the bank's row names an account.
    Edit1->SetText("");
    AdrockSpinEdit2->SetText("");
    auto conta =
        base::DataBaseQuery({"SELECT conta_corrente.numero_conta NUMERO_CONTA, Agencia.Codigo_Agencia CODIGO_AGENCIA "
                             "FROM Valmo_Fin.Conta_Corrente, Valmo_Fin.Agencia",
                             "WHERE (Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia)",
                             "  AND (Conta_Corrente.Sequencial_Conta_Corrente = :sequencial_conta_corrente)"});
    // The value is passed on as it was read: a bank without an account gives Null, which equals no
    // key in SQL, so the query comes back empty and the two fields stay blank.
    conta->ParamByName("sequencial_conta_corrente").SetValue(banco->FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
    conta->Open();
    if (conta->IsEmpty()) return;
    Edit1->SetText(conta->FieldByName("CODIGO_AGENCIA").AsString());
    // The exit handlers are called directly so that the filled-in values go through the same
    // checks as typed ones. The agency goes first, because the account lookup searches under the
    // sequencial_agencia that Edit1Exit sets.
    Edit1Exit(Edit1);
    AdrockSpinEdit2->SetText(conta->FieldByName("NUMERO_CONTA").AsString());
    AdrockSpinEdit2Exit(AdrockSpinEdit2);
}

void TF_Impressao_Cheque_Ferlane::Edit1Exit(rtl::TComponent*) {
    // Cleared before any return, so that an empty or unknown agency leaves 0 and not the key of
    // the agency before it.
    sequencial_agencia = 0;
    if (Edit1->Text().empty()) return;
    auto agencia = base::DataBaseQuery({"SELECT Nome, sequencial_agencia FROM VALMO_Fin.Agencia ",
                                        "WHERE Agencia.Codigo_Banco = :bank  AND ", "Agencia.Codigo_Agencia = :ag "});
    agencia->ParamByName("bank").SetAsInteger(AdrockSpinEdit1->Value());
    agencia->ParamByName("ag").SetAsString(Edit1->Text());
    agencia->Open();
    if (agencia->IsEmpty()) {
        Erro("Agência Inexistente !");
        Edit1->SetFocus();
        return;
    }
    sequencial_agencia = agencia->FieldByName("SEQUENCIAL_AGENCIA").AsInteger();
    Edit3->SetText(agencia->FieldByName("NOME").AsString());
    // The account lookup is closed and reopened to take its new parameters: the agency just found
    // and the current company.
    Q_Pesquisa_Conta->Close();
    Q_Pesquisa_Conta->ParamByName("agencia").SetAsInteger(sequencial_agencia);
    Q_Pesquisa_Conta->ParamByName("empresa").SetValue(base::EmpresaAtual());
    Q_Pesquisa_Conta->Open();
}

void TF_Impressao_Cheque_Ferlane::AdrockSpinEdit2Exit(rtl::TComponent*) {
    // Cleared first, so that an account number of 0 or one not found leaves no account chosen.
    seq_conta = 0;
    if (AdrockSpinEdit2->Value() == 0) return;
    auto conta = base::DataBaseQuery({"SELECT nome, sequencial_conta_corrente FROM Valmo_Fin.Conta_Corrente",
                                      "WHERE  sequencial_agencia = :agencia", "AND    numero_conta = :conta"});
    conta->ParamByName("agencia").SetAsInteger(sequencial_agencia);
    conta->ParamByName("conta").SetAsInteger(AdrockSpinEdit2->Value());
    conta->Open();
    if (conta->IsEmpty()) {
        Erro("Conta Inexistente !");
        AdrockSpinEdit2->SetFocus();
        return;
    }
    Edit4->SetText(conta->FieldByName("NOME").AsString());
    seq_conta = conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger();
    // The numbers are read before the offer, so that one given in between lies below the number offered.
    const bool propoeNumero = AdrockSpinEdit3->Value() == 0;
    // The numbers are read again when one is to be offered or when the account changed. Returning
    // to the same account with a first number already filled in, say 500, keeps both that number
    // and the earlier reading, against which Imprime_Cheque detects numbers given by other
    // sessions.
    if (propoeNumero || numerosLidos_.Account() != seq_conta) numerosLidos_.Read(seq_conta);
    if (propoeNumero) AdrockSpinEdit3->SetValue(NextChequeNumber(seq_conta));
}

// Runs the global search with the given statement and puts the chosen value into the field. The
// parametros callback fills the parameters that depend on this screen; the callers leave the
// search word out of it. The field's own exit handler is then run through the member pointer, so a
// picked code is checked and its name loaded just like a typed one.
void TF_Impressao_Cheque_Ferlane::Pesquisa(ui::TCustomEdit& campo, std::initializer_list<std::string> sql,
                                           const std::function<void(db::TQuery&)>& parametros,
                                           void (TF_Impressao_Cheque_Ferlane::*saida)(rtl::TComponent*)) {
    campo.SetFocus();
    std::string texto;
    for (const std::string& line : sql)
        texto += line + "\n";
    const rtl::Variant escolhido = frame::F_PesquisaGlobal->Pesquisa(texto, 1, true, parametros);
    // Null means that nothing was chosen: the field keeps its text and the exit handler is not
    // run.
    if (escolhido.IsNull()) return;
    campo.SetText(escolhido.AsString());
    (this->*saida)(&campo);
}

void TF_Impressao_Cheque_Ferlane::b_contaClick(rtl::TComponent*) {
    Pesquisa(
        *AdrockSpinEdit1,
        {"SELECT CODIGO_BANCO \"Código\", NOME \"Nome do Banco\" FROM VALMO_FIN.BANCO",
         " WHERE NOME like :wordsearch "},
        [](db::TQuery&) {}, &TF_Impressao_Cheque_Ferlane::AdrockSpinEdit1Exit);
}

void TF_Impressao_Cheque_Ferlane::SpeedButton3Click(rtl::TComponent*) {
    Pesquisa(
        *Edit1,
        {"SELECT Codigo_Agencia \"Código\", Nome \"Nome\" FROM Valmo_Fin.Agencia", "WHERE (Codigo_Banco = :banco)",
         "AND Nome LIKE :WordSearch", "ORDER BY Codigo_Agencia"},
        [this](db::TQuery& q) { q.ParamByName("banco").SetAsInteger(AdrockSpinEdit1->Value()); },
        &TF_Impressao_Cheque_Ferlane::Edit1Exit);
}

void TF_Impressao_Cheque_Ferlane::SpeedButton4Click(rtl::TComponent*) {
    Pesquisa(
        *AdrockSpinEdit2,
        {"SELECT Numero_Conta \"Nro. da Conta\", Nome \"Nome\" FROM Valmo_Fin.Conta_Corrente",
         "WHERE (Sequencial_Agencia = :agencia)", "AND (Codigo_Empresa = :empresa)", "AND Nome LIKE :WordSearch",
         "ORDER BY Numero_Conta"},
        [this](db::TQuery& q) {
            q.ParamByName("agencia").SetAsInteger(sequencial_agencia);
            q.ParamByName("empresa").SetValue(base::EmpresaAtual());
        },
        &TF_Impressao_Cheque_Ferlane::AdrockSpinEdit2Exit);
}

// Shows only the rows still marked for printing that belong to the chosen account. With seq_conta
// 12 the filter reads "(imprime = 1) and (sequencial_conta_corrente = 12)"; with no account chosen
// it asks for account 0.
void TF_Impressao_Cheque_Ferlane::AplicaFiltro() {
    TB_Work_Cheque->SetFilter("(imprime = 1) and (sequencial_conta_corrente = " + std::to_string(seq_conta) + ")");
    TB_Work_Cheque->SetFiltered(true);
}

void TF_Impressao_Cheque_Ferlane::AtualizaBotoes() {
    // The order of the tests matters: IsEmpty is asked only of an open table. An open but
    // unfiltered list also counts as having no cheques, since it could show those of other
    // accounts, so AplicaFiltro has to run before this method.
    const bool temCheques = TB_Work_Cheque->Active() && TB_Work_Cheque->Filtered() && !TB_Work_Cheque->IsEmpty();
    for (ui::TSpeedButton* botao :
         {B_Print, SpeedButton1, b_modifica, b_exclui, SpeedButton2, b_verso, b_relacao, B_selecionar})
        botao->SetEnabled(temCheques);
}

void TF_Impressao_Cheque_Ferlane::ReabreTotal() {
    // The total does not follow the list by itself; the handlers that change the list or the
    // account call this to run the query again.
    Q_Total->Close();
    Q_Total->ParamByName("conta").SetAsInteger(seq_conta);
    Q_Total->Open();
}

void TF_Impressao_Cheque_Ferlane::b_executaClick(rtl::TComponent*) {
    // The account is looked up again, so that the filter and total below use the number now in the
    // field.
    AdrockSpinEdit2Exit(AdrockSpinEdit2);
    TB_Work_Cheque->Open();
    AplicaFiltro();
    AtualizaBotoes();
    ReabreTotal();
}

void TF_Impressao_Cheque_Ferlane::b_adicionaClick(rtl::TComponent*) {
    DBGrid1->SetFocus();
    TB_Work_Cheque->Open();
    {
        // The dialog lives only within this block and is freed before the list is filtered. Tela
        // is set before ShowModal, so the dialog knows its screen while it is open.
        std::unique_ptr<TF_Impressao_Cheque_Adiciona_Ferlane> adiciona(
            &ui::CreateForm<TF_Impressao_Cheque_Adiciona_Ferlane>(*this));
        adiciona->Tela = this;
        adiciona->ShowModal();
    }
    AplicaFiltro();
    ReabreTotal();
    AtualizaBotoes();
}

void TF_Impressao_Cheque_Ferlane::b_modificaClick(rtl::TComponent*) {
    DBGrid1->SetFocus();
    if (TB_Work_Cheque->Active() && !TB_Work_Cheque->IsEmpty()) modifica->AlteraRegistro(TB_Work_Cheque);
    ReabreTotal();
}

void TF_Impressao_Cheque_Ferlane::DBGrid1DblClick(rtl::TComponent* sender) {
    // A double click obeys the button's state, so it does nothing while the list has no cheques.
    if (b_modifica->Enabled()) b_modificaClick(sender);
}

void TF_Impressao_Cheque_Ferlane::b_excluiClick(rtl::TComponent*) {
    DBGrid1->SetFocus();
    if (Confirma("Deseja excluir o registro ?") && TB_Work_Cheque->Active() && !TB_Work_Cheque->IsEmpty())
        TB_Work_Cheque->Delete();
    AtualizaBotoes();
    ReabreTotal();
}

void TF_Impressao_Cheque_Ferlane::B_selecionarClick(rtl::TComponent*) {
    // Selection works on the row where the table stands, so the loop visits each one. The filter
    // holds during the walk, which keeps other accounts' cheques out of the selection.
    for (TB_Work_Cheque->First(); !TB_Work_Cheque->Eof(); TB_Work_Cheque->Next())
        DBGrid1->SetCurrentRowSelected(true);
}

void TF_Impressao_Cheque_Ferlane::AbreCheques() {
    Q_Cheque->Close();
    Q_Cheque->ParamByName("conta").SetAsInteger(seq_conta);
    // The range is inclusive, hence the 1: from 101 to 110 gives 110 - 101 + 1 = 10 cheques.
    Q_Cheque->ParamByName("qtde").SetAsInteger(AdrockSpinEdit4->Value() - AdrockSpinEdit3->Value() + 1);
    Q_Cheque->Open();
}

// Writes consecutive numbers into the list in the order of Q_Cheque, the query the faces are
// printed from, and collects the movement keys for the later steps of the pass.
void TF_Impressao_Cheque_Ferlane::NumeraCheques() {
    NumeroCheque = AdrockSpinEdit3->Value();
    clausula_in_movimento.clear();
    // The rows the faces took out of the list (cheques another session numbered) are no longer shown, nor asked
    // for by the rest of the pass.
    TB_Work_Cheque->Refresh();
    AbreCheques();
    for (Q_Cheque->First(); !Q_Cheque->Eof(); Q_Cheque->Next()) {
        const rtl::Variant movimento = Q_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
        // Q_Cheque only supplies the order; the number is written through the list's own table, so
        // the row is found there by its movement key.
        if (TB_Work_Cheque->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", movimento)) {
            TB_Work_Cheque->Edit();
            TB_Work_Cheque->FieldByName("DOCUMENTO")
                .SetAsString(rtl::FloatToStrF(NumeroCheque, rtl::TFloatFormat::ffFixed, 15, 0));
            TB_Work_Cheque->Post();
            TB_Work_Cheque->Refresh();
            // The number advances only when a row received it, so a movement not found in the list
            // leaves no gap: starting at 101, two rows found get "101" and "102".
            NumeroCheque += 1;
        }
        // The comma goes before every key but the first: movements 7 and 9 give "7,9".
        clausula_in_movimento += (clausula_in_movimento.empty() ? "" : ",") + rtl::IntToStr(movimento.AsInt64());
    }
}

void TF_Impressao_Cheque_Ferlane::B_PrintClick(rtl::TComponent*) {
    // The range is checked before anything is printed or numbered. Equal first and last numbers
    // pass and mean a single cheque.
    if (AdrockSpinEdit3->Value() == 0 || AdrockSpinEdit4->Value() == 0) {
        Erro("Número inicial e/ou final não pode ser ZERO !");
        AdrockSpinEdit3->SetFocus();
        return;
    }
    if (AdrockSpinEdit4->Value() < AdrockSpinEdit3->Value()) {
        Erro("Número inicial não pode ser maior que o final !");
        AdrockSpinEdit3->SetFocus();
        return;
    }
    // The pass numbers the list whatever the answers.
    if (Confirma("Deseja imprimir o(s) cheque(s) ?")) Imprime_Cheque();
    NumeraCheques();
    if (Confirma("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?") && !TB_Work_Cheque->IsEmpty()) Impressao_Verso();
    if (Confirma("Deseja imprimir a(s) cópia(s) de cheque(s) ?") && !TB_Work_Cheque->IsEmpty())
        SpeedButton1Click(SpeedButton1);
    if (Confirma("Deseja imprimir a relação de cheques emitidos ?")) b_relacaoClick(b_relacao);
    // The cheques leave the list only now, because the backs and copies above are made from the
    // cheques still listed. With no movement collected there is no key to pass on.
    if (!clausula_in_movimento.empty()) TiraDaLista(clausula_in_movimento);
    TB_Work_Cheque->Refresh();
    TB_Work_Cheque->Close();
    TB_Work_Cheque->Open();
    AplicaFiltro();
    AtualizaBotoes();
    ReabreTotal();
}

void TF_Impressao_Cheque_Ferlane::DBGrid1TitleClick(rtl::TComponent*, ui::TColumn*) {}

// The form file names handlers and components by these strings, so a string has to stay equal to
// the name used there even if the C++ member is renamed.
VALMO_DEFINE_CLASS(TF_Impressao_Cheque_Ferlane, base::TF_Single_Form, [](rtl::ClassInfo& c) {
    using F = TF_Impressao_Cheque_Ferlane;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("FormDestroy", &F::FormDestroy);
    c.Method<F>("AdrockSpinEdit1Exit", &F::AdrockSpinEdit1Exit);
    c.Method<F>("Edit1Exit", &F::Edit1Exit);
    c.Method<F>("AdrockSpinEdit2Exit", &F::AdrockSpinEdit2Exit);
    c.Method<F>("b_contaClick", &F::b_contaClick);
    c.Method<F>("SpeedButton3Click", &F::SpeedButton3Click);
    c.Method<F>("SpeedButton4Click", &F::SpeedButton4Click);
    c.Method<F>("b_executaClick", &F::b_executaClick);
    c.Method<F>("b_adicionaClick", &F::b_adicionaClick);
    c.Method<F>("b_modificaClick", &F::b_modificaClick);
    c.Method<F>("DBGrid1DblClick", &F::DBGrid1DblClick);
    c.Method<F>("b_excluiClick", &F::b_excluiClick);
    c.Method<F>("B_selecionarClick", &F::B_selecionarClick);
    c.Method<F>("B_PrintClick", &F::B_PrintClick);
    c.Method<F>("DBGrid1TitleClick", &F::DBGrid1TitleClick);
    c.Method<F>("b_versoClick", &F::b_versoClick);
    c.Method<F>("SpeedButton1Click", &F::SpeedButton1Click);
    c.Method<F>("b_relacaoClick", &F::b_relacaoClick);
    c.Method<F>("SpeedButton2Click", &F::SpeedButton2Click);
    // Each list holds member pointers of one component type; a field of another type needs its own
    // list or a direct Field call.
    for (const auto& [name, field] :
         std::initializer_list<std::pair<const char*, ui::TSpinEdit * F::*>>{{"AdrockSpinEdit1", &F::AdrockSpinEdit1},
                                                                             {"AdrockSpinEdit2", &F::AdrockSpinEdit2},
                                                                             {"AdrockSpinEdit3", &F::AdrockSpinEdit3},
                                                                             {"AdrockSpinEdit4", &F::AdrockSpinEdit4}})
        c.Field<F>(name, field);
    for (const auto& [name, field] : std::initializer_list<std::pair<const char*, ui::TEdit * F::*>>{
             {"Edit1", &F::Edit1}, {"Edit2", &F::Edit2}, {"Edit3", &F::Edit3}, {"Edit4", &F::Edit4}})
        c.Field<F>(name, field);
    for (const auto& [name, field] :
         std::initializer_list<std::pair<const char*, ui::TSpeedButton * F::*>>{{"b_conta", &F::b_conta},
                                                                                {"SpeedButton3", &F::SpeedButton3},
                                                                                {"SpeedButton4", &F::SpeedButton4},
                                                                                {"b_executa", &F::b_executa},
                                                                                {"b_adiciona", &F::b_adiciona},
                                                                                {"b_modifica", &F::b_modifica},
                                                                                {"b_exclui", &F::b_exclui},
                                                                                {"B_Print", &F::B_Print},
                                                                                {"b_verso", &F::b_verso},
                                                                                {"SpeedButton1", &F::SpeedButton1},
                                                                                {"b_relacao", &F::b_relacao},
                                                                                {"SpeedButton2", &F::SpeedButton2},
                                                                                {"B_selecionar", &F::B_selecionar}})
        c.Field<F>(name, field);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    c.Field<F>("DBEdit1", &F::DBEdit1);
    c.Field<F>("DS_Work_Cheque", &F::DS_Work_Cheque);
    c.Field<F>("TB_Work_Cheque", &F::TB_Work_Cheque);
    c.Field<F>("TB_Banco", &F::TB_Banco);
    for (const auto& [name, field] : std::initializer_list<std::pair<const char*, db::TQuery * F::*>>{
             {"Q_Total", &F::Q_Total},
             {"Q_Cheque", &F::Q_Cheque},
             {"Q_Pesquisa_Agencia", &F::Q_Pesquisa_Agencia},
             {"Q_Pesquisa_Conta", &F::Q_Pesquisa_Conta},
             {"Q_Update_Movimento", &F::Q_Update_Movimento},
             {"Q_Parametros", &F::Q_Parametros},
             {"Q_Impressao_Verso", &F::Q_Impressao_Verso},
             {"Q_Impressao", &F::Q_Impressao}})
        c.Field<F>(name, field);
    c.Field<F>("RDprint1", &F::RDprint1);
    c.Field<F>("Extenso1", &F::Extenso1);
})

} // namespace document_printing
