// Grid table views: rows in the view's order, sorting, selection, footers and cell drawing.
#include "platform/grid/views/table_view.h"

#include "platform/grid/localizer.h"
#include "platform/rtl/enum_names.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "platform/ui/publish.h"

#include <algorithm>

namespace grid {

namespace {

// Nulls first, then numbers and dates by value, texts without regard to case.
int CompareValues(const rtl::Variant& a, const rtl::Variant& b) {
    // An empty variant counts as null, and two nulls are equal.
    const bool aNull = a.IsNull() || a.IsEmpty(), bNull = b.IsNull() || b.IsEmpty();
    if (aNull || bNull) return aNull == bNull ? 0 : aNull ? -1 : 1;
    const bool aNumber = a.IsNumeric() || a.Type() == rtl::VarType::Date;
    const bool bNumber = b.IsNumeric() || b.Type() == rtl::VarType::Date;
    if (aNumber && bNumber) {
        const double x = a.AsDouble(), y = b.AsDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Reached also when only one side is a number, which is then compared by its text.
    return rtl::CompareText(a.AsString(), b.AsString());
}

} // namespace

TcxGridColumn::~TcxGridColumn() {
    if (view_) view_->RemoveColumn(this);
}

void TcxGridColumn::SetSortOrder(TcxDataSortOrder order, bool keepOthers) {
    // The view, not the column, holds the sequence of sort keys, so a column outside a view cannot
    // be sorted.
    if (!view_) throw rtl::Exception(Name() + " is in no view");
    view_->Sort(this, order, keepOthers);
}

void TcxGridColumn::SetParentComponent(rtl::TComponent* parent) {
    if (auto* view = dynamic_cast<TcxGridTableView*>(parent)) view->AddColumn(this);
}

int TcxGridColumn::Index() const {
    if (!view_) return -1;
    const auto& columns = view_->columns_;
    return static_cast<int>(std::find(columns.begin(), columns.end(), this) - columns.begin());
}

TcxGridDBTableSummaryItem::~TcxGridDBTableSummaryItem() { SetColumn(nullptr); }

void TcxGridDBTableSummaryItem::SetColumn(TcxGridColumn* column) {
    if (column_) RemoveFreeNotification(column_);
    column_ = column;
    if (column_) FreeNotification(column_);
}

void TcxGridDBTableSummaryItem::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    if (operation == rtl::TOperation::opRemove && component == column_) column_ = nullptr;
}

db::TDataSource* TcxGridDBDataController::DataSource() const { return view_.link_.DataSource(); }

void TcxGridDBDataController::SetDataSource(db::TDataSource* source) {
    view_.link_.SetDataSource(source);
    // Runs after the switch, because it trims the selection to the row count of the new dataset.
    view_.Invalidate();
}

TcxGridTableView::TcxGridTableView(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TcxGridTableView::~TcxGridTableView() {
    // Columns that outlive the view must not call RemoveColumn on it from their destructor.
    for (TcxGridColumn* column : columns_)
        column->view_ = nullptr;
}

TcxGridColumn* TcxGridTableView::Columns(int index) const {
    if (index < 0 || index >= ColumnCount())
        throw rtl::Exception(Name() + ": column index out of range (" + std::to_string(index) + ")");
    return columns_[index];
}

TcxGridColumn* TcxGridTableView::FindColumn(std::string_view fieldName) const {
    for (TcxGridColumn* column : columns_)
        if (rtl::SameText(column->DataBinding.FieldName, fieldName)) return column;
    return nullptr;
}

std::vector<TcxGridColumn*> TcxGridTableView::VisibleColumns() const {
    std::vector<TcxGridColumn*> out;
    for (TcxGridColumn* column : columns_)
        if (column->Visible) out.push_back(column);
    return out;
}

void TcxGridTableView::AddColumn(TcxGridColumn* column) {
    // Leaving the former view first keeps a column in one view at a time; adding it again to the
    // same view moves it to the end.
    if (column->view_) column->view_->RemoveColumn(column);
    column->view_ = this;
    columns_.push_back(column);
}

void TcxGridTableView::RemoveColumn(TcxGridColumn* column) {
    std::erase(columns_, column);
    // The row order depends on the sort keys only, so removing any other column keeps the cached
    // order.
    if (std::find(sortColumns_.begin(), sortColumns_.end(), column) != sortColumns_.end()) {
        std::erase(sortColumns_, column);
        orderValid_ = false;
    }
    column->view_ = nullptr;
}

void TcxGridTableView::SetParentComponent(rtl::TComponent*) {}

// A closed dataset counts as none: the view then has no rows, and callers need to test just for
// null.
db::TDataSet* TcxGridTableView::DataSet() const { return link_.Active() ? link_.DataSet() : nullptr; }

db::TField& TcxGridTableView::FieldOf(const TcxGridColumn& column) const {
    db::TDataSet* dataSet = DataSet();
    if (!dataSet) throw rtl::Exception(Name() + " shows no open dataset");
    if (column.DataBinding.FieldName.empty()) throw rtl::Exception(column.Name() + " is bound to no field");
    return dataSet->FieldByName(column.DataBinding.FieldName);
}

void TcxGridTableView::Invalidate() {
    orderValid_ = false;
    const int rows = DataSet() ? DataSet()->RowCount() : 0;
    // The selection holds record indexes, so after a shrink from 10 rows to 6 the indexes 6 to 9
    // are dropped.
    std::erase_if(selected_, [rows](int r) { return r >= rows; });
}

// Maps view rows to record indexes, rebuilt on demand and cached. The returned reference is to the
// member itself, so a later rebuild changes what it shows. With the values pear, null and Apple in
// records 0, 1 and 2, ascending order is 1, 2, 0 and descending order 0, 2, 1.
const std::vector<int>& TcxGridTableView::Order() const {
    db::TDataSet* dataSet = DataSet();
    const int rows = dataSet ? dataSet->RowCount() : 0;
    // The count is compared as well as the flag, so a dataset that grew or shrank without
    // Invalidate still gets a new order.
    if (orderValid_ && static_cast<int>(order_.size()) == rows) return order_;
    order_.resize(rows);
    for (int i = 0; i < rows; ++i)
        order_[i] = i;
    if (!sortColumns_.empty()) {
        // All keys are copied out before sorting, so the comparison does not have to visit dataset
        // rows.
        std::vector<std::vector<rtl::Variant>> keys(rows);
        for (int i = 0; i < rows; ++i) {
            auto view = dataSet->ViewRow(i);
            for (TcxGridColumn* column : sortColumns_)
                keys[i].push_back(FieldOf(*column).Value());
        }
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            for (size_t k = 0; k < sortColumns_.size(); ++k) {
                const int c = CompareValues(keys[a][k], keys[b][k]);
                // Descending reverses only unequal keys; full ties return false, and the stable
                // sort leaves them in record order both ways.
                if (c != 0) return sortColumns_[k]->sortOrder_ == soDescending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    orderValid_ = true;
    return order_;
}

int TcxGridTableView::RowCount() const { return static_cast<int>(Order().size()); }

// Turns a view row into a record index. Without an open dataset the order is empty, so any row
// raises here, which lets Value and CellText dereference DataSet() afterwards.
int TcxGridTableView::RecordIndex(int row) const {
    const std::vector<int>& order = Order();
    if (row < 0 || row >= static_cast<int>(order.size()))
        throw rtl::Exception(Name() + ": row index out of range (" + std::to_string(row) + ")");
    return order[row];
}

rtl::Variant TcxGridTableView::Value(int row, const TcxGridColumn& column) const {
    const int record = RecordIndex(row);
    auto view = DataSet()->ViewRow(record);
    return FieldOf(column).Value();
}

std::string TcxGridTableView::CellText(int row, const TcxGridColumn& column) const {
    const int record = RecordIndex(row);
    auto view = DataSet()->ViewRow(record);
    return FieldOf(column).DisplayText();
}

std::vector<std::string> TcxGridTableView::RowTexts(int row) const {
    std::vector<std::string> out;
    for (TcxGridColumn* column : VisibleColumns())
        out.push_back(CellText(row, *column));
    return out;
}

std::string TcxGridTableView::NoDataText() const {
    return RowCount() == 0 ? GridText(scxGridNoDataInfoText) : std::string();
}

// The focus is not stored: it is the place of the dataset's current row in the view's order, or -1
// when there are no rows. With the order 1, 2, 0 and current row 0 the result is 2.
int TcxGridTableView::FocusedRow() const {
    db::TDataSet* dataSet = DataSet();
    if (!dataSet || dataSet->RowCount() == 0) return -1;
    const std::vector<int>& order = Order();
    return static_cast<int>(std::find(order.begin(), order.end(), dataSet->CurrentRow()) - order.begin());
}

// Record indexes count from 0 and record numbers from 1: with the order 1, 2, 0, focusing row 0
// sets record number 2.
void TcxGridTableView::SetFocusedRow(int row) { DataSet()->SetRecNo(RecordIndex(row) + 1); }

std::vector<TcxGridColumn*> TcxGridTableView::SortedColumns() const { return sortColumns_; }

void TcxGridTableView::Sort(TcxGridColumn* column, TcxDataSortOrder order, bool keepOthers) {
    if (!keepOthers) {
        for (TcxGridColumn* c : sortColumns_)
            c->sortOrder_ = soNone;
        sortColumns_.clear();
    }
    // Removed before it is appended, so a column is a key at most once. Sorting by A and B and
    // then by A with keepOthers leaves B as the first key and A as the second; soNone only takes
    // the column out.
    std::erase(sortColumns_, column);
    column->sortOrder_ = order;
    if (order != soNone) sortColumns_.push_back(column);
    orderValid_ = false;
}

void TcxGridTableView::ClearSorting() {
    for (TcxGridColumn* c : sortColumns_)
        c->sortOrder_ = soNone;
    sortColumns_.clear();
    orderValid_ = false;
}

// Looked up by record index, so a selected record stays selected when sorting moves it to another
// row.
bool TcxGridTableView::RowSelected(int row) const { return selected_.count(RecordIndex(row)) > 0; }

void TcxGridTableView::SetRowSelected(int row, bool selected) {
    const int record = RecordIndex(row);
    if (selected && !OptionsSelection.MultiSelect) selected_.clear();
    if (selected)
        selected_.insert(record);
    else
        selected_.erase(record);
    if (OnSelectionChanged) OnSelectionChanged(this);
}

int TcxGridTableView::SelectedRowCount() const { return static_cast<int>(selected_.size()); }

std::vector<int> TcxGridTableView::SelectedRows() const {
    std::vector<int> out;
    const std::vector<int>& order = Order();
    // Walks the order rather than the set, so the rows come out from the top of the view to the
    // bottom.
    for (int row = 0; row < static_cast<int>(order.size()); ++row)
        if (selected_.count(order[row])) out.push_back(row);
    return out;
}

void TcxGridTableView::SelectAll() {
    if (!OptionsSelection.MultiSelect) throw rtl::Exception(Name() + " selects one row at a time");
    for (int record : Order())
        selected_.insert(record);
    // Raised once after the loop, not per record as repeated SetRowSelected calls would.
    if (OnSelectionChanged) OnSelectionChanged(this);
}

void TcxGridTableView::ClearSelection() {
    selected_.clear();
    if (OnSelectionChanged) OnSelectionChanged(this);
}

// Goes over all records, whatever the view's order or selection, and skips null fields. The values
// 4, null and 10 give count 2, sum 14, minimum 4, maximum 10 and average 7. With no value at all,
// count and sum are 0 while the others are null.
rtl::Variant TcxGridTableView::SummaryValue(const TcxGridDBTableSummaryItem& item) const {
    const std::string fieldName = !item.FieldName.empty() ? item.FieldName
                                  : item.Column()         ? item.Column()->DataBinding.FieldName
                                                          : "";
    db::TDataSet* dataSet = DataSet();
    if (!dataSet || fieldName.empty() || item.Kind == skNone) return rtl::Variant::Null();
    db::TField& field = dataSet->FieldByName(fieldName);
    int count = 0;
    double sum = 0, low = 0, high = 0;
    for (int record = 0; record < dataSet->RowCount(); ++record) {
        auto view = dataSet->ViewRow(record);
        if (field.IsNull()) continue;
        // Counting does not convert the value, so it does not need a numeric field.
        const double value = item.Kind == skCount ? 0 : field.AsFloat();
        // The first value found sets both bounds, so the starting zeros do not take part.
        low = count == 0 ? value : std::min(low, value);
        high = count == 0 ? value : std::max(high, value);
        sum += value;
        ++count;
    }
    switch (item.Kind) {
    case skCount:
        return rtl::Variant(count);
    case skSum:
        return rtl::Variant(sum);
    case skMin:
        return count ? rtl::Variant(low) : rtl::Variant::Null();
    case skMax:
        return count ? rtl::Variant(high) : rtl::Variant::Null();
    case skAverage:
        return count ? rtl::Variant(sum / count) : rtl::Variant::Null();
    case skNone:
        break;
    }
    return rtl::Variant::Null();
}

std::string TcxGridTableView::FooterText(const TcxGridColumn& column) const {
    const auto& items = DataController.Summary.FooterSummaryItems;
    for (int i = 0; i < items.Count(); ++i) {
        const TcxGridDBTableSummaryItem& item = items[i];
        // The first item set to this column decides: later items for it are ignored, even when the
        // first gives null and the footer stays empty.
        if (item.Column() != &column) continue;
        const rtl::Variant value = SummaryValue(item);
        if (value.IsNull()) return {};
        return item.Format.empty() ? value.AsString() : rtl::FormatFloat(item.Format, value.AsDouble());
    }
    return {};
}

CellAppearance TcxGridTableView::DrawCell(int row, TcxGridColumn& column) {
    ui::TCanvas canvas;
    const bool selected = RowSelected(row);
    const bool focused = FocusedRow() == row;
    // Set before the handler runs, so that it can override them; the colours are read back from
    // the canvas afterwards.
    canvas.Brush.Color = selected ? ui::clHighlight : ui::clWindow;
    canvas.Font.Color = selected ? ui::clHighlightText : ui::clWindowText;
    const TcxCustomDrawCell cell{row, &column, CellText(row, column), selected, focused};
    if (OnCustomDrawCell) {
        bool done = false;
        try {
            OnCustomDrawCell(this, canvas, cell, done);
        } catch (...) {
            // Once the exception is handled, the cell is still returned, with whatever colours the
            // handler had set before it failed.
            ui::ApplicationOf(this).HandleException(this, std::current_exception());
        }
    }
    return {cell.text, canvas.Brush.Color, canvas.Font.Color};
}

std::vector<TcxGridDBBandedColumn*> TcxGridDBBandedTableView::BandColumns(int index) const {
    Bands.Items(index);
    std::vector<TcxGridDBBandedColumn*> out;
    // The static_cast relies on AddColumn, which refuses columns that are not banded.
    for (TcxGridColumn* column : VisibleColumns())
        if (auto* banded = static_cast<TcxGridDBBandedColumn*>(column); banded->Position.BandIndex == index)
            out.push_back(banded);
    // Columns with equal ColIndex keep the sequence they have in the view.
    std::stable_sort(out.begin(), out.end(),
                     [](auto* a, auto* b) { return a->Position.ColIndex < b->Position.ColIndex; });
    return out;
}

void TcxGridDBBandedTableView::AddColumn(TcxGridColumn* column) {
    // Checked before the base call, so a refused column stays in the view it was in.
    if (!dynamic_cast<TcxGridDBBandedColumn*>(column))
        throw rtl::Exception(Name() + " takes banded columns only, not " + column->Name() + " (" + column->ClassName() +
                             ")");
    TcxGridTableView::AddColumn(column);
}

} // namespace grid
