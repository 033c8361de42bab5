// The test report dialog.
#include "tests/host/reports/teste_print_form.h"

#include "platform/ui/user_actions.h"

#include <utility>

namespace reporttest {

void TF_Teste_Print::B_VisualizaClick(rtl::TComponent* sender) {
    // The inherited handler runs first, so an exception from it leaves the count unchanged.
    TF_Print_Form::B_VisualizaClick(sender);
    ++visualizacoes;
    if (clicaImprime) ui::user::Click(*B_Imprime);
    // std::exchange empties falha before the exception leaves, so the next click goes through. By
    // then the run is counted and B_Imprime, if asked for, has been clicked, so a failing preview
    // still shows in both.
    if (!falha.empty()) throw rtl::Exception(std::exchange(falha, std::string()));
}

void TF_Teste_Print::B_ImprimeClick(rtl::TComponent* sender) {
    TF_Print_Form::B_ImprimeClick(sender);
    ++impressoes;
}

VALMO_DEFINE_CLASS(TF_Teste_Print, base::TF_Print_Form, [](rtl::ClassInfo& c) {
    c.Method<TF_Teste_Print>("B_VisualizaClick", &TF_Teste_Print::B_VisualizaClick);
    c.Method<TF_Teste_Print>("B_ImprimeClick", &TF_Teste_Print::B_ImprimeClick);
    c.Field<TF_Teste_Print>("Edit1", &TF_Teste_Print::Edit1);
    c.Field<TF_Teste_Print>("Memo1", &TF_Teste_Print::Memo1);
})

} // namespace reporttest
