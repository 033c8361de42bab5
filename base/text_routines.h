// Text routines for fixed-width bank files and printer layouts; they work on characters, never on UTF-8 bytes.
#pragma once

#include "platform/rtl/datetime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// The characters "0" to "9" of the text, in their order; empty when there are none.
std::string SomenteNumeros(std::string_view text);
// The same into digits, whose storage is reused.
void SomenteNumeros(std::string_view text, std::string& digits);

// (width - length of text as given) blanks, then TiraEspacos(text); the count is taken before the trim,
// so blanks around the text make the result shorter than width. Never cuts.
std::string AlinhaDireita(std::string_view text, int width);

// Leading and trailing blanks (U+0020 only) removed; other white space stays.
std::string TiraEspacos(std::string_view text);
std::string TiraEspacosEsquerda(std::string_view text);
std::string TiraEspacosDireita(std::string_view text);

// The character count times; empty for count <= 0.
std::string Replica(char32_t character, int count);
// Count blanks; empty for count <= 0.
std::string Espacos(int count);

// "Janeiro" to "Dezembro"; raises rtl::Exception naming the number for a month outside 1 to 12.
std::string NomeMes(int month);

struct DateTimeParts {
    uint16_t year, month, day, hour, minute, second, millisecond;
};
DateTimeParts DecompoeDataHora(rtl::TDateTime value);

// The accented letters and signs of its table (from Latin-1 and Windows-1252) become one base letter of the
// same case, one digit or one blank; Ü, ü and every other character are kept, so the length never changes.
std::string TiraAcentos(std::string_view text);

// The digits of the text read as one number, zero-filled on the left to 15 (or 8) digits; a longer number
// keeps all its digits, and a text without digits gives 15 (or 8) zeros.
std::string NumeroZeros15(std::string_view text);
std::string NumeroZeros8(std::string_view text);

// Every occurrence of the character from replaced by to.
std::string TrocaCaracter(std::string_view text, char32_t from, char32_t to);

} // namespace base
