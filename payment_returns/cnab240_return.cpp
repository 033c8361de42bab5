// The CNAB 240 return reader: the classification of its lines, the row fill and the status rule.
#include "payment_returns/cnab240_return.h"

#include "base/text_routines.h"
#include "payment_returns/cnab240_positions.h"
#include "payment_returns/return_conversions.h"
#include "payment_returns/return_row.h"

namespace payment_returns {

void Cnab240Return::SetModeAndCaption(Reading& reading) {
    reading.form.SetMode(0);
    reading.form.SetCaption(kConfirmacaoPagamentos);
}

bool Cnab240Return::IsJ52(std::string_view line) const {
    return Bytes(line, kCnab240Line.j52Branco).empty() && Bytes(line, kCnab240Line.j52Identificacao) == "52";
}

std::optional<int64_t> Cnab240Return::Key(std::string_view field, std::string& numeroPagamento) const {
    base::SomenteNumeros(field, numeroPagamento);
    return KeyFromDigits(numeroPagamento);
}

bool Cnab240Return::ReadLine(Reading& reading, std::string_view line) {
    const std::string_view recordType = Bytes(line, kCnab240Line.tipoRegistro);
    if (recordType == "1") {
        std::string decoded;
        batchPaymentForm_ = Text(line, kCnab240Line.formaPagamento, decoded);
        return false;
    }
    const std::string_view segmentText = Bytes(line, kCnab240Line.segmento);
    const char segment = segmentText.size() == 1 ? segmentText[0] : 0;
    const Cnab240Segment* layout = Cnab240SegmentOf(segment);
    if (recordType != "3" || !layout || (segment == 'J' && IsJ52(line))) return false;

    const std::optional<int64_t> key = Key(Bytes(line, layout->key), numeroPagamento_);
    if (const std::optional<PaymentItem> item = LookUp(lookup_, key)) FillRow(reading, line, *layout, *item);
    return true;
}

void Cnab240Return::FillRow(Reading& reading, std::string_view line, const Cnab240Segment& layout,
                            const PaymentItem& item) {
    ReturnFields& row = InsertRow(reading);
    const std::string_view banco = Bytes(line, layout.banco);
    const bool bank356 = banco == "356";
    const bool carriesAccount = layout.form != CampoForm::accountWhenBank356 || bank356;
    Favoured favoured;
    favoured.fornecedor = Bytes(line, layout.fornecedor);
    favoured.banco = banco;
    if (carriesAccount) {
        favoured.agencia = Bytes(line, layout.agencia);
        favoured.digitoAgencia = Bytes(line, layout.digitoAgencia);
        favoured.contaCorrente = Bytes(line, layout.contaCorrente);
        favoured.digitoContaCorrente = Bytes(line, layout.digitoContaCorrente);
    }
    FillFavoured(reading, favoured,
                 layout.form == CampoForm::account || (layout.form == CampoForm::accountWhenBank356 && bank356));
    SetText(row.numeroPagamento, numeroPagamento_);
    SetText(row.tipo, "D");
    std::string decoded; // a field outside ASCII, decoded; each is used up before the next is cut
    const double amount = AmountFromCents(Text(line, layout.amount, decoded));
    row.valorDocumento.SetAsFloat(amount);
    row.valorPagamento.SetAsFloat(amount);
    SetText(row.tipoDocumento, "00");
    SetText(row.formaPagamento, batchPaymentForm_);
    // Unrolled, so that each code's positions are constants the cut is specialised for.
#pragma GCC unroll 5
    for (size_t i = 0; i < row.ir.size(); ++i)
        SetFromLine(*row.ir[i], Bytes(line, kCnab240Line.ocorrencias[i]));
    FillItem(row, item);
    FillDueDate(row, Text(line, layout.dueDate, decoded));

    const std::string_view paymentDate = Text(line, layout.paymentDate, decoded);
    if (!paymentDate.empty() && paymentDate != "00000000") {
        const std::string_view ir1 = Bytes(line, kCnab240Line.ocorrencias[0]); // as IR1 holds it
        const bool accepted = ir1 == "00" || ir1 == "BD";
        SetText(row.situacao, accepted ? "OK" : "REJEITADO");
        row.agendamento.SetAsInteger(ir1 == "BD" ? 1 : 0);
        if (accepted)
            row.dataPagamento.SetAsDateTime(DateFromDdMmYyyy(paymentDate));
        else
            row.dataPagamento.Clear();
    } else {
        row.situacao.Clear();
        row.agendamento.Clear();
        row.dataPagamento.Clear();
    }
    SetFromLine(row.codigoBanco, Bytes(line, kCnab240Line.codigoBanco));
    reading.form.Rows().Post();
}

} // namespace payment_returns
