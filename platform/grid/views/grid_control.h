// The grid control: its levels, each showing one view; the first level's view is the one shown.
#pragma once

#include "platform/grid/views/table_view.h"
#include "platform/ui/control.h"

#include <vector>

namespace grid {

class TcxGrid;

class TcxGridLevel : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxGridLevel)
public:
    explicit TcxGridLevel(rtl::TComponent* owner) : rtl::TComponent(owner) {}
    ~TcxGridLevel() override;
    TcxGridTableView* GridView() const { return view_; }
    void SetGridView(TcxGridTableView* view);
    void SetParentComponent(rtl::TComponent* parent) override;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    friend class TcxGrid;
    TcxGrid* grid_ = nullptr;
    TcxGridTableView* view_ = nullptr;
};

class TcxGrid : public ui::TWinControl {
    VALMO_COMPONENT_CLASS(TcxGrid)
public:
    explicit TcxGrid(rtl::TComponent* owner);
    ~TcxGrid() override;
    int LevelCount() const { return static_cast<int>(levels_.size()); }
    TcxGridLevel* Levels(int index) const;
    void AddLevel(TcxGridLevel* level);
    void RemoveLevel(TcxGridLevel* level);
    // The first level's view; null when there is none.
    TcxGridTableView* ActiveView() const;

private:
    std::vector<TcxGridLevel*> levels_;
};

// The grid a view is shown in; null when no level of a grid shows it.
TcxGrid* GridOf(const TcxGridTableView& view);

} // namespace grid
