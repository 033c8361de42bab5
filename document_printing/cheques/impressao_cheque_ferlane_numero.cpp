// The copy-number dialog's published members; its edit is in impressao_cheque_ferlane_numero.form, its OK
// and Cancela are the base dialog's.
#include "document_printing/cheques/impressao_cheque_ferlane_numero.h"

namespace document_printing {

VALMO_DEFINE_CLASS(TF_Impressao_Cheque_Ferlane_Numero, base::TFilter, [](rtl::ClassInfo& c) {
    c.Field<TF_Impressao_Cheque_Ferlane_Numero>("AdrockSpinEdit1",
                                                &TF_Impressao_Cheque_Ferlane_Numero::AdrockSpinEdit1);
})

} // namespace document_printing
