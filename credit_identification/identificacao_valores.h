// The value dialogs' common layout (identificacao_valores.form), shared by the credit detail screen's title
// and cheque dialogs and by the settlement's cheque dialog: the gross and net edits DBEdit1 and DBEdit6,
// the amounts DBEdit7 to DBEdit10 with their accounts DBEdit11 to DBEdit14 and descriptions DBText6 to
// DBText9, and the suggestion in Label1 and Label2.
#pragma once

#include "credit_identification/dialogo_valores.h"

namespace credit_identification {

class TF_Identificacao_Valores : public TF_Dialogo_Valores {
    VALMO_COMPONENT_CLASS(TF_Identificacao_Valores)
public:
    explicit TF_Identificacao_Valores(rtl::TComponent* owner) : TF_Dialogo_Valores(owner) {}
    void Loaded() override;

protected:
    // The cheque dialogs tab through gross and net, each amount followed by its account, the toolbar and
    // then the entry choice; the others in the layout's order.
    bool tabulacaoDeCheque_ = false;
};

} // namespace credit_identification
