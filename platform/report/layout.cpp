// Laying a report out: the band order of a page, flowing bands down the page and breaking pages.
#include "platform/report/layout.h"

#include "platform/db/dataset.h"
#include "platform/report/data_link.h"
#include "platform/report/sub_detail.h"
#include "platform/rtl/datetime.h"

namespace report {

namespace {

// Walks the report's dataset and turns its bands into pages of print items. Run prepares the data
// and the expressions, opens the first page, then prints the title, the records and the summary.
// Each flowing band goes through PrintBand, which asks whether it is wanted, renders it at the
// origin, breaks the page if it does not fit, and moves the items into place. The members y_,
// pageTop_ and context_ carry the position and the page and detail numbers between these steps, so
// the order of calls matters.
void Offset(print::Item& item, double dx, double dy) {
    std::visit(
        [&](auto& i) {
            using T = std::decay_t<decltype(i)>;
            // A line has two end points to move; the other items have a box with a width and
            // height, so moving its corner is enough.
            if constexpr (std::is_same_v<T, print::LineItem>) {
                i.x1 += dx, i.x2 += dx, i.y1 += dy, i.y2 += dy;
            } else {
                i.box.left += dx, i.box.top += dy;
            }
        },
        item);
}

} // namespace

print::PageSet Layout::Run() {
    bool printReport = true;
    if (report_.BeforePrint) report_.BeforePrint(&report_, printReport);
    out_ = print::PageSet{};
    // A preview and its PDF are named by the report's title.
    out_.title = report_.Title();
    // A cancelled report returns a set with a title but no pages.
    if (!printReport) return out_;
    context_.report = &report_;
    context_.printedAt = rtl::Now();
    db::TDataSet* data = report_.DataSet();
    if (data) {
        if (!data->Active()) data->Open();
        data->First();
        // With PrintIfEmpty the run goes on and Records finds nothing to loop over, so the title
        // and summary print without groups or details.
        if (data->IsEmpty() && !report_.PrintIfEmpty) return out_;
    }
    // Gathered once before the first page so that RecordPrinted need not search the bands for each
    // record; the reset drops values left from earlier.
    for (TQRCustomBand* band : report_.Bands())
        for (TQRPrintable* element : band->Printables())
            if (auto* expression = dynamic_cast<TQRExpr*>(element)) {
                expression->Reset();
                expressions_.push_back(expression);
            }
    StartPage();
    PrintBand(Band(TQRBandType::rbTitle));
    Records();
    PrintBand(Band(TQRBandType::rbSummary));
    EndPage(true);
    return out_;
}

void Layout::Records() {
    std::vector<TQRGroup*> groups;
    for (TQRCustomBand* band : report_.Bands())
        if (auto* group = dynamic_cast<TQRGroup*>(band)) groups.push_back(group);
    db::TDataSet* data = report_.DataSet();
    std::vector<std::string> keys(groups.size());
    bool first = true;
    // Without a dataset the loop runs once, printing a single detail band.
    while (data ? !data->Eof() : first) {
        // Becomes the outermost group whose key changed, or groups.size() for none. When keys go
        // from North, A to South, A the level is 0, so the inner group restarts too although its
        // own key is the same.
        size_t level = groups.size();
        for (size_t i = 0; i < groups.size() && level == groups.size(); ++i)
            if (first || GroupKey(*groups[i]) != keys[i]) level = i;
        // The loop has already moved to the next group's first record, so it steps back for the
        // footers and forward again. A second pass needs a dataset, so data is not null here.
        if (!first && level < groups.size()) {
            // The footers show the group's last record.
            data->Prior();
            Footers(groups, level);
            data->Next();
        }
        for (size_t i = level; i < groups.size(); ++i) {
            keys[i] = GroupKey(*groups[i]);
            PrintBand(groups[i]);
        }
        // Raised before the band prints, so the first record is 1. It runs through the whole
        // report and also counts records whose detail band is hidden.
        ++context_.detailNumber;
        PrintBand(Band(TQRBandType::rbDetail));
        // Comes after the detail band, which has just reset its own expressions, and before any
        // footer, so group and summary totals include this record.
        if (data) RecordPrinted(*data);
        SubDetails();
        first = false;
        if (data) data->Next();
    }
    // When no record was read, no group was opened and no footer is due.
    if (!first) Footers(groups, 0);
}

std::string Layout::GroupKey(const TQRGroup& group) const {
    // An empty expression gives a constant key, so the group never changes by itself and restarts
    // only with an outer one.
    if (group.Expression.empty()) return {};
    const Expression e = Expression::Parse(group.Expression);
    db::TDataSet* data = report_.DataSetNamed(e.dataSet, &group);
    if (!data)
        throw rtl::Exception((group.Name().empty() ? group.ClassName() : group.Name()) + ": no dataset " +
                             (e.dataSet.empty() ? std::string("in the report") : e.dataSet));
    // Keys are display texts: values shown alike fall into one group, and Null equals an empty
    // text.
    return FieldText(data->FieldByName(e.field), {});
}

void Layout::ResetExpressions(const TQRCustomBand& band) {
    for (TQRPrintable* element : band.Printables())
        if (auto* expression = dynamic_cast<TQRExpr*>(element)) expression->Reset();
}

void Layout::Footers(const std::vector<TQRGroup*>& groups, size_t downTo) {
    // Runs from the innermost group outwards; with 3 groups and downTo 1 it prints footers 2 and
    // 1. Testing before the decrement takes effect keeps the unsigned index from wrapping at 0.
    for (size_t i = groups.size(); i-- > downTo;)
        PrintBand(groups[i]->FooterBand());
}

void Layout::SubDetails() {
    for (TQRCustomBand* band : report_.Bands()) {
        auto* sub = dynamic_cast<TQRSubDetail*>(band);
        if (!sub || !sub->Enabled || !sub->DataSet()) continue;
        db::TDataSet& data = *sub->DataSet();
        if (!data.Active()) data.Open();
        // This runs again for each master record, so the sub-detail dataset must be rewound each
        // time.
        data.First();
        if (data.IsEmpty() && !sub->PrintIfEmpty) continue;
        PrintBand(sub->HeaderBand());
        for (; !data.Eof(); data.Next()) {
            PrintBand(sub);
            RecordPrinted(data);
        }
        PrintBand(sub->FooterBand());
    }
}

void Layout::RecordPrinted(db::TDataSet& dataSet) {
    // Offered to each expression; those reading another dataset ignore it.
    for (TQRExpr* expression : expressions_)
        expression->RecordPrinted(dataSet);
}

TQRCustomBand* Layout::Band(TQRBandType type) const {
    for (TQRCustomBand* band : report_.Bands())
        if (band->BandType == type) return band;
    return nullptr;
}

bool Layout::Wanted(TQRCustomBand* band) const {
    // A disabled band's event is not called, and a null band is simply unwanted, so callers may
    // pass a band that was not found.
    if (!band || !band->Enabled) return false;
    bool printBand = true;
    if (band->BeforePrint) band->BeforePrint(band, printBand);
    return printBand;
}

void Layout::StartPage() {
    print::Page page;
    page.width = report_.Page.Width();
    page.height = report_.Page.Height();
    out_.pages.push_back(std::move(page));
    // Raised before the header bands print, so they show the new page's number.
    ++context_.pageNumber;
    y_ = report_.Page.TopMargin;
    pageTop_ = y_;
    if (context_.pageNumber > 1 || report_.FirstPageHeader) PrintBand(Band(TQRBandType::rbPageHeader));
    PrintBand(Band(TQRBandType::rbColumnHeader));
    // Marks where flowing bands begin, below the headers. PrintBand compares y_ with it to see
    // whether the page is still fresh.
    pageTop_ = y_;
}

void Layout::EndPage(bool last) {
    TQRCustomBand* footer = Band(TQRBandType::rbPageFooter);
    if (last && !report_.LastPageFooter) return;
    if (!Wanted(footer)) return;
    std::vector<print::Item> items;
    const double height = Render(*footer, items);
    // The footer stands on the bottom margin: with a page height of 297, a margin of 10 and a
    // footer of 15, its top is at 272.
    Place(items, report_.Page.Height() - report_.Page.BottomMargin - height);
    ResetExpressions(*footer);
}

double Layout::Render(TQRCustomBand& band, std::vector<print::Item>& items) const {
    PrintContext context = context_;
    context.bandWidth = band.Width();
    double height = band.Height;
    // Kept apart from items because the background must come first but needs the final height,
    // known only after the elements have printed.
    std::vector<print::Item> elements;
    for (TQRPrintable* element : band.Printables()) {
        if (!element->Enabled) continue;
        const double bottom = element->Print(context, elements);
        // Only elements with AutoStretch can make the band taller than its set height.
        if (element->AutoStretch) height = std::max(height, bottom);
    }
    const print::Rect box{0, 0, context.bandWidth, height};
    if (band.Color != clWhite) items.push_back(print::RectItem{box, 0, print::kBlack, true, ToRgb(band.Color)});
    items.insert(items.end(), elements.begin(), elements.end());
    const double w = band.Frame.Width;
    const print::Colour c = ToRgb(band.Frame.Color);
    if (band.Frame.DrawTop) items.push_back(print::LineItem{0, 0, box.width, 0, w, c});
    if (band.Frame.DrawBottom) items.push_back(print::LineItem{0, height, box.width, height, w, c});
    if (band.Frame.DrawLeft) items.push_back(print::LineItem{0, 0, 0, height, w, c});
    if (band.Frame.DrawRight) items.push_back(print::LineItem{box.width, 0, box.width, height, w, c});
    return height;
}

// Shifts items from band to page coordinates and moves them out, so the vector must be cleared
// before it is used again.
void Layout::Place(std::vector<print::Item>& items, double top) {
    for (print::Item& item : items) {
        Offset(item, report_.Page.LeftMargin, top);
        out_.pages.back().items.push_back(std::move(item));
    }
}

void Layout::PrintBand(TQRCustomBand* band) {
    if (!Wanted(band)) return;
    std::vector<print::Item> items;
    double height = Render(*band, items);
    TQRCustomBand* footer = Band(TQRBandType::rbPageFooter);
    const double bottom =
        report_.Page.Height() - report_.Page.BottomMargin - (footer && footer->Enabled ? footer->Height : 0);
    // A band taller than a whole page prints on its own page all the same.
    const bool flows = band->BandType != TQRBandType::rbPageHeader && band->BandType != TQRBandType::rbColumnHeader;
    // If bottom is 272, a band of 20 at 260 would end at 280 and moves to a new page. On a fresh
    // page y_ equals pageTop_, so an oversized band prints there instead of breaking again and
    // again.
    if (flows && y_ + height > bottom && y_ > pageTop_) {
        EndPage(false);
        StartPage();
        items.clear();
        height = Render(*band, items); // with the new page's number
    }
    Place(items, y_);
    y_ += height;
    // Reset only after the final rendering, so both renderings show the same totals. A hidden band
    // returns earlier and its aggregates go on growing until it prints.
    ResetExpressions(*band);
}

} // namespace report
