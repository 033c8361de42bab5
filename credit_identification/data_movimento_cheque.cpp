// The movement-date dialog's behaviour; its components are in data_movimento_cheque.form.
#include "credit_identification/data_movimento_cheque.h"

#include "credit_identification/identificacao_credito_cheque.h"

namespace credit_identification {

TF_DataMovimentoCheque* F_DataMovimentoCheque = nullptr;

void TF_DataMovimentoCheque::B_OKClick(rtl::TComponent* sender) {
    try {
        F_Identificacao_Credito_Cheque->MainTable->FieldByName("DATA").SetAsDateTime(DATA->Date());
    } catch (const std::exception&) {
        // the loop that opened the dialog asks again
    }
    TFilter::B_OKClick(sender);
}

VALMO_DEFINE_CLASS(TF_DataMovimentoCheque, base::TFilter, [](rtl::ClassInfo& c) {
    using F = TF_DataMovimentoCheque;
    c.Field<F>("DATA", &F::DATA);
    c.Field<F>("Label15", &F::Label15);
    c.Method<F>("B_OKClick", &F::B_OKClick);
})

} // namespace credit_identification
