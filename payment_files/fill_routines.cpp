// Field fill routines of the payment files.
#include "payment_files/fill_routines.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

// Formats single values for fixed-position records: text is padded to a width, filtered or
// shortened, amounts become cents, and dates and times lose their separators. Padding sets a
// minimum width only, so a caller that needs an exact width must limit the text first.
std::string ZerosEsquerda(std::string_view text, int n) {
    const int missing = n - rtl::Length(text);
    return missing > 0 ? std::string(missing, '0') + std::string(text) : std::string(text);
}

std::string EspacosDireita(std::string_view text, int n) {
    const int missing = n - rtl::Length(text);
    return missing > 0 ? std::string(text) + std::string(missing, ' ') : std::string(text);
}

std::string SomenteAlfanumericos(std::string_view text) {
    std::string out;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
    return out;
}

// The cut comes before the removals, so the result can be shorter than 10: "12-345/6789012"
// becomes "12-345/678" and then "12345678".
std::string NumeroTituloDez(std::string_view numero) {
    std::string curto = rtl::Copy(numero, 1, 10);
    for (const char* sinal : {"-", "/"})
        if (const int at = rtl::Pos(sinal, curto)) curto = rtl::Delete(curto, at, 1);
    return curto;
}

std::string Centavos(const db::Decimal& value, int digits) {
    // The value is its digits times a power of ten: 12.5 is "125" with exponent -1, gets one zero
    // and becomes "1250". Zero has no digits and is handled apart.
    const db::Decimal::Parts cents = value.Rounded(2).Canonical();
    if (cents.digits.empty()) return ZerosEsquerda("0", digits);
    // Rounded to the cent, the last digit stands at most two places after the point.
    std::string text = cents.digits + std::string(static_cast<size_t>(cents.exponent + 2), '0');
    // The sign stands outside the fill: -1.50 with 5 digits gives "-00150", six characters.
    return (cents.negative ? "-" : "") + ZerosEsquerda(text, digits);
}

std::string DataCortada(rtl::TDateTime data) {
    const std::string texto = rtl::DateToStr(data);
    return rtl::Copy(texto, 1, 2) + rtl::Copy(texto, 4, 2) + rtl::Copy(texto, 7, 4);
}

// The cuts need two-digit hours: "09:05:07" gives "090507".
std::string HoraCortada() {
    const std::string hora = rtl::TimeToStr(rtl::Now());
    return rtl::Copy(hora, 1, 2) + rtl::Copy(hora, 4, 2) + rtl::Copy(hora, 7, 2);
}

} // namespace payment_files
