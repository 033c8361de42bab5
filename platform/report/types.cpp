// Names of the report engine's enumerations and the font sub-object.
#include "platform/report/types.h"

#include "platform/report/publish.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace report {

namespace {

// Publishes the font's properties and converts its style and colour between the forms used by
// resources and by pages. Resources may give the style as a number or as a set of names, and both
// end in SetStyle. The colour is kept as a TColor and becomes a page colour only in PageFont.
const rtl::EnumNames& StyleNames() {
    // The names follow the order of the style bits 1, 2 and 4.
    static const rtl::EnumNames names{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline"}};
    return names;
}

// "[fsBold, fsItalic]" or a number.
int ParseStyle(const rtl::Variant& v) { return v.IsNumeric() ? v.AsInteger() : StyleNames().SetValue(v.AsString()); }

void PublishFont(rtl::ClassInfo& c) {
    c.Value<TQRFont>(
        "Name", [](const TQRFont& f) { return f.FontName(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetFontName(v.AsString()); });
    c.Value<TQRFont>(
        "Size", [](const TQRFont& f) { return f.Size(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetSize(v.AsDouble()); });
    c.Value<TQRFont>(
        "Color", [](const TQRFont& f) { return f.Color(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetColor(rtl::ColorOf(v)); }, rtl::ColorParser);
    c.Value<TQRFont>(
        "Style", [](const TQRFont& f) { return f.Style(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetStyle(ParseStyle(v)); }, StyleNames().SetParser());
}

} // namespace

print::Colour ToRgb(TColor colour) {
    const uint32_t c = static_cast<uint32_t>(colour);
    // Swaps the lowest and third bytes and drops the highest: 0x123456 becomes 0x563412.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

int TQRFont::Style() const {
    return (font_.bold ? fsBold : 0) | (font_.italic ? fsItalic : 0) | (font_.underline ? fsUnderline : 0);
}

void TQRFont::SetStyle(int style) {
    // Each flag is set or cleared from its bit, so a style of 5 gives bold and underline and turns
    // italic off; other bits are ignored.
    font_.bold = style & fsBold;
    font_.italic = style & fsItalic;
    font_.underline = style & fsUnderline;
    // Told once after all three flags, and even when the style stays the same.
    Changed();
}

print::Font TQRFont::PageFont() const {
    // Works on a copy, as SetColor leaves the colour inside font_ untouched.
    print::Font f = font_;
    f.colour = ToRgb(colour_);
    return f;
}

VALMO_DEFINE_CLASS(TQRFont, rtl::TComponent, PublishFont)

} // namespace report
