// Santander's CNAB 240 return: the CNAB 240 reader with a remessa file refused, segment I handled, Santander's
// own positions (BANCO the file's bank outside segment A), an untagged lookup, a detail with a code "00"
// setting mode 0 and "Confirmação de Pagamentos" and paid by that code alone, and end rule E2.
#pragma once

#include "payment_returns/cnab240_return.h"

namespace payment_returns {

class SantanderReturn : public Cnab240Return {
public:
    SantanderReturn();

protected:
    void Start(Reading& reading) override { reading.form.SetMode(1); }
    bool FirstLineInLoop() const override { return false; }
    void SetModeAndCaption(Reading&) override {}
    void End(Reading& reading) override { EndRuleE2(reading); }

    const Cnab240Segment* SegmentOf(char segment, std::string_view line) const override;
    void BeforeLookup(Reading& reading, std::string_view line) override;
    // None for "00000000"; paid with a code "00", otherwise rejected.
    void SetStatus(Reading& reading, ReturnFields& row, std::string_view line, std::string_view paymentDate) override;
};

} // namespace payment_returns
