// The receipt dialog of the cheque screen: previews or prints the receipts of the cheques selected in the
// screen's grid.
#pragma once

#include "base/print_form/print_form.h"

namespace document_printing {

class TF_Relatorio_Recibo : public base::TF_Print_Form {
    VALMO_COMPONENT_CLASS(TF_Relatorio_Recibo)
public:
    explicit TF_Relatorio_Recibo(rtl::TComponent* owner) : base::TF_Print_Form(owner) {}

    // The base's show step, then both buttons enabled.
    void FormShow(rtl::TComponent* sender);
    // The handler of both buttons: previews with "&Visualiza", prints after the print dialog with "&Imprime".
    void B_ImprimeClick(rtl::TComponent* sender);
};

} // namespace document_printing
