// The CNAB 240 return reader: positions of segments A, J, O and N, their classification and status rule.
#include "payment_returns/cnab240_return.h"

#include "base/text_routines.h"
#include "payment_returns/return_conversions.h"
#include "payment_returns/return_file.h"
#include "payment_returns/return_row.h"

namespace payment_returns {

namespace {

// The occurrence codes IR1 to IR5: two positions each, from this one on.
constexpr int kOccurrencesStart = 231;

struct Span {
    int start = 0, width = 0; // width 0: the segment does not carry the field
};

enum class CampoForm { account, name, accountWhenBank356 };

struct SegmentLayout {
    char segment;
    Span fornecedor, banco, agencia, digitoAgencia, contaCorrente, digitoContaCorrente;
    Span key, amount, dueDate, paymentDate;
    CampoForm form;
};

// Segment O carries agency and account (cut out of the bar code's free field) only for bank 356.
constexpr SegmentLayout kSegments[] = {
    {'A',
     {44, 30},
     {21, 3},
     {24, 5},
     {29, 1},
     {30, 12},
     {42, 1},
     {74, 20},
     {163, 15},
     {94, 8},
     {155, 8},
     CampoForm::account},
    {'J', {62, 30}, {18, 3}, {}, {}, {}, {}, {183, 20}, {153, 15}, {92, 8}, {145, 8}, CampoForm::name},
    {'O',
     {62, 30},
     {18, 3},
     {38, 4},
     {},
     {42, 7},
     {},
     {123, 20},
     {108, 15},
     {92, 8},
     {100, 8},
     CampoForm::accountWhenBank356},
    {'N', {58, 30}, {1, 3}, {}, {}, {}, {}, {18, 20}, {96, 15}, {88, 8}, {88, 8}, CampoForm::account},
};

const SegmentLayout* LayoutOf(char segment) {
    for (const SegmentLayout& layout : kSegments)
        if (layout.segment == segment) return &layout;
    return nullptr;
}

std::string_view Cut(std::string_view line, Span span) {
    return span.width == 0 ? std::string_view() : FieldBytesAt(line, span.start, span.width);
}

std::string_view Decoded(std::string_view line, Span span, std::string& decoded) {
    return span.width == 0 ? std::string_view() : FieldTextAt(line, span.start, span.width, decoded);
}

} // namespace

void Cnab240Return::SetModeAndCaption(Reading& reading) {
    reading.form.SetMode(0);
    reading.form.SetCaption(kConfirmacaoPagamentos);
}

bool Cnab240Return::IsJ52(std::string_view line) const {
    return FieldBytesAt(line, 15, 1).empty() && FieldBytesAt(line, 18, 2) == "52";
}

std::optional<int64_t> Cnab240Return::Key(std::string_view field, std::string& numeroPagamento) const {
    base::SomenteNumeros(field, numeroPagamento);
    return KeyFromDigits(numeroPagamento);
}

bool Cnab240Return::ReadLine(Reading& reading, std::string_view line) {
    const std::string_view recordType = FieldBytesAt(line, 8, 1);
    if (recordType == "1") {
        batchPaymentForm_ = FieldAt(line, 12, 2);
        return false;
    }
    const std::string_view segmentText = FieldBytesAt(line, 14, 1);
    const char segment = segmentText.size() == 1 ? segmentText[0] : 0;
    const SegmentLayout* layout = LayoutOf(segment);
    if (recordType != "3" || !layout || (segment == 'J' && IsJ52(line))) return false;

    const std::optional<int64_t> key = Key(Cut(line, layout->key), numeroPagamento_);
    if (const std::optional<PaymentItem> item = LookUp(lookup_, key)) FillRow(reading, line, segment, *item);
    return true;
}

void Cnab240Return::FillRow(Reading& reading, std::string_view line, char segment, const PaymentItem& item) {
    const SegmentLayout& layout = *LayoutOf(segment);
    ReturnFields& row = InsertRow(reading);
    const std::string_view banco = Cut(line, layout.banco);
    const bool bank356 = banco == "356";
    const bool carriesAccount = layout.form != CampoForm::accountWhenBank356 || bank356;
    Favoured favoured;
    favoured.fornecedor = Cut(line, layout.fornecedor);
    favoured.banco = banco;
    if (carriesAccount) {
        favoured.agencia = Cut(line, layout.agencia);
        favoured.digitoAgencia = Cut(line, layout.digitoAgencia);
        favoured.contaCorrente = Cut(line, layout.contaCorrente);
        favoured.digitoContaCorrente = Cut(line, layout.digitoContaCorrente);
    }
    FillFavoured(reading, favoured,
                 layout.form == CampoForm::account || (layout.form == CampoForm::accountWhenBank356 && bank356));
    SetText(row.numeroPagamento, numeroPagamento_);
    SetText(row.tipo, "D");
    std::string decoded; // a field outside ASCII, decoded; each is used up before the next is cut
    const double amount = AmountFromCents(Decoded(line, layout.amount, decoded));
    row.valorDocumento.SetAsFloat(amount);
    row.valorPagamento.SetAsFloat(amount);
    SetText(row.tipoDocumento, "00");
    SetText(row.formaPagamento, batchPaymentForm_);
    for (size_t i = 0; i < row.ir.size(); ++i)
        SetFromLine(*row.ir[i], FieldBytesAt(line, kOccurrencesStart + 2 * static_cast<int>(i), 2));
    FillItem(row, item);
    FillDueDate(row, Decoded(line, layout.dueDate, decoded));

    const std::string_view paymentDate = Decoded(line, layout.paymentDate, decoded);
    if (!paymentDate.empty() && paymentDate != "00000000") {
        const std::string_view ir1 = FieldBytesAt(line, kOccurrencesStart, 2); // as IR1 holds it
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
    SetFromLine(row.codigoBanco, FieldBytesAt(line, 1, 3));
    reading.form.Rows().Post();
}

} // namespace payment_returns
