// The listing of a data grid on the report base: one column per visible grid column, titled as the
// grid, turning landscape once when the columns pass the portrait page.
#pragma once

#include "base/reports/relatorio_default.h"
#include "platform/ui/data/dbgrid.h"

namespace base {

class TF_Listagem : public TF_Relatorio_Default {
    VALMO_COMPONENT_CLASS(TF_Listagem)
public:
    explicit TF_Listagem(rtl::TComponent* owner) : TF_Relatorio_Default(owner) {}

    report::TQRBand* ColumnHeaderBand1 = nullptr;
    report::TQRBand* DetailBand1 = nullptr;

    // Builds the columns from the grid's visible columns, the label aligned as the column's title and
    // the text as the column; a grid without dataset leaves the listing without columns. Build once.
    void CriaRelatorio(ui::TDBGrid& grid);
};

} // namespace base
