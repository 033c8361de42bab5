// The add dialog's behaviour; its components and statements are in impressao_cheque_adiciona_ferlane.form.
#include "document_printing/cheques/impressao_cheque_adiciona_ferlane.h"
#include "base/database_routines.h"

#include "document_printing/cheques/cheque_statements.h"
#include "document_printing/cheques/impressao_cheque_ferlane.h"
#include "platform/ui/dialogs.h"

#include <optional>
#include <string>

namespace document_printing {

namespace {

// Searches the cheque movements of one account and puts the selected one back into the work list.
// Index 1 of the radio group reads Q_Impresso for a period, any other index reads Q_Nao_Impresso,
// and DS_Consulta shows the query that the search button opened last. B_SairClick writes the
// grid's current movement to Work_Cheque in a transaction and then informs the screen behind Tela.
// Tela also supplies the account, so it must be set before the first search.
void Erro(const char* texto) { ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK); }

// IMPRIME of the movement's work row; none when it has no row.
std::optional<int> ImprimeDaLinha(const rtl::Variant& movimento) {
    auto existente =
        base::DataBaseQuery({"SELECT imprime FROM Work_Cheque", "WHERE (sequencial_movimento_bancario = :sequencial)"});
    existente->ParamByName("sequencial").SetValue(movimento);
    existente->Open();
    if (existente->IsEmpty()) return std::nullopt;
    return existente->FieldByName("IMPRIME").AsInteger();
}

} // namespace

void TF_Impressao_Cheque_Adiciona_Ferlane::FormCreate(rtl::TComponent* sender) {
    TF_Single_Form::FormCreate(sender);
    // Index 0 starts on the unprinted cheques, which take no period, so both date edits begin
    // disabled.
    AdrockRadioGroup1->SetItemIndex(0);
    AdrockDateTimeEdit1->SetEnabled(false);
    AdrockDateTimeEdit2->SetEnabled(false);
}

void TF_Impressao_Cheque_Adiciona_Ferlane::AdrockRadioGroup1Click(rtl::TComponent*) {
    const bool impressos = AdrockRadioGroup1->ItemIndex() == 1;
    // Leaving the printed choice discards the period; on return both dates must be entered again
    // before b_executaClick accepts them.
    if (!impressos) {
        AdrockDateTimeEdit1->Clear();
        AdrockDateTimeEdit2->Clear();
    }
    AdrockDateTimeEdit1->SetEnabled(impressos);
    AdrockDateTimeEdit2->SetEnabled(impressos);
}

void TF_Impressao_Cheque_Adiciona_Ferlane::Reabre(db::TQuery& consulta) {
    consulta.Close();
    consulta.ParamByName("conta").SetAsInteger(Tela->seq_conta);
    // The queries are told apart by address, since the period parameters are set for Q_Impresso
    // only.
    if (&consulta == Q_Impresso) {
        consulta.ParamByName("inicial").SetAsDateTime(AdrockDateTimeEdit1->Date());
        consulta.ParamByName("final").SetAsDateTime(AdrockDateTimeEdit2->Date());
    }
    consulta.Open();
}

void TF_Impressao_Cheque_Adiciona_Ferlane::b_executaClick(rtl::TComponent*) {
    if (AdrockRadioGroup1->ItemIndex() == 1) {
        if (AdrockDateTimeEdit1->Empty() || AdrockDateTimeEdit2->Empty()) {
            Erro("Período inicial e/ou final não pode ficar em branco !");
            AdrockDateTimeEdit1->SetFocus();
            return;
        }
        // Blank dates were refused above, so both can be compared here. Equal dates pass as a
        // one-day period: 10/03 to 10/03 is accepted, 10/03 to 09/03 is refused.
        if (AdrockDateTimeEdit2->Date() < AdrockDateTimeEdit1->Date()) {
            Erro("Período inicial não pode ser maior que o final !");
            AdrockDateTimeEdit1->SetFocus();
            return;
        }
        Reabre(*Q_Impresso);
        // Switched only after the query has opened, so an Open that raises leaves DS_Consulta
        // pointing where it was.
        DS_Consulta->SetDataSet(Q_Impresso);
        return;
    }
    Reabre(*Q_Nao_Impresso);
    DS_Consulta->SetDataSet(Q_Nao_Impresso);
}

