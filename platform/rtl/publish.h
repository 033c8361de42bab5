// Publishing a class's plain members as properties: numbers, switches and texts, enumerations by name and
// colours by name, so that resources and property setters read them as the platform wrote them.
#pragma once

#include "platform/rtl/class_info.h"
#include "platform/rtl/colours.h"
#include "platform/rtl/enum_names.h"

#include <string>
#include <type_traits>

namespace rtl {

template <typename C, typename T> void PublishMember(ClassInfo& c, std::string name, T C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& x) { return x.*member; },
        [member](C& x, const Variant& v) {
            if constexpr (std::is_same_v<T, bool>)
                x.*member = v.AsBoolean();
            else if constexpr (std::is_same_v<T, int>)
                x.*member = v.AsInteger();
            else if constexpr (std::is_same_v<T, double>)
                x.*member = v.AsDouble();
            else
                x.*member = v.AsString();
        });
}

// The member reads back as its name; it is set from a name or a number.
template <typename C, typename E> void PublishEnum(ClassInfo& c, std::string name, E C::*member, EnumNames names) {
    auto parse = names.Parser();
    c.Value<C>(
        std::move(name), [member, names](const C& x) { return names.Name(static_cast<int>(x.*member)); },
        [member, names](C& x, const Variant& v) { x.*member = static_cast<E>(names.ValueOf(v)); }, std::move(parse));
}

// A colour property's value: a name ("clNavy", "clBtnFace") or a number; ColorParser reads a resource's.
inline TColor ColorOf(const Variant& v) { return v.IsText() ? StringToColor(v.AsString()) : v.AsInteger(); }
inline Variant ColorParser(std::string_view text) { return Variant(StringToColor(text)); }

template <typename C> void PublishColor(ClassInfo& c, std::string name, TColor C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& x) { return x.*member; },
        [member](C& x, const Variant& v) { x.*member = ColorOf(v); }, ColorParser);
}

} // namespace rtl
