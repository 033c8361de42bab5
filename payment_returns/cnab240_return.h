// The CNAB 240 return reader of supplier-payment files (Banco do Brasil and the generic export): one row
// per matched detail of segments A, J (not J-52), O and N; the Bradesco variant overrides the J-52 test
// and the key rule.
#pragma once

#include "payment_returns/cnab240_positions.h"
#include "payment_returns/item_lookup.h"
#include "payment_returns/return_reader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace payment_returns {

class Cnab240Return : public ReturnReader {
protected:
    void SetModeAndCaption(Reading& reading) override;
    bool ReadLine(Reading& reading, std::string_view line) override;
    void End(Reading& reading) override { EndRuleE1(reading); }

    // A segment J line that is a J-52 record: position 15 blank and positions 18-19 "52".
    virtual bool IsJ52(std::string_view line) const;
    // The lookup key of the key field's text and the NUMERO_PAGAMENTO it gives: the field's digits, leading
    // zeros kept; no key when it has no digit.
    virtual std::optional<int64_t> Key(std::string_view field, std::string& numeroPagamento) const;

private:
    void FillRow(Reading& reading, std::string_view line, const Cnab240Segment& layout, const PaymentItem& item);

    std::string batchPaymentForm_;
    std::string numeroPagamento_;
    ItemLookup lookup_{"/*PRG #8027*/"};
};

} // namespace payment_returns
