// Bradesco's CNAB 240 return reader: what departs from the CNAB 240 reader.
#include "payment_returns/bradesco_cnab240_return.h"

#include "payment_returns/cnab240_positions.h"
#include "payment_returns/return_conversions.h"

namespace payment_returns {

// Turns the key field into number text and then derives the integer key from that same text, so
// the two agree; the J-52 test looks at the identification field alone.
std::string NumeroDosDigitos(std::string_view text) { return DigitsAsNumberText(text); }

bool BradescoCnab240Return::IsJ52(std::string_view line) const {
    return Bytes(line, kCnab240Line.j52Identificacao) == "52";
}

std::optional<int64_t> BradescoCnab240Return::Key(std::string_view field, std::string& numeroPagamento) const {
    // Set before the key is derived, so the caller has the text even when no key comes back.
    numeroPagamento = NumeroDosDigitos(field);
    return KeyFromDigits(numeroPagamento);
}

} // namespace payment_returns
