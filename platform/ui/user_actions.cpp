// A person's actions on controls and forms.
#include "platform/ui/user_actions.h"

#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

namespace ui::user {

namespace {

// Plays a person's actions on controls, forms and menu items: a check that the action is possible
// throws straight to the caller, then the action itself runs inside RunUserAction. PressKey and
// Type both end in Stroke, which offers a key to popup menus, the form's menu, key-down handlers,
// Tab movement and character handlers, stopping where one takes it. The target is looked up afresh
// for each stroke, because a handler may have moved the focus in between.
std::string Who(const rtl::TComponent& c) { return c.Name().empty() ? c.ClassName() : c.Name(); }

// The form is tested first, then visibility, then the enabled state, so the message names the
// outermost obstacle. A control without a parent form counts as not shown.
void RequireReachable(const TControl& control, const char* verb) {
    const TForm* form = control.ParentForm();
    if (!form || !form->Visible())
        throw rtl::Exception(std::string("Cannot ") + verb + " " + Who(control) + ": its form is not shown");
    if (!control.Showing())
        throw rtl::Exception(std::string("Cannot ") + verb + " " + Who(control) + ": it is not visible");
    if (!control.Usable())
        throw rtl::Exception(std::string("Cannot ") + verb + " " + Who(control) + ": it is disabled");
}

// An active control that does not hold the focus is passed over, and the form itself takes the
// key.
TWinControl& Target(TForm& form) {
    TWinControl* active = form.ActiveControl();
    return active && active->Focused() ? *active : form;
}

char32_t CharOfKey(uint16_t key) {
    switch (key) {
    case VK_RETURN:
        return U'\r';
    case VK_ESCAPE:
        return 27;
    case VK_BACK:
        return 8;
    default:
        return 0;
    }
}

// Letters map to the upper-case key, so a typed a arrives as key 65 with the character still a.
// Punctuation and characters outside ASCII give 0, which skips the key-down step.
uint16_t KeyOfChar(char32_t ch) {
    if (ch == U'\r') return VK_RETURN;
    if (ch == U'\t') return VK_TAB;
    if (ch == 8) return VK_BACK;
    if (ch == 27) return VK_ESCAPE;
    if (ch < 128 && std::isalnum(static_cast<int>(ch)))
        return static_cast<uint16_t>(std::toupper(static_cast<int>(ch)));
    if (ch == U' ') return VK_SPACE;
    return 0;
}

// One key stroke with its character (0 for keys without one).
void Stroke(TForm& form, uint16_t key, TShiftState shift, char32_t ch) {
    if (!form.Visible()) throw rtl::Exception("Cannot type on " + Who(form) + ": it is not shown");
    TWinControl& target = Target(form);
    RunUserAction(&target, [&] {
        const TShortCut shortcut = ShortCut(key, shift);
        // The search climbs from the target through its parents, so the nearest popup menu with
        // the shortcut wins over outer ones and over the form's main menu.
        for (TControl* c = &target; c; c = c->Parent())
            if (c->PopupMenu())
                if (TMenuItem* item = c->PopupMenu()->FindShortCut(shortcut)) return item->Click();
        if (form.Menu)
            if (TMenuItem* item = form.Menu->FindShortCut(shortcut)) return item->Click();
        uint16_t k = key;
        if (key != 0) { // characters without a key of their own have no key-down step
            // Handlers get k by reference: one that sets it to 0 swallows the key, and neither the
            // later handlers nor the character step run. The form does not preview when it is
            // itself the target, or it would see the key twice.
            if (form.KeyPreview && &target != &form) form.KeyDown(k, shift);
            if (k == 0) return;
            target.KeyDown(k, shift);
            if (k == 0) return;
        }
        if (k == VK_TAB && !target.WantsKey(VK_TAB)) return form.SelectNext(&target, !(shift & ssShift), true);
        char32_t c = ch;
        if (c == 0) return;
        if (form.KeyPreview && &target != &form) form.KeyPress(c);
        if (c == 0) return;
        target.KeyPress(c);
        if (c == 0) return;
        target.DefaultKeyPress(c);
    });
}

} // namespace

void Click(TControl& control) {
    RequireReachable(control, "click");
    RunUserAction(&control, [&control] {
        if (auto* win = dynamic_cast<TWinControl*>(&control); win && win->CanFocus() && win->TabStop) {
            win->ParentForm()->SetActiveControl(win);
            if (win->ParentForm()->ActiveControl() != win) return; // an exit handler kept the focus
        }
        control.ClickByUser();
    });
}

void DoubleClick(TControl& control) {
    Click(control);
    // The handlers of the first click may have hidden or disabled the control, so it is checked
    // again.
    RequireReachable(control, "double-click");
    RunUserAction(&control, [&control] { control.DblClick(); });
}

void Click(TMenuItem& item) {
    for (const TMenuItem* i = &item; i; i = i->Parent())
        if (!i->Enabled) throw rtl::Exception("Cannot click " + Who(item) + ": it is disabled");
    RunUserAction(&item, [&item] { item.Click(); });
}

void Focus(TWinControl& control) {
    RequireReachable(control, "focus");
    if (!control.CanFocus()) throw rtl::Exception("Cannot focus " + Who(control));
    RunUserAction(&control, [&control] { control.ParentForm()->SetActiveControl(&control); });
}

void PressKey(TForm& form, uint16_t key, TShiftState shift) { Stroke(form, key, shift, CharOfKey(key)); }

void Type(TWinControl& control, std::string_view text) {
    Focus(control);
    TForm& form = *control.ParentForm();
    // Tab goes without a character: it moves the focus, unless the control wants Tab, and the rest
    // of the text follows to the new control.
    for (char32_t ch : rtl::ToChars(text))
        Stroke(form, KeyOfChar(ch), 0, ch == U'\t' ? 0 : ch);
}

void Select(TControl& control, int index) {
    RequireReachable(control, "select in");
    RunUserAction(&control, [&] {
        if (auto* win = dynamic_cast<TWinControl*>(&control); win && win->CanFocus())
            win->ParentForm()->SetActiveControl(win);
        control.SelectByUser(index);
    });
}

void Close(TForm& form) {
    if (!form.Visible()) throw rtl::Exception("Cannot close " + Who(form) + ": it is not shown");
    RunUserAction(&form, [&form] { form.Close(); });
}

} // namespace ui::user
