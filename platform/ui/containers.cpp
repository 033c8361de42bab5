// Panels, page controls, tool bars and status bars.
#include "platform/ui/containers.h"

#include "platform/ui/enum_names.h"
#include "platform/ui/publish.h"

#include <algorithm>

namespace ui {

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetPageControl(TPageControl* control) {
    if (control == pageControl_) return;
    if (pageControl_) {
        std::erase(pageControl_->pages_, this);
        if (pageControl_->active_ == this)
            pageControl_->SetActivePage(pageControl_->pages_.empty() ? nullptr : pageControl_->pages_.front());
    }
    pageControl_ = control;
    SetParent(control);
    if (!control) return;
    control->pages_.push_back(this);
    if (!control->active_)
        control->SetActivePage(this);
    else
        TControl::SetVisible(false);
}

void TTabSheet::SetParentComponent(rtl::TComponent* parent) {
    if (auto* control = dynamic_cast<TPageControl*>(parent)) SetPageControl(control);
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

TPageControl::TPageControl(rtl::TComponent* owner) : TWinControl(owner) { TabStop = true; }

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount())
        throw rtl::Exception(Name() + ": page index out of range (" + std::to_string(index) + ")");
    return pages_[index];
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page && page->PageControl() != this) throw rtl::Exception(page->Name() + " is not a page of " + Name());
    active_ = page;
    for (TTabSheet* p : pages_)
        p->TControl::SetVisible(p == page);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) { SetActivePage(index < 0 ? nullptr : Pages(index)); }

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
    const EnumNames bevels{"bvNone", "bvRaised", "bvLowered", "bvSpace"};
    c.Value<TPanel>(
        "BevelOuter", [](const TPanel& p) { return p.BevelOuter; },
        [](TPanel& p, const rtl::Variant& v) { p.BevelOuter = v.AsInteger(); }, bevels.Parser());
    c.Value<TPanel>(
        "BevelInner", [](const TPanel& p) { return p.BevelInner; },
        [](TPanel& p, const rtl::Variant& v) { p.BevelInner = v.AsInteger(); }, bevels.Parser());
    c.Value<TPanel>(
        "BorderStyle", [](const TPanel& p) { return p.BorderStyle; },
        [](TPanel& p, const rtl::Variant& v) { p.BorderStyle = v.AsInteger(); },
        EnumNames{"bsNone", "bsSingle"}.Parser());
    c.Value<TPanel>(
        "Alignment", [](const TPanel& p) { return p.Alignment; },
        [](TPanel& p, const rtl::Variant& v) { p.Alignment = v.AsInteger(); },
        EnumNames{"taLeftJustify", "taRightJustify", "taCenter"}.Parser());
})

VALMO_DEFINE_CLASS(TGroupBox, TWinControl, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TBevel, TGraphicControl, [](rtl::ClassInfo& c) {
    c.Value<TBevel>(
        "Shape", [](const TBevel& b) { return b.Shape; },
        [](TBevel& b, const rtl::Variant& v) { b.Shape = v.AsInteger(); },
        EnumNames{"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}.Parser());
    c.Value<TBevel>(
        "Style", [](const TBevel& b) { return b.Style; },
        [](TBevel& b, const rtl::Variant& v) { b.Style = v.AsInteger(); }, EnumNames{"bsLowered", "bsRaised"}.Parser());
})

VALMO_DEFINE_CLASS(TImage, TGraphicControl, [](rtl::ClassInfo& c) {
    PublishBool<TImage>(c, "Stretch", &TImage::Stretch);
    PublishBool<TImage>(c, "Transparent", &TImage::Transparent);
    PublishBool<TImage>(c, "Center", &TImage::Center);
    PublishText<TImage>(c, "Picture", &TImage::Picture);
})

VALMO_DEFINE_CLASS(TTabSheet, TWinControl, [](rtl::ClassInfo& c) {
    c.Reference<TTabSheet>(
        "PageControl", [](const TTabSheet& s) -> rtl::TComponent* { return s.PageControl(); },
        [](TTabSheet& s, rtl::TComponent* r) { s.SetPageControl(AsReference<TPageControl>(s, r, "PageControl")); });
    PublishBool<TTabSheet>(c, "TabVisible", &TTabSheet::TabVisible);
})

VALMO_DEFINE_CLASS(TPageControl, TWinControl, [](rtl::ClassInfo& c) {
    c.Reference<TPageControl>(
        "ActivePage", [](const TPageControl& p) -> rtl::TComponent* { return p.ActivePage(); },
        [](TPageControl& p, rtl::TComponent* r) { p.SetActivePage(AsReference<TTabSheet>(p, r, "ActivePage")); });
    c.Event<TPageControl>("OnChange", &TPageControl::OnChange);
    c.Event<TPageControl>("OnChanging", &TPageControl::OnChanging);
})

VALMO_DEFINE_CLASS(TToolBar, TWinControl, [](rtl::ClassInfo& c) {
    PublishInt<TToolBar>(c, "ButtonWidth", &TToolBar::ButtonWidth);
    PublishInt<TToolBar>(c, "ButtonHeight", &TToolBar::ButtonHeight);
    PublishBool<TToolBar>(c, "Flat", &TToolBar::Flat);
    PublishBool<TToolBar>(c, "ShowCaptions", &TToolBar::ShowCaptions);
})

VALMO_DEFINE_CLASS(TToolButton, TGraphicControl, [](rtl::ClassInfo& c) {
    c.Value<TToolButton>(
        "Style", [](const TToolButton& b) { return b.Style; },
        [](TToolButton& b, const rtl::Variant& v) { b.Style = v.AsInteger(); },
        EnumNames{"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"}.Parser());
    PublishInt<TToolButton>(c, "ImageIndex", &TToolButton::ImageIndex);
    PublishBool<TToolButton>(c, "Down", &TToolButton::Down);
    PublishBool<TToolButton>(c, "Grouped", &TToolButton::Grouped);
})

VALMO_DEFINE_CLASS(TStatusPanel, rtl::TComponent, [](rtl::ClassInfo& c) {
    PublishText<TStatusPanel>(c, "Text", &TStatusPanel::Text);
    PublishInt<TStatusPanel>(c, "Width", &TStatusPanel::Width);
    c.Value<TStatusPanel>(
        "Alignment", [](const TStatusPanel& p) { return p.Alignment; },
        [](TStatusPanel& p, const rtl::Variant& v) { p.Alignment = v.AsInteger(); },
        EnumNames{"taLeftJustify", "taRightJustify", "taCenter"}.Parser());
})

VALMO_DEFINE_CLASS(TStatusBar, TWinControl, [](rtl::ClassInfo& c) {
    c.Collection<TStatusBar>("Panels", [](TStatusBar& b) -> rtl::TCollection& { return b.Panels(); });
    PublishBool<TStatusBar>(c, "SimplePanel", &TStatusBar::SimplePanel);
    PublishText<TStatusBar>(c, "SimpleText", &TStatusBar::SimpleText);
})

} // namespace ui
