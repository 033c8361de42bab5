// Text routines on characters (code points), never on UTF-8 bytes, with the 1-based indexes the system's code uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// UTF-8 to code points; a byte that is not part of a valid sequence reads as U+FFFD.
std::u32string ToChars(std::string_view utf8);
std::string FromChars(std::u32string_view chars);
std::string CharToUtf8(char32_t c);

// Number of characters.
int Length(std::string_view s);
// Up to count characters from the 1-based index; an index below 1 counts from 1, past the end gives "".
std::string Copy(std::string_view s, int index, int count);
// 1-based character position of the first sub in s, 0 when absent or sub is empty.
int Pos(std::string_view sub, std::string_view s);
// Removes count characters from the 1-based index.
std::string Delete(std::string_view s, int index, int count);
// Inserts sub before the 1-based index (past the end appends).
std::string Insert(std::string_view sub, std::string_view s, int index);
std::string StringOfChar(char32_t c, int count);

// Trim removes leading and trailing characters up to and including the blank (control characters too).
std::string Trim(std::string_view s);
// The part of s that Trim keeps, without a copy.
std::string_view TrimView(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// The value of a text of 1 to 18 decimal digits and nothing else; false for any other text (empty, signed,
// with a blank, longer).
bool ParseDigits(std::string_view text, int64_t& value);

// Upper/lower case of a to z only; other characters are kept.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Full upper/lower case of every letter the code pages in use hold (accented letters included).
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
char32_t CharUpper(char32_t c);
char32_t CharLower(char32_t c);

bool SameText(std::string_view a, std::string_view b);     // case-insensitive equality, full case
int CompareText(std::string_view a, std::string_view b);   // case-insensitive order, <0, 0 or >0
std::string StringReplaceAll(std::string_view s, std::string_view from, std::string_view to);
std::string StringReplaceAllText(std::string_view s, std::string_view from, std::string_view to); // ignoring case

// Windows-1252 bytes to UTF-8: every byte reads as one character (the five unassigned bytes as U+0081 and so on).
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; a character the code page cannot hold is written as "?".
std::string Utf8ToCp1252(std::string_view utf8);
// The character has a byte of Windows-1252.
bool InCp1252(char32_t c);

} // namespace rtl
