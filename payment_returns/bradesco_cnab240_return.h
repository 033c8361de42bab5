// Bradesco's CNAB 240 return: the CNAB 240 reader with its own J-52 test and key rule, and the PIX items
// whose J gives no row of its own.
#pragma once

#include "payment_returns/cnab240_return.h"

namespace payment_returns {

// The digits of the text read as a number, without leading zeros; "0" when it has no digit.
std::string NumeroDosDigitos(std::string_view text);

class BradescoCnab240Return : public Cnab240Return {
protected:
    // Every segment J line whose positions 18-19 are "52".
    bool IsJ52(std::string_view line) const override;
    // The PIX transfer and the PIX QR code: A, B, J and J-52.
    bool SentAsAAndJ(std::string_view batchPaymentForm) const override {
        return batchPaymentForm == "45" || batchPaymentForm == "47";
    }
    // The key field's digits as a number (0 without digits); NUMERO_PAGAMENTO is that number's text.
    std::optional<int64_t> Key(std::string_view field, std::string& numeroPagamento) const override;
};

} // namespace payment_returns
