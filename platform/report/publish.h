// The report classes' frames published as properties, as dotted names such as Frame.DrawTop; their other
// members go through rtl's PublishMember, PublishEnum and PublishColor.
#pragma once

#include "platform/report/types.h"
#include "platform/rtl/publish.h"

#include <string>

namespace report {

// Publishes a frame member of class C as separate properties for its edges, width and colour. Each
// getter and setter applies the captured pointer to member to the object it is given, so one
// registration serves every object of C. Reads and writes therefore reach the frame itself, with
// no second copy to keep in step.
template <typename C> void PublishFrame(rtl::ClassInfo& c, TQRFrame C::*frame) {
    using Edge = bool TQRFrame::*;
    const std::pair<const char*, Edge> edges[] = {{"Frame.DrawTop", &TQRFrame::DrawTop},
                                                  {"Frame.DrawBottom", &TQRFrame::DrawBottom},
                                                  {"Frame.DrawLeft", &TQRFrame::DrawLeft},
                                                  {"Frame.DrawRight", &TQRFrame::DrawRight}};
    // The lambdas hold their own copies of the member pointers, so they do not depend on the local
    // table.
    for (const auto& [name, edge] : edges)
        c.Value<C>(
            name, [frame, edge = edge](const C& x) { return (x.*frame).*edge; },
            [frame, edge = edge](C& x, const rtl::Variant& v) { (x.*frame).*edge = v.AsBoolean(); });
    c.Value<C>(
        "Frame.Width", [frame](const C& x) { return (x.*frame).Width; },
        [frame](C& x, const rtl::Variant& v) { (x.*frame).Width = v.AsInteger(); });
    c.Value<C>(
        "Frame.Color", [frame](const C& x) { return (x.*frame).Color; },
        [frame](C& x, const rtl::Variant& v) { (x.*frame).Color = rtl::ColorOf(v); }, rtl::ColorParser);
}

} // namespace report
