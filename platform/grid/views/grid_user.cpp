// A person's clicks on grid views.
#include "platform/grid/views/grid_user.h"

#include "platform/grid/views/grid_control.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace grid::user {

namespace {

// Carries out a person's clicks on a grid view. A click first requires a usable grid that shows
// the view, raising to the caller otherwise, and then does its work inside RunUserAction. Header
// clicks end in the column's sort order, row clicks in the view's selection and focused row.
TcxGrid& Reachable(TcxGridTableView& view) {
    TcxGrid* grid = GridOf(view);
    if (!grid) throw rtl::Exception("Cannot click " + view.Name() + ": no grid shows it");
    if (!grid->Usable()) throw rtl::Exception("Cannot click " + view.Name() + ": its grid is not shown or disabled");
    return *grid;
}

void FocusGrid(TcxGrid& grid) {
    if (grid.CanFocus()) grid.ParentForm()->SetActiveControl(&grid);
}

} // namespace

void ClickHeader(TcxGridTableView& view, TcxGridColumn& column, ui::TShiftState shift) {
    Reachable(view);
    ui::RunUserAction(&view, [&] {
        if (view.OnColumnHeaderClick) view.OnColumnHeaderClick(&view, &column);
        if (!column.Options.Sorting) return;
        // An unsorted or descending column becomes ascending, an ascending one descending. The
        // order is read after the handler, so a sort made there counts.
        column.SetSortOrder(column.SortOrder() == soAscending ? soDescending : soAscending, (shift & ui::ssShift) != 0);
    });
}

void ClickRow(TcxGridTableView& view, int row, ui::TShiftState shift) {
    TcxGrid& grid = Reachable(view);
    ui::RunUserAction(&view, [&] {
        FocusGrid(grid);
        // Taken before the focus moves at the end, since it is the fixed end of a Shift range:
        // with row 5 focused, a Shift click on 2 selects 2 to 5.
        const int anchor = view.FocusedRow();
        // Called for its range check, so a bad row raises before the selection changes.
        view.RecordIndex(row);
        if (view.OptionsSelection.MultiSelect && (shift & ui::ssCtrl)) {
            view.SetRowSelected(row, !view.RowSelected(row));
        } else if (view.OptionsSelection.MultiSelect && (shift & ui::ssShift) && anchor >= 0) {
            view.ClearSelection();
            for (int r = std::min(anchor, row); r <= std::max(anchor, row); ++r)
                view.SetRowSelected(r, true);
        } else {
            view.ClearSelection();
            view.SetRowSelected(row, true);
        }
        view.SetFocusedRow(row);
    });
}

void DoubleClickRow(TcxGridTableView& view, int row) {
    ClickRow(view, row);
    ui::RunUserAction(&view, [&] {
        if (view.OnDblClick) view.OnDblClick(&view);
    });
}

} // namespace grid::user
