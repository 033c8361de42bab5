// The published properties of grid views, columns, bands and summaries.
#include "platform/grid/views/table_view.h"

#include "platform/rtl/enum_names.h"
#include "platform/ui/publish.h"

namespace grid {

// Registers each grid class of the header with its parent class and its named properties, so that
// a resource or other generic code can read and set them by name. Plain fields are published
// through member pointers, while properties with side effects or private storage go through
// accessor functions. Nested settings and collections are handed out by reference to the owner's
// own member, so paths can run several levels deep. A class that adds nothing registers an empty
// body, which still ties its name to its parent.
VALMO_DEFINE_CLASS(TcxGridColumnDataBinding, rtl::TComponent,
                   [](rtl::ClassInfo& c) { rtl::PublishMember(c, "FieldName", &TcxGridColumnDataBinding::FieldName); })

VALMO_DEFINE_CLASS(TcxGridColumnOptions, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Editing", &TcxGridColumnOptions::Editing);
    rtl::PublishMember(c, "Sorting", &TcxGridColumnOptions::Sorting);
    rtl::PublishMember(c, "Focusing", &TcxGridColumnOptions::Focusing);
})

VALMO_DEFINE_CLASS(TcxGridColumn, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Caption", &TcxGridColumn::Caption);
    rtl::PublishMember(c, "Visible", &TcxGridColumn::Visible);
    rtl::PublishMember(c, "Width", &TcxGridColumn::Width);
    // The field is a plain int, so the names have to be supplied here; no enum type carries them.
    rtl::PublishEnum(c, "HeaderAlignmentHorz", &TcxGridColumn::HeaderAlignmentHorz, rtl::AlignmentNames());
    // This needs accessors because the order is private to the column and the view keeps a list of
    // its sorted columns. The names stand in the enum's order: soDescending is third and pairs
    // with value 2. A new enumerator needs its name at the matching place.
    c.Value<TcxGridColumn>(
        "SortOrder", [](const TcxGridColumn& col) { return static_cast<int>(col.SortOrder()); },
        [](TcxGridColumn& col, const rtl::Variant& v) {
            // Passing true keeps the columns already sorted. When A and then B are set to
            // soAscending one after the other, the view sorts by A and then by B; with false, only
            // B would stay sorted.
            col.SetSortOrder(static_cast<TcxDataSortOrder>(v.AsInteger()), true);
        },
        rtl::EnumNames{"TcxDataSortOrder", {"soNone", "soAscending", "soDescending"}}.Parser());
    // Only a getter is given: callers change the binding's own properties, but cannot put another
    // object in its place.
    c.Object<TcxGridColumn>("DataBinding", [](TcxGridColumn& col) -> rtl::TComponent& { return col.DataBinding; });
    c.Object<TcxGridColumn>("Options", [](TcxGridColumn& col) -> rtl::TComponent& { return col.Options; });
})

VALMO_DEFINE_CLASS(TcxGridDBColumn, TcxGridColumn, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TcxGridDBTableSummaryItem, rtl::TComponent, [](rtl::ClassInfo& c) {
    // The same pairing of names and values holds here: skNone is 0 and skAverage, the sixth name,
    // is 5.
    c.Value<TcxGridDBTableSummaryItem>(
        "Kind", [](const TcxGridDBTableSummaryItem& i) { return static_cast<int>(i.Kind); },
        [](TcxGridDBTableSummaryItem& i, const rtl::Variant& v) {
            i.Kind = static_cast<TcxSummaryKind>(v.AsInteger());
        },
        rtl::EnumNames{"TcxSummaryKind", {"skNone", "skSum", "skMin", "skMax", "skCount", "skAverage"}}.Parser());
    // The item points to a column it does not own, so the write goes through SetColumn instead of
    // storing the pointer directly. AsReference receives the item and the property name along with
    // the component, and yields the column type that SetColumn takes.
    c.Reference<TcxGridDBTableSummaryItem>(
        "Column", [](const TcxGridDBTableSummaryItem& i) -> rtl::TComponent* { return i.Column(); },
        [](TcxGridDBTableSummaryItem& i, rtl::TComponent* r) {
            i.SetColumn(ui::AsReference<TcxGridColumn>(i, r, "Column"));
        });
    rtl::PublishMember(c, "FieldName", &TcxGridDBTableSummaryItem::FieldName);
    rtl::PublishMember(c, "Format", &TcxGridDBTableSummaryItem::Format);
})

VALMO_DEFINE_CLASS(TcxDataSummary, rtl::TComponent, [](rtl::ClassInfo& c) {
    // The typed collection is returned as its base TCollection, so generic code can handle the
    // items without knowing their class.
    c.Collection<TcxDataSummary>("FooterSummaryItems",
                                 [](TcxDataSummary& s) -> rtl::TCollection& { return s.FooterSummaryItems; });
})

