// HSBC's CNAB 240 return of a supplier-payment file: one row per matched detail of segments A and J (J-52
// included). A remessa file is refused; the file header's flag gives the mode and the caption for the whole
// reading; a batch of service type "50" holds transfers, looked up among the transfer items; amounts are a
// whole part and cents; IR1 alone decides the status; end rule E3.
#pragma once

#include "payment_returns/cnab240_positions.h"
#include "payment_returns/item_lookup.h"
#include "payment_returns/return_reader.h"

#include <string>

namespace payment_returns {

struct HsbcSegment;

class HsbcReturn : public ReturnReader {
protected:
    // A file whose header's position 143 is "1" is a remessa, the HSBC writer's own among them.
    bool IsRemittance(std::string_view firstLine) const override { return IsCnab240Remessa(firstLine); }
    int RecordWidth() const override { return kCnab240RecordWidth; }
    bool FirstLineInLoop() const override { return false; }
    // ModoRetorno the digit at 181 (no digit: rtl::EConvertError) and the caption it gives.
    void FirstLine(Reading& reading, std::string_view line) override;
    void SetModeAndCaption(Reading&) override {}
    bool ReadLine(Reading& reading, std::string_view line) override;
    void End(Reading& reading) override { EndRuleE3(reading); }

private:
    void FillRow(Reading& reading, std::string_view line, const HsbcSegment& layout, const std::string& numeroTitulo,
                 std::optional<double> modalidade);

    bool transfers_ = false; // the batch is of service type "50"
    std::string serviceType_, paymentForm_;
    ItemLookup items_{"/*PRG# 7328*/"};
    TransferLookup transfersLookup_{"/*PRG# 7328*/"};
};

} // namespace payment_returns
