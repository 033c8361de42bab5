// The published properties of grid views, columns, bands and summaries.
#include "platform/grid/views/table_view.h"

#include "platform/ui/enum_names.h"
#include "platform/ui/publish.h"

namespace grid {

using ui::PublishBool;
using ui::PublishInt;
using ui::PublishText;

VALMO_DEFINE_CLASS(TcxGridColumnDataBinding, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishText<TcxGridColumnDataBinding>(c, "FieldName", &TcxGridColumnDataBinding::FieldName);
})

VALMO_DEFINE_CLASS(TcxGridColumnOptions, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishBool<TcxGridColumnOptions>(c, "Editing", &TcxGridColumnOptions::Editing);
    PublishBool<TcxGridColumnOptions>(c, "Sorting", &TcxGridColumnOptions::Sorting);
    PublishBool<TcxGridColumnOptions>(c, "Focusing", &TcxGridColumnOptions::Focusing);
})

VALMO_DEFINE_CLASS(TcxGridColumn, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishText<TcxGridColumn>(c, "Caption", &TcxGridColumn::Caption);
    PublishBool<TcxGridColumn>(c, "Visible", &TcxGridColumn::Visible);
    PublishInt<TcxGridColumn>(c, "Width", &TcxGridColumn::Width);
    c.Value<TcxGridColumn>(
        "HeaderAlignmentHorz", [](const TcxGridColumn& col) { return col.HeaderAlignmentHorz; },
        [](TcxGridColumn& col, const rtl::Variant& v) { col.HeaderAlignmentHorz = v.AsInteger(); },
        ui::EnumNames{"taLeftJustify", "taRightJustify", "taCenter"}.Parser());
    c.Value<TcxGridColumn>(
        "SortOrder", [](const TcxGridColumn& col) { return static_cast<int>(col.SortOrder()); },
        [](TcxGridColumn& col, const rtl::Variant& v) {
            col.SetSortOrder(static_cast<TcxDataSortOrder>(v.AsInteger()), true);
        },
        ui::EnumNames{"soNone", "soAscending", "soDescending"}.Parser());
    c.Object<TcxGridColumn>("DataBinding", [](TcxGridColumn& col) -> rtl::TComponent& { return col.DataBinding; });
    c.Object<TcxGridColumn>("Options", [](TcxGridColumn& col) -> rtl::TComponent& { return col.Options; });
})

VALMO_DEFINE_CLASS(TcxGridDBColumn, TcxGridColumn, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TcxGridDBTableSummaryItem, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TcxGridDBTableSummaryItem>(
        "Kind", [](const TcxGridDBTableSummaryItem& i) { return static_cast<int>(i.Kind); },
        [](TcxGridDBTableSummaryItem& i, const rtl::Variant& v) {
            i.Kind = static_cast<TcxSummaryKind>(v.AsInteger());
        },
        ui::EnumNames{"skNone", "skSum", "skMin", "skMax", "skCount", "skAverage"}.Parser());
    c.Reference<TcxGridDBTableSummaryItem>(
        "Column", [](const TcxGridDBTableSummaryItem& i) -> rtl::TComponent* { return i.Column(); },
        [](TcxGridDBTableSummaryItem& i, rtl::TComponent* r) {
            i.SetColumn(ui::AsReference<TcxGridColumn>(i, r, "Column"));
        });
    PublishText<TcxGridDBTableSummaryItem>(c, "FieldName", &TcxGridDBTableSummaryItem::FieldName);
    PublishText<TcxGridDBTableSummaryItem>(c, "Format", &TcxGridDBTableSummaryItem::Format);
})

VALMO_DEFINE_CLASS(TcxDataSummary, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Collection<TcxDataSummary>("FooterSummaryItems",
                                 [](TcxDataSummary& s) -> rtl::TCollection& { return s.FooterSummaryItems; });
})

VALMO_DEFINE_CLASS(TcxGridDBDataController, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Reference<TcxGridDBDataController>(
        "DataSource", [](const TcxGridDBDataController& d) -> rtl::TComponent* { return d.DataSource(); },
        [](TcxGridDBDataController& d, rtl::TComponent* r) {
            d.SetDataSource(ui::AsReference<db::TDataSource>(d, r, "DataSource"));
        });
    c.Object<TcxGridDBDataController>("Summary",
                                      [](TcxGridDBDataController& d) -> rtl::TComponent& { return d.Summary; });
    PublishText<TcxGridDBDataController>(c, "KeyFieldNames", &TcxGridDBDataController::KeyFieldNames);
})

