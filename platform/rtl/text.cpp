// Character-based text routines, UTF-8 byte sequences and the Windows-1252 code page.
#include "platform/rtl/text.h"

#include "platform/rtl/utf8_bytes.h"

#include <algorithm>
#include <array>

namespace rtl {

namespace {

// Works on UTF-8 strings by character: text is decoded to 32-bit characters, changed or counted
// there, and encoded again. DecodeUtf8At and AppendUtf8 are the two ends of that path, with
// ToChars and FromChars running them over whole strings. A byte that does not decode becomes this
// replacement character, so it still counts as one character. Trimming and the plain case routines
// work on bytes, since they touch only ASCII. Positions in Copy, Pos, Delete and Insert count
// characters from 1.
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80-0x9F; the unassigned ones map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The first byte carries the length and the top bits, each later byte six more bits: 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsBlankOrControl(char32_t c) { return c <= U' '; }

} // namespace

// The position must lie inside the text. Length 0 marks a byte that starts no valid sequence;
// callers must then step one byte themselves, or their loops would not advance.
Utf8Char DecodeUtf8At(std::string_view s, size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80) return {b, 1};
    size_t extra = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) { extra = 1; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; c = b & 0x07; }
    else return {kReplacement, 0};
    if (at + extra >= s.size()) return {kReplacement, 0};
    for (size_t k = 1; k <= extra; ++k) {
        const auto cb = static_cast<unsigned char>(s[at + k]);
        if ((cb & 0xC0) != 0x80) return {kReplacement, 0};
        c = (c << 6) | (cb & 0x3F);
    }
    // Each length has a smallest character, so longer spellings of a short one are refused: C0 80
    // would decode to 0, below 0x80. Surrogates and values above 0x10FFFF are refused as well.
    const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {kReplacement, 0};
    return {c, extra + 1};
}

std::u32string ToChars(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const Utf8Char decoded = DecodeUtf8At(s, i);
        out += decoded.c;
        i += decoded.length == 0 ? 1 : decoded.length;
    }
    return out;
}

std::string ReadableText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const Utf8Char decoded = DecodeUtf8At(bytes, i);
        const char32_t c = decoded.c;
        // Line breaks stay as they are, but a tab is escaped. The controls 0x80 to 0x9F take two
        // bytes in UTF-8, and both are written: 0x85 appears as \xc2\x85.
        const bool control = (c < 0x20 && c != U'\n' && c != U'\r') || (c >= 0x7F && c <= 0x9F);
        const size_t length = decoded.length == 0 ? 1 : decoded.length;
        if (decoded.length == 0 || control) {
            for (size_t k = i; k < i + length; ++k) {
                const auto b = static_cast<unsigned char>(bytes[k]);
                out += "\\x";
                out += kHex[b >> 4];
                out += kHex[b & 0xF];
            }
        } else {
            out.append(bytes.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::string FromChars(std::u32string_view chars) {
    std::string out(chars.size(), ' ');
    for (size_t i = 0; i < chars.size(); ++i) {
        // ASCII text fills the buffer one byte per character. At the first wider character the
        // buffer is cut back to what is done and the rest is appended with its varying lengths.
        if (chars[i] >= 0x80) {
            out.resize(i);
            for (char32_t c : chars.substr(i)) AppendUtf8(out, c);
            return out;
        }
        out[i] = static_cast<char>(chars[i]);
    }
    return out;
}

std::string CharToUtf8(char32_t c) {
    std::string out;
    AppendUtf8(out, c);
    return out;
}

int Length(std::string_view s) {
    for (char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return static_cast<int>(ToChars(s).size());
    return static_cast<int>(s.size());
}

std::string Copy(std::string_view s, int index, int count) {
    const std::u32string chars = ToChars(s);
    if (index < 1) index = 1;
    const int size = static_cast<int>(chars.size());
    if (count <= 0 || index > size) return {};
    // The rest is computed as size - index + 1 and not by adding index and count, which would
    // overflow when a caller passes the largest int to mean "up to the end".
    count = std::min(count, size - index + 1);
    return FromChars(std::u32string_view(chars).substr(index - 1, count));
}

int Pos(std::string_view sub, std::string_view s) {
    if (sub.empty()) return 0;
    const size_t at = s.find(sub);
    if (at == std::string_view::npos) return 0;
    // The search runs on bytes, so the bytes before the match are counted as characters: "b" in
    // "éb" is found at byte 2, and the result is 2.
    return Length(s.substr(0, at)) + 1;
}

std::string Delete(std::string_view s, int index, int count) {
    std::u32string chars = ToChars(s);
    const int size = static_cast<int>(chars.size());
    // Unlike Copy, an index below 1 is not moved up to 1; the text comes back unchanged.
    if (index < 1 || index > size || count <= 0) return std::string(s);
    count = std::min(count, size - index + 1);
    chars.erase(index - 1, count);
    return FromChars(chars);
}

std::string Insert(std::string_view sub, std::string_view s, int index) {
    std::u32string chars = ToChars(s);
    const int size = static_cast<int>(chars.size());
    index = std::clamp(index, 1, size + 1);
    chars.insert(index - 1, ToChars(sub));
    return FromChars(chars);
}

std::string StringOfChar(char32_t c, int count) {
    if (c < 0x80) return std::string(static_cast<size_t>(std::max(count, 0)), static_cast<char>(c));
    std::string out;
    for (int i = 0; i < count; ++i) AppendUtf8(out, c);
    return out;
}

std::string TrimLeft(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && IsBlankOrControl(static_cast<unsigned char>(s[b]))) ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && IsBlankOrControl(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(0, e));
}

bool ParseDigits(std::string_view text, int64_t& value) {
    // Eighteen digits stay below the int64_t limit of about 9.22e18, so the loop needs no overflow
    // check. Signs and blanks are refused, leading zeros count as digits, and the value is written
    // only on success.
    if (text.empty() || text.size() > 18) return false;
    int64_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    value = n;
    return true;
}

// The result points into the caller's text and must not outlive it; Trim makes the copy.
std::string_view TrimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlankOrControl(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && IsBlankOrControl(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string UpperCase(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

std::string LowerCase(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

// Maps one character to one character, so upper-casing never changes the character count;
// StringReplaceAllText depends on that. Characters outside the listed ranges come back as they
// are, among them 0xDF, which has no single capital here.
char32_t CharUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c == 0xB5) return 0x039C;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x0178;
    // Latin Extended-A: upper and lower case alternate in pairs, with three runs offset by one.
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return (c & 1) ? c - 1 : c;
    // In these runs the capital is the odd one: 0x013A goes to 0x0139, while in the runs above
    // 0x0101 goes to 0x0100.
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c & 1) ? c : c - 1;
    if (c == 0x0192) return 0x0191;
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return c - 0x20;     // Greek
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;                   // Cyrillic
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    return c;
}

// Not a full inverse of CharUpper: 0xB5 goes up to 0x039C, which comes down as 0x03BC.
char32_t CharLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x0178) return 0xFF;
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return (c & 1) ? c : c + 1;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c & 1) ? c + 1 : c;
    if (c == 0x0191) return 0x0192;
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    return c;
}

