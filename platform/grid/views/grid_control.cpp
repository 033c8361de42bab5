// The grid control and its levels.
#include "platform/grid/views/grid_control.h"

#include "platform/ui/publish.h"

#include <algorithm>

namespace grid {

// Ties levels, grid and views together by plain pointers through which nothing is deleted, so the
// links have to be cleared when one end goes. A level leaves its grid on destruction, a dying grid
// clears the back pointers of its levels, and a freed view reaches the level through Notification.
// Levels enter a grid through AddLevel, called directly or from SetParentComponent, and the grid
// shows the view of its first level.
TcxGridLevel::~TcxGridLevel() {
    if (grid_) grid_->RemoveLevel(this);
}

void TcxGridLevel::SetGridView(TcxGridTableView* view) {
    view_ = view;
    if (view) FreeNotification(view);
}

void TcxGridLevel::SetParentComponent(rtl::TComponent* parent) {
    if (auto* grid = dynamic_cast<TcxGrid*>(parent)) grid->AddLevel(this);
}

void TcxGridLevel::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    if (operation == rtl::TOperation::opRemove && component == view_) view_ = nullptr;
}

TcxGrid::TcxGrid(rtl::TComponent* owner) : ui::TWinControl(owner) { TabStop = true; }

TcxGrid::~TcxGrid() {
    for (TcxGridLevel* level : levels_)
        level->grid_ = nullptr;
}

TcxGridLevel* TcxGrid::Levels(int index) const {
    if (index < 0 || index >= LevelCount())
        throw rtl::Exception(Name() + ": level index out of range (" + std::to_string(index) + ")");
    return levels_[index];
}

void TcxGrid::AddLevel(TcxGridLevel* level) {
    // Leaving the old grid first keeps a level in one list at a time; adding it again to the same
    // grid moves it to the end.
    if (level->grid_) level->grid_->RemoveLevel(level);
    level->grid_ = this;
    levels_.push_back(level);
}

void TcxGrid::RemoveLevel(TcxGridLevel* level) {
    std::erase(levels_, level);
    level->grid_ = nullptr;
}

TcxGridTableView* TcxGrid::ActiveView() const { return levels_.empty() ? nullptr : levels_.front()->GridView(); }

TcxGrid* GridOf(const TcxGridTableView& view) {
    const rtl::TComponent* owner = view.Owner();
    if (!owner) return nullptr;
    // Searches only the components owned directly by the view's owner, so a grid with another
    // owner is not found.
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* grid = dynamic_cast<TcxGrid*>(owner->Components(i)))
            for (int l = 0; l < grid->LevelCount(); ++l)
                if (grid->Levels(l)->GridView() == &view) return grid;
    return nullptr;
}

VALMO_DEFINE_CLASS(TcxGridLevel, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Reference<TcxGridLevel>(
        "GridView", [](const TcxGridLevel& l) -> rtl::TComponent* { return l.GridView(); },
        [](TcxGridLevel& l, rtl::TComponent* r) {
            l.SetGridView(ui::AsReference<TcxGridTableView>(l, r, "GridView"));
        });
})

VALMO_DEFINE_CLASS(TcxGrid, ui::TWinControl, [](rtl::ClassInfo&) {})

} // namespace grid
