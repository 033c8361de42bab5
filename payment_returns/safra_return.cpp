// The Safra return reader: the lookups of titles and transfers, the row fill by payment kind, the rejection
// codes and the status rule.
#include "payment_returns/safra_return.h"

#include "payment_returns/return_conversions.h"
#include "payment_returns/return_row.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <cmath>

namespace payment_returns {

namespace {

const ReturnPositions kHeaderPositions{"Safra retorno, header", 400, {kSafraHeader.remessa}};

const ReturnPositions kDetailPositions{"Safra retorno, detalhe",
                                       400,
                                       {kSafraDetail.tipoRegistro, kSafraDetail.tipoPagamento, kSafraDetail.ocorrencia,
                                        kSafraDetail.chaveTitulo, kSafraDetail.chaveTransferencia, kSafraDetail.cgc,
                                        kSafraDetail.fornecedor, kSafraDetail.numeroTitulo, kSafraDetail.dataVencimento,
                                        kSafraDetail.codigoIR2, kSafraDetail.codigosIR3a5}};

// The three kinds share one list of six fields; a field added to SafraPayment has to be added here
// as well to be part of it.
ReturnPositions Registered(const char* name, const SafraPayment& p) {
    return {name, 400, {p.banco, p.agencia, p.contaCorrente, p.valorDocumento, p.valorPagamento, p.dataPagamento}};
}

const ReturnPositions kPaymentPositions[] = {Registered("Safra retorno, pagamento C", kSafraPagamentoC),
                                             Registered("Safra retorno, pagamento L", kSafraPagamentoL),
                                             Registered("Safra retorno, pagamento K", kSafraPagamentoK)};

// Besides being a value found in the file, this is what FillRow passes for kinds without a payment
// date, so FillStatus needs a single test for both cases.
constexpr std::string_view kNoDate = "000000";
constexpr std::string_view kCentury = "20";

// Binds the century so that the function fits DateConversion, which takes the text alone: "311224"
// becomes 31 December 2024.
std::optional<rtl::TDateTime> TryDateOfDdMmYy(std::string_view text) {
    return TryDateOfParts(PartsOfDdMmYy(text), kCentury);
}
// The occurrences that carry rejection codes, tested as a text that contains the occurrence.
constexpr std::string_view kRejectionOccurrences = "11,12,13,14,15,16,19,20,21";

// Null stands for a kind without positions of its own, including the '\0' ReadLine uses for an
// empty kind field. Test the pointer before reading through it unless the kind is already known to
// be C, L or K.
const SafraPayment* PaymentOf(char kind) {
    switch (kind) {
    case 'C':
        return &kSafraPagamentoC;
    case 'L':
        return &kSafraPagamentoL;
    case 'K':
        return &kSafraPagamentoK;
    default:
        return nullptr;
    }
}

// Whole cents as money; an empty field or one that is no number gives 0.
double Amount(std::string_view line, const ReadField& field) {
    // The division turns cents into money: 12345 becomes 123.45.
    return NumberFromText(Bytes(line, field)).value_or(0) / 100;
}

// The key in its shortest decimal form.
std::string KeyText(double key) {
    // Below 1e15 a double holds each whole number exactly and the cast to int64_t cannot overflow,
    // so 123.0 gives "123". Larger or fractional keys take the floating-point text.
    if (key == std::trunc(key) && std::fabs(key) < 1e15) return rtl::IntToStr(static_cast<int64_t>(key));
    return rtl::FloatToStr(key);
}

} // namespace

// A line yields a row only when a lookup finds its key: transfers by the transfer key, other lines
// by the title key. The result is true either way, so an unmatched line is not reported through
// it.
bool SafraReturn::ReadLine(Reading& reading, std::string_view line) {
    const std::string_view kindField = Bytes(line, kSafraDetail.tipoPagamento);
    const char kind = kindField.empty() ? '\0' : kindField[0];
    const std::string_view occurrence = Bytes(line, kSafraDetail.ocorrencia);
    const std::string_view titleText = Bytes(line, kSafraDetail.chaveTitulo);
    const double titleKey = NumberFromText(titleText).value_or(0);
    std::optional<PaymentItem> found;
    if (Bytes(line, kSafraDetail.tipoRegistro) == "T") {
        // The transfer lookup only confirms that the key exists. The item made here has modality
        // 0, which makes FillRow write TIPO "X" for a transfer.
        if (const std::optional<int64_t> key = KeyFromNumber(Bytes(line, kSafraDetail.chaveTransferencia)))
            if (transfer_.Find(*key)) found = PaymentItem{std::nullopt, 0.0};
    } else if (titleKey > 0 && !(kind == 'K' && occurrence == "11") && kind != 'A') {
        found = LookUp(title_, KeyFromNumber(titleText));
    }
    // A line that runs no lookup gives no row, whatever the line before it matched.
    if (found) FillRow(reading, line, kind, titleKey, found->idTituloPagarModalidade.value_or(0));
    return true;
}

// Inserts, fills and posts one row. The bank columns come before the display text read back from
// them, and the codes before the status that depends on them.
void SafraReturn::FillRow(Reading& reading, std::string_view line, char kind, double titleKey, double modality) {
    ReturnFields& row = InsertRow(reading);
    SetFromLine(row.cgc, Bytes(line, kSafraDetail.cgc));
    SetFromLine(row.fornecedor, Bytes(line, kSafraDetail.fornecedor));
    const SafraPayment* payment = PaymentOf(kind);
    if (kind == 'C' || kind == 'L') {
        SetFromLine(row.banco, Bytes(line, payment->banco));
        SetFromLine(row.agencia, Bytes(line, payment->agencia));
        SetFromLine(row.contaCorrente, Bytes(line, payment->contaCorrente));
        SetCampoTotal(reading, {{row.banco, "/"}, {row.agencia, "/"}, {row.contaCorrente}});
    } else if (kind == 'K') {
        // Kind K carries no account data, so these columns are set to empty text. BANCO is not
        // written either, and the display text starts with the slash, as in "/ACME".
        for (db::TField* empty : {&row.agencia, &row.digitoAgencia, &row.contaCorrente, &row.digitoContaCorrente})
            SetText(*empty, "");
        SetCampoTotal(reading, {{row.banco, "/"}, {row.fornecedor}}); // the bank part is empty
    }
    SetText(row.numeroPagamento, KeyText(titleKey));
    // A missing modality arrives here as 0, so it is treated like a stored 0 and gets "X" instead
    // of the record type.
    if (modality <= 0)
        SetText(row.tipo, "X");
    else
        SetFromLine(row.tipo, Bytes(line, kSafraDetail.tipoRegistro));
    // Kinds other than C, L and K have no amount positions and store 0 in both columns.
    row.valorDocumento.SetAsFloat(payment ? Amount(line, payment->valorDocumento) : 0);
    row.valorPagamento.SetAsFloat(payment ? Amount(line, payment->valorPagamento) : 0);
    SetText(row.tipoDocumento, "00");
    SetText(row.formaPagamento, "00");
    // The result decides between "OK" and "REJEITADO" in FillStatus, so the codes must be filled
    // first.
    const bool someCode00 = FillCodes(row, line);
    SetFromLine(row.numeroTitulo, Bytes(line, kSafraDetail.numeroTitulo));
    row.idTituloPagarModalidade.SetAsFloat(modality);
    FillDueDate(reading, Bytes(line, kSafraDetail.dataVencimento), TryDateOfDdMmYy); // none for zeros
    // Only L and K carry a payment date. The others go to FillStatus with the no-date text and end
    // with both status columns empty. The pointer is non-null for these two kinds.
    const bool datedKind = kind == 'L' || kind == 'K';
    FillStatus(reading, datedKind ? Bytes(line, payment->dataPagamento) : kNoDate, someCode00);
    reading.form.Rows().Post();
}

// All five codes start as "00", and an occurrence outside the rejection list leaves them so and
// returns true. With occurrence 11, IR2 "001" and codes "002003004", all five are replaced, none
// is "00", and the result is false.
bool SafraReturn::FillCodes(ReturnFields& row, std::string_view line) {
    for (db::TField* code : row.ir)
        SetText(*code, "00");
    const std::string_view occurrence = Bytes(line, kSafraDetail.ocorrencia);
    if (occurrence.empty() || kRejectionOccurrences.find(occurrence) == std::string_view::npos) return true;
    const std::string_view codes = Bytes(line, kSafraDetail.codigosIR3a5);
    std::string_view set[5] = {rtl::TrimView(occurrence), Bytes(line, kSafraDetail.codigoIR2)};
    if (!codes.empty()) set[2] = rtl::TrimView(codes.substr(0, 3));
    // A code is cut only when all three of its characters are there: with six characters the
    // fourth code is set and the fifth is not. The size tests also keep substr within the text.
    if (codes.size() >= 6) set[3] = rtl::TrimView(codes.substr(3, 3));
    if (codes.size() >= 9) set[4] = rtl::TrimView(codes.substr(6, 3));
    bool someCode00 = codes.size() < 9; // a code not set stays "00"
    for (size_t i = 0; i < 5; ++i) {
        // A null data pointer marks a code that was never cut, so its "00" must not be
        // overwritten. The first two codes are stored even when empty.
        if (i >= 2 && set[i].data() == nullptr) continue;
        SetFromLine(*row.ir[i], set[i]);
        someCode00 = someCode00 || set[i] == "00";
    }
    return someCode00;
}

// The date is tested before the codes: without one, neither the status nor the rejected flag is
// set, whatever the codes say. An empty text is not "000000" and goes on to the code test.
void SafraReturn::FillStatus(Reading& reading, std::string_view paymentDate, bool someCode00) {
    ReturnFields& row = *reading.fields;
    if (paymentDate == kNoDate) {
        row.situacao.Clear();
        row.dataPagamento.Clear();
        return;
    }
    if (someCode00) {
        SetText(row.situacao, "OK");
        const std::optional<rtl::TDateTime> date = RememberedDate(reading.lastPaymentDate, paymentDate, TryDateOfDdMmYy);
        row.dataPagamento.SetAsDateTime(date ? *date : DateOfParts(paymentDate, PartsOfDdMmYy(paymentDate), kCentury));
    } else {
        SetText(row.situacao, "REJEITADO");
        row.dataPagamento.Clear();
        // Kept on the reading, not the row, so it outlasts this line; later lines handled here do
        // not reset it.
        reading.rejected = true;
    }
}

} // namespace payment_returns
