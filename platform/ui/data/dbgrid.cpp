// The data grid.
#include "platform/ui/data/dbgrid.h"

#include "platform/rtl/enum_names.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/publish.h"

namespace ui {

// Shows a dataset's rows without keeping them: row count, current row and cell text are read
// through link_ on each call. The grid's own state is the selected column and the set of selected
// row numbers. Columns are the declared ones or, when there are none, the dataset's visible
// fields, so ColumnField and DeclaredColumn together settle what an index means. Dataset
// notifications reach DataChanged through Link, which trims the selection. The functions in user
// play a person's clicks through these same methods, and the class definitions at the end publish
// the properties and events by name.
TDBGrid::TDBGrid(rtl::TComponent* owner) : TWinControl(owner) {
    TabStop = true;
    Color = clWindow;
}

// For callers that cannot go on without data. RowCount and ColumnCount test the link themselves
// and answer 0 instead of raising.
db::TDataSet& TDBGrid::OpenDataSet() const {
    if (!link_.Active()) throw rtl::Exception(Name() + " shows no open dataset");
    return *link_.DataSet();
}

int TDBGrid::ColumnCount() const {
    // Declared columns count even while no dataset is open.
    if (Columns.Count() > 0) return Columns.Count();
    if (!link_.Active()) return 0;
    int n = 0;
    for (int i = 0; i < link_.DataSet()->FieldCount(); ++i)
        n += link_.DataSet()->Fields()[i].Visible;
    return n;
}

std::string TDBGrid::ColumnField(int index) const {
    // With no declared columns and a closed dataset the count is 0, so every index is refused here
    // and the dataset is dereferenced below only when open.
    if (index < 0 || index >= ColumnCount())
        throw rtl::Exception(Name() + ": column index out of range (" + std::to_string(index) + ")");
    if (TColumn* column = DeclaredColumn(index)) return column->FieldName;
    const db::TDataSet& dataSet = *link_.DataSet();
    // visible++ runs only for visible fields, so it numbers them from 0. For fields shown, hidden,
    // shown and index 1, the first compares 0, the second is skipped and the third compares 1 and
    // is returned.
    for (int i = 0, visible = 0; i < dataSet.FieldCount(); ++i)
        if (dataSet.Fields()[i].Visible && visible++ == index) return dataSet.Fields()[i].FieldName();
    return {};
}

std::string TDBGrid::ColumnTitle(int index) const {
    // Resolved first because it also checks the range; DeclaredColumn tests only the upper bound.
    const std::string field = ColumnField(index);
    if (TColumn* column = DeclaredColumn(index); column && !column->Title.Caption.empty()) return column->Title.Caption;
    // Without a declared caption the title is the field's display label, or the bare field name
    // while the dataset is closed.
    return link_.Active() ? OpenDataSet().FieldByName(field).DisplayLabel() : field;
}

void TDBGrid::SetSelectedIndex(int index) {
    if (index < 0 || index >= ColumnCount())
        throw rtl::Exception(Name() + ": column index out of range (" + std::to_string(index) + ")");
    // Choosing the same column again raises no OnColExit.
    if (index == selectedIndex_) return;
    // The handler still reads the old SelectedIndex, as the new one is stored only after it
    // returns.
    if (OnColExit) OnColExit(this);
    selectedIndex_ = index;
}

void TDBGrid::KeyDown(uint16_t& key, TShiftState shift) {
    // The key is passed by reference, so the tests below see whatever the inherited handling left
    // in it.
    TWinControl::KeyDown(key, shift);
    if ((key != VK_DOWN && key != VK_UP) || !link_.Active()) return;
    db::TDataSet& dataSet = *link_.DataSet();
    if (key == VK_UP) {
        // Up from a blank appended record drops it, back on the record it followed.
        if (dataSet.State() == db::TDataSetState::dsInsert && !dataSet.Modified()) return dataSet.Cancel();
        return dataSet.Prior();
    }
    dataSet.Next();
    // Eof is read after Next, so a move to a following record appends nothing.
    if (dataSet.Eof() && (Options & dgEditing) && !ReadOnly && dataSet.CanModify()) dataSet.Append();
}

int TDBGrid::RowCount() const { return link_.Active() ? link_.DataSet()->RowCount() : 0; }

std::string TDBGrid::CellText(int row, int column) const {
    db::TDataSet& dataSet = OpenDataSet();
    if (row < 0 || row >= dataSet.RowCount())
        throw rtl::Exception(Name() + ": row index out of range (" + std::to_string(row) + ")");
    const std::string field = ColumnField(column);
    // The fields read the given row as long as view lives. It must stay in scope until DisplayText
    // has built the string, though nothing else uses it.
    auto view = dataSet.ViewRow(row);
    return dataSet.FieldByName(field).DisplayText();
}

// The row count is 0 for a closed link too, so the dataset is touched only when it is open and has
// rows.
int TDBGrid::CurrentRow() const { return RowCount() ? link_.DataSet()->CurrentRow() : -1; }

void TDBGrid::SetCurrentRow(int row) {
    db::TDataSet& dataSet = OpenDataSet();
    if (row < 0 || row >= dataSet.RowCount())
        throw rtl::Exception(Name() + ": row index out of range (" + std::to_string(row) + ")");
    // Grid rows count from 0 and record numbers from 1: row 0 is record 1.
    dataSet.SetRecNo(row + 1);
}

void TDBGrid::SetRowSelected(int row, bool selected) {
    // SetCurrentRowSelected passes -1 when there is no current row; that must not enter the set.
    if (row < 0) return;
    if (selected)
        selected_.insert(row);
    else
        selected_.erase(row);
}

// Drops selected rows past the new end: with {1, 4} selected and 3 rows left, only 1 stays. A
// closed dataset has 0 rows, which empties the selection. Entries are row numbers, so they do not
// follow a record that changes its place.
void TDBGrid::DataChanged() {
    const int rows = RowCount();
    std::erase_if(selected_, [rows](int r) { return r >= rows; });
}

TDBGrid::Appearance TDBGrid::DrawCell(int row, int column) {
    TCanvas canvas;
    const bool selected = row == CurrentRow() || RowSelected(row);
    // Default colours go on the canvas before the event, so a handler needs to set only those it
    // wants changed.
    canvas.Brush.Color = selected ? clHighlight : Color;
    canvas.Font.Color = selected ? clHighlightText : Font().Color;
    const TGridCell cell{row, column, CellText(row, column), selected};
    if (OnDrawColumnCell) {
        // The exception is carried out of the block so that view ends first; the application's
        // handler then runs with the fields back on the current row.
        std::exception_ptr failure;
        {
            // The fields read the drawn row while the handler runs; the current row comes back after.
            auto view = OpenDataSet().ViewRow(row);
            try {
                OnDrawColumnCell(this, canvas, cell);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (failure) ApplicationOf(this).HandleException(this, failure);
    }
    // Colours are read back from the canvas, including any the handler set before it failed.
    return {cell.text, canvas.Brush.Color, canvas.Font.Color};
}

namespace user {

namespace {

// Called before RunUserAction, so a click on an unusable grid raises straight to the caller.
void RequireShown(const TDBGrid& grid) {
    if (!grid.Usable()) throw rtl::Exception("Cannot click " + grid.Name() + ": it is not shown or disabled");
}

} // namespace

void ClickTitle(TDBGrid& grid, int column) {
    RequireShown(grid);
    // A grid without declared columns shows columns made from the fields; the handler gets one of those.
    TColumn fieldColumn;
    // Also checks the column's range, before any handler runs.
    fieldColumn.FieldName = grid.ColumnField(column);
    TColumn* clicked = grid.DeclaredColumn(column);
    RunUserAction(&grid, [&] {
        // fieldColumn lives only in this call, so a handler must not keep the pointer.
        if (grid.OnTitleClick) grid.OnTitleClick(&grid, clicked ? clicked : &fieldColumn);
    });
}

void ClickCell(TDBGrid& grid, int row, int column, TShiftState shift) {
    RequireShown(grid);
    RunUserAction(&grid, [&] {
        if (grid.CanFocus()) grid.ParentForm()->SetActiveControl(&grid);
        // A click in the current row moves no record: a pending edit stays.
        if (row != grid.CurrentRow()) grid.SetCurrentRow(row);
        // Comes after the row move, so OnColExit already sees the clicked row as current.
        grid.SetSelectedIndex(column);
        if ((grid.Options & dgMultiSelect) && (shift & ssCtrl)) {
            // Toggles this row alone; the other selected rows stay.
            grid.SetRowSelected(row, !grid.RowSelected(row));
        } else if (grid.Options & dgMultiSelect) {
            grid.ClearSelection();
            grid.SetRowSelected(row, true);
        }
        // Unlike OnTitleClick, this event gets a null column when the grid declares none.
        if (grid.OnCellClick) grid.OnCellClick(&grid, grid.DeclaredColumn(column));
    });
}

} // namespace user

VALMO_DEFINE_CLASS(TColumnTitle, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Caption", &TColumnTitle::Caption);
    rtl::PublishEnum(c, "Alignment", &TColumnTitle::Alignment, rtl::AlignmentNames());
})

VALMO_DEFINE_CLASS(TColumn, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "FieldName", &TColumn::FieldName);
    c.Object<TColumn>("Title", [](TColumn& col) -> rtl::TComponent& { return col.Title; });
    rtl::PublishMember(c, "Width", &TColumn::Width);
    rtl::PublishMember(c, "Visible", &TColumn::Visible);
    rtl::PublishMember(c, "ReadOnly", &TColumn::ReadOnly);
    rtl::PublishEnum(c, "Alignment", &TColumn::Alignment, rtl::AlignmentNames());
})

