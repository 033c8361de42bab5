// HSBC's CNAB 240 return reader: its positions, the classification of its lines, the row fill and the
// status rule.
#include "payment_returns/hsbc_return.h"

#include "payment_returns/return_conversions.h"
#include "payment_returns/return_positions.h"
#include "payment_returns/return_row.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_returns {

// The fields of segment A or J; those the segment does not carry read as empty.
struct HsbcSegment {
    // There is no agency digit here, so FillRow hands FillFavoured an empty one.
    ReadField fornecedor, banco, agencia, contaCorrente, digitoContaCorrente;
    // The two amount fields adjoin, 122-132 and 133-134 in segment A, and FillRow joins them into
    // one value.
    ReadField key, amountWhole, amountCents, dueDate, paymentDate;
    bool withAccount; // CAMPO_TOTAL with the account, else with the name
};

namespace {

// These fields do not all belong to the same kind of line: consistencia is cut from the file
// header, tipoServico and formaPagamento from a batch header, and the rest from the lines ReadLine
// goes through.
struct HsbcLine {
    ReadField consistencia, tipoRegistro, segmento, tipoServico, formaPagamento, codigoBanco, ir1, transferKey;
};

// clang-format off
constexpr HsbcLine kLine{
    // field                                         first last read
    .consistencia     = {"consistencia_arquivo",      181, 181, Untrimmed}, // of the file header: 1 or 0
    .tipoRegistro     = {"tipo_registro",               8,   8, Trimmed},
    .segmento         = {"segmento",                   14,  14, Trimmed},
    .tipoServico      = {"TIPO_DOCUMENTO",             10,  11, Trimmed}, // of the batch header: "50" transfers
    .formaPagamento   = {"FORMA_PAGAMENTO",            12,  13, Trimmed}, // of the batch header
    .codigoBanco      = {"CODIGO_BANCO",                1,   3, Trimmed},
    .ir1              = {"IR1",                       231, 232, Trimmed},
    .transferKey      = {"seu_numero_transferencia",   74,  89, Trimmed}, // of a detail in a transfers batch
};

// One field serves as due date and payment date, so the date that decides whether a row gets a
// status is the due date. The key has the same positions as transferKey, 74-89.
constexpr HsbcSegment kSegmentoA{
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     44,  73, Trimmed},
    .banco               = {"BANCO",                          21,  23, Trimmed},
    .agencia             = {"AGENCIA",                        24,  28, Trimmed},
    .contaCorrente       = {"CONTA_CORRENTE",                 30,  41, Trimmed},
    .digitoContaCorrente = {"DIGITO_CONTA_CORRENTE",          42,  42, Trimmed},
    .key                 = {"seu_numero",                     74,  89, Trimmed},
    .amountWhole         = {"valor_inteiro",                 122, 132, Trimmed},
    .amountCents         = {"valor_centavos",                133, 134, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                94, 101, Trimmed},
    .paymentDate         = {"DATA_VENCIMENTO",                94, 101, Trimmed},
    .withAccount = true,
};

// The payment date has its own field here, apart from the due date. With no agency or account in
// the segment, CAMPO_TOTAL has to be built with the name.
constexpr HsbcSegment kSegmentoJ{
    // field                                               first last read
    .fornecedor          = {"FORNECEDOR",                     62,  91, Trimmed},
    .banco               = {"BANCO",                          18,  20, Trimmed},
    .agencia             = NotCarried("AGENCIA"),
    .contaCorrente       = NotCarried("CONTA_CORRENTE"),
    .digitoContaCorrente = NotCarried("DIGITO_CONTA_CORRENTE"),
    .key                 = {"seu_numero",                    183, 202, Trimmed},
    .amountWhole         = {"valor_inteiro",                 155, 165, Trimmed},
    .amountCents         = {"valor_centavos",                166, 167, Trimmed},
    .dueDate             = {"DATA_VENCIMENTO",                92,  99, Trimmed},
    .paymentDate         = {"data_pagamento",                145, 152, Trimmed},
    .withAccount = false,
};
// clang-format on

ReturnPositions Registered(const std::string& name, const HsbcSegment& s) {
    // The caller passes the segment's title because HsbcSegment, unlike Cnab240Segment, holds no
    // letter.
    return {"HSBC retorno, " + name,
            240,
            {s.fornecedor, s.banco, s.agencia, s.contaCorrente, s.digitoContaCorrente, s.key, s.amountWhole,
             s.amountCents, s.dueDate, s.paymentDate}};
}

// Built during static initialisation from constexpr tables, which are ready before it, so the
// order among source files does not matter to them.
const ReturnPositions kRegistrados[] = {{"HSBC retorno, campos de toda linha",
                                         240,
                                         {kLine.consistencia, kLine.tipoRegistro, kLine.segmento, kLine.tipoServico,
                                          kLine.formaPagamento, kLine.codigoBanco, kLine.ir1, kLine.transferKey}},
                                        Registered("segmento A", kSegmentoA),
                                        Registered("segmento J", kSegmentoJ)};

} // namespace

// The mode set here has to last for the whole reading, which is why this reader's
// SetModeAndCaption does nothing.
void HsbcReturn::FirstLine(Reading& reading, std::string_view line) {
    const std::string_view flag = Bytes(line, kLine.consistencia);
    // The field is cut untrimmed, so a blank arrives as a space and fails the digit test. The size
    // test comes first because flag[0] must not be read from an empty view.
    if (flag.size() != 1 || !rtl::IsDigit(flag[0]))
        throw rtl::EConvertError("'" + std::string(flag) + "' não é um número inteiro válido");
    // Any digit becomes the mode as it stands: '1' gives 1 and the consistency caption, while the
    // other digits give the confirmation caption.
    const int mode = flag[0] - '0';
    reading.form.SetMode(mode);
    reading.form.SetCaption(mode == 1 ? kConsistenciaArquivo : kConfirmacaoPagamentos);
}

