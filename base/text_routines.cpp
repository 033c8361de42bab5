// Padding, trimming, digit, month, date and accent routines of the bank files and printouts.
#include "base/text_routines.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace base {

namespace {

// Blanks and digits are ASCII, and UTF-8 never uses an ASCII byte inside a longer character, so these
// byte scans keep whole characters.
constexpr char kBlank = ' ';

// Keeps the digits, drops their leading zeros and pads again: "0012-3" with width 8 becomes
// "00123", "123" and then "00000123". Dropping the zeros first lets "0000012345" come out as
// "00012345" instead of staying ten digits long.
std::string ZeroFilledNumber(std::string_view text, size_t width) {
    std::string digits = SomenteNumeros(text);
    // With only zeros, or no digits at all, the search returns npos and the erase empties the
    // string, so the padding then supplies the whole width.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Replacement character, then the characters it stands for.
const std::pair<char32_t, std::u32string_view> kAccentGroups[] = {
    {U' ', U"\"'£¤©¬±¶¼½¾¿Þ÷þ\u201D†‡"},
    {U'A', U"ÀÁÂÃÄÅÆ"},
    {U'C', U"Ç"},
    {U'D', U"Ð"},
    {U'E', U"ÈÉÊË"},
    {U'I', U"¡ÌÍÎÏ"},
    {U'N', U"Ñ"},
    {U'O', U"ÒÓÔÕÖØ"},
    {U'R', U"Œ"},
    {U'S', U"œŠ"},
    {U'U', U"ÙÚÛ"},
    {U'Y', U"ÝŸ"},
    {U'Z', U"Ž"},
    {U'a', U"¦ªàáâãäåæ"},
    {U'b', U"ß"},
    {U'c', U"¢ç"},
    {U'e', U"èéêë"},
    {U'f', U"ƒ"},
    {U'i', U"ìíîï"},
    {U'n', U"ñ"},
    {U'o', U"§°ºòóôõöø"},
    {U'u', U"µùúû"},
    {U'y', U"¥ýÿ"},
    {U'z', U"ž"},
    {U'2', U"²"},
    {U'3', U"³"},
};

const std::unordered_map<char32_t, char32_t>& AccentTable() {
    // Built on the first call and shared by the later ones. Since emplace keeps an existing entry,
    // a character listed in two groups would take the replacement of the first.
    static const std::unordered_map<char32_t, char32_t> table = [] {
        std::unordered_map<char32_t, char32_t> t;
        for (const auto& [replacement, characters] : kAccentGroups)
            for (char32_t c : characters)
                t.emplace(c, replacement);
        return t;
    }();
    return table;
}

// Index 0 is January, so NomeMes subtracts one from the month.
constexpr std::array<const char*, 12> kMonthNames = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                     "Maio",     "Junho",     "Julho",    "Agosto",
                                                     "Setembro", "Outubro",   "Novembro", "Dezembro"};

} // namespace

std::string SomenteNumeros(std::string_view text) {
    std::string digits;
    SomenteNumeros(text, digits);
    return digits;
}

// The output is cleared before the text is read, so text must not be a view into digits. The
// reserve covers the case in which every byte is a digit.
void SomenteNumeros(std::string_view text, std::string& digits) {
    digits.clear();
    digits.reserve(text.size());
    for (const char c : text)
        if (rtl::IsDigit(c)) digits += c;
}

// For " ab " and width 10 the length is 4, so 6 blanks and "ab" give 8 characters. A text longer
// than width makes the count negative, and Espacos then adds nothing.
std::string AlinhaDireita(std::string_view text, int width) {
    return Espacos(width - rtl::Length(text)) + TiraEspacos(text);
}

// The string trimmed on the right is a temporary that lives until the whole expression ends, so
// the view passed on to the left trim stays valid.
std::string TiraEspacos(std::string_view text) { return TiraEspacosEsquerda(TiraEspacosDireita(text)); }

std::string TiraEspacosEsquerda(std::string_view text) {
    // A text that is empty or all blanks has no such position; the next line then returns an empty
    // string, as substr would throw for npos.
    const size_t first = text.find_first_not_of(kBlank);
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TiraEspacosDireita(std::string_view text) {
    const size_t last = text.find_last_not_of(kBlank);
    // last is the index of the final character kept, hence the + 1 for the length.
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Replica(char32_t character, int count) { return rtl::StringOfChar(character, count); }

std::string Espacos(int count) { return rtl::StringOfChar(U' ', count); }

std::string NomeMes(int month) {
    // This check also guards the array access below, which has no bounds check of its own.
    if (month < 1 || month > 12) throw rtl::Exception("Mês inválido: " + rtl::IntToStr(month));
    return kMonthNames[month - 1];
}

// Date and time are decoded separately from the same value. The results are listed by position, so
// their order must follow the fields of DateTimeParts.
DateTimeParts DecompoeDataHora(rtl::TDateTime value) {
    const rtl::DateParts date = rtl::DecodeDate(value);
    const rtl::TimeParts time = rtl::DecodeTime(value);
    return {static_cast<uint16_t>(date.year),       static_cast<uint16_t>(date.month),
            static_cast<uint16_t>(date.day),        static_cast<uint16_t>(time.hour),
            static_cast<uint16_t>(time.minute),     static_cast<uint16_t>(time.second),
            static_cast<uint16_t>(time.millisecond)};
}

// Works on whole characters, each replaced by exactly one, so the character count stays while the
// byte count may shrink: "Ação" goes from 6 UTF-8 bytes to "Acao" with 4.
std::string TiraAcentos(std::string_view text) {
    const auto& table = AccentTable();
    std::u32string chars = rtl::ToChars(text);
    for (char32_t& c : chars)
        if (const auto found = table.find(c); found != table.end()) c = found->second;
    return rtl::FromChars(chars);
}

// Punctuation is dropped before padding: "12.345-6" gives "000000000123456".
std::string NumeroZeros15(std::string_view text) { return ZeroFilledNumber(text, 15); }

std::string NumeroZeros8(std::string_view text) { return ZeroFilledNumber(text, 8); }

// Comparing whole characters lets from and to take different numbers of UTF-8 bytes, which a
// replacement byte by byte could not handle.
std::string TrocaCaracter(std::string_view text, char32_t from, char32_t to) {
    std::u32string chars = rtl::ToChars(text);
    for (char32_t& c : chars)
        if (c == from) c = to;
    return rtl::FromChars(chars);
}

} // namespace base
