// Basic types of the user-interface layer: modal results, keys and shift states, colours, cursors and the
// signatures of the event handlers that controls and forms fire.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rtl {
class TComponent;
class Exception;
} // namespace rtl

namespace ui {

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrAll = 8;
// "OK", "Cancel", "Yes" ...; the name a driver reads and prints.
std::string ModalResultName(TModalResult result);
// The result of a name ("yes", "Não" ...), case-insensitive, English or Portuguese; mrNone when unknown.
TModalResult ModalResultFromName(std::string_view name);

using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4;

// Virtual key codes.
constexpr uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
                   VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45,
                   VK_DELETE = 46, VK_F1 = 112;
constexpr uint16_t VK_F(int n) { return static_cast<uint16_t>(VK_F1 + n - 1); }

// A shortcut is a key code with these flags.
using TShortCut = int;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut ShortCut(uint16_t key, TShiftState shift);
// "Esc", "Enter", "F3", "Ins", "Ctrl+S", "Alt+F4", "Ctrl+Del"; raises Exception for an unknown text.
TShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(TShortCut shortcut);

// Colours as 0x00BBGGRR, with the system colours as the platform numbered them.
using TColor = int32_t;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF, clBlue = 0xFF0000,
                 clWhite = 0xFFFFFF, clYellow = 0x00FFFF, clLime = 0x00FF00, clAqua = 0xFFFF00, clFuchsia = 0xFF00FF,
                 clOlive = 0x008080;
constexpr TColor clBtnFace = int32_t(0xFF00000F), clWindow = int32_t(0xFF000005), clWindowText = int32_t(0xFF000008),
                 clBtnShadow = int32_t(0xFF000010), clHighlight = int32_t(0xFF00000D),
                 clHighlightText = int32_t(0xFF00000E), cl3DDkShadow = int32_t(0xFF000015),
                 clGrayText = int32_t(0xFF000011), clInfoBk = int32_t(0xFF000018), clMenu = int32_t(0xFF000004);
// "clNavy", "clBtnFace" or a number; raises Exception naming an unknown colour.
TColor StringToColor(std::string_view text);

enum class TCursor { crDefault, crHourGlass, crSQLWait, crHandPoint, crArrow };

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Event handlers: values that can be kept, cleared and put back.
using TNotifyEvent = std::function<void(rtl::TComponent* sender)>;
using TKeyEvent = std::function<void(rtl::TComponent* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(rtl::TComponent* sender, char32_t& key)>;
using TCloseEvent = std::function<void(rtl::TComponent* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(rtl::TComponent* sender, bool& canClose)>;
using TExceptionEvent = std::function<void(rtl::TComponent* sender, const rtl::Exception& e)>;

} // namespace ui
