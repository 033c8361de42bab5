// Bands: membership of their report, their elements and their published properties.
#include "platform/report/band.h"

#include "platform/report/publish.h"
#include "platform/report/quickrep.h"

#include <algorithm>

namespace report {

namespace {

// Keeps the links between a band, its report, its elements and a group's footer consistent.
// SetParent takes the band out of the old report before it enters the new one, and the destructor
// leaves through it as well. Links to other bands go through LinkBand, which asks for a free
// notification so that Notification can clear the slot when the linked band goes. The Publish
// functions expose the properties by name.
void PublishBand(rtl::ClassInfo& c) {
    PublishEnum(c, "BandType", &TQRCustomBand::BandType,
                rtl::EnumNames{"TQRBandType",
                               {"rbTitle", "rbPageHeader", "rbColumnHeader", "rbDetail", "rbGroupHeader",
                                "rbGroupFooter", "rbSubDetail", "rbSummary", "rbPageFooter"}});
    PublishMember(c, "Height", &TQRCustomBand::Height);
    PublishMember(c, "Enabled", &TQRCustomBand::Enabled);
    PublishMember(c, "ParentFont", &TQRCustomBand::ParentFont);
    PublishColor(c, "Color", &TQRCustomBand::Color);
    PublishFrame(c, &TQRCustomBand::Frame);
    c.Object<TQRCustomBand>("Font", [](TQRCustomBand& b) -> rtl::TComponent& { return b.Font(); });
    c.Event<TQRCustomBand>("BeforePrint", &TQRCustomBand::BeforePrint);
}

void PublishGroup(rtl::ClassInfo& c) {
    PublishMember(c, "Expression", &TQRGroup::Expression);
    // AsBand runs before the setter, so a reference of the wrong class raises and leaves the
    // former footer linked.
    c.Reference<TQRGroup>(
        "FooterBand", [](const TQRGroup& g) { return g.FooterBand(); },
        [](TQRGroup& g, rtl::TComponent* r) { g.SetFooterBand(AsBand(g, r, "FooterBand")); });
}

} // namespace

TQRCustomBand::TQRCustomBand(rtl::TComponent* owner) : rtl::TComponent(owner) {
    // Once the band's own font reports a change, EffectiveFont stops following the report's font.
    font_.OnChange = [this] { ParentFont = false; };
}

TQRCustomBand::~TQRCustomBand() {
    // Elements are deleted while the band still has its report. Deleting one shrinks the list,
    // which would upset an iterator, so the last is taken until none is left.
    while (!printables_.empty())
        rtl::ComponentDeleter()(printables_.back()); // each leaves the list
    SetParent(nullptr);
}

void TQRCustomBand::SetParent(TQuickRep* report) {
    // Setting the same report again must not remove and insert the band a second time.
    if (report == parent_) return;
    if (parent_) parent_->RemoveBand(this);
    parent_ = report;
    if (parent_) parent_->InsertBand(this);
}

// A null parent fails the cast and raises too; SetParent(nullptr) is the way to take a band off
// its report.
void TQRCustomBand::SetParentComponent(rtl::TComponent* parent) {
    auto* report = dynamic_cast<TQuickRep*>(parent);
    if (!report)
        throw rtl::Exception((Name().empty() ? ClassName() : Name()) + " can only be placed on a report, not on " +
                             (parent ? parent->Name() : std::string("nothing")));
    SetParent(report);
}

print::Font TQRCustomBand::EffectiveFont() const {
    // Without a report the band's own font serves, even while ParentFont is true.
    if (ParentFont && parent_) return parent_->Font().PageFont();
    return font_.PageFont();
}

int TQRCustomBand::Width() const { return parent_ ? parent_->Page.ContentWidth() : 0; }

void TQRCustomBand::RemovePrintable(TQRPrintable* element) { std::erase(printables_, element); }

int TQRCustomBand::RightEdge() const {
    // Starting at 0 means a band without elements gives 0, never a negative edge.
    int edge = 0;
    for (const TQRPrintable* p : printables_)
        edge = std::max(edge, p->Right());
    return edge;
}

TQRGroup::TQRGroup(rtl::TComponent* owner) : TQRCustomBand(owner) { BandType = TQRBandType::rbGroupHeader; }

void TQRGroup::SetFooterBand(TQRCustomBand* band) { LinkBand(*this, footer_, band, TQRBandType::rbGroupFooter); }

// The old registration is dropped first, so linking the same band again does not add a second one.
// The former band keeps the type it was given. The slot's owner must clear it in its Notification,
// as TQRGroup does.
void LinkBand(rtl::TComponent& self, TQRCustomBand*& slot, TQRCustomBand* band, TQRBandType type) {
    if (slot) self.RemoveFreeNotification(slot);
    slot = band;
    if (slot) {
        slot->BandType = type;
        self.FreeNotification(slot);
    }
}

// Null passes through as null, which lets a property clear its link.
TQRCustomBand* AsBand(const rtl::TComponent& self, rtl::TComponent* reference, const char* property) {
    auto* band = dynamic_cast<TQRCustomBand*>(reference);
    if (reference && !band)
        throw rtl::Exception((self.Name().empty() ? self.ClassName() : self.Name()) + "." + property +
                             " must be a band, not " + reference->Name());
    return band;
}

void TQRGroup::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TQRCustomBand::Notification(component, operation);
    // A stale slot would be handed to RemoveFreeNotification by the next SetFooterBand.
    if (operation == rtl::TOperation::opRemove && component == footer_) footer_ = nullptr;
}

VALMO_DEFINE_CLASS(TQRCustomBand, rtl::TComponent, PublishBand)
VALMO_DEFINE_CLASS(TQRBand, TQRCustomBand, [](rtl::ClassInfo&) {})
VALMO_DEFINE_CLASS(TQRGroup, TQRCustomBand, PublishGroup)

} // namespace report