VALMO_DEFINE_CLASS(TcxGridDBDataController, rtl::TComponent, [](rtl::ClassInfo& c) {
    // The controller declares no field for the source, only a reference to its view, so both
    // directions use its accessors.
    c.Reference<TcxGridDBDataController>(
        "DataSource", [](const TcxGridDBDataController& d) -> rtl::TComponent* { return d.DataSource(); },
        [](TcxGridDBDataController& d, rtl::TComponent* r) {
            d.SetDataSource(ui::AsReference<db::TDataSource>(d, r, "DataSource"));
        });
    // This makes a three-level path: DataController, then Summary, then FooterSummaryItems.
    c.Object<TcxGridDBDataController>("Summary",
                                      [](TcxGridDBDataController& d) -> rtl::TComponent& { return d.Summary; });
    rtl::PublishMember(c, "KeyFieldNames", &TcxGridDBDataController::KeyFieldNames);
})

VALMO_DEFINE_CLASS(TcxGridTableOptionsView, rtl::TComponent, [](rtl::ClassInfo& c) {
    // These options are bare flags in an object that has no pointer to its view, so setting one
    // stores the value and notifies nobody.
    rtl::PublishMember(c, "Footer", &TcxGridTableOptionsView::Footer);
    rtl::PublishMember(c, "GroupByBox", &TcxGridTableOptionsView::GroupByBox);
    rtl::PublishMember(c, "ColumnAutoWidth", &TcxGridTableOptionsView::ColumnAutoWidth);
    rtl::PublishMember(c, "Indicator", &TcxGridTableOptionsView::Indicator);
})

VALMO_DEFINE_CLASS(TcxGridTableOptionsSelection, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "MultiSelect", &TcxGridTableOptionsSelection::MultiSelect);
    rtl::PublishMember(c, "CellSelect", &TcxGridTableOptionsSelection::CellSelect);
})

VALMO_DEFINE_CLASS(TcxGridTableOptionsData, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Editing", &TcxGridTableOptionsData::Editing);
    rtl::PublishMember(c, "Deleting", &TcxGridTableOptionsData::Deleting);
    rtl::PublishMember(c, "Inserting", &TcxGridTableOptionsData::Inserting);
})

VALMO_DEFINE_CLASS(TcxGridTableView, rtl::TComponent, [](rtl::ClassInfo& c) {
    // The controller is a member built with a reference to this view, so it must stay the view's
    // own and is never replaced through the property.
    c.Object<TcxGridTableView>("DataController",
                               [](TcxGridTableView& v) -> rtl::TComponent& { return v.DataController; });
    c.Object<TcxGridTableView>("OptionsView", [](TcxGridTableView& v) -> rtl::TComponent& { return v.OptionsView; });
    c.Object<TcxGridTableView>("OptionsSelection",
                               [](TcxGridTableView& v) -> rtl::TComponent& { return v.OptionsSelection; });
    c.Object<TcxGridTableView>("OptionsData", [](TcxGridTableView& v) -> rtl::TComponent& { return v.OptionsData; });
    // The events have different signatures; each takes its handler type from the member named
    // here, so changing that std::function type changes which handlers fit.
    c.Event<TcxGridTableView>("OnCustomDrawCell", &TcxGridTableView::OnCustomDrawCell);
    c.Event<TcxGridTableView>("OnDblClick", &TcxGridTableView::OnDblClick);
    c.Event<TcxGridTableView>("OnColumnHeaderClick", &TcxGridTableView::OnColumnHeaderClick);
    c.Event<TcxGridTableView>("OnSelectionChanged", &TcxGridTableView::OnSelectionChanged);
})

VALMO_DEFINE_CLASS(TcxGridDBTableView, TcxGridTableView, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TcxGridBand, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Caption", &TcxGridBand::Caption);
    rtl::PublishMember(c, "Width", &TcxGridBand::Width);
    rtl::PublishMember(c, "Visible", &TcxGridBand::Visible);
})

VALMO_DEFINE_CLASS(TcxGridBandedColumnPosition, rtl::TComponent, [](rtl::ClassInfo& c) {
    // All three default to 0, so a column whose position is not set belongs to band 0.
    rtl::PublishMember(c, "BandIndex", &TcxGridBandedColumnPosition::BandIndex);
    rtl::PublishMember(c, "ColIndex", &TcxGridBandedColumnPosition::ColIndex);
    rtl::PublishMember(c, "RowIndex", &TcxGridBandedColumnPosition::RowIndex);
})

VALMO_DEFINE_CLASS(TcxGridDBBandedColumn, TcxGridDBColumn, [](rtl::ClassInfo& c) {
    // Caption, SortOrder, DataBinding and the rest come through the parent TcxGridDBColumn, so
    // only the position is added here.
    c.Object<TcxGridDBBandedColumn>("Position",
                                    [](TcxGridDBBandedColumn& col) -> rtl::TComponent& { return col.Position; });
})

VALMO_DEFINE_CLASS(TcxGridDBBandedTableView, TcxGridTableView, [](rtl::ClassInfo& c) {
    c.Collection<TcxGridDBBandedTableView>("Bands",
                                           [](TcxGridDBBandedTableView& v) -> rtl::TCollection& { return v.Bands; });
})

} // namespace grid
