// Sorting the query behind a data grid by the column whose title was clicked.
#pragma once

#include "platform/ui/data/dbgrid.h"

namespace base {

// Rebuilds the ORDER BY of the grid's query (split at its first "where" and "order by") on the column's
// field: ascending, descending when the same column sorted ascending already; an old order that is just
// that quoted field is dropped instead. Keeps the parameters' values and reopens the query. A grid whose
// dataset is not a query is left alone. When the new statement fails: "Erro no filtro!" (error box), the
// former statement is put back and reopened, and the silent abort ends the call.
void OrdenaPorColuna(ui::TDBGrid& grid, const ui::TColumn& coluna);

} // namespace base