VALMO_DEFINE_CLASS(TDBGrid, TWinControl, [](rtl::ClassInfo& c) {
    c.Reference<TDBGrid>(
        "DataSource", [](const TDBGrid& g) -> rtl::TComponent* { return g.DataSource(); },
        [](TDBGrid& g, rtl::TComponent* r) { g.SetDataSource(AsReference<db::TDataSource>(g, r, "DataSource")); });
    c.Collection<TDBGrid>("Columns", [](TDBGrid& g) -> rtl::TCollection& { return g.Columns; });
    // The names stand in the bit order of TDBGridOption: dgEditing, at position 0, is 1 and
    // dgMultiSelect, at position 12, is 4096. A new option must keep the two lists in step.
    c.Value<TDBGrid>(
        "Options", [](const TDBGrid& g) { return g.Options; },
        [](TDBGrid& g, const rtl::Variant& v) { g.Options = v.AsInteger(); },
        rtl::EnumNames{"TDBGridOptions",
                       {"dgEditing", "dgAlwaysShowEditor", "dgTitles", "dgIndicator", "dgColumnResize", "dgColLines",
                        "dgRowLines", "dgTabs", "dgRowSelect", "dgAlwaysShowSelection", "dgConfirmDelete",
                        "dgCancelOnExit", "dgMultiSelect"}}
            .SetParser());
    rtl::PublishMember(c, "ReadOnly", &TDBGrid::ReadOnly);
    c.Event<TDBGrid>("OnTitleClick", &TDBGrid::OnTitleClick);
    c.Event<TDBGrid>("OnCellClick", &TDBGrid::OnCellClick);
    c.Event<TDBGrid>("OnColExit", &TDBGrid::OnColExit);
    c.Event<TDBGrid>("OnDrawColumnCell", &TDBGrid::OnDrawColumnCell);
})

} // namespace ui
