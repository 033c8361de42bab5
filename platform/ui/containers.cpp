// Panels, page controls, tool bars and status bars.
#include "platform/ui/containers.h"

#include "platform/rtl/enum_names.h"
#include "platform/ui/publish.h"

#include <algorithm>

namespace ui {

// Leaves the page control first, so that its page list and active page do not keep a pointer to a
// freed sheet.
TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

// Moves the sheet between page controls and keeps both sides in step: the sheet's pageControl_,
// the control's pages_ and active_, and the parent. Null only detaches it.
void TTabSheet::SetPageControl(TPageControl* control) {
    if (control == pageControl_) return;
    if (pageControl_) {
        // Erased before a new active page is chosen, so that front() cannot be this sheet. The
        // first page left takes over, not the neighbour: with A, B, C and C active, removing C
        // activates A. When none is left the active page becomes null.
        std::erase(pageControl_->pages_, this);
        if (pageControl_->active_ == this)
            pageControl_->SetActivePage(pageControl_->pages_.empty() ? nullptr : pageControl_->pages_.front());
    }
    // Must be set before SetActivePage below, which raises for a sheet whose PageControl is
    // another one.
    pageControl_ = control;
    SetParent(control);
    if (!control) return;
    control->pages_.push_back(this);
    // The first sheet added becomes the active page; a later one is hidden until it is chosen, so
    // at most one page shows.
    if (!control->active_)
        control->SetActivePage(this);
    else
        TControl::SetVisible(false);
}

void TTabSheet::SetParentComponent(rtl::TComponent* parent) {
    // A parent that is not a page control is ignored, and the sheet stays where it was.
    if (auto* control = dynamic_cast<TPageControl*>(parent)) SetPageControl(control);
}

// The index is looked up each time, so it shifts when an earlier sheet leaves: with A, B, C,
// removing A turns C's index from 2 to 1.
int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

TPageControl::TPageControl(rtl::TComponent* owner) : TWinControl(owner) { TabStop = true; }

// Raises for any index outside 0 to PageCount() - 1, negative ones included; SetActivePageIndex
// handles those before it calls this.
TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount())
        throw rtl::Exception(Name() + ": page index out of range (" + std::to_string(index) + ")");
    return pages_[index];
}

// The change made from code: it fires neither OnChanging nor OnChange, which only SelectByUser
// does. Null is allowed and hides every page.
void TPageControl::SetActivePage(TTabSheet* page) {
    // Checked before anything changes, so a refused page leaves the current one active and
    // visible.
    if (page && page->PageControl() != this) throw rtl::Exception(page->Name() + " is not a page of " + Name());
    active_ = page;
    // Sets every page, not just the old and the new one, so visibility agrees with active_
    // whatever it was before. The qualified call runs TControl's own SetVisible, bypassing any
    // override.
    for (TTabSheet* p : pages_)
        p->TControl::SetVisible(p == page);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

// Any negative index clears the active page, which matches the -1 that ActivePageIndex gives for
// none; an index past the end raises in Pages.
void TPageControl::SetActivePageIndex(int index) { SetActivePage(index < 0 ? nullptr : Pages(index)); }

// The change made by a person's click. OnChanging runs while the old page is still active and can
// refuse by clearing `allow`; OnChange runs once the new page is in place. Choosing the page
// already active fires neither, and a bad index raises before any event.
void TPageControl::SelectByUser(int index) {
    TTabSheet* page = Pages(index);
    if (page == active_) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    SetActivePage(page);
    if (OnChange) OnChange(this);
}

VALMO_DEFINE_CLASS(TPanel, TWinControl, [](rtl::ClassInfo& c) {
    const rtl::EnumNames bevels{"TBevelCut", {"bvNone", "bvRaised", "bvLowered", "bvSpace"}};
    rtl::PublishEnum(c, "BevelOuter", &TPanel::BevelOuter, bevels);
    rtl::PublishEnum(c, "BevelInner", &TPanel::BevelInner, bevels);
    rtl::PublishEnum(c, "BorderStyle", &TPanel::BorderStyle, rtl::EnumNames{"TBorderStyle", {"bsNone", "bsSingle"}});
    rtl::PublishEnum(c, "Alignment", &TPanel::Alignment, rtl::AlignmentNames());
})

VALMO_DEFINE_CLASS(TGroupBox, TWinControl, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TBevel, TGraphicControl, [](rtl::ClassInfo& c) {
    rtl::PublishEnum(
        c, "Shape", &TBevel::Shape,
        rtl::EnumNames{"TBevelShape",
                       {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}});
    rtl::PublishEnum(c, "Style", &TBevel::Style, rtl::EnumNames{"TBevelStyle", {"bsLowered", "bsRaised"}});
})

VALMO_DEFINE_CLASS(TImage, TGraphicControl, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Stretch", &TImage::Stretch);
    rtl::PublishMember(c, "Transparent", &TImage::Transparent);
    rtl::PublishMember(c, "Center", &TImage::Center);
    rtl::PublishMember(c, "Picture", &TImage::Picture);
})

