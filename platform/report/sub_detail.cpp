// Sub-detail bands and their header and footer bands.
#include "platform/report/sub_detail.h"

#include "platform/report/data_link.h"
#include "platform/report/publish.h"

namespace report {

namespace {

// Publishes a sub-detail's dataset, header and footer, and keeps those links valid. The setters go
// through the shared link helpers, and Notification drops a link when its component is removed.
// The band holds plain pointers to all three, so a missed removal would leave one dangling.
void Publish(rtl::ClassInfo& c) {
    PublishDataSet<TQRSubDetail>(c);
    PublishMember(c, "PrintIfEmpty", &TQRSubDetail::PrintIfEmpty);
    c.Reference<TQRSubDetail>(
        "HeaderBand", [](const TQRSubDetail& s) { return s.HeaderBand(); },
        [](TQRSubDetail& s, rtl::TComponent* r) { s.SetHeaderBand(AsBand(s, r, "HeaderBand")); });
    c.Reference<TQRSubDetail>(
        "FooterBand", [](const TQRSubDetail& s) { return s.FooterBand(); },
        [](TQRSubDetail& s, rtl::TComponent* r) { s.SetFooterBand(AsBand(s, r, "FooterBand")); });
}

} // namespace

TQRSubDetail::TQRSubDetail(rtl::TComponent* owner) : TQRCustomBand(owner) { BandType = TQRBandType::rbSubDetail; }

void TQRSubDetail::SetDataSet(db::TDataSet* dataSet) { LinkDataSet(*this, dataSet_, dataSet); }

// The helper is given the group header type, as SetFooterBand gives it the group footer type.
void TQRSubDetail::SetHeaderBand(TQRCustomBand* band) { LinkBand(*this, header_, band, TQRBandType::rbGroupHeader); }

void TQRSubDetail::SetFooterBand(TQRCustomBand* band) { LinkBand(*this, footer_, band, TQRBandType::rbGroupFooter); }

void TQRSubDetail::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TQRCustomBand::Notification(component, operation);
    UnlinkDataSet(dataSet_, component, operation);
    // The header and footer links change only on removal; other notices end here.
    if (operation != rtl::TOperation::opRemove) return;
    // Two separate tests, so a band linked as both header and footer is cleared from both.
    if (component == header_) header_ = nullptr;
    if (component == footer_) footer_ = nullptr;
}

VALMO_DEFINE_CLASS(TQRSubDetail, TQRCustomBand, Publish)

} // namespace report
