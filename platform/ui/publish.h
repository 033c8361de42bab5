// Helpers for publishing plain member fields and typed references on a class's information.
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/types.h"

#include <string>

namespace ui {

template <typename C> void PublishInt(rtl::ClassInfo& c, std::string name, int C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& t) { return t.*member; },
        [member](C& t, const rtl::Variant& v) { t.*member = v.AsInteger(); });
}

template <typename C> void PublishBool(rtl::ClassInfo& c, std::string name, bool C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& t) { return t.*member; },
        [member](C& t, const rtl::Variant& v) { t.*member = v.AsBoolean(); });
}

template <typename C> void PublishDouble(rtl::ClassInfo& c, std::string name, double C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& t) { return t.*member; },
        [member](C& t, const rtl::Variant& v) { t.*member = v.AsDouble(); });
}

template <typename C> void PublishText(rtl::ClassInfo& c, std::string name, std::string C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& t) { return t.*member; },
        [member](C& t, const rtl::Variant& v) { t.*member = v.AsString(); });
}

template <typename C> void PublishColor(rtl::ClassInfo& c, std::string name, TColor C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& t) { return t.*member; },
        [member](C& t, const rtl::Variant& v) { t.*member = v.AsInteger(); },
        [](std::string_view text) { return rtl::Variant(StringToColor(text)); });
}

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
