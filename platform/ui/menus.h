// Main and pop-up menus with their items; an enabled item with a shortcut takes that key stroke.
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/types.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class TMenuItem : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TMenuItem)
public:
    explicit TMenuItem(rtl::TComponent* owner) : rtl::TComponent(owner) {}
    ~TMenuItem() override;

    std::string Caption; // "-" is a separator
    TShortCut ShortCut = 0;
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    std::string Hint;

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    void SetParentComponent(rtl::TComponent* parent) override;

    // The enabled item (this one or below it) with that shortcut; null when none.
    TMenuItem* FindShortCut(TShortCut shortcut);
    // Fires OnClick; an exception leaves the call.
    void Click();
    TNotifyEvent OnClick;

private:
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

class TMenu : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TMenu)
public:
    explicit TMenu(rtl::TComponent* owner);
    TMenuItem& Items() { return *items_; }
    // The enabled item with that shortcut; null when none.
    TMenuItem* FindShortCut(TShortCut shortcut) { return items_->FindShortCut(shortcut); }

private:
    rtl::ComponentPtr<TMenuItem> items_;
};

class TMainMenu : public TMenu {
    VALMO_COMPONENT_CLASS(TMainMenu)
public:
    using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
    VALMO_COMPONENT_CLASS(TPopupMenu)
public:
    using TMenu::TMenu;
    TNotifyEvent OnPopup;
};

} // namespace ui
