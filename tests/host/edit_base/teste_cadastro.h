// An edit dialog derived from the edit base, as the system's dialogs derive from it: a data-aware edit
// focused first, a memo and a data grid.
#pragma once

#include "base/edit_base/detail_grid2.h"
#include "platform/db/data_source.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"

namespace edittest {

class TF_TesteCadastro : public base::TF_DetailGrid2 {
    VALMO_COMPONENT_CLASS(TF_TesteCadastro)
public:
    explicit TF_TesteCadastro(rtl::TComponent* owner) : base::TF_DetailGrid2(owner) {}

    db::TDataSource* DS_Cadastro = nullptr;
    ui::TDBEdit* DBEdit_NOME = nullptr;
    ui::TMemo* Memo1 = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;

    void FormCreate(rtl::TComponent* sender);
};

} // namespace edittest
