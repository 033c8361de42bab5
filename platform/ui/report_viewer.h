// The report viewer: a control that shows laid-out pages one at a time at a zoom (the page's width, the
// whole page or a percentage) inside a scroll box, with page navigation, a status text and events when
// the page or the status change. Pages it is given are handed to the driver's preview; it prints them.
#pragma once

#include "platform/print/page.h"
#include "platform/ui/control.h"

namespace ui {

enum TppZoomSetting { zsWholePage, zsPageWidth, zsPercentage };

// A scroll bar of the viewer's scroll box: the position runs from 0 to Range minus the visible length.
struct TScrollBarState {
    int Position = 0;
    int Range = 0;
    int Increment = 8;
};

class TppViewer : public TWinControl {
    VALMO_COMPONENT_CLASS(TppViewer)
public:
    explicit TppViewer(rtl::TComponent* owner);

    int DeadSpace = 30; // around the page
    TColor PageColor = clWindow;

    // Takes the pages (a copy), shows the first at position 0 and hands them to the driver's preview.
    void ShowPages(const print::PageSet& pages);
    int PageCount() const { return static_cast<int>(pages_.pages.size()); }
    // 1-based; 0 without pages.
    int AbsolutePageNo() const { return page_; }
    // Goes to the page, kept within the first and the last; the vertical position returns to 0.
    void GotoPage(int page);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }

    TppZoomSetting ZoomSetting() const { return zoomSetting_; }
    void SetZoomSetting(TppZoomSetting setting);
    int ZoomPercentage() const { return zoomPercentage_; }
    // A percentage of the page's own size (zsPercentage).
    void SetZoomPercentage(int percentage);
    // The scale the page is drawn at.
    double Scale() const;

    const TScrollBarState& VertScrollBar() const { return vert_; }
    const TScrollBarState& HorzScrollBar() const { return horz_; }
    // Moves a bar, kept within 0 and its range minus the visible length.
    void SetVertPosition(int position);
    void SetHorzPosition(int position);
    // The largest vertical position: the bottom of the page.
    int VertBottom() const { return std::max(0, vert_.Range - Height); }

    const std::string& Status() const { return status_; }
    // Hands the pages to the printer; raises as the printer hand-off does.
    void Print();

    TNotifyEvent OnPageChange;
    TNotifyEvent OnStatusChange;

private:
    void Layout();
    void SetStatus(std::string status);

    print::PageSet pages_;
    int page_ = 0;
    TppZoomSetting zoomSetting_ = zsPageWidth;
    int zoomPercentage_ = 100;
    TScrollBarState vert_, horz_;
    std::string status_;
};

} // namespace ui
