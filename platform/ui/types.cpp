// Names of modal results and shortcuts.
#include "platform/ui/types.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <cctype>
#include <utility>

namespace ui {

namespace {

// Converts modal results and shortcuts to and from text through two constant tables. The name
// functions scan kResults, so one row there serves both languages and both directions. A shortcut
// keeps its key code in the low byte and the modifiers in higher bits. TextToShortCut strips the
// modifier prefixes before it looks at the key, and ShortCutToText writes them back in the fixed
// order Ctrl, Shift, Alt.
struct ResultName {
    TModalResult result;
    const char* english;
    const char* portuguese;
};
constexpr ResultName kResults[] = {
    {mrOk, "OK", "OK"},
    {mrCancel, "Cancel", "Cancelar"},
    {mrAbort, "Abort", "Anular"},
    {mrRetry, "Retry", "Repetir"},
    {mrIgnore, "Ignore", "Ignorar"},
    {mrYes, "Yes", "Sim"},
    {mrNo, "No", "Não"},
    {mrAll, "All", "Todos"},
};

// Order matters where a code has two names: ShortCutToText takes the first match, so VK_INSERT
// prints as Ins, while TextToShortCut reads both Ins and Insert.
const std::pair<const char*, uint16_t> kKeyNames[] = {
    {"BkSp", VK_BACK},     {"Tab", VK_TAB},       {"Enter", VK_RETURN},  {"Esc", VK_ESCAPE},    {"Space", VK_SPACE},
    {"PgUp", VK_PRIOR},    {"PgDn", VK_NEXT},     {"End", VK_END},       {"Home", VK_HOME},     {"Left", VK_LEFT},
    {"Up", VK_UP},         {"Right", VK_RIGHT},   {"Down", VK_DOWN},     {"Ins", VK_INSERT},    {"Del", VK_DELETE},
    {"Insert", VK_INSERT}, {"Delete", VK_DELETE}, {"Escape", VK_ESCAPE}, {"Return", VK_RETURN},
};

} // namespace

std::string ModalResultName(TModalResult result) {
    for (const ResultName& r : kResults)
        if (r.result == result) return r.english;
    return "None";
}

std::string ModalResultPortugueseName(TModalResult result) {
    for (const ResultName& r : kResults)
        if (r.result == result) return r.portuguese;
    return {};
}

TModalResult ModalResultFromName(std::string_view name) {
    const std::string trimmed = rtl::Trim(name);
    for (const ResultName& r : kResults)
        if (rtl::SameText(trimmed, r.english) || rtl::SameText(trimmed, r.portuguese)) return r.result;
    return mrNone;
}

// The ss bits have other values than the sc flags, so they are mapped one by one: S (0x53) with
// ssCtrl (4) gives 0x4053.
TShortCut ShortCut(uint16_t key, TShiftState shift) {
    TShortCut s = key;
    if (shift & ssShift) s |= scShift;
    if (shift & ssCtrl) s |= scCtrl;
    if (shift & ssAlt) s |= scAlt;
    return s;
}

TShortCut TextToShortCut(std::string_view text) {
    std::string rest = rtl::Trim(text);
    TShortCut flags = 0;
    // Passes repeat until no prefix matches, so the modifiers may come in whatever order:
    // shift+ctrl+s loses shift+ in the first pass and ctrl+ in the second, leaving s and flags
    // 0x6000.
    for (;;) {
        const std::pair<const char*, TShortCut> prefixes[] = {{"Ctrl+", scCtrl}, {"Shift+", scShift}, {"Alt+", scAlt}};
        bool matched = false;
        for (const auto& [prefix, flag] : prefixes) {
            const std::string p(prefix);
            // The text must be longer than the prefix, so a bare Ctrl+ stays whole and ends in the
            // exception.
            if (rest.size() > p.size() && rtl::SameText(rest.substr(0, p.size()), p)) {
                flags |= flag;
                rest = rest.substr(p.size());
                matched = true;
            }
        }
        if (!matched) break;
    }
    for (const auto& [name, key] : kKeyNames)
        if (rtl::SameText(rest, name)) return flags | key;
    // F alone is a letter and falls through to the next test; F3 gives 112 + 3 - 1 = 114.
    if (rest.size() >= 2 && (rest[0] == 'F' || rest[0] == 'f')) {
        int n = 0;
        if (rtl::TryStrToInt(rest.substr(1), n) && n >= 1 && n <= 24) return flags | VK_F(n);
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])))
        return flags | std::toupper(static_cast<unsigned char>(rest[0]));
    throw rtl::Exception("unknown shortcut " + std::string(text));
}

std::string ShortCutToText(TShortCut shortcut) {
    std::string out;
    if (shortcut & scCtrl) out += "Ctrl+";
    if (shortcut & scShift) out += "Shift+";
    if (shortcut & scAlt) out += "Alt+";
    const uint16_t key = static_cast<uint16_t>(shortcut & 0xFF);
    for (const auto& [name, code] : kKeyNames)
        if (code == key) return out + name;
    if (key >= VK_F1 && key < VK_F1 + 24) return out + "F" + std::to_string(key - VK_F1 + 1);
    return out + static_cast<char>(key);
}

} // namespace ui
