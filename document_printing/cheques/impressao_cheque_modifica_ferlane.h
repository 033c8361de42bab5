// The dialog that changes the payee of the listed cheque; number and amount are shown, not edited.
#pragma once

#include "base/forms/detail_grid.h"
#include "platform/db/data_source.h"
#include "platform/ui/data/dbctrls.h"

namespace document_printing {

class TF_Impressao_Cheque_Modifica_Ferlane : public base::TF_Detail_Grid {
    VALMO_COMPONENT_CLASS(TF_Impressao_Cheque_Modifica_Ferlane)
public:
    explicit TF_Impressao_Cheque_Modifica_Ferlane(rtl::TComponent* owner) : base::TF_Detail_Grid(owner) {}

    ui::TDBEdit* DBEdit1 = nullptr; // DOCUMENTO
    ui::TDBEdit* DBEdit2 = nullptr; // NOMINAL
    ui::TDBEdit* DBEdit3 = nullptr; // VALOR

    void FormCreate(rtl::TComponent* sender);
    // Shows the screen's list through the edits.
    void Liga(db::TDataSource& lista);
};

} // namespace document_printing
