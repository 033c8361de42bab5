// Grid table views on a data source, in the style of the grid components in use: columns bound to
// fields, sorting by column (a header click), one or several selected rows, a footer with summaries
// ("Total:,0"), cells coloured by a draw event, and the banded view whose columns sit under bands.
#pragma once

#include "platform/db/data_source.h"
#include "platform/rtl/collection.h"
#include "platform/ui/graphics.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace grid {

class TcxGridTableView;
class TcxGridColumn;

enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };

class TcxGridColumnDataBinding : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridColumnDataBinding)
public:
    TcxGridColumnDataBinding() : rtl::TComponent(nullptr) {}
    std::string FieldName;
};

class TcxGridColumnOptions : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridColumnOptions)
public:
    TcxGridColumnOptions() : rtl::TComponent(nullptr) {}
    bool Editing = true, Sorting = true, Focusing = true;
};

// A column of a view; a resource nests it in its view.
class TcxGridColumn : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridColumn)
public:
    explicit TcxGridColumn(rtl::TComponent* owner) : rtl::TComponent(owner) {}
    ~TcxGridColumn() override;
    std::string Caption;
    bool Visible = true;
    int Width = 64;
    int HeaderAlignmentHorz = 0; // taLeftJustify, taRightJustify, taCenter
    TcxGridColumnDataBinding DataBinding;
    TcxGridColumnOptions Options;
    TcxDataSortOrder SortOrder() const { return sortOrder_; }
    // Sorts the view by this column alone (or, with `keepOthers`, after the columns sorted already).
    void SetSortOrder(TcxDataSortOrder order, bool keepOthers = false);
    TcxGridTableView* GridView() const { return view_; }
    void SetParentComponent(rtl::TComponent* parent) override;
    int Index() const;

private:
    friend class TcxGridTableView;
    TcxGridTableView* view_ = nullptr;
    TcxDataSortOrder sortOrder_ = soNone;
};

class TcxGridDBColumn : public TcxGridColumn {
    VALMO_COMPONENT_CLASS(TcxGridDBColumn)
public:
    using TcxGridColumn::TcxGridColumn;
};

// A footer summary: Kind over Column's field (or FieldName), shown as FormatFloat(Format, value).
class TcxGridDBTableSummaryItem : public rtl::TCollectionItem {
    VALMO_COMPONENT_CLASS(TcxGridDBTableSummaryItem)
public:
    ~TcxGridDBTableSummaryItem() override;
    TcxSummaryKind Kind = skNone;
    TcxGridColumn* Column() const { return column_; }
    void SetColumn(TcxGridColumn* column);
    std::string FieldName;
    std::string Format;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    TcxGridColumn* column_ = nullptr;
};

class TcxDataSummary : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxDataSummary)
public:
    TcxDataSummary() : rtl::TComponent(nullptr) {}
    rtl::TTypedCollection<TcxGridDBTableSummaryItem> FooterSummaryItems;
};

// What a view reads its rows from.
class TcxGridDBDataController : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridDBDataController)
public:
    explicit TcxGridDBDataController(TcxGridTableView& view) : rtl::TComponent(nullptr), view_(view) {}
    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    TcxDataSummary Summary;
    std::string KeyFieldNames;

private:
    TcxGridTableView& view_;
};

class TcxGridTableOptionsView : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridTableOptionsView)
public:
    TcxGridTableOptionsView() : rtl::TComponent(nullptr) {}
    bool Footer = false, GroupByBox = true, ColumnAutoWidth = false, Indicator = false;
};

class TcxGridTableOptionsSelection : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridTableOptionsSelection)
public:
    TcxGridTableOptionsSelection() : rtl::TComponent(nullptr) {}
    bool MultiSelect = false, CellSelect = true;
};

class TcxGridTableOptionsData : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridTableOptionsData)
public:
    TcxGridTableOptionsData() : rtl::TComponent(nullptr) {}
    bool Editing = true, Deleting = true, Inserting = true;
};

// A cell about to be drawn: the draw event may change the canvas's brush and font.
struct TcxCustomDrawCell {
    int row; // in the view's order
    TcxGridColumn* column;
    std::string text;
    bool selected;
    bool focused;
};
using TcxCustomDrawCellEvent =
    std::function<void(rtl::TComponent* sender, ui::TCanvas& canvas, const TcxCustomDrawCell& cell, bool& done)>;
using TcxColumnEvent = std::function<void(rtl::TComponent* sender, TcxGridColumn* column)>;

// How a cell looks once drawn.
struct CellAppearance {
    std::string text;
    ui::TColor brush;
    ui::TColor font;
};

