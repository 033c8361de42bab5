// Basic types of the user-interface layer: modal results, keys and shift states, colours, cursors and the
// signatures of the event handlers that controls and forms fire.
#pragma once

#include "platform/rtl/colours.h"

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
// The result's Portuguese name ("Sim", "Não", "Cancelar" ...), "" for none.
std::string ModalResultPortugueseName(TModalResult result);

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

// Colours and their names are the platform's (platform/rtl/colours.h).
using rtl::StringToColor;
using rtl::TColor;
using rtl::cl3DDkShadow, rtl::clAqua, rtl::clBlack, rtl::clBlue, rtl::clBtnFace, rtl::clBtnShadow, rtl::clFuchsia,
    rtl::clGray, rtl::clGrayText, rtl::clGreen, rtl::clHighlight, rtl::clHighlightText, rtl::clInfoBk, rtl::clLime,
    rtl::clMaroon, rtl::clMenu, rtl::clNavy, rtl::clOlive, rtl::clPurple, rtl::clRed, rtl::clSilver, rtl::clTeal,
    rtl::clWhite, rtl::clWindow, rtl::clWindowText, rtl::clYellow;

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
