// Containers and frames of a screen: panels, group boxes, bevels, images, page controls with their tab
// sheets, tool bars with tool buttons, and status bars with their panels.
#pragma once

#include "platform/rtl/collection.h"
#include "platform/ui/stdctrls.h"

#include <vector>

namespace ui {

class TPanel : public TWinControl {
    VALMO_COMPONENT_CLASS(TPanel)
public:
    explicit TPanel(rtl::TComponent* owner) : TWinControl(owner) {}
    int BevelOuter = 1, BevelInner = 0; // bvNone, bvRaised, bvLowered, bvSpace
    int BorderStyle = 0;                // bsNone, bsSingle
    int Alignment = taCenter;
};

class TGroupBox : public TWinControl {
    VALMO_COMPONENT_CLASS(TGroupBox)
public:
    explicit TGroupBox(rtl::TComponent* owner) : TWinControl(owner) {}
};

class TBevel : public TGraphicControl {
    VALMO_COMPONENT_CLASS(TBevel)
public:
    explicit TBevel(rtl::TComponent* owner) : TGraphicControl(owner) {}
    int Shape = 0; // bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer
    int Style = 0; // bsLowered, bsRaised
};

// A picture; headless, it keeps where its picture came from.
class TImage : public TGraphicControl {
    VALMO_COMPONENT_CLASS(TImage)
public:
    explicit TImage(rtl::TComponent* owner) : TGraphicControl(owner) {}
    bool Stretch = false, Transparent = false, Center = false;
    std::string Picture; // empty when none is loaded
};

class TPageControl;

// Shown only while it is its page control's active page.
class TTabSheet : public TWinControl {
    VALMO_COMPONENT_CLASS(TTabSheet)
public:
    explicit TTabSheet(rtl::TComponent* owner) : TWinControl(owner) {}
    ~TTabSheet() override;
    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* control);
    void SetParentComponent(rtl::TComponent* parent) override;
    int PageIndex() const;
    bool TabVisible = true;

private:
    TPageControl* pageControl_ = nullptr;
};

// A person's pick of a tab asks OnChanging (which may refuse), then fires OnChange.
class TPageControl : public TWinControl {
    VALMO_COMPONENT_CLASS(TPageControl)
public:
    explicit TPageControl(rtl::TComponent* owner);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return active_; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    void SelectByUser(int index) override;
    TNotifyEvent OnChange;
    std::function<void(rtl::TComponent* sender, bool& allowChange)> OnChanging;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
};

class TToolBar : public TWinControl {
    VALMO_COMPONENT_CLASS(TToolBar)
public:
    explicit TToolBar(rtl::TComponent* owner) : TWinControl(owner) {}
    int ButtonWidth = 23, ButtonHeight = 22;
    bool Flat = false, ShowCaptions = false;
};

class TToolButton : public TGraphicControl {
    VALMO_COMPONENT_CLASS(TToolButton)
public:
    explicit TToolButton(rtl::TComponent* owner) : TGraphicControl(owner) {}
    int Style = 0; // tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider
    int ImageIndex = -1;
    bool Down = false, Grouped = false;
};

class TStatusPanel : public rtl::TCollectionItem {
    VALMO_COMPONENT_CLASS(TStatusPanel)
public:
    std::string Text;
    int Width = 50;
    int Alignment = taLeftJustify;
};

class TStatusBar : public TWinControl {
    VALMO_COMPONENT_CLASS(TStatusBar)
public:
    explicit TStatusBar(rtl::TComponent* owner) : TWinControl(owner) {}
    rtl::TTypedCollection<TStatusPanel>& Panels() { return panels_; }
    bool SimplePanel = false;
    std::string SimpleText;

private:
    rtl::TTypedCollection<TStatusPanel> panels_;
};

} // namespace ui
