// A report dialog on the report dialog base, whose handlers count their runs and can fail or click the
// other button while they run.
#pragma once

#include "base/print_form/print_form.h"
#include "platform/ui/stdctrls.h"

#include <string>

namespace reporttest {

class TF_Teste_Print : public base::TF_Print_Form {
    VALMO_COMPONENT_CLASS(TF_Teste_Print)
public:
    explicit TF_Teste_Print(rtl::TComponent* owner) : base::TF_Print_Form(owner) {}

    ui::TEdit* Edit1 = nullptr;
    ui::TMemo* Memo1 = nullptr;

    void B_VisualizaClick(rtl::TComponent* sender);
    void B_ImprimeClick(rtl::TComponent* sender);

    int visualizacoes = 0;
    int impressoes = 0;
    // The preview handler raises this once when set.
    std::string falha;
    // The preview handler clicks Imprime while it runs, as a click from the preview's loop would.
    bool clicaImprime = false;
};

} // namespace reporttest
