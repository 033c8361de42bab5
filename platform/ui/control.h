// Controls: components shown on a form, with a parent, text, visibility, enabling, bounds and font, and
// window controls that hold children, take the focus in tab order and receive keys.
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/graphics.h"
#include "platform/ui/types.h"

#include <string>
#include <vector>

namespace ui {

class TWinControl;
class TForm;
class TPopupMenu;
class TAction;

class TControl : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TControl)
public:
    explicit TControl(rtl::TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // A resource nests a control in its parent window control.
    void SetParentComponent(rtl::TComponent* parent) override;
    // The form the control is on (the control itself for a form); null when it is on none.
    TForm* ParentForm() const;

    // Caption and Text are one text, as the platform kept them.
    const std::string& Caption() const { return text_; }
    void SetCaption(std::string text) { SetText(std::move(text)); }
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    // Visible itself and every parent up to a shown form.
    bool Showing() const;
    // Showing, and enabled with every parent.
    bool Usable() const;

    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Align = 0; // alNone, alTop, alBottom, alLeft, alRight, alClient
    TColor Color = clBtnFace;
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    std::string Hint;
    bool ShowHint = false;
    TCursor Cursor = TCursor::crDefault;

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    // The action whose caption, enabling, visibility and hint the control follows and which a click
    // without OnClick executes.
    TAction* Action() const { return action_; }
    void SetAction(TAction* action);
    void ActionChanged();

    // Fires OnClick (or executes the action); an exception leaves the call.
    virtual void Click();
    void DblClick();
    // What a person's click does: Click, or for check boxes and radio buttons their toggling.
    virtual void ClickByUser() { Click(); }
    // A person picks item `index` of a list, combo box or radio group; other controls raise Exception.
    virtual void SelectByUser(int index);
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    // Told after the text changed (edits fire OnChange here).
    virtual void TextChanged() {}

private:
    TWinControl* parent_ = nullptr;
    std::string text_;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    TPopupMenu* popupMenu_ = nullptr;
    TAction* action_ = nullptr;
};

// A control drawn on its parent, never focused (labels, speed buttons, images).
class TGraphicControl : public TControl {
    VALMO_COMPONENT_CLASS(TGraphicControl)
public:
    using TControl::TControl;
};

class TWinControl : public TControl {
    VALMO_COMPONENT_CLASS(TWinControl)
public:
    explicit TWinControl(rtl::TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;

    // Position among the parent's window controls in tab order.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop = false;

    // Usable and the form shown; a form's own controls only.
    bool CanFocus() const;
    bool Focused() const;
    // Makes this the active control of its form; raises Exception "Cannot focus a disabled or invisible
    // window" when it cannot take the focus. The exit and enter handlers' exceptions leave the call.
    void SetFocus();

    // Every window control inside this one, depth first in tab order.
    std::vector<TWinControl*> TabOrderList() const;
    // The next control after `current` in tab order that can take the focus (with a tab stop when
    // asked); wraps around; null when there is none.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;

    // Key steps of a person's key stroke, in order; each fires its handler.
    virtual void KeyDown(uint16_t& key, TShiftState shift);
    virtual void KeyPress(char32_t& key);
    // What the control itself does with a typed character that no handler took.
    virtual void DefaultKeyPress(char32_t) {}
    // Keys that the control takes itself instead of the form's dialog keys (Tab, Enter).
    virtual bool WantsKey(uint16_t) const { return false; }
    // Forgets what was typed into the control and not yet taken into its data (a data-aware edit shows its
    // field again), as Esc does; nothing for a control that keeps no such text.
    virtual void DropTyping() {}

    // Focus moves: fire OnExit and OnEnter.
    virtual void DoEnter();
    virtual void DoExit();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

private:
    friend class TControl;
    void AddChild(TControl* control);
    void RemoveChild(TControl* control);
    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
};

} // namespace ui
