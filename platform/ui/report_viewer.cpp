// The report viewer.
#include "platform/ui/report_viewer.h"

#include "platform/print/handoff.h"
#include "platform/print/print_driver.h"
#include "platform/rtl/enum_names.h"
#include "platform/ui/publish.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Pages are copied in, one of them is current, and a change of page or zoom ends in Layout, which
// sizes both scroll bars from Scale and then clamps their positions. page_ counts from 1 into
// pages_; at 0 there is no current page, and Scale and Layout measure a default-constructed one
// instead. ShowPages must replace pages_ before it calls GotoPage, which reads the new count.
TppViewer::TppViewer(rtl::TComponent* owner) : TWinControl(owner) {
    Width = 800;
    Height = 600;
}

void TppViewer::ShowPages(const print::PageSet& pages) {
    pages_ = pages;
    print::CurrentPrintDriver().Preview(pages_);
    // Makes GotoPage(1) see a change even when page 1 of the previous set was showing; it would
    // otherwise return before laying out the new page.
    page_ = 0;
    GotoPage(1);
}

void TppViewer::GotoPage(int page) {
    // The count is tested first because std::clamp needs its lower bound not above its upper. With
    // 5 pages, 9 becomes 5 and 0 becomes 1.
    const int target = PageCount() ? std::clamp(page, 1, PageCount()) : 0;
    // Comes before the early return, so asking for the page already shown still scrolls to its
    // top.
    vert_.Position = 0;
    if (target == page_) return;
    page_ = target;
    Layout();
    SetStatus("Página " + std::to_string(page_) + " de " + std::to_string(PageCount()));
    if (OnPageChange) OnPageChange(this);
}

void TppViewer::SetZoomSetting(TppZoomSetting setting) {
    zoomSetting_ = setting;
    Layout();
}

void TppViewer::SetZoomPercentage(int percentage) {
    zoomPercentage_ = percentage;
    zoomSetting_ = zsPercentage;
    Layout();
}

double TppViewer::Scale() const {
    const print::Page standard;
    const print::Page& page = page_ ? pages_.pages[page_ - 1] : standard;
    // The margin is taken off both sides: a Width of 800 with DeadSpace 30 leaves 740 for the
    // page.
    const double byWidth = (Width - 2.0 * DeadSpace) / page.width;
    switch (zoomSetting_) {
    case zsPageWidth:
        return byWidth;
    case zsWholePage:
        return std::min(byWidth, (Height - 2.0 * DeadSpace) / page.height);
    case zsPercentage:
        break;
    }
    return zoomPercentage_ / 100.0;
}

void TppViewer::Layout() {
    const print::Page standard;
    const print::Page& page = page_ ? pages_.pages[page_ - 1] : standard;
    vert_.Range = static_cast<int>(std::lround(page.height * Scale())) + 2 * DeadSpace;
    horz_.Range = static_cast<int>(std::lround(page.width * Scale())) + 2 * DeadSpace;
    // The ranges may have shrunk, so the old positions are clamped against the new ones.
    SetVertPosition(vert_.Position);
    SetHorzPosition(horz_.Position);
}

void TppViewer::SetVertPosition(int position) { vert_.Position = std::clamp(position, 0, VertBottom()); }

void TppViewer::SetHorzPosition(int position) {
    horz_.Position = std::clamp(position, 0, std::max(0, horz_.Range - Width));
}

void TppViewer::SetStatus(std::string status) {
    if (status == status_) return;
    status_ = std::move(status);
    if (OnStatusChange) OnStatusChange(this);
}

void TppViewer::Print() { print::HandOffPages(pages_); }

VALMO_DEFINE_CLASS(TppViewer, TWinControl, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "DeadSpace", &TppViewer::DeadSpace);
    rtl::PublishColor(c, "PageColor", &TppViewer::PageColor);
    c.Value<TppViewer>(
        "ZoomSetting", [](const TppViewer& v) { return static_cast<int>(v.ZoomSetting()); },
        [](TppViewer& v, const rtl::Variant& x) { v.SetZoomSetting(static_cast<TppZoomSetting>(x.AsInteger())); },
        rtl::EnumNames{"TppZoomSettingType", {"zsWholePage", "zsPageWidth", "zsPercentage"}}.Parser());
    c.Value<TppViewer>(
        "ZoomPercentage", [](const TppViewer& v) { return v.ZoomPercentage(); },
        [](TppViewer& v, const rtl::Variant& x) { v.SetZoomPercentage(x.AsInteger()); });
    c.Event<TppViewer>("OnPageChange", &TppViewer::OnPageChange);
    c.Event<TppViewer>("OnStatusChange", &TppViewer::OnStatusChange);
})

} // namespace ui
