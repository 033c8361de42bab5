// Menus and menu items.
#include "platform/ui/menus.h"

#include "platform/ui/publish.h"

namespace ui {

// Links menu items into a tree and searches it for shortcuts. A TMenu holds one root item of its
// own, and the items added to the menu hang below it. Each link is kept on both sides, in parent_
// and items_: Add and Remove change the two together, and this destructor unhooks the item from
// its children and its parent so that neither keeps a dangling pointer.
TMenuItem::~TMenuItem() {
    for (TMenuItem* item : std::vector<TMenuItem*>(items_))
        item->parent_ = nullptr;
    if (parent_) parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw rtl::Exception("Menu index out of range (" + std::to_string(index) + ")");
    return items_[index];
}

void TMenuItem::Add(TMenuItem* item) {
    // Leaving the old parent first keeps an item in one list only; adding it again to the same
    // parent moves it to the end.
    if (item->parent_) item->parent_->Remove(item);
    item->parent_ = this;
    items_.push_back(item);
}

void TMenuItem::Remove(TMenuItem* item) {
    std::erase(items_, item);
    if (item->parent_ == this) item->parent_ = nullptr;
}

void TMenuItem::SetParentComponent(rtl::TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items().Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortcut) {
    // A disabled item also shuts off everything below it.
    if (!Enabled) return nullptr;
    // Zero means no shortcut, so it must not match the items that have none.
    if (shortcut != 0 && ShortCut == shortcut) return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->FindShortCut(shortcut)) return found;
    return nullptr;
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

TMenu::TMenu(rtl::TComponent* owner) : rtl::TComponent(owner), items_(new TMenuItem(nullptr)) {}

VALMO_DEFINE_CLASS(TMenuItem, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Caption", &TMenuItem::Caption);
    PublishShortCut<TMenuItem>(c, "ShortCut", &TMenuItem::ShortCut);
    rtl::PublishMember(c, "Enabled", &TMenuItem::Enabled);
    rtl::PublishMember(c, "Visible", &TMenuItem::Visible);
    rtl::PublishMember(c, "Checked", &TMenuItem::Checked);
    rtl::PublishMember(c, "Hint", &TMenuItem::Hint);
    c.Event<TMenuItem>("OnClick", &TMenuItem::OnClick);
})

VALMO_DEFINE_CLASS(TMenu, rtl::TComponent, [](rtl::ClassInfo&) {})
VALMO_DEFINE_CLASS(TMainMenu, TMenu, [](rtl::ClassInfo&) {})
VALMO_DEFINE_CLASS(TPopupMenu, TMenu, [](rtl::ClassInfo& c) { c.Event<TPopupMenu>("OnPopup", &TPopupMenu::OnPopup); })

} // namespace ui
