// Colours as the platform writes them (0x00BBGGRR, system colours numbered as the platform numbered them),
// with the one table of their names that forms and reports read.
#pragma once

#include <cstdint>
#include <string_view>

namespace rtl {

using TColor = int32_t;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF, clBlue = 0xFF0000,
                 clWhite = 0xFFFFFF, clYellow = 0x00FFFF, clLime = 0x00FF00, clAqua = 0xFFFF00, clFuchsia = 0xFF00FF,
                 clOlive = 0x008080;
constexpr TColor clBtnFace = int32_t(0xFF00000F), clWindow = int32_t(0xFF000005), clWindowText = int32_t(0xFF000008),
                 clBtnShadow = int32_t(0xFF000010), clHighlight = int32_t(0xFF00000D),
                 clHighlightText = int32_t(0xFF00000E), cl3DDkShadow = int32_t(0xFF000015),
                 clGrayText = int32_t(0xFF000011), clInfoBk = int32_t(0xFF000018), clMenu = int32_t(0xFF000004);

// "clNavy", "clBtnFace" (case-insensitive, blanks around ignored) or a number; raises Exception
// "'x' is not a valid TColor" for anything else.
TColor StringToColor(std::string_view text);

} // namespace rtl
