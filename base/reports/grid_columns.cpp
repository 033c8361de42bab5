// The columns a data grid shows.
#include "base/reports/grid_columns.h"

namespace base {

// Lists a grid's columns from its declared ones or, when none are declared, from the columns the
// grid derives itself.
std::vector<ColunaGrade> ColunasDaGrade(const ui::TDBGrid& grid) {
    std::vector<ColunaGrade> colunas;
    if (grid.Columns.Count() > 0) {
        for (int i = 0; i < grid.Columns.Count(); ++i) {
            const ui::TColumn& c = grid.Columns[i];
            colunas.push_back({grid.ColumnTitle(i), c.FieldName, c.Width, c.Title.Alignment, c.Alignment, c.Visible});
        }
        return colunas;
    }
    // Built only to read the default width, so that it stays defined in one place.
    const ui::TColumn padrao;
    for (int i = 0; i < grid.ColumnCount(); ++i)
        colunas.push_back({grid.ColumnTitle(i), grid.ColumnField(i), padrao.Width, 0, 0, true});
    return colunas;
}

} // namespace base
