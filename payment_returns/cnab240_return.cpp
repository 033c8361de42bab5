// The CNAB 240 return reader: the classification of its lines, the row fill and the status rule.
#include "payment_returns/cnab240_return.h"

#include "base/text_routines.h"
#include "payment_returns/cnab240_positions.h"
#include "payment_returns/return_conversions.h"
#include "payment_returns/return_row.h"

namespace payment_returns {

// Turns the matched details of a CNAB 240 file into rows, one line at a time. ReadLine keeps the
// payment form of each batch header and sends each handled detail through BeforeLookup, Key and
// the item lookup. A found item goes to FillRow, which inserts the row, fills it, has SetStatus
// decide its status and posts it. The batch header must come before its details, because its
// payment form stays in a member until the next header. Derived readers replace single steps
// through the virtual methods.
void Cnab240Return::SetModeAndCaption(Reading& reading) {
    reading.form.SetMode(0);
    reading.form.SetCaption(kConfirmacaoPagamentos);
}

bool Cnab240Return::IsJ52(std::string_view line) const {
    // Both tests are needed: positions 18-19 of an ordinary J are the first two digits of its bank
    // code, so a bank 52x would pass the second test alone.
    return Bytes(line, kCnab240Line.j52Branco).empty() && Bytes(line, kCnab240Line.j52Identificacao) == "52";
}

std::optional<int64_t> Cnab240Return::Key(std::string_view field, std::string& numeroPagamento) const {
    base::SomenteNumeros(field, numeroPagamento);
    return KeyFromDigits(numeroPagamento);
}

std::optional<int64_t> Cnab240Return::NumberKey(std::string_view field, std::string& numeroPagamento) {
    // Unlike Key, this keeps every character of the field, so NUMERO_PAGAMENTO may hold more than
    // digits.
    numeroPagamento = field;
    return KeyFromNumber(field);
}

bool Cnab240Return::ReadLine(Reading& reading, std::string_view line) {
    const std::string_view recordType = Bytes(line, kCnab240Line.tipoRegistro);
    if (recordType == "1") {
        std::string decoded;
        // The view may point into decoded, which ends with this block; the assignment copies the
        // text into the member.
        batchPaymentForm_ = Text(line, kCnab240Line.formaPagamento, decoded);
        return false;
    }
    const std::string_view segmentText = Bytes(line, kCnab240Line.segmento);
    const char segment = segmentText.size() == 1 ? segmentText[0] : 0;
    const Cnab240Segment* layout = SegmentOf(segment, line);
    // SegmentOf has already run here, so an override is also called for lines that are not details
    // and must cope with them.
    if (recordType != "3" || !layout || (segment == 'J' && IsJ52(line))) return false;

    // Must stay above the A-and-J return, or the second record of such an item would miss the
    // hook.
    BeforeLookup(reading, line);
    // The J of an item sent as A and J is the item's second record: its row came from the A.
    if (segment == 'J' && SentAsAAndJ(batchPaymentForm_)) return true;
    // Key also writes numeroPagamento_, which FillRow puts in the row, so it has to run first.
    const std::optional<int64_t> key = Key(Bytes(line, layout->key), numeroPagamento_);
    if (const std::optional<PaymentItem> item = LookUp(lookup_, key)) FillRow(reading, line, *layout, *item);
    // True even when no item was found: the result tells that the detail was handled, not that it
    // gave a row.
    return true;
}

bool Cnab240Return::HasCode(std::string_view line, std::string_view code) {
#pragma GCC unroll 5
    for (const ReadField& field : kCnab240Line.ocorrencias)
        if (Bytes(line, field) == code) return true;
    return false;
}

void Cnab240Return::SetStatus(Reading& reading, ReturnFields& row, std::string_view line, std::string_view paymentDate) {
    if (!paymentDate.empty() && paymentDate != "00000000") {
        const std::string_view ir1 = Bytes(line, kCnab240Line.ocorrencias[0]); // as IR1 holds it
        // "BD" counts as paid here and differs from "00" only by the AGENDAMENTO set next.
        SetPaidOrRejected(reading, ir1 == "00" || ir1 == "BD", paymentDate);
        row.agendamento.SetAsInteger(ir1 == "BD" ? 1 : 0);
    } else {
        // Without a payment date the item is neither paid nor rejected, whatever IR1 holds.
        row.situacao.Clear();
        row.agendamento.Clear();
        row.dataPagamento.Clear();
    }
}

void Cnab240Return::FillRow(Reading& reading, std::string_view line, const Cnab240Segment& layout, PaymentItem item) {
    ReturnFields& row = InsertRow(reading);
    const std::string_view banco = Bytes(line, layout.banco);
    const bool accountBank = layout.form == CampoForm::accountWhenBank && banco == layout.accountBank;
    // In segment O with bank 356 both flags are true. With another bank both are false, and
    // positions 38-48 are not taken as agency and account. The other forms always copy the fields,
    // which read as empty where the segment has none.
    const bool carriesAccount = layout.form != CampoForm::accountWhenBank || accountBank;
    Favoured favoured;
    favoured.fornecedor = Bytes(line, layout.fornecedor);
    favoured.banco = banco;
    if (carriesAccount) {
        favoured.agencia = Bytes(line, layout.agencia);
        favoured.digitoAgencia = Bytes(line, layout.digitoAgencia);
        favoured.contaCorrente = Bytes(line, layout.contaCorrente);
        favoured.digitoContaCorrente = Bytes(line, layout.digitoContaCorrente);
    }
    FillFavoured(reading, favoured, layout.form == CampoForm::account || accountBank);
    SetText(row.numeroPagamento, numeroPagamento_);
    SetText(row.tipo, "D");
    std::string decoded; // a field outside ASCII, decoded; each is used up before the next is cut
    row.valorDocumento.SetAsFloat(AmountFromCents(Text(line, layout.documentAmount, decoded)));
    row.valorPagamento.SetAsFloat(AmountFromCents(Text(line, layout.paymentAmount, decoded)));
    SetText(row.tipoDocumento, "00");
    SetText(row.formaPagamento, batchPaymentForm_);
    // Unrolled, so that each code's positions are constants the cut is specialised for.
#pragma GCC unroll 5
    for (size_t i = 0; i < row.ir.size(); ++i)
        SetFromLine(*row.ir[i], Bytes(line, kCnab240Line.ocorrencias[i]));
    // Changes this method's own copy of the item, and must precede FillItem, which reads it.
    if (emptyModalityIsZero_ && !item.idTituloPagarModalidade) item.idTituloPagarModalidade = 0;
    FillItem(row, item);
    FillDueDate(reading, Text(line, layout.dueDate, decoded));
    // In segment N this is the same field as the due date, 88-95, so an N with a due date gets its
    // status from IR1.
    SetStatus(reading, row, line, Text(line, layout.paymentDate, decoded));
    SetFromLine(row.codigoBanco, Bytes(line, kCnab240Line.codigoBanco));
    reading.form.Rows().Post();
}

} // namespace payment_returns