VALMO_DEFINE_CLASS(TTabSheet, TWinControl, [](rtl::ClassInfo& c) {
    // Setting the property goes through SetPageControl, so a sheet assigned by name is entered in
    // the control's page list and gets its visibility just as one assigned from code.
    c.Reference<TTabSheet>(
        "PageControl", [](const TTabSheet& s) -> rtl::TComponent* { return s.PageControl(); },
        [](TTabSheet& s, rtl::TComponent* r) { s.SetPageControl(AsReference<TPageControl>(s, r, "PageControl")); });
    rtl::PublishMember(c, "TabVisible", &TTabSheet::TabVisible);
})

VALMO_DEFINE_CLASS(TPageControl, TWinControl, [](rtl::ClassInfo& c) {
    // Setting this goes through SetActivePage, so the sheet must already belong to the control, or
    // it raises; no change event fires.
    c.Reference<TPageControl>(
        "ActivePage", [](const TPageControl& p) -> rtl::TComponent* { return p.ActivePage(); },
        [](TPageControl& p, rtl::TComponent* r) { p.SetActivePage(AsReference<TTabSheet>(p, r, "ActivePage")); });
    c.Event<TPageControl>("OnChange", &TPageControl::OnChange);
    c.Event<TPageControl>("OnChanging", &TPageControl::OnChanging);
})

VALMO_DEFINE_CLASS(TToolBar, TWinControl, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "ButtonWidth", &TToolBar::ButtonWidth);
    rtl::PublishMember(c, "ButtonHeight", &TToolBar::ButtonHeight);
    rtl::PublishMember(c, "Flat", &TToolBar::Flat);
    rtl::PublishMember(c, "ShowCaptions", &TToolBar::ShowCaptions);
})

VALMO_DEFINE_CLASS(TToolButton, TGraphicControl, [](rtl::ClassInfo& c) {
    rtl::PublishEnum(
        c, "Style", &TToolButton::Style,
        rtl::EnumNames{"TToolButtonStyle", {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"}});
    rtl::PublishMember(c, "ImageIndex", &TToolButton::ImageIndex);
    rtl::PublishMember(c, "Down", &TToolButton::Down);
    rtl::PublishMember(c, "Grouped", &TToolButton::Grouped);
})

VALMO_DEFINE_CLASS(TStatusPanel, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Text", &TStatusPanel::Text);
    rtl::PublishMember(c, "Width", &TStatusPanel::Width);
    rtl::PublishEnum(c, "Alignment", &TStatusPanel::Alignment, rtl::AlignmentNames());
})

VALMO_DEFINE_CLASS(TStatusBar, TWinControl, [](rtl::ClassInfo& c) {
    c.Collection<TStatusBar>("Panels", [](TStatusBar& b) -> rtl::TCollection& { return b.Panels(); });
    rtl::PublishMember(c, "SimplePanel", &TStatusBar::SimplePanel);
    rtl::PublishMember(c, "SimpleText", &TStatusBar::SimpleText);
})

} // namespace ui
