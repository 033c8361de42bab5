// Actions and the controls that follow them.
#include "platform/ui/actions.h"

#include "platform/ui/control.h"
#include "platform/ui/publish.h"

#include <algorithm>

namespace ui {

// Keeps a list of the controls linked to an action and tells them when its caption, enabling or
// visibility changes. The setters store the value and then call Changed, which calls ActionChanged
// on each client. The action does not own its clients; when destroyed it unlinks them, so none is
// left pointing at it.
TAction::~TAction() {
    // Loops over a copy, so clients_ may change while SetAction runs.
    for (TControl* client : std::vector<TControl*>(clients_))
        client->SetAction(nullptr);
}

void TAction::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed();
}

void TAction::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Changed();
}

void TAction::SetVisible(bool visible) {
    visible_ = visible;
    Changed();
}

void TAction::SetParentComponent(rtl::TComponent* parent) {
    // A parent that is not a TActionList is ignored and the earlier list stays.
    if (auto* list = dynamic_cast<TActionList*>(parent)) ActionList = list;
}

bool TAction::Execute() {
    if (!enabled_ || !OnExecute) return false;
    OnExecute(this);
    return true;
}

void TAction::AddClient(TControl* control) {
    // A control is held once, so one change notifies it once.
    if (std::find(clients_.begin(), clients_.end(), control) == clients_.end()) clients_.push_back(control);
}

void TAction::RemoveClient(TControl* control) { std::erase(clients_, control); }

void TAction::Changed() {
    // Runs over the live list: an ActionChanged that added or removed clients of this action would
    // invalidate the loop.
    for (TControl* client : clients_)
        client->ActionChanged();
}

VALMO_DEFINE_CLASS(TActionList, rtl::TComponent, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TAction, rtl::TComponent, [](rtl::ClassInfo& c) {
    // Caption, Enabled and Visible are published through their setters so that a value set by name
    // reaches the clients too; Hint and Checked are plain members, and assigning them notifies
    // nobody.
    c.Value<TAction>(
        "Caption", [](const TAction& a) { return a.Caption(); },
        [](TAction& a, const rtl::Variant& v) { a.SetCaption(v.AsString()); });
    c.Value<TAction>(
        "Enabled", [](const TAction& a) { return a.Enabled(); },
        [](TAction& a, const rtl::Variant& v) { a.SetEnabled(v.AsBoolean()); });
    c.Value<TAction>(
        "Visible", [](const TAction& a) { return a.Visible(); },
        [](TAction& a, const rtl::Variant& v) { a.SetVisible(v.AsBoolean()); });
    rtl::PublishMember(c, "Hint", &TAction::Hint);
    PublishShortCut<TAction>(c, "ShortCut", &TAction::ShortCut);
    rtl::PublishMember(c, "Checked", &TAction::Checked);
    c.Event<TAction>("OnExecute", &TAction::OnExecute);
})

} // namespace ui
