// What a person does with a grid view: click a column header (sorting: ascending, then descending; with
// Shift after the columns sorted already), click a row (Ctrl adds or removes it from a multiple selection,
// Shift selects the range from the focused row), double-click a row. Handlers' exceptions go to the
// application's exception handler; a grid that is not shown or disabled cannot be clicked.
#pragma once

#include "platform/grid/views/table_view.h"
#include "platform/ui/types.h"

namespace grid::user {

void ClickHeader(TcxGridTableView& view, TcxGridColumn& column, ui::TShiftState shift = 0);
void ClickRow(TcxGridTableView& view, int row, ui::TShiftState shift = 0);
void DoubleClickRow(TcxGridTableView& view, int row);

} // namespace grid::user
