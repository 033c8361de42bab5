// Names of the report engine's enumerations and the font sub-object.
#include "platform/report/types.h"

#include "platform/report/publish.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace report {

const char* const kAlignmentNames[3] = {"taLeftJustify", "taRightJustify", "taCenter"};
const char* const kOrientationNames[2] = {"poPortrait", "poLandscape"};
const char* const kPaperSizeNames[2] = {"A4", "Letter"};
const char* const kBandTypeNames[9] = {"rbTitle",     "rbPageHeader",  "rbColumnHeader",
                                       "rbDetail",    "rbGroupHeader", "rbGroupFooter",
                                       "rbSubDetail", "rbSummary",     "rbPageFooter"};
const char* const kSysDataNames[6] = {"qrsDate",       "qrsTime",        "qrsDateTime",
                                      "qrsPageNumber", "qrsReportTitle", "qrsDetailNo"};
const char* const kShapeNames[3] = {"qrsRectangle", "qrsHorLine", "qrsVertLine"};

namespace {

constexpr const char* kStyleNames[] = {"fsBold", "fsItalic", "fsUnderline"};

// "[fsBold, fsItalic]" or a number.
int ParseStyle(const rtl::Variant& v) {
    if (v.IsNumeric()) return v.AsInteger();
    std::string text = rtl::Trim(v.AsString());
    if (!text.empty() && text.front() == '[') text = text.substr(1);
    if (!text.empty() && text.back() == ']') text.pop_back();
    rtl::TStringList names;
    names.SetCommaText(text);
    int style = 0;
    for (int i = 0; i < names.Count(); ++i)
        style |= 1 << static_cast<int>(rtl::EnumFromName<int>(names[i], kStyleNames, "TFontStyle"));
    return style;
}

void PublishFont(rtl::ClassInfo& c) {
    c.Value<TQRFont>(
        "Name", [](const TQRFont& f) { return f.FontName(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetFontName(v.AsString()); });
    c.Value<TQRFont>(
        "Size", [](const TQRFont& f) { return f.Size(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetSize(v.AsDouble()); });
    c.Value<TQRFont>(
        "Color", [](const TQRFont& f) { return f.Color(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetColor(v.IsText() ? StringToColor(v.AsString()) : v.AsInteger()); },
        [](std::string_view text) { return rtl::Variant(StringToColor(text)); });
    c.Value<TQRFont>(
        "Style", [](const TQRFont& f) { return f.Style(); },
        [](TQRFont& f, const rtl::Variant& v) { f.SetStyle(ParseStyle(v)); },
        [](std::string_view text) { return rtl::Variant(ParseStyle(rtl::Variant(std::string(text)))); });
}

} // namespace

print::Colour ToRgb(TColor colour) {
    const uint32_t c = static_cast<uint32_t>(colour);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

int TQRFont::Style() const {
    return (font_.bold ? fsBold : 0) | (font_.italic ? fsItalic : 0) | (font_.underline ? fsUnderline : 0);
}

void TQRFont::SetStyle(int style) {
    font_.bold = style & fsBold;
    font_.italic = style & fsItalic;
    font_.underline = style & fsUnderline;
    Changed();
}

print::Font TQRFont::PageFont() const {
    print::Font f = font_;
    f.colour = ToRgb(colour_);
    return f;
}

VALMO_DEFINE_CLASS(TQRFont, rtl::TComponent, PublishFont)

} // namespace report