std::string AnsiUpperCase(std::string_view s) {
    std::u32string chars = ToChars(s);
    for (char32_t& c : chars) c = CharUpper(c);
    return FromChars(chars);
}

std::string AnsiLowerCase(std::string_view s) {
    std::u32string chars = ToChars(s);
    for (char32_t& c : chars) c = CharLower(c);
    return FromChars(chars);
}

int CompareText(std::string_view a, std::string_view b) {
    const std::u32string x = ToChars(AnsiUpperCase(a));
    const std::u32string y = ToChars(AnsiUpperCase(b));
    // The order is by character number after upper-casing, not by a language's alphabet: "É" sorts
    // after "Z".
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

bool SameText(std::string_view a, std::string_view b) {
    // ASCII compares byte by byte and stops at the first difference; a character outside ASCII takes the
    // full comparison, which makes upper-case wide copies of both texts. Fields, parameters and a web
    // service's methods are found by name this way, many times per return line, payment item and load.
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80) return CompareText(a, b) == 0;
        // Bit 0x20 separates capital from small only among letters. '@' and '`' differ in that bit
        // alone too, so the range check is what keeps them apart.
        if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
    }
    if (a.size() == b.size()) return true;
    for (const unsigned char c : a.size() > b.size() ? a.substr(common) : b.substr(common))
        if (c >= 0x80) return CompareText(a, b) == 0;
    return false;
}

std::string StringReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    // The search goes on after the match and never looks into inserted text: replacing "aa" by "b"
    // in "aaa" gives "ba".
    for (size_t at; (at = s.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out.append(s.substr(start, at - start));
        out.append(to);
    }
    out.append(s.substr(start));
    return out;
}

std::string StringReplaceAllText(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    const std::u32string chars = ToChars(s);
    // Matches are found in the upper-case copy but the text is taken from chars at the same
    // positions, so what lies between matches keeps its case. This holds only while both copies
    // have the same number of characters.
    const std::u32string upper = ToChars(AnsiUpperCase(s));
    const std::u32string key = ToChars(AnsiUpperCase(from));
    std::u32string out;
    const std::u32string replacement = ToChars(to);
    size_t start = 0;
    for (size_t at; (at = upper.find(key, start)) != std::u32string::npos; start = at + key.size()) {
        out.append(chars, start, at - start);
        out.append(replacement);
    }
    out.append(chars, start, std::u32string::npos);
    return FromChars(out);
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char32_t(b));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : ToChars(utf8)) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        // The position in the table gives the byte: 0x20AC stands first and becomes 0x80. A
        // character the code page lacks becomes '?'.
        const auto* found = std::find(kCp1252High.begin(), kCp1252High.end(), c);
        out += found != kCp1252High.end() ? static_cast<char>(0x80 + (found - kCp1252High.begin())) : '?';
    }
    return out;
}

bool InCp1252(char32_t c) {
    // Must accept the same characters as Utf8ToCp1252, so that false means exactly those it would
    // turn into '?'.
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ||
           std::find(kCp1252High.begin(), kCp1252High.end(), c) != kCp1252High.end();
}

} // namespace rtl
