// Itaú's CNAB 240 return: the CNAB 240 reader with the file header skipped, Itaú's own positions (separate
// document and paid amounts), every segment J handled, the key read as a number as it stands, mode and
// caption set by each handled detail, a status that follows the detail's mode, the PIX QR code's J without a
// row of its own, and end rule E2.
#pragma once

#include "payment_returns/cnab240_return.h"

namespace payment_returns {

class ItauReturn : public Cnab240Return {
public:
    ItauReturn() : Cnab240Return("/*PRG# 7327*/") { emptyModalityIsZero_ = true; }

protected:
    void Start(Reading& reading) override { reading.form.SetMode(1); }
    bool FirstLineInLoop() const override { return false; }
    void SetModeAndCaption(Reading&) override {}
    void End(Reading& reading) override { EndRuleE2(reading); }

    // Segment N by the line's tax form (positions 18-19): GPS, DARF and DARF Simples, GARE, IPVA and DPVAT
    // carry their amounts and dates where the Itaú writer puts them; an unknown form reads as GPS.
    const Cnab240Segment* SegmentOf(char segment, std::string_view line) const override;
    bool IsJ52(std::string_view) const override { return false; }
    // The PIX QR code: A, B, J and J-52 (read as a J).
    bool SentAsAAndJ(std::string_view batchPaymentForm) const override { return batchPaymentForm == "47"; }
    std::optional<int64_t> Key(std::string_view field, std::string& numeroPagamento) const override {
        return NumberKey(field, numeroPagamento);
    }
    // A detail with a code "00" sets mode 0 and "Confirmação de Pagamentos" and counts as paid; one without
    // sets mode 1 and "Confirmação de Agendamento".
    void BeforeLookup(Reading& reading, std::string_view line) override;
    // None for "00000000"; in mode 0 paid; in mode 1 paid with a code "BD", otherwise rejected and marked.
    void SetStatus(Reading& reading, ReturnFields& row, std::string_view line, std::string_view paymentDate) override;
};

} // namespace payment_returns
