// Helpers that publish the report classes' members as properties: numbers, switches, enumerations by name,
// colours and frames (as dotted names such as Frame.DrawTop).
#pragma once

#include "platform/report/types.h"
#include "platform/rtl/enum_names.h"

#include <string>

namespace report {

template <typename C, typename T> void PublishMember(rtl::ClassInfo& c, std::string name, T C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& x) { return x.*member; },
        [member](C& x, const rtl::Variant& v) {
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

// Resources write enumerations as identifiers; the setter reads them by name.
inline rtl::Variant EnumText(std::string_view text) { return rtl::Variant(std::string(text)); }

template <typename C, typename E, size_t N>
void PublishEnum(rtl::ClassInfo& c, std::string name, E C::*member, const char* const (&names)[N], const char* type) {
    c.Value<C>(
        std::move(name), [member, &names](const C& x) { return rtl::EnumName(x.*member, names); },
        [member, &names, type](C& x, const rtl::Variant& v) {
            x.*member = rtl::EnumFromName<E>(v.AsString(), names, type);
        },
        EnumText);
}

template <typename C> void PublishColor(rtl::ClassInfo& c, std::string name, TColor C::*member) {
    c.Value<C>(
        std::move(name), [member](const C& x) { return x.*member; },
        [member](C& x, const rtl::Variant& v) { x.*member = v.IsText() ? StringToColor(v.AsString()) : v.AsInteger(); },
        [](std::string_view text) { return rtl::Variant(StringToColor(text)); });
}

template <typename C> void PublishFrame(rtl::ClassInfo& c, TQRFrame C::*frame) {
    using Edge = bool TQRFrame::*;
    const std::pair<const char*, Edge> edges[] = {{"Frame.DrawTop", &TQRFrame::DrawTop},
                                                  {"Frame.DrawBottom", &TQRFrame::DrawBottom},
                                                  {"Frame.DrawLeft", &TQRFrame::DrawLeft},
                                                  {"Frame.DrawRight", &TQRFrame::DrawRight}};
    for (const auto& [name, edge] : edges)
        c.Value<C>(
            name, [frame, edge](const C& x) { return (x.*frame).*edge; },
            [frame, edge](C& x, const rtl::Variant& v) { (x.*frame).*edge = v.AsBoolean(); });
    c.Value<C>(
        "Frame.Width", [frame](const C& x) { return (x.*frame).Width; },
        [frame](C& x, const rtl::Variant& v) { (x.*frame).Width = v.AsInteger(); });
    c.Value<C>(
        "Frame.Color", [frame](const C& x) { return (x.*frame).Color; },
        [frame](C& x, const rtl::Variant& v) {
            (x.*frame).Color = v.IsText() ? StringToColor(v.AsString()) : v.AsInteger();
        },
        [](std::string_view text) { return rtl::Variant(StringToColor(text)); });
}

} // namespace report
