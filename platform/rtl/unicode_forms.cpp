// The composed form and base letters, through ICU's normalizers.
#include "platform/rtl/unicode_forms.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <unicode/unorm2.h>
#include <unicode/utypes.h>

namespace rtl {

namespace {

// Composes UTF-8 texts and finds base letters by handing UTF-16 to ICU. Composed skips ICU for
// ASCII and keeps the input when it is already normalized; otherwise the text goes through Utf16,
// the normalizer and Utf8. Each public function fetches its ICU instance once, into a static
// local, so a failure raises on the first use, and a later call tries again.
const UNormalizer2* Normalizer(const UNormalizer2* (*instance)(UErrorCode*)) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* normalizer = instance(&status);
    if (U_FAILURE(status)) throw Exception(std::string("Unicode normalizer unavailable: ") + u_errorName(status));
    return normalizer;
}

std::u16string Utf16(std::string_view utf8) {
    std::u16string out;
    for (char32_t c : ToChars(utf8)) {
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Beyond U+FFFF a character takes two units: U+1F600 leaves 0xF600, whose upper bits
            // 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::string Utf8(const std::u16string& utf16) {
    std::u32string chars;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // The bound on i keeps a high surrogate that ends the text from reading past it; ++i
        // consumes the second unit of the pair.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        chars += c;
    }
    return FromChars(chars);
}

} // namespace

std::string Composed(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    static const UNormalizer2* const nfc = Normalizer(unorm2_getNFCInstance);
    const std::u16string source = Utf16(utf8);
    UErrorCode status = U_ZERO_ERROR;
    if (unorm2_isNormalized(nfc, reinterpret_cast<const UChar*>(source.data()), static_cast<int32_t>(source.size()),
                            &status) &&
        U_SUCCESS(status))
        return std::string(utf8);
    std::u16string target(source.size() + 8, u'\0');
    for (;;) {
        // ICU calls return at once when handed a failure code, so the status must be cleared
        // before the retry.
        status = U_ZERO_ERROR;
        const int32_t length =
            unorm2_normalize(nfc, reinterpret_cast<const UChar*>(source.data()), static_cast<int32_t>(source.size()),
                             reinterpret_cast<UChar*>(target.data()), static_cast<int32_t>(target.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            // On overflow ICU returns the length it needs, so the second pass fits.
            target.assign(static_cast<size_t>(length), u'\0');
            continue;
        }
        if (U_FAILURE(status)) throw Exception(std::string("Unicode composition failed: ") + u_errorName(status));
        target.resize(static_cast<size_t>(length));
        return Utf8(target);
    }
}

char32_t BaseLetter(char32_t c) {
    static const UNormalizer2* const nfd = Normalizer(unorm2_getNFDInstance);
    UChar decomposition[32];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unorm2_getDecomposition(nfd, static_cast<UChar32>(c), decomposition, 32, &status);
    // A negative length is how ICU says that the character has no decomposition.
    if (U_FAILURE(status) || length <= 0) return 0;
    char32_t first = decomposition[0];
    if (first >= 0xD800 && first < 0xDC00 && length > 1)
        first = 0x10000 + ((first - 0xD800) << 10) + (decomposition[1] - 0xDC00);
    return first == c ? 0 : first;
}

} // namespace rtl