VALMO_DEFINE_CLASS(TcxGridTableOptionsView, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishBool<TcxGridTableOptionsView>(c, "Footer", &TcxGridTableOptionsView::Footer);
    PublishBool<TcxGridTableOptionsView>(c, "GroupByBox", &TcxGridTableOptionsView::GroupByBox);
    PublishBool<TcxGridTableOptionsView>(c, "ColumnAutoWidth", &TcxGridTableOptionsView::ColumnAutoWidth);
    PublishBool<TcxGridTableOptionsView>(c, "Indicator", &TcxGridTableOptionsView::Indicator);
})

VALMO_DEFINE_CLASS(TcxGridTableOptionsSelection, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishBool<TcxGridTableOptionsSelection>(c, "MultiSelect", &TcxGridTableOptionsSelection::MultiSelect);
    PublishBool<TcxGridTableOptionsSelection>(c, "CellSelect", &TcxGridTableOptionsSelection::CellSelect);
})

VALMO_DEFINE_CLASS(TcxGridTableOptionsData, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishBool<TcxGridTableOptionsData>(c, "Editing", &TcxGridTableOptionsData::Editing);
    PublishBool<TcxGridTableOptionsData>(c, "Deleting", &TcxGridTableOptionsData::Deleting);
    PublishBool<TcxGridTableOptionsData>(c, "Inserting", &TcxGridTableOptionsData::Inserting);
})

VALMO_DEFINE_CLASS(TcxGridTableView, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Object<TcxGridTableView>("DataController",
                               [](TcxGridTableView& v) -> rtl::TComponent& { return v.DataController; });
    c.Object<TcxGridTableView>("OptionsView", [](TcxGridTableView& v) -> rtl::TComponent& { return v.OptionsView; });
    c.Object<TcxGridTableView>("OptionsSelection",
                               [](TcxGridTableView& v) -> rtl::TComponent& { return v.OptionsSelection; });
    c.Object<TcxGridTableView>("OptionsData", [](TcxGridTableView& v) -> rtl::TComponent& { return v.OptionsData; });
    c.Event<TcxGridTableView>("OnCustomDrawCell", &TcxGridTableView::OnCustomDrawCell);
    c.Event<TcxGridTableView>("OnDblClick", &TcxGridTableView::OnDblClick);
    c.Event<TcxGridTableView>("OnColumnHeaderClick", &TcxGridTableView::OnColumnHeaderClick);
    c.Event<TcxGridTableView>("OnSelectionChanged", &TcxGridTableView::OnSelectionChanged);
})

VALMO_DEFINE_CLASS(TcxGridDBTableView, TcxGridTableView, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TcxGridBand, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishText<TcxGridBand>(c, "Caption", &TcxGridBand::Caption);
    PublishInt<TcxGridBand>(c, "Width", &TcxGridBand::Width);
    PublishBool<TcxGridBand>(c, "Visible", &TcxGridBand::Visible);
})

VALMO_DEFINE_CLASS(TcxGridBandedColumnPosition, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishInt<TcxGridBandedColumnPosition>(c, "BandIndex", &TcxGridBandedColumnPosition::BandIndex);
    PublishInt<TcxGridBandedColumnPosition>(c, "ColIndex", &TcxGridBandedColumnPosition::ColIndex);
    PublishInt<TcxGridBandedColumnPosition>(c, "RowIndex", &TcxGridBandedColumnPosition::RowIndex);
})

VALMO_DEFINE_CLASS(TcxGridDBBandedColumn, TcxGridDBColumn, [](rtl::ClassInfo& c) {
    c.Object<TcxGridDBBandedColumn>("Position",
                                    [](TcxGridDBBandedColumn& col) -> rtl::TComponent& { return col.Position; });
})

VALMO_DEFINE_CLASS(TcxGridDBBandedTableView, TcxGridTableView, [](rtl::ClassInfo& c) {
    c.Collection<TcxGridDBBandedTableView>("Bands",
                                           [](TcxGridDBBandedTableView& v) -> rtl::TCollection& { return v.Bands; });
})

} // namespace grid
