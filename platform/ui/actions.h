// Action lists and actions: named commands whose caption, enabling and visibility the controls linked to
// them follow, executed by those controls' clicks.
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/types.h"

#include <string>
#include <vector>

namespace ui {

class TControl;

class TActionList : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TActionList)
public:
    using rtl::TComponent::TComponent;
};

class TAction : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TAction)
public:
    explicit TAction(rtl::TComponent* owner) : rtl::TComponent(owner) {}
    ~TAction() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    std::string Hint;
    TShortCut ShortCut = 0;
    bool Checked = false;
    TActionList* ActionList = nullptr;
    void SetParentComponent(rtl::TComponent* parent) override;

    // Fires OnExecute when enabled; false when it did not run. An exception leaves the call.
    bool Execute();
    TNotifyEvent OnExecute;

    void AddClient(TControl* control);
    void RemoveClient(TControl* control);

private:
    void Changed();
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<TControl*> clients_;
};

} // namespace ui
