// Publishing what only controls have: shortcuts, and typed references to other components. Plain members
// go through rtl/publish.h, which this header brings.
#pragma once

#include "platform/rtl/component.h"
#include "platform/rtl/publish.h"
#include "platform/ui/types.h"

#include <string>

namespace ui {

// Shortcuts are written as numbers or as texts ("Ctrl+S").
template <typename C> void PublishShortCut(rtl::ClassInfo& c, std::string name, TShortCut C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& t) { return t.*member; },
        [member](C& t, const rtl::Variant& v) {
            t.*member = v.IsText() ? TextToShortCut(v.AsString()) : v.AsInteger();
        });
}

// The referenced component as T; raises Exception naming the property when it is of another class.
template <typename T> T* AsReference(const rtl::TComponent& self, rtl::TComponent* r, const char* property) {
    if (!r) return nullptr;
    T* typed = dynamic_cast<T*>(r);
    if (!typed) {
        const std::string who = self.Name().empty() ? self.ClassName() : self.Name();
        throw rtl::Exception(who + "." + property + " cannot refer to " + r->Name() + " (" + r->ClassName() + ")");
    }
    return typed;
}

} // namespace ui
