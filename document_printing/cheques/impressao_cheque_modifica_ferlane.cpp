// The payee dialog's behaviour; its edits are in impressao_cheque_modifica_ferlane.form.
#include "document_printing/cheques/impressao_cheque_modifica_ferlane.h"

namespace document_printing {

// Binds three data-aware edits to the caller's list, so that the dialog works on the row where
// that list stands. Liga has to run before the dialog is used; FormCreate only names DBEdit2 as
// the first tab field.
void TF_Impressao_Cheque_Modifica_Ferlane::FormCreate(rtl::TComponent*) { FirstTabField = DBEdit2; }

void TF_Impressao_Cheque_Modifica_Ferlane::Liga(db::TDataSource& lista) {
    for (ui::TDBEdit* edit : {DBEdit1, DBEdit2, DBEdit3})
        edit->SetDataSource(&lista);
}

VALMO_DEFINE_CLASS(TF_Impressao_Cheque_Modifica_Ferlane, base::TF_Detail_Grid, [](rtl::ClassInfo& c) {
    using F = TF_Impressao_Cheque_Modifica_Ferlane;
    c.Method<F>("FormCreate", &F::FormCreate);
    c.Field<F>("DBEdit1", &F::DBEdit1);
    c.Field<F>("DBEdit2", &F::DBEdit2);
    c.Field<F>("DBEdit3", &F::DBEdit3);
})

} // namespace document_printing