void TF_Impressao_Cheque_Adiciona_Ferlane::B_SairClick(rtl::TComponent*) {
    db::TDataSet* consulta = DS_Consulta->DataSet();
    if (!consulta || !consulta->Active() || consulta->IsEmpty()) return;
    const rtl::Variant movimento = consulta->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
    // The work list is this session's own: the write takes no lock of the shared tables. It runs in one
    // transaction so that the row it copies and the number remembered for it are read at one moment.
    db::TDatabase& database = base::DataBaseQuery({})->Database();
    std::string documento;
    database.StartTransaction();
    try {
        const std::optional<int> imprime = ImprimeDaLinha(movimento);
        // Three outcomes: 1 means the cheque is already listed and is refused, another value means
        // a row taken out earlier, and no value means the movement has no row yet.
        if (imprime == 1) {
            // Ends the transaction before the message, so that it does not stay open while the
            // user reads.
            database.Rollback();
            Erro("Este registro já existe !");
            DBGrid1->SetFocus();
            return;
        }
        // The update touches IMPRIME alone, while the insert copies the movement's columns. Both
        // take the single parameter sequencial, so the binding below serves either.
        auto grava = imprime ? base::DataBaseQuery({"UPDATE Work_Cheque", "SET imprime = 1",
                                                    "WHERE sequencial_movimento_bancario = :sequencial"})
                             : base::DataBaseQuery(
                                   {"INSERT INTO work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,"
                                    "DOCUMENTO,NOMINAL,VALOR,IMPRIME,RECIBO,DATA)",
                                    "SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,nominal,"
                                    "valor,1, imprime_recibo,data",
                                    "FROM valmo_fin.movimento_bancario",
                                    "WHERE (sequencial_movimento_bancario = :sequencial)"});
        grava->ParamByName("sequencial").SetValue(movimento);
        grava->ExecSQL();
        // ChequePorImprimir later compares this number with the movement's current one: a cheque
        // put back as "123" is printed only while the movement still holds "123".
        documento = DocumentoDoMovimento(movimento);
        database.Commit();
    } catch (...) {
        base::DesfazTransacao(database);
        throw;
    }
    // Reached only after the commit, so a failed write leaves no number remembered for a row that
    // was never listed.
    Tela->Readicionado(movimento.AsInt64(), documento);
    Tela->TB_Work_Cheque->Refresh();
    Reabre(*Q_Nao_Impresso);
    // Reopened only while the printed choice is active, because the other choice clears the dates
    // that Reabre binds.
    if (AdrockRadioGroup1->ItemIndex() == 1) Reabre(*Q_Impresso);
}

void TF_Impressao_Cheque_Adiciona_Ferlane::DBGrid1DblClick(rtl::TComponent* sender) {
    // The double click calls the handler directly, so the button's enabled state has to be checked
    // here.
    if (B_Sair->Enabled()) B_SairClick(sender);
}

void TF_Impressao_Cheque_Adiciona_Ferlane::b_cancelaClick(rtl::TComponent*) { Close(); }

// Handlers and components are registered under their text names, so a renamed member needs its
// string checked too. B_Sair has no entry because this class does not declare it.
VALMO_DEFINE_CLASS(TF_Impressao_Cheque_Adiciona_Ferlane, base::TF_Single_Form, [](rtl::ClassInfo& c) {
    using F = TF_Impressao_Cheque_Adiciona_Ferlane;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Method<F>("AdrockRadioGroup1Click", &F::AdrockRadioGroup1Click);
    c.Method<F>("b_executaClick", &F::b_executaClick);
    c.Method<F>("B_SairClick", &F::B_SairClick);
    c.Method<F>("DBGrid1DblClick", &F::DBGrid1DblClick);
    c.Method<F>("b_cancelaClick", &F::b_cancelaClick);
    c.Field<F>("AdrockRadioGroup1", &F::AdrockRadioGroup1);
    c.Field<F>("AdrockDateTimeEdit1", &F::AdrockDateTimeEdit1);
    c.Field<F>("AdrockDateTimeEdit2", &F::AdrockDateTimeEdit2);
    c.Field<F>("b_executa", &F::b_executa);
    c.Field<F>("b_cancela", &F::b_cancela);
    c.Field<F>("DBGrid1", &F::DBGrid1);
    c.Field<F>("DS_Consulta", &F::DS_Consulta);
    c.Field<F>("Q_Nao_Impresso", &F::Q_Nao_Impresso);
    c.Field<F>("Q_Impresso", &F::Q_Impresso);
})

} // namespace document_printing
