// Banco Real's CNAB 240 return: the CNAB 240 reader with the file header skipped, segment A's amount and
// payment date at their own positions, every segment J handled, the key read as a number as it stands and
// "00" or "BD" counted as paid, without AGENDAMENTO.
#pragma once

#include "payment_returns/cnab240_return.h"

namespace payment_returns {

class RealReturn : public Cnab240Return {
public:
    RealReturn() : Cnab240Return("/*PRG #7967*/") {}

protected:
    bool FirstLineInLoop() const override { return false; }
    const Cnab240Segment* SegmentOf(char segment, std::string_view line) const override;
    bool IsJ52(std::string_view) const override { return false; }
    std::optional<int64_t> Key(std::string_view field, std::string& numeroPagamento) const override {
        return NumberKey(field, numeroPagamento);
    }
    // None for "00000000"; otherwise IR1 "00" or "BD" paid, any other code rejected.
    void SetStatus(Reading& reading, ReturnFields& row, std::string_view line, std::string_view paymentDate) override;
};

} // namespace payment_returns
