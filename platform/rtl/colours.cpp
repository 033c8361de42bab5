// The names of the colours.
#include "platform/rtl/colours.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <string>
#include <utility>

namespace rtl {

namespace {

// Turns colour text from resources into a TColor: the trimmed text is looked up here without
// regard to case, then tried as a number, and rejected with an exception if neither fits.
const std::pair<const char*, TColor> kColours[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clBlue", clBlue},
    {"clWhite", clWhite},
    {"clYellow", clYellow},
    {"clLime", clLime},
    {"clAqua", clAqua},
    {"clFuchsia", clFuchsia},
    {"clOlive", clOlive},
    {"clBtnFace", clBtnFace},
    {"clWindow", clWindow},
    {"clMenu", clMenu},
    {"clWindowText", clWindowText},
    {"clBtnShadow", clBtnShadow},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"cl3DDkShadow", cl3DDkShadow},
    {"clGrayText", clGrayText},
    {"clInfoBk", clInfoBk},
};

} // namespace

TColor StringToColor(std::string_view text) {
    const std::string trimmed = Trim(text);
    for (const auto& [name, colour] : kColours)
        if (SameText(trimmed, name)) return colour;
    int64_t number = 0;
    // Parsed as 64 bits and narrowed to the low 32, so a system colour may be written unsigned or
    // signed: 4278190095 (0xFF00000F) and -16777201 both give clBtnFace.
    if (TryStrToInt64(trimmed, number)) return static_cast<TColor>(number);
    throw Exception("'" + trimmed + "' is not a valid TColor");
}

} // namespace rtl
