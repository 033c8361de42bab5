// The reports of the cheque printing screen: the list of issued cheques of the range and the receipt
// dialog for the cheques selected in the grid.
#include "document_printing/cheques/cheque_report_statements.h"
#include "document_printing/cheques/impressao_cheque_ferlane.h"
#include "document_printing/cheques/rel_cheque_emitido.h"
#include "document_printing/cheques/relatorio_recibo.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

namespace document_printing {

// Turns the state of the cheque screen into its two printed outputs. The first handler reopens the
// cheques, gathers their bank movement keys into a comma-separated list and builds the report's
// statement from it before previewing. The second insists on a grid selection and opens the
// receipt dialog modally; no keys are handed over, as the dialog reads the selection from the
// screen itself.
void TF_Impressao_Cheque_Ferlane::b_relacaoClick(rtl::TComponent*) {
    // The list outlives the call, so without this the keys of an earlier click would stay in front
    // of the new ones.
    clausula_in_movimento.clear();
    AbreCheques();
    for (Q_Cheque->First(); !Q_Cheque->Eof(); Q_Cheque->Next())
        clausula_in_movimento +=
            (clausula_in_movimento.empty() ? "" : ",") +
            rtl::IntToStr(Q_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value().AsInt64());
    rtl::ComponentPtr<TF_Rel_Cheque_Emitido> relacao(&ui::CreateForm<TF_Rel_Cheque_Emitido>(*this));
    relacao->Q_Relatorio->Close();
    relacao->Q_Relatorio->SQL().SetText(IssuedChequesSql(clausula_in_movimento));
    relacao->Q_Relatorio->Open();
    relacao->Font().SetSize(8);
    relacao->Preview();
}

void TF_Impressao_Cheque_Ferlane::SpeedButton2Click(rtl::TComponent*) {
    if (DBGrid1->SelectedCount() == 0) {
        ui::MessageDlg("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !",
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        // Abort leaves the handler after the message, so the dialog below is not created without a
        // selection.
        rtl::Abort();
    }
    rtl::ComponentPtr<TF_Relatorio_Recibo> dialogo(&ui::CreateForm<TF_Relatorio_Recibo>(*this));
    dialogo->ShowModal();
}

} // namespace document_printing
