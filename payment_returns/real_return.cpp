// Banco Real's CNAB 240 return reader: its segment A and its rules; segments J, O and N as CNAB 240.
#include "payment_returns/real_return.h"

#include "payment_returns/return_row.h"

namespace payment_returns {

namespace {

// Segment A with its amounts at 120-134 and the due date serving as the payment date.
constexpr Cnab240Segment kSegmentoA = [] {
    Cnab240Segment s = kCnab240SegmentoA;
    s.documentAmount = s.paymentAmount = {"VALOR_PAGAMENTO", 120, 134, Trimmed};
    s.paymentDate = s.dueDate;
    return s;
}();

const ReturnPositions kSegmentoARegistrado = RegisteredSegment("Real retorno", kSegmentoA);

} // namespace

const Cnab240Segment* RealReturn::SegmentOf(char segment, std::string_view) const {
    return segment == 'A' ? &kSegmentoA : Cnab240SegmentOf(segment);
}

void RealReturn::SetStatus(Reading& reading, ReturnFields&, std::string_view line, std::string_view paymentDate) {
    if (paymentDate == "00000000") return; // no SITUACAO, no DATA_PAGAMENTO
    const std::string_view ir1 = Bytes(line, kCnab240Line.ocorrencias[0]);
    SetPaidOrRejected(reading, ir1 == "00" || ir1 == "BD", paymentDate);
}

} // namespace payment_returns
