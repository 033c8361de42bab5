// The credit report dialog's behaviour; its options are in rel_identificacao_credito.form.
#include "credit_identification/rel_identificacao_credito.h"

#include "base/preview/preview.h"
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/relatorio_identificacao_credito.h"
#include "platform/ui/form_loader.h"

#include <memory>

namespace credit_identification {

namespace {

// Previews or prints the credit report that the dialog's radio button selects. Both click handlers
// run the inherited handler first and then ask Escolhido for the report. The reports belong to the
// global F_Identificacao_Credito form, which must therefore exist with both reports set before a
// button is clicked.
TF_Relatorio_Identificacao_Credito& Escolhido(const TF_Rel_Identificacao_credito& dialogo) {
    // Only RbAnalitico is read; whenever it is not checked, ppReport2 is taken.
    return dialogo.RbAnalitico->Checked() ? *F_Identificacao_Credito->ppReport1 : *F_Identificacao_Credito->ppReport2;
}

} // namespace

void TF_Rel_Identificacao_credito::B_VisualizaClick(rtl::TComponent* sender) {
    TF_Print_Form::B_VisualizaClick(sender);
    // The preview is freed on leaving the handler, even when Execute throws.
    std::unique_ptr<base::TF_Preview> preview(&ui::CreateForm<base::TF_Preview>(*this));
    preview->Execute(Escolhido(*this));
}

void TF_Rel_Identificacao_credito::B_ImprimeClick(rtl::TComponent* sender) {
    TF_Print_Form::B_ImprimeClick(sender);
    Escolhido(*this).Print();
}

VALMO_DEFINE_CLASS(TF_Rel_Identificacao_credito, base::TF_Print_Form, [](rtl::ClassInfo& c) {
    using F = TF_Rel_Identificacao_credito;
    c.Method<F>("B_VisualizaClick", &F::B_VisualizaClick);
    c.Method<F>("B_ImprimeClick", &F::B_ImprimeClick);
    c.Field<F>("RbAnalitico", &F::RbAnalitico);
    c.Field<F>("RbSintetico", &F::RbSintetico);
})

} // namespace credit_identification