bool HsbcReturn::ReadLine(Reading& reading, std::string_view line) {
    const std::string_view recordType = Bytes(line, kLine.tipoRegistro);
    if (recordType == "1") {
        std::string decoded;
        // Copied into the member before the next line reuses decoded.
        serviceType_ = Text(line, kLine.tipoServico, decoded);
        paymentForm_ = Text(line, kLine.formaPagamento, decoded);
        // Worked out again at each batch header, so a batch of type "50" does not make the next
        // one a batch of transfers.
        transfers_ = serviceType_ == "50";
        return false;
    }
    const std::string_view segment = Bytes(line, kLine.segmento);
    // No test for J-52 is made, so such a line takes the path of any other J and gives a row if
    // its key is found.
    const HsbcSegment* layout = segment == "A" ? &kSegmentoA : segment == "J" ? &kSegmentoJ : nullptr;
    if (recordType != "3" || !layout) return false;

    // Transfers and payment items are found through separate lookups, and the batch decides which
    // one is asked. A transfer has no modality, so nullopt is passed and FillRow leaves that field
    // alone.
    if (transfers_) {
        if (const std::optional<int64_t> key = KeyFromNumber(Bytes(line, kLine.transferKey)))
            if (const std::optional<int64_t> transfer = transfersLookup_.Find(*key))
                FillRow(reading, line, *layout, rtl::IntToStr(*transfer), std::nullopt);
    } else if (const std::optional<PaymentItem> item = LookUp(items_, KeyFromNumber(Bytes(line, layout->key)))) {
        // An item without a sequence number gives an empty NUMERO_TITULO, but one without a
        // modality gives 0, which FillRow does write.
        FillRow(reading, line, *layout,
                item->sequencialTituloPagar ? rtl::IntToStr(*item->sequencialTituloPagar) : std::string(),
                item->idTituloPagarModalidade.value_or(0));
    }
    // A detail whose key is unreadable or not found still counts as handled; it just gives no row.
    return true;
}

// Serves both kinds of batch: the caller supplies what the lookup gave, and transfers_ sets the
// type to "T" or "D".
void HsbcReturn::FillRow(Reading& reading, std::string_view line, const HsbcSegment& layout,
                         const std::string& numeroTitulo, std::optional<double> modalidade) {
    ReturnFields& row = InsertRow(reading);
    FillFavoured(reading,
                 {.fornecedor = Bytes(line, layout.fornecedor),
                  .banco = Bytes(line, layout.banco),
                  .agencia = Bytes(line, layout.agencia),
                  .digitoAgencia = {},
                  .contaCorrente = Bytes(line, layout.contaCorrente),
                  .digitoContaCorrente = Bytes(line, layout.digitoContaCorrente)},
                 layout.withAccount);
    std::string decoded; // a field outside ASCII, decoded; each is used up before the next is cut
    SetFromLine(row.numeroPagamento, Bytes(line, layout.key));
    SetText(row.tipo, transfers_ ? "T" : "D");
    // Kept in a string of its own because the cents are cut with the same decoded buffer, which
    // could overwrite the whole part. For example, "00000000123" and "45" give 123.45.
    const std::string whole(Text(line, layout.amountWhole, decoded));
    const double amount = AmountFromParts(whole, Text(line, layout.amountCents, decoded));
    row.valorDocumento.SetAsFloat(amount);
    row.valorPagamento.SetAsFloat(amount);
    SetText(row.tipoDocumento, serviceType_);
    SetText(row.formaPagamento, paymentForm_);
    // This view points into the line and not into decoded, so it is still valid in the status test
    // after the later cuts. The reader fills only the first of the row's occurrence fields.
    const std::string_view ir1 = Bytes(line, kLine.ir1);
    SetFromLine(*row.ir[0], ir1);
    SetText(row.numeroTitulo, numeroTitulo);
    if (modalidade) row.idTituloPagarModalidade.SetAsFloat(*modalidade);
    FillDueDate(reading, Text(line, layout.dueDate, decoded));

    const std::string_view paymentDate = Text(line, layout.paymentDate, decoded);
    // Eight zeros mean no payment date: the row then gets no status here and cannot mark the
    // reading as rejected.
    if (paymentDate != "00000000") {
        const bool consistency = reading.form.Mode() == 1;
        // The accepted code depends on the mode. In mode 1 "BD" is accepted and "00" rejected; in
        // the other modes it is the reverse.
        const bool paid = ir1 == (consistency ? "BD" : "00");
        SetPaidOrRejected(reading, paid, paymentDate);
        // Marked only in mode 1, the one mode in which end rule E3 depends on it. Nothing here
        // clears the mark, so a single rejected row is enough for the whole reading.
        if (!paid && consistency) reading.rejected = true;
    }
    // Positions 1-3 of the line, not the favoured party's bank, which comes from the segment's own
    // banco field.
    SetFromLine(row.codigoBanco, Bytes(line, kLine.codigoBanco));
    // Stays last, so that the row is posted with all its fields set.
    reading.form.Rows().Post();
}

} // namespace payment_returns
