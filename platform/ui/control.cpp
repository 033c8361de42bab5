// Controls and window controls: parents, texts, visibility, focus and tab order.
#include "platform/ui/control.h"

#include "platform/rtl/enum_names.h"
#include "platform/ui/actions.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/publish.h"

#include <algorithm>

namespace ui {

// Keeps the tree of controls consistent: a child's parent pointer and the parent's two lists
// change together through SetParent, AddChild and RemoveChild. Visibility, enabling and focus are
// answered by walking that tree upwards to a form, while tab order is found by walking it
// downwards. An attached action pushes its state into the control through ActionChanged and serves
// as the fallback for clicks. The class definitions at the end publish properties and events by
// name, mostly through the same setters that code calls.
TControl::TControl(rtl::TComponent* owner) : rtl::TComponent(owner) {}

// The control takes itself out of what may still point at it: the form, the action's client list
// and the parent's lists. The form is found by walking parent_, so that pointer must still be
// valid here; a dying parent clears it in its children first.
TControl::~TControl() {
    if (TForm* form = ParentForm(); form && form != this) form->ForgetControl(this);
    if (action_) action_->RemoveClient(this);
    if (parent_) parent_->RemoveChild(this);
}

void TControl::SetParent(TWinControl* parent) {
    // Setting the same parent again must change nothing: removing and adding would move the
    // control to the end of the child list and the tab order.
    if (parent == parent_) return;
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->AddChild(this);
}

void TControl::SetParentComponent(rtl::TComponent* parent) {
    // A parent that is not a window control is ignored, and the control keeps the parent it had.
    if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

TForm* TControl::ParentForm() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (auto* form = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(form);
    return nullptr;
}

void TControl::SetText(std::string text) {
    // An equal text returns before TextChanged, so descendants hear of real changes and not of
    // repeated assignments.
    if (text == text_) return;
    text_ = std::move(text);
    TextChanged();
}

void TControl::SetVisible(bool visible) { visible_ = visible; }

void TControl::SetEnabled(bool enabled) { enabled_ = enabled; }

// Climbs by recursion until a control has no parent, and that topmost one must be a form. A
// visible edit on a hidden panel is not showing, nor is a visible panel that was never put on a
// form.
bool TControl::Showing() const {
    if (!visible_) return false;
    if (parent_) return parent_->Showing();
    return dynamic_cast<const TForm*>(this) != nullptr;
}

bool TControl::Usable() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return Showing();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
    // Asks to be told when the menu is destroyed, so that Notification can clear the pointer
    // before it dangles.
    if (menu) FreeNotification(menu);
}

// The old action loses this client before the new one gains it. ActionChanged reads action_, so
// the pointer is set first. Passing null detaches the control but leaves the caption, hint and
// states last copied from the action.
void TControl::SetAction(TAction* action) {
    if (action_ == action) return;
    if (action_) action_->RemoveClient(this);
    action_ = action;
    if (action_) {
        action_->AddClient(this);
        ActionChanged();
    }
}

void TControl::ActionChanged() {
    if (!action_) return;
    // The setters are used instead of the fields so that TextChanged and overridden SetEnabled and
    // SetVisible run. The control's own caption, states and hint are overwritten.
    SetCaption(action_->Caption());
    SetEnabled(action_->Enabled());
    SetVisible(action_->Visible());
    Hint = action_->Hint;
}

void TControl::Click() {
    // A handler replaces the action rather than adding to it: with both assigned, the action does
    // not run unless the handler executes it.
    if (OnClick)
        OnClick(this);
    else if (action_)
        action_->Execute();
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::SelectByUser(int) { throw rtl::Exception(Name() + " (" + ClassName() + ") has no items to select"); }

void TControl::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    if (operation != rtl::TOperation::opRemove) return;
    if (component == popupMenu_) popupMenu_ = nullptr;
    if (component == action_) action_ = nullptr;
}

TWinControl::TWinControl(rtl::TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // Children are detached, not deleted. The loop runs over a copy because each
    // SetParent(nullptr) erases the child from controls_, which would invalidate the iteration.
    for (TControl* child : std::vector<TControl*>(controls_))
        child->SetParent(nullptr);
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw rtl::Exception("Control index out of bounds (" + std::to_string(index) + ")");
    return controls_[index];
}

void TWinControl::AddChild(TControl* control) {
    controls_.push_back(control);
    // Graphic controls stay out of tabList_, so tab positions count window controls alone and can
    // differ from indexes in controls_.
    if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
}

void TWinControl::RemoveChild(TControl* control) {
    std::erase(controls_, control);
    std::erase(tabList_, control);
}

int TWinControl::TabOrder() const {
    if (!Parent()) return 0;
    const auto& list = Parent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// The control is erased before the position is clamped, so the limit is the number of its
// siblings. In a list A, B, C, giving A order 5 leaves B, C, clamps 5 to 2 and yields B, C, A.
// Without a parent the call does nothing.
void TWinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    std::erase(list, this);
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

bool TWinControl::CanFocus() const {
    const TForm* form = ParentForm();
    // A form is its own ParentForm, so the comparison with this keeps a form from being focused as
    // one of its own controls.
    return form && form != this && form->Visible() && Usable();
}

bool TWinControl::Focused() const {
    const TForm* form = ParentForm();
    return form && form->Visible() && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw rtl::Exception("Cannot focus a disabled or invisible window");
    ParentForm()->SetActiveControl(this);
}

// Each container comes directly before its own contents. A panel P holding A and B, followed by a
// button C, gives P, A, B, C.
std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> out;
    for (TWinControl* child : tabList_) {
        out.push_back(child);
        const std::vector<TWinControl*> inner = child->TabOrderList();
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    const std::vector<TWinControl*> list = TabOrderList();
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // When current is null or not in the list, the start is placed so that the first step lands on
    // the first control going forward or the last going backward. With 3 controls, forward starts
    // at 2 and (2 + 1) % 3 is 0; backward starts at 0 and (0 + 2) % 3 is 2.
    if (start == count) start = forward ? count - 1 : 0;
    int i = start;
    // The step comes before the test, so current is tried last, after a full round, and is
    // returned if it is the one control that qualifies. Adding count before subtracting 1 keeps
    // the backward index from going negative.
    do {
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl* candidate = list[i];
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop)) return candidate;
    } while (i != start);
    return nullptr;
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
    // The key is passed by reference, so a change the handler makes reaches the caller.
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char32_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

VALMO_DEFINE_CLASS(TControl, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishMember(c, "Left", &TControl::Left);
    rtl::PublishMember(c, "Top", &TControl::Top);
    rtl::PublishMember(c, "Width", &TControl::Width);
    rtl::PublishMember(c, "Height", &TControl::Height);
    rtl::PublishEnum(c, "Align", &TControl::Align,
                     rtl::EnumNames{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}});
    // Caption and Text publish the same stored string, so setting one replaces the other.
    c.Value<TControl>(
        "Caption", [](const TControl& t) { return t.Caption(); },
        [](TControl& t, const rtl::Variant& v) { t.SetCaption(v.AsString()); });
    c.Value<TControl>(
        "Text", [](const TControl& t) { return t.Text(); },
        [](TControl& t, const rtl::Variant& v) { t.SetText(v.AsString()); });
    c.Value<TControl>(
        "Visible", [](const TControl& t) { return t.Visible(); },
        [](TControl& t, const rtl::Variant& v) { t.SetVisible(v.AsBoolean()); });
    c.Value<TControl>(
        "Enabled", [](const TControl& t) { return t.Enabled(); },
        [](TControl& t, const rtl::Variant& v) { t.SetEnabled(v.AsBoolean()); });
    rtl::PublishColor(c, "Color", &TControl::Color);
    c.Object<TControl>("Font", [](TControl& t) -> rtl::TComponent& { return t.Font(); });
    rtl::PublishMember(c, "Hint", &TControl::Hint);
    rtl::PublishMember(c, "ShowHint", &TControl::ShowHint);
    c.Value<TControl>(
        "Cursor", [](const TControl& t) { return static_cast<int>(t.Cursor); },
        [](TControl& t, const rtl::Variant& v) { t.Cursor = static_cast<TCursor>(v.AsInteger()); },
        rtl::EnumNames{"TCursor", {"crDefault", "crHourGlass", "crSQLWait", "crHandPoint", "crArrow"}}.Parser());
    c.Reference<TControl>(
        "PopupMenu", [](const TControl& t) -> rtl::TComponent* { return t.PopupMenu(); },
        [](TControl& t, rtl::TComponent* r) { t.SetPopupMenu(AsReference<TPopupMenu>(t, r, "PopupMenu")); });
    // Assigning goes through SetAction, which copies the action's caption, states and hint at
    // once.
    c.Reference<TControl>(
        "Action", [](const TControl& t) -> rtl::TComponent* { return t.Action(); },
        [](TControl& t, rtl::TComponent* r) { t.SetAction(AsReference<TAction>(t, r, "Action")); });
    c.Event<TControl>("OnClick", &TControl::OnClick);
    c.Event<TControl>("OnDblClick", &TControl::OnDblClick);
})

VALMO_DEFINE_CLASS(TGraphicControl, TControl, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TWinControl, TControl, [](rtl::ClassInfo& c) {
    // Written through SetTabOrder, so the value is clamped to the siblings present at that moment.
    c.Value<TWinControl>(
        "TabOrder", [](const TWinControl& t) { return t.TabOrder(); },
        [](TWinControl& t, const rtl::Variant& v) { t.SetTabOrder(v.AsInteger()); });
    rtl::PublishMember(c, "TabStop", &TWinControl::TabStop);
    c.Event<TWinControl>("OnEnter", &TWinControl::OnEnter);
    c.Event<TWinControl>("OnExit", &TWinControl::OnExit);
    c.Event<TWinControl>("OnKeyDown", &TWinControl::OnKeyDown);
    c.Event<TWinControl>("OnKeyUp", &TWinControl::OnKeyUp);
    c.Event<TWinControl>("OnKeyPress", &TWinControl::OnKeyPress);
})

} // namespace ui