class TcxGridTableView : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridTableView)
public:
    explicit TcxGridTableView(rtl::TComponent* owner);
    ~TcxGridTableView() override;

    TcxGridDBDataController DataController{*this};
    TcxGridTableOptionsView OptionsView;
    TcxGridTableOptionsSelection OptionsSelection;
    TcxGridTableOptionsData OptionsData;

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridColumn* Columns(int index) const;
    // Columns by field name (case-insensitive); null when none.
    TcxGridColumn* FindColumn(std::string_view fieldName) const;
    std::vector<TcxGridColumn*> VisibleColumns() const;
    virtual void AddColumn(TcxGridColumn* column);
    void RemoveColumn(TcxGridColumn* column);
    void SetParentComponent(rtl::TComponent* parent) override;

    // Rows: the data source's records in the view's order (sorted when a column is).
    int RowCount() const;
    // The dataset's row (0-based) that view row `row` shows.
    int RecordIndex(int row) const;
    rtl::Variant Value(int row, const TcxGridColumn& column) const;
    // The field's display text (formatted), as the cell shows it.
    std::string CellText(int row, const TcxGridColumn& column) const;
    // The texts of a row's visible columns.
    std::vector<std::string> RowTexts(int row) const;
    // The text the grid shows over no rows.
    std::string NoDataText() const;

    // The focused row follows the dataset's current record; focusing moves the dataset there.
    int FocusedRow() const;
    void SetFocusedRow(int row);

    std::vector<TcxGridColumn*> SortedColumns() const;
    void ClearSorting();

    bool RowSelected(int row) const;
    void SetRowSelected(int row, bool selected);
    int SelectedRowCount() const;
    // The selected rows, in the view's order.
    std::vector<int> SelectedRows() const;
    void SelectAll();
    void ClearSelection();

    // A footer summary's value and its text ("" for a column without summary).
    rtl::Variant SummaryValue(const TcxGridDBTableSummaryItem& item) const;
    std::string FooterText(const TcxGridColumn& column) const;

    // Draws a cell: defaults (a selected row highlighted), then OnCustomDrawCell; what the draw event
    // raises goes to the application's exception handler and the cell keeps its defaults.
    CellAppearance DrawCell(int row, TcxGridColumn& column);

    TcxCustomDrawCellEvent OnCustomDrawCell;
    ui::TNotifyEvent OnDblClick;
    TcxColumnEvent OnColumnHeaderClick;
    ui::TNotifyEvent OnSelectionChanged;

    // The data changed: the order and the selection are taken again.
    void Invalidate();

private:
    friend class TcxGridColumn;
    friend class TcxGridDBDataController;
    class Link : public db::TDataLink {
    public:
        explicit Link(TcxGridTableView& view) : view_(view) {}

    protected:
        void ActiveChanged() override { view_.Invalidate(); }
        void DataSetChanged() override { view_.Invalidate(); }
        void DataSetScrolled(int) override {}

    private:
        TcxGridTableView& view_;
    };
    db::TDataSet* DataSet() const;
    db::TField& FieldOf(const TcxGridColumn& column) const;
    const std::vector<int>& Order() const;
    void Sort(TcxGridColumn* column, TcxDataSortOrder order, bool keepOthers);

    std::vector<TcxGridColumn*> columns_;
    std::vector<TcxGridColumn*> sortColumns_;
    Link link_{*this};
    mutable std::vector<int> order_;
    mutable bool orderValid_ = false;
    std::set<int> selected_; // dataset rows
};

class TcxGridDBTableView : public TcxGridTableView {
    VALMO_COMPONENT_CLASS(TcxGridDBTableView)
public:
    using TcxGridTableView::TcxGridTableView;
};

// A band of a banded view: a caption over the columns placed in it.
class TcxGridBand : public rtl::TCollectionItem {
    VALMO_COMPONENT_CLASS(TcxGridBand)
public:
    std::string Caption;
    int Width = 0;
    bool Visible = true;
};

class TcxGridBandedColumnPosition : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridBandedColumnPosition)
public:
    TcxGridBandedColumnPosition() : rtl::TComponent(nullptr) {}
    int BandIndex = 0, ColIndex = 0, RowIndex = 0;
};

class TcxGridDBBandedColumn : public TcxGridDBColumn {
    VALMO_COMPONENT_CLASS(TcxGridDBBandedColumn)
public:
    using TcxGridDBColumn::TcxGridDBColumn;
    TcxGridBandedColumnPosition Position;
};

class TcxGridDBBandedTableView : public TcxGridTableView {
    VALMO_COMPONENT_CLASS(TcxGridDBBandedTableView)
public:
    using TcxGridTableView::TcxGridTableView;
    rtl::TTypedCollection<TcxGridBand> Bands;
    // The visible columns placed in band `index`, in column order; a band out of range raises Exception.
    std::vector<TcxGridDBBandedColumn*> BandColumns(int index) const;
    // Banded views take banded columns only.
    void AddColumn(TcxGridColumn* column) override;
};

} // namespace grid
