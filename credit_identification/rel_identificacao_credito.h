// The report dialog of the credit list: the analytic or the synthetic report, previewed or printed.
#pragma once

#include "base/print_form/print_form.h"
#include "platform/ui/stdctrls.h"

namespace credit_identification {

class TF_Rel_Identificacao_credito : public base::TF_Print_Form {
    VALMO_COMPONENT_CLASS(TF_Rel_Identificacao_credito)
public:
    explicit TF_Rel_Identificacao_credito(rtl::TComponent* owner) : base::TF_Print_Form(owner) {}

    ui::TRadioButton* RbAnalitico = nullptr;
    ui::TRadioButton* RbSintetico = nullptr;

    void B_VisualizaClick(rtl::TComponent* sender);
    void B_ImprimeClick(rtl::TComponent* sender);
};

} // namespace credit_identification
