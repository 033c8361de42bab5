// The report component: its page, bands, published properties, preview and print.
#include "platform/report/quickrep.h"

#include "platform/db/dataset.h"
#include "platform/print/handoff.h"
#include "platform/print/print_driver.h"
#include "platform/report/data_link.h"
#include "platform/report/layout.h"
#include "platform/report/publish.h"
#include "platform/report/sub_detail.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Publishes the report's properties, works out its sheet size, finds datasets for its bands and
// runs the layout. Preview and Print both call Prepare first, so each lays the report out anew and
// replaces the pages held before. The report keeps plain pointers to its bands and dataset, which
// is why bands are detached on destruction and removal notices are passed on to the dataset link.
void Publish(rtl::ClassInfo& c) {
    // The names stand in the order of the enumerators, because the value is cast to and from its
    // number: A4 is 0, Letter is 1.
    const rtl::EnumNames paperSizes{"TQRPaperSize", {"A4", "Letter"}};
    const rtl::EnumNames orientations{"TPrinterOrientation", {"poPortrait", "poLandscape"}};
    c.Value<TQuickRep>(
        "Page.PaperSize",
        [paperSizes](const TQuickRep& r) { return paperSizes.Name(static_cast<int>(r.Page.PaperSize)); },
        [paperSizes](TQuickRep& r, const rtl::Variant& v) {
            r.Page.PaperSize = static_cast<TQRPaperSize>(paperSizes.ValueOf(v));
        },
        paperSizes.Parser());
    c.Value<TQuickRep>(
        "Page.Orientation",
        [orientations](const TQuickRep& r) { return orientations.Name(static_cast<int>(r.Page.Orientation)); },
        [orientations](TQuickRep& r, const rtl::Variant& v) {
            r.Page.Orientation = static_cast<TPrinterOrientation>(orientations.ValueOf(v));
        },
        orientations.Parser());
    using Margin = int TQRPage::*;
    const std::pair<const char*, Margin> margins[] = {{"Page.TopMargin", &TQRPage::TopMargin},
                                                      {"Page.BottomMargin", &TQRPage::BottomMargin},
                                                      {"Page.LeftMargin", &TQRPage::LeftMargin},
                                                      {"Page.RightMargin", &TQRPage::RightMargin}};
    for (const auto& [name, margin] : margins)
        c.Value<TQuickRep>(
            name, [margin = margin](const TQuickRep& r) { return r.Page.*margin; },
            [margin = margin](TQuickRep& r, const rtl::Variant& v) { r.Page.*margin = v.AsInteger(); });
    PublishMember(c, "ReportTitle", &TQuickRep::ReportTitle);
    PublishMember(c, "FirstPageHeader", &TQuickRep::FirstPageHeader);
    PublishMember(c, "LastPageFooter", &TQuickRep::LastPageFooter);
    PublishMember(c, "PrintIfEmpty", &TQuickRep::PrintIfEmpty);
    c.Object<TQuickRep>("Font", [](TQuickRep& r) -> rtl::TComponent& { return r.Font(); });
    c.Event<TQuickRep>("BeforePrint", &TQuickRep::BeforePrint);
    PublishDataSet<TQuickRep>(c);
}

} // namespace

int TQRPage::Width() const {
    const double w = PaperSize == TQRPaperSize::A4 ? print::kA4Width : print::kLetterWidth;
    const double h = PaperSize == TQRPaperSize::A4 ? print::kA4Height : print::kLetterHeight;
    // The constants describe the upright sheet, so landscape takes the height as its width: A4 is
    // 794 wide upright and 1123 on its side.
    return static_cast<int>(std::lround(Orientation == TPrinterOrientation::poPortrait ? w : h));
}

int TQRPage::Height() const {
    const double w = PaperSize == TQRPaperSize::A4 ? print::kA4Width : print::kLetterWidth;
    const double h = PaperSize == TQRPaperSize::A4 ? print::kA4Height : print::kLetterHeight;
    // Must pick the opposite side to Width() for each orientation, or the sheet would come out
    // square.
    return static_cast<int>(std::lround(Orientation == TPrinterOrientation::poPortrait ? h : w));
}

TQuickRep::TQuickRep(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TQuickRep::~TQuickRep() {
    // Bands leave the report while it still exists; bands owned elsewhere stay.
    DestroyComponents();
    // Relies on SetParent(nullptr) taking the band out of bands_, which is what ends the loop;
    // reading the last band afresh each time leaves no iterator to go stale.
    while (!bands_.empty())
        bands_.back()->SetParent(nullptr);
}

// Only the pointer leaves the list; the band itself is not freed, and a band that is not listed
// changes nothing.
void TQuickRep::RemoveBand(TQRCustomBand* band) { std::erase(bands_, band); }

void TQuickRep::SetDataSet(db::TDataSet* dataSet) { LinkDataSet(*this, dataSet_, dataSet); }

void TQuickRep::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    rtl::TComponent::Notification(component, operation);
    UnlinkDataSet(dataSet_, component, operation);
}

// Sub-details are searched before the report's own dataset, so they win when two datasets share a
// name.
db::TDataSet* TQuickRep::DataSetNamed(std::string_view name, const TQRCustomBand* band) const {
    for (TQRCustomBand* b : bands_) {
        auto* sub = dynamic_cast<TQRSubDetail*>(b);
        // A sub-detail without a dataset is passed over, so an empty name for its bands falls
        // through to the report's dataset.
        if (!sub || !sub->DataSet()) continue;
        // Header and footer bands count as part of their sub-detail, so an expression on them
        // reads the same records as the sub-detail does.
        if (name.empty() && (sub == band || sub->HeaderBand() == band || sub->FooterBand() == band))
            return sub->DataSet();
        if (!name.empty() && rtl::SameText(sub->DataSet()->Name(), name)) return sub->DataSet();
    }
    // An empty name ends here for bands of no sub-detail, and the result is null when the report
    // has no dataset.
    if (name.empty() || (dataSet_ && rtl::SameText(dataSet_->Name(), name))) return dataSet_;
    return nullptr;
}

// The pages are replaced only once Run has returned, so an exception during layout leaves the
// earlier pages in place.
void TQuickRep::Prepare() { pages_ = Layout(*this).Run(); }

void TQuickRep::Preview() {
    Prepare();
    print::CurrentPrintDriver().Preview(pages_);
}

void TQuickRep::Print() {
    Prepare();
    print::HandOffPages(pages_);
}

VALMO_DEFINE_CLASS(TQuickRep, rtl::TComponent, Publish)

} // namespace report
