// The data grid: the rows of a data source's dataset in its order, columns bound to fields (the dataset's
// visible fields when none are declared), a selected column, several selected rows with dgMultiSelect,
// title clicks, and cells coloured through a draw event.
#pragma once

#include "platform/db/data_source.h"
#include "platform/rtl/collection.h"
#include "platform/ui/control.h"

#include <set>
#include <string>

namespace ui {

class TDBGrid;

class TColumnTitle : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TColumnTitle)
public:
    TColumnTitle() : rtl::TComponent(nullptr) {}
    std::string Caption; // the field's display label when empty
    int Alignment = 0;
};

class TColumn : public rtl::TCollectionItem {
    VALMO_COMPONENT_CLASS(TColumn)
public:
    std::string FieldName;
    TColumnTitle Title;
    int Width = 64;
    bool Visible = true;
    bool ReadOnly = false;
    int Alignment = 0;
};

// Grid options as bits of TDBGrid::Options.
enum TDBGridOption {
    dgEditing = 1,
    dgAlwaysShowEditor = 2,
    dgTitles = 4,
    dgIndicator = 8,
    dgColumnResize = 16,
    dgColLines = 32,
    dgRowLines = 64,
    dgTabs = 128,
    dgRowSelect = 256,
    dgAlwaysShowSelection = 512,
    dgConfirmDelete = 1024,
    dgCancelOnExit = 2048,
    dgMultiSelect = 4096,
};

struct TGridCell {
    int row;
    int column; // index among the grid's columns
    std::string text;
    bool selected; // the current row, or a row of the multiple selection
};
using TDrawColumnCellEvent = std::function<void(rtl::TComponent* sender, TCanvas& canvas, const TGridCell& cell)>;
using TDBGridColumnEvent = std::function<void(rtl::TComponent* sender, TColumn* column)>;

class TDBGrid : public TWinControl {
    VALMO_COMPONENT_CLASS(TDBGrid)
public:
    explicit TDBGrid(rtl::TComponent* owner);
    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }
    // Declared columns; ColumnCount/Column cover the dataset's visible fields when none are declared.
    rtl::TTypedCollection<TColumn> Columns;
    int ColumnCount() const;
    std::string ColumnField(int index) const;
    std::string ColumnTitle(int index) const;
    int Options = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs |
                  dgConfirmDelete | dgCancelOnExit;
    bool ReadOnly = false;

    int SelectedIndex() const { return selectedIndex_; }
    // Selects another column: OnColExit runs first, on the column left (its exception keeps that column).
    void SetSelectedIndex(int index);

    int RowCount() const;
    std::string CellText(int row, int column) const;
    // The dataset's current row; -1 when there is none.
    int CurrentRow() const;
    void SetCurrentRow(int row);

    // The multiple selection (dgMultiSelect), by dataset row.
    bool RowSelected(int row) const { return selected_.count(row) > 0; }
    void SetRowSelected(int row, bool selected);
    bool CurrentRowSelected() const { return RowSelected(CurrentRow()); }
    void SetCurrentRowSelected(bool selected) { SetRowSelected(CurrentRow(), selected); }
    int SelectedCount() const { return static_cast<int>(selected_.size()); }
    void ClearSelection() { selected_.clear(); }

    // Draws a cell: a selected row highlighted, then OnDrawColumnCell with the dataset's fields on the
    // drawn row (the current row stays; the handler's exception goes to the application's handler).
    struct Appearance {
        std::string text;
        TColor brush;
        TColor font;
    };
    Appearance DrawCell(int row, int column);

    // Down and Up move to the next and previous record; Down on the last record of an editable grid (dgEditing,
    // not read-only, a dataset that can be changed) appends a blank one, which Up drops again.
    void KeyDown(uint16_t& key, TShiftState shift) override;

    TDBGridColumnEvent OnTitleClick;
    TDBGridColumnEvent OnCellClick;
    TNotifyEvent OnColExit;
    TDrawColumnCellEvent OnDrawColumnCell;

    // The declared column at that index; null for a column made from a field.
    TColumn* DeclaredColumn(int index) const { return index < Columns.Count() ? &Columns[index] : nullptr; }

private:
    class Link : public db::TDataLink {
    public:
        explicit Link(TDBGrid& grid) : grid_(grid) {}

    protected:
        void DataSetChanged() override { grid_.DataChanged(); }
        void ActiveChanged() override { grid_.DataChanged(); }

    private:
        TDBGrid& grid_;
    };
    void DataChanged();
    db::TDataSet& OpenDataSet() const;
    Link link_{*this};
    int selectedIndex_ = 0;
    std::set<int> selected_;
};

namespace user {

// A person clicks a column title (OnTitleClick with that column, or with one made from the field when the
// grid declares none) or a cell (the dataset moves there unless the row is current, then the column; with
// dgMultiSelect, Ctrl adds the row to the selection or takes it out, a plain click selects it alone).
void ClickTitle(TDBGrid& grid, int column);
void ClickCell(TDBGrid& grid, int row, int column, TShiftState shift = 0);

} // namespace user
} // namespace ui
