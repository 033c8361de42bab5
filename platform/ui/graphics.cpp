// Fonts and brushes with their published properties.
#include "platform/ui/graphics.h"

#include "platform/ui/enum_names.h"

namespace ui {

void TFont::Assign(const TFont& other) {
    Color = other.Color;
    Size = other.Size;
    FaceName = other.FaceName;
    Style = other.Style;
}

namespace {

rtl::Variant ParseColour(std::string_view text) { return rtl::Variant(StringToColor(text)); }

} // namespace

VALMO_DEFINE_CLASS(TFont, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TFont>(
        "Color", [](const TFont& f) { return f.Color; },
        [](TFont& f, const rtl::Variant& v) { f.Color = v.AsInteger(); }, ParseColour);
    c.Value<TFont>(
        "Size", [](const TFont& f) { return f.Size; }, [](TFont& f, const rtl::Variant& v) { f.Size = v.AsInteger(); });
    c.Value<TFont>(
        "Name", [](const TFont& f) { return f.FaceName; },
        [](TFont& f, const rtl::Variant& v) { f.FaceName = v.AsString(); });
    c.Value<TFont>(
        "Style", [](const TFont& f) { return f.Style; },
        [](TFont& f, const rtl::Variant& v) { f.Style = v.AsInteger(); },
        EnumNames{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}.SetParser());
})

VALMO_DEFINE_CLASS(TBrush, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TBrush>(
        "Color", [](const TBrush& b) { return b.Color; },
        [](TBrush& b, const rtl::Variant& v) { b.Color = v.AsInteger(); }, ParseColour);
})

} // namespace ui
