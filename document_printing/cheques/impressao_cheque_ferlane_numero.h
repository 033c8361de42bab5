// The dialog that asks the number of the first cheque copy.
#pragma once

#include "base/forms/filter.h"
#include "platform/ui/edits.h"

namespace document_printing {

class TF_Impressao_Cheque_Ferlane_Numero : public base::TFilter {
    VALMO_COMPONENT_CLASS(TF_Impressao_Cheque_Ferlane_Numero)
public:
    explicit TF_Impressao_Cheque_Ferlane_Numero(rtl::TComponent* owner) : base::TFilter(owner) {}

    ui::TSpinEdit* AdrockSpinEdit1 = nullptr; // the copy number
};

} // namespace document_printing
