// Fonts and brushes with their published properties.
#include "platform/ui/graphics.h"

#include "platform/rtl/publish.h"

namespace ui {

// Copies fonts value by value and publishes the properties of fonts and brushes under the names
// that form resources use.
void TFont::Assign(const TFont& other) {
    Color = other.Color;
    Size = other.Size;
    FaceName = other.FaceName;
    Style = other.Style;
}

VALMO_DEFINE_CLASS(TFont, rtl::TComponent, [](rtl::ClassInfo& c) {
    rtl::PublishColor(c, "Color", &TFont::Color);
    rtl::PublishMember(c, "Size", &TFont::Size);
    rtl::PublishMember(c, "Name", &TFont::FaceName);
    // The names stand in the order of the bits 1, 2, 4 and 8, so bold with underline is 5.
    c.Value<TFont>(
        "Style", [](const TFont& f) { return f.Style; },
        [](TFont& f, const rtl::Variant& v) { f.Style = v.AsInteger(); },
        rtl::EnumNames{"TFontStyles", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}}.SetParser());
})

VALMO_DEFINE_CLASS(TBrush, rtl::TComponent, [](rtl::ClassInfo& c) { rtl::PublishColor(c, "Color", &TBrush::Color); })

} // namespace ui
