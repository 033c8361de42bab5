// A test screen with a grid view and a data grid over a query of cheques, and a data-aware edit.
#pragma once

#include "platform/db/query.h"
#include "platform/grid/views/grid_control.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/form.h"

#include <string>
#include <vector>

namespace gridtest {

class TF_TestCheques : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_TestCheques)
public:
    explicit TF_TestCheques(rtl::TComponent* owner) : ui::TForm(owner) {}
    db::TQuery* Q_Cheque = nullptr;
    grid::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TDBEdit* DBEdit1 = nullptr;
    std::vector<std::string> titleClicks;

    void cxGrid1DBTableView1CustomDrawCell(rtl::TComponent* sender, ui::TCanvas& canvas,
                                           const grid::TcxCustomDrawCell& cell, bool& done);
    void DBGrid1TitleClick(rtl::TComponent* sender, ui::TColumn* column);
};

} // namespace gridtest
