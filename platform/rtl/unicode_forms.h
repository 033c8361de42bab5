// Unicode normalisation of texts as the system reads them: the composed form (NFC) and the base letter of a character
// that has a canonical decomposition. Backed by ICU.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The text in its composed form (NFC): "S", "a", U+0303, "o" becomes "São". An ASCII text comes back as it is.
std::string Composed(std::string_view utf8);

// The first character of the character's full canonical decomposition ("ǎ" gives "a", "ő" gives "o"); 0 for a character
// that has none ("Ł", an emoji).
char32_t BaseLetter(char32_t c);

} // namespace rtl
