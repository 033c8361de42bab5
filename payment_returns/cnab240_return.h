// The CNAB 240 return reader of supplier-payment files (Banco do Brasil and the generic export): one row
// per matched detail of segments A, J (not J-52), O and N. The other CNAB 240 readers (Bradesco's variant,
// Real, Itaú, Santander) are this reader with their own segments, J-52 test, key rule, mode and caption,
// status rule and end rule.
#pragma once

#include "payment_returns/cnab240_positions.h"
#include "payment_returns/item_lookup.h"
#include "payment_returns/return_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace payment_returns {

class Cnab240Return : public ReturnReader {
public:
    Cnab240Return() : Cnab240Return("/*PRG #8027*/") {}

protected:
    // The item lookup: the frame's statement with the tag, or a reader's own statement.
    explicit Cnab240Return(const std::string& tag) : lookup_(tag) {}
    explicit Cnab240Return(const std::vector<std::string>& statement) : lookup_(statement) {}

    // A file whose header's position 143 is "1" is a remessa.
    bool IsRemittance(std::string_view firstLine) const override { return IsCnab240Remessa(firstLine); }
    int RecordWidth() const override { return kCnab240RecordWidth; }
    void SetModeAndCaption(Reading& reading) override;
    bool ReadLine(Reading& reading, std::string_view line) override;
    void End(Reading& reading) override { EndRuleE1(reading); }

    // The positions of a handled segment of the line; none for a segment the reader passes over.
    virtual const Cnab240Segment* SegmentOf(char segment, std::string_view /*line*/) const {
        return Cnab240SegmentOf(segment);
    }
    // A segment J line that is a J-52 record, passed over: position 15 blank and positions 18-19 "52".
    virtual bool IsJ52(std::string_view line) const;
    // The lookup key of the key field's text and the NUMERO_PAGAMENTO it gives: the field's digits, leading
    // zeros kept; no key when it has no digit.
    virtual std::optional<int64_t> Key(std::string_view field, std::string& numeroPagamento) const;
    // Whether the writer sends each item of a batch of that payment form as a segment A followed by a J (a
    // PIX QR code): the A gives the item's row, the J stays a handled detail without a lookup or a row.
    virtual bool SentAsAAndJ(std::string_view /*batchPaymentForm*/) const { return false; }
    // Runs for every handled detail before its lookup, matched or not.
    virtual void BeforeLookup(Reading&, std::string_view /*line*/) {}
    // SITUACAO, DATA_PAGAMENTO and AGENDAMENTO of the row by the payment date P (trimmed): none for
    // "00000000" or blank; otherwise by IR1, "00" paid, "BD" scheduled (AGENDAMENTO 1), else rejected.
    virtual void SetStatus(Reading& reading, ReturnFields& row, std::string_view line, std::string_view paymentDate);

    // The key of the readers that read it as a number as it stands: NUMERO_PAGAMENTO is the (trimmed) field.
    static std::optional<int64_t> NumberKey(std::string_view field, std::string& numeroPagamento);
    // Whether one of IR1 to IR5 (trimmed) is the code.
    static bool HasCode(std::string_view line, std::string_view code);

    // An item without modality gives ID_TITULO_PAGAR_MODALIDADE 0 instead of empty.
    bool emptyModalityIsZero_ = false;

private:
    void FillRow(Reading& reading, std::string_view line, const Cnab240Segment& layout, PaymentItem item);

    std::string batchPaymentForm_;
    std::string numeroPagamento_;
    ItemLookup lookup_;
};

} // namespace payment_returns
