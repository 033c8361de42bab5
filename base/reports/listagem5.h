// The listing on the second report base, built from a data grid (every column) or from a grid table
// view (every column) or banded table view (the visible columns), each column aligned by its field's type.
#pragma once

#include "base/reports/listing_columns.h"
#include "base/reports/relatorio_default5.h"
#include "platform/grid/views/table_view.h"
#include "platform/ui/data/dbgrid.h"

namespace base {

class TF_Listagem5 : public TF_Relatorio_Default5 {
    VALMO_COMPONENT_CLASS(TF_Listagem5)
public:
    explicit TF_Listagem5(rtl::TComponent* owner) : TF_Relatorio_Default5(owner) {}

    report::TQRBand* DetailBand1 = nullptr;
    report::TQRBand* ColumnHeaderBand1 = nullptr;

    // Build once; a grid or view without dataset leaves the listing without columns.
    void CriaRelatorio(ui::TDBGrid& grid);
    void CriaRelatorio(grid::TcxGridDBTableView& view);
    void CriaRelatorio(grid::TcxGridDBBandedTableView& view);

private:
    void CriaColunas(db::TDataSet& dados, const std::vector<ColunaListagem>& colunas);
};

} // namespace base
