// The credit detail screen's devolutions tab: a new devolution through its dialog, filled with its keys and
// the credit's account and checked before its post, and the removal of a devolution's link, refused when
// another session removed or changed it since it was read.
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "credit_identification/identificacao_credito_detalhe_devolucao.h"
#include "credit_identification/saldo_titulo.h"

#include "base/database_routines.h"
#include "platform/rtl/format.h"

namespace credit_identification {

// The click handlers hand Q_DevolucaoCredito to the dialog's NovoRegistro and ExcluiRegistro, and
// the dataset events do the work around them: after an insert the keys and account are filled in,
// before a post or delete the row is checked and the write lock taken. The header is saved before
// the dialog opens. Comparing the row count before and after the dialog tells whether it committed
// anything, since a cancelled dialog leaves the count as it was and a null description goes to
// AtualizaCreditoDepoisDe.
void TF_Identificacao_Credito_Detalhe::b_addDevolucaoClick(rtl::TComponent*) {
    NadaGravadoSeOcupado("desta devolução", [this] { SalvaCabecalho(); });
    const int antes = Q_DevolucaoCredito->Active() ? Q_DevolucaoCredito->RecordCount() : 0;
    F_Identificacao_Credito_Detalhe_Devolucao->NovoRegistro(*Q_DevolucaoCredito);
    // One row more: the dialog's save committed it.
    AtualizaCreditoDepoisDe(Q_DevolucaoCredito->RecordCount() > antes ? "A inclusão da devolução" : nullptr);
}

void TF_Identificacao_Credito_Detalhe::b_delDevolucaoClick(rtl::TComponent*) {
    if (!Q_DevolucaoCredito->Active() || Q_DevolucaoCredito->IsEmpty()) return;
    const int antes = Q_DevolucaoCredito->RecordCount();
    // A refused or failed removal rereads the tab and refreshes the totals before the exception
    // goes on, so the grid shows what the database holds now.
    ReabreSeFalhar([this] { F_Identificacao_Credito_Detalhe_Devolucao->ExcluiRegistro(*Q_DevolucaoCredito); },
                   [this] { AbreDevolucoes(); });
    // One row fewer: the undo was confirmed and committed.
    AtualizaCreditoDepoisDe(Q_DevolucaoCredito->RecordCount() < antes ? "A exclusão da devolução" : nullptr);
}

void TF_Identificacao_Credito_Detalhe::AdicionaDevolucao1Click(rtl::TComponent*) {
    // Goes through the button, so this path is closed whenever the button is disabled.
    if (b_addDevolucao->Enabled()) b_addDevolucao->Click();
}

void TF_Identificacao_Credito_Detalhe::ExcluiDevolucao1Click(rtl::TComponent*) {
    if (b_delDevolucao->Enabled()) b_delDevolucao->Click();
}

void TF_Identificacao_Credito_Detalhe::Q_DevolucaoCreditoAfterInsert(db::TDataSet*) {
    db::TQuery& devolucao = *Q_DevolucaoCredito;
    db::TQuery& credito = *MainTable;
    try {
        devolucao.FieldByName("ID_CREDITO_IDENTIFICADO_DEV")
            .SetAsFloat(base::ProximoSequencial("valmo_fin.sq_credito_identificado_dev"));
        devolucao.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")
            .SetAsFloat(base::ProximoSequencial("valmo_fin.sq_movimento_bancario"));
    } catch (...) {
        // Without the cancel, a failed sequence would leave a half-filled row in insert state.
        devolucao.Cancel();
        throw;
    }
    // Starting values only: the account can still be changed in the dialog before the post.
    for (const char* campo :
         {"ID_CREDITO_INDEFINIDO", "SEQUENCIAL_CONTA_CORRENTE", "SEQUENCIAL_AGENCIA", "CODIGO_BANCO", "NOME_BANCO",
          "CODIGO_AGENCIA", "NOME_AGENCIA", "NUMERO_CONTA", "NOME_CONTA"})
        devolucao.FieldByName(campo).SetValue(credito.FieldByName(campo).Value());
}

void TF_Identificacao_Credito_Detalhe::Q_DevolucaoCreditoBeforePost(db::TDataSet*) {
    // The dialog's own checks run first, while no lock is held; the credit is then compared under
    // the write lock with this devolution's value added.
    F_Identificacao_Credito_Detalhe_Devolucao->ValidaDevolucao();
    ConfereCreditoNaGravacao(Q_DevolucaoCredito->Database(), Numero(Q_DevolucaoCredito->FieldByName("VALOR")),
                             "desta devolução");
}

void TF_Identificacao_Credito_Detalhe::Q_DevolucaoCreditoBeforeDelete(db::TDataSet*) {
    db::TQuery& devolucao = *Q_DevolucaoCredito;
    // The link is reread with Q_DevolucaoIdentificada and compared column by column with the
    // values first read; a missing or different row rolls back and shows this text.
    ConfereExclusaoSobTrava(
        devolucao, *Q_DevolucaoIdentificada,
        "Identificação " + rtl::FormatFloat("0", Numero(devolucao.FieldByName("ID_CREDITO_IDENTIFICADO_DEV"))) +
            " da devolução " + rtl::FormatFloat("0", Numero(devolucao.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO"))) +
            " não encontrada.");
}

} // namespace credit_identification
