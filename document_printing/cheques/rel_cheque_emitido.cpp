// The list of issued cheques' published members and its page header step; bands and fields are in
// rel_cheque_emitido.form.
#include "document_printing/cheques/rel_cheque_emitido.h"

#include "document_printing/cheques/impressao_cheque_ferlane.h"

namespace document_printing {

void TF_Rel_Cheque_Emitido::QRBand2BeforePrint(rtl::TComponent*, bool&) {
    QRLabel2->Caption = "Banco: " + F_Impressao_Cheque_Ferlane->Edit2->Text();
}

VALMO_DEFINE_CLASS(TF_Rel_Cheque_Emitido, base::TF_Relatorio_Default, [](rtl::ClassInfo& c) {
    using R = TF_Rel_Cheque_Emitido;
    c.Method<R>("QRBand2BeforePrint", &R::QRBand2BeforePrint);
    c.Field<R>("QRLabel2", &R::QRLabel2);
    c.Field<R>("Q_Relatorio", &R::Q_Relatorio);
})

} // namespace document_printing
