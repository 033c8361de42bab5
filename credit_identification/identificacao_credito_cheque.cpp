// The cheque dialog's behaviour; its components are in identificacao_credito_cheque.form.
#include "credit_identification/identificacao_credito_cheque.h"

#include "credit_identification/data_movimento_cheque.h"
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

#include <memory>

namespace credit_identification {

// The hook and the date check below, and the detail screen's cheque handlers, dereference this
// pointer directly, so the dialog has to exist before any of them runs.
TF_Identificacao_Credito_Cheque* F_Identificacao_Credito_Cheque = nullptr;

TF_Identificacao_Credito_Cheque::TF_Identificacao_Credito_Cheque(rtl::TComponent* owner)
    : TF_Identificacao_Valores(owner) {
    programa_ = "6697";
    recalculaSempre_ = true;
    tabulacaoDeCheque_ = true;
}

void InsereCreditoIdentificadoCheque(bool exclusao) {
    TF_Identificacao_Credito_Cheque& dialogo = *F_Identificacao_Credito_Cheque;
    // Tag 1 marks a change to a movement that already has its link; stopping here keeps the save
    // from inserting a second one.
    if (exclusao || dialogo.Tag != 0) return;
    db::TQuery& link = *dialogo.Q_CreditoIdentificadoCheque;
    link.ParamByName("id_credito_indefinido")
        .SetAsFloat(F_Identificacao_Credito->Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").AsFloat());
    link.ParamByName("movimento")
        .SetAsFloat(F_Identificacao_Credito_Detalhe->MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat());
    // ChequeEncontrado is the key left by the last search on the cheques tab, so it must not
    // change between that search and this save.
    link.ParamByName("cheque").SetAsFloat(F_Identificacao_Credito_Detalhe->ChequeEncontrado);
    link.ExecSQL();
}

void TF_Identificacao_Credito_Cheque::FormShow(rtl::TComponent* sender) {
    // Set at each show because the quick addition leaves NadaAoGravar in OnCommit when it ends;
    // without this line a detailed addition after it would save the movement without its link.
    OnCommit = InsereCreditoIdentificadoCheque;
    MostraValores(sender);
    Atualiza_Valor();
}

// The sums and the account check run before the date check, and Grava comes last, so a False
// return means that Grava was not reached.
bool TF_Identificacao_Credito_Cheque::GravaConfirmada() {
    ExecutaOnExit();
    Atualiza_Valor();
    SomaEVerificaContas();
    if (!VerificaDataMovimentoCheque(*this)) {
        ui::MessageDlg("Data do movimento inválida. Baixa não efetuada.", ui::TMsgDlgType::mtError, ui::mbOK);
        return false;
    }
    Grava();
    return true;
}

void TF_Identificacao_Credito_Cheque::B_SairClick(rtl::TComponent* sender) {
    TF_Identificacao_Valores::B_SairClick(sender);
    // Runs only if the base's Sair returns normally; an exception there leaves the mode as it was.
    Tag = 0;
}

bool VerificaDataMovimentoCheque(rtl::TComponent& owner) {
    db::TQuery& cheque = *F_Identificacao_Credito_Cheque->MainTable;
    db::TQuery& ultima = *F_Identificacao_Credito_Cheque->Q_UltimaData;
    try {
        ultima.Close();
        ultima.ParamByName("SEQUENCIAL_CHEQUE_PRE").SetValue(cheque.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value());
        ultima.Open();
        // A cheque with no last-movement row has nothing to compare with, so its date is accepted
        // without creating the dialog.
        if (ultima.Eof()) return true;
        std::unique_ptr<TF_DataMovimentoCheque> dialogo(&ui::CreateForm<TF_DataMovimentoCheque>(owner));
        F_DataMovimentoCheque = dialogo.get();
        // Declared after dialogo and therefore destroyed before it: the global is already null
        // when the form is freed, on every way out of the block.
        const struct Libera {
            ~Libera() { F_DataMovimentoCheque = nullptr; }
        } libera;
        dialogo->DATA->SetDate(cheque.FieldByName("DATA").AsDateTime());
        const db::TField& limite = ultima.FieldByName("ULTIMA_DATA");
        // DATA is read again on each round, so the loop ends when that field reaches the limit or
        // the user declines. With a limit of 10/05, a date of 08/05 asks, while 10/05 itself
        // passes. A Null limit passes at once.
        while (!limite.IsNull() && cheque.FieldByName("DATA").AsDateTime() < limite.AsDateTime()) {
            const std::string pergunta = "A última data de movimentação deste cheque (" +
                                         rtl::FormatDateTime("dd/mm/yyyy", limite.AsDateTime()) +
                                         ")\ré maior do que a data do crédito (" +
                                         rtl::FormatDateTime("dd/mm/yyyy", cheque.FieldByName("DATA").AsDateTime()) +
                                         ")\rDeseja informar uma data válida ?";
            if (ui::MessageDlg(pergunta, ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) {
                ultima.Close();
                return false;
            }
            dialogo->ShowModal();
        }
    } catch (const std::exception&) {
        ultima.Close();
        return false;
    }
    ultima.Close();
    return true;
}

// Q_Parametros is inherited, so the cast turns its member pointer into one of this class, the form
// that Field takes here.
VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Cheque, TF_Identificacao_Valores, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Cheque;
    c.Field<F>("Q_CreditoIdentificadoCheque", &F::Q_CreditoIdentificadoCheque);
    c.Field<F>("Q_UltimaData", &F::Q_UltimaData);
    // The parameters query is the dialog's own; the shared base reads it.
    c.Field<F>("Q_Parametros", static_cast<db::TQuery* F::*>(&F::Q_Parametros));
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("B_SairClick", &F::B_SairClick);
})

} // namespace credit_identification
