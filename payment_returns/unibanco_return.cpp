// The Unibanco return reader: the record of each line, the row fill and the status rule.
#include "payment_returns/unibanco_return.h"

#include "payment_returns/return_conversions.h"
#include "payment_returns/return_row.h"

namespace payment_returns {

namespace {

ReturnPositions Registered(const char* name, const UnibancoRecord& r) {
    return {name,
            500,
            {r.key, r.fornecedor, r.banco, r.agencia, r.digitoAgencia, r.contaCorrente, r.digitoContaCorrente,
             r.valorDocumento, r.valorPagamento, r.ocorrencias[0], r.ocorrencias[1], r.ocorrencias[2], r.ocorrencias[3],
             r.ocorrencias[4], r.dataVencimento, r.campoPagamento}};
}

const ReturnPositions kHeader{"Unibanco retorno, header de arquivo", 500, {kUnibancoLiteralArquivo}};

const ReturnPositions kLinha{
    "Unibanco retorno, campos de todo detalhe",
    500,
    {kUnibancoLine.tipoRegistro, kUnibancoLine.subtipo, kUnibancoLine.processar, kUnibancoLine.tipoTributo}};
const ReturnPositions kRegistros[] = {Registered("Unibanco retorno, tipo 1", kUnibancoTipo1),
                                      Registered("Unibanco retorno, tipo 2 com conta", kUnibancoConta),
                                      Registered("Unibanco retorno, tipo 2 sem conta", kUnibancoSemConta),
                                      Registered("Unibanco retorno, tipo 2 tributo", kUnibancoTributo)};

constexpr std::string_view kNoDate = "000000";

// Tax records put the year first, the others the day: "241231" in a tax record and "311224"
// elsewhere are the same date.
DateParts DueDateParts(const UnibancoRecord& record, std::string_view field) {
    return record.form == UnibancoForm::tax ? PartsOfYyMmDd(field) : PartsOfDdMmYy(field);
}

} // namespace

// Type 1 ignores the subtype; type 2 needs one of exactly one character. Null means the record has
// no known layout, as for subtype 5, and callers must test for it.
const UnibancoRecord* UnibancoRecordOf(std::string_view tipoRegistro, std::string_view subtipo) {
    if (tipoRegistro == "1") return &kUnibancoTipo1;
    if (tipoRegistro != "2" || subtipo.size() != 1) return nullptr;
    switch (subtipo[0]) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '7':
    case '8':
        return &kUnibancoConta;
    case '9':
        return &kUnibancoSemConta;
    case '6':
        return &kUnibancoTributo;
    default:
        return nullptr;
    }
}

// False is returned only for a type other than 1 and 2. A detail with an unknown subtype, an
// unusable key or no matching item gives no row but still returns true.
bool UnibancoReturn::ReadLine(Reading& reading, std::string_view line) {
    const std::string_view tipoRegistro = Bytes(line, kUnibancoLine.tipoRegistro);
    if (tipoRegistro != "1" && tipoRegistro != "2") return false;
    if (const UnibancoRecord* record = UnibancoRecordOf(tipoRegistro, Bytes(line, kUnibancoLine.subtipo))) {
        const std::string_view key = Bytes(line, record->key);
        if (const std::optional<PaymentItem> item = LookUp(lookup_, KeyFromNumber(key)))
            FillRow(reading, line, *record, key, *item);
    }
    return true;
}

// Inserts the row, fills it from the record's own positions and posts it last. The form selects
// the display text, the due date's order and the codes that count as processable.
void UnibancoReturn::FillRow(Reading& reading, std::string_view line, const UnibancoRecord& record,
                             std::string_view key, const PaymentItem& item) {
    ReturnFields& row = InsertRow(reading);
    const bool tax = record.form == UnibancoForm::tax;
    // The initialiser follows the member order of Favoured, so reordering that struct would
    // silently swap columns. A tax record takes the fixed bank 409 instead of a field from the
    // line.
    FillFavoured(reading,
                 {Bytes(line, record.fornecedor), tax ? std::string_view("409") : Bytes(line, record.banco),
                  Bytes(line, record.agencia), Bytes(line, record.digitoAgencia), Bytes(line, record.contaCorrente),
                  Bytes(line, record.digitoContaCorrente)},
                 record.form == UnibancoForm::account);
    // For forms other than account, FillFavoured has just written bank and name; type 1 and tax
    // records replace that text here, and a remaining form keeps it. Type 1 gives, for example,
    // 341/1234/56789-0/ACME.
    if (record.form == UnibancoForm::kind1) {
        SetCampoTotal(reading, {{row.banco, "/"},
                                {row.agencia, "/"},
                                {row.contaCorrente, "-"},
                                {row.digitoContaCorrente, "/"},
                                {row.fornecedor}});
    } else if (tax) {
        // Tribute 1 gives 409/DARF/ACME and 2 gives 409/GPS/ACME. With another value the text from
        // FillFavoured is cleared, not kept.
        const std::string_view tributo = Bytes(line, kUnibancoLine.tipoTributo);
        if (tributo == "1" || tributo == "2")
            SetCampoTotal(reading, {{row.banco, tributo == "1" ? "/DARF/" : "/GPS/"}, {row.fornecedor}});
        else
            row.campoTotal.Clear();
    }
    SetFromLine(row.numeroPagamento, key);
    SetText(row.tipo, "D");
    std::string decoded; // a field outside ASCII, decoded; each is used up before the next is cut
    row.valorDocumento.SetAsFloat(AmountFromCents(Text(line, record.valorDocumento, decoded)));
    row.valorPagamento.SetAsFloat(AmountFromCents(Text(line, record.valorPagamento, decoded)));
    const std::string_view processar = Bytes(line, kUnibancoLine.processar);
    // Type 1 is processable with 17 or 22, all other forms only with 52. The flag is stored in
    // PROCESSAR and also decides the status below.
    const bool toProcess =
        record.form == UnibancoForm::kind1 ? processar == "17" || processar == "22" : processar == "52";
    row.processar.SetAsInteger(toProcess ? 1 : 0);
    SetText(row.tipoDocumento, "00");
    row.formaPagamento.Clear();
#pragma GCC unroll 5
    // The row's code count also indexes the record's occurrences, so the two arrays must stay the
    // same length.
    for (size_t i = 0; i < row.ir.size(); ++i)
        SetFromLine(*row.ir[i], Bytes(line, record.ocorrencias[i]));
    FillItem(row, item);

    // This may be a view into the decoding buffer. It is still read at the end of the status rule,
    // so the buffer must not be reused for another field after this point.
    const std::string_view due = Text(line, record.dataVencimento, decoded);
    const DateParts dueParts = DueDateParts(record, due);
    // Details mostly share their dates: the last conversion is kept.
    if (due != lastDueText_ || tax != lastDueOfTax_) {
        lastDueText_ = due;
        lastDueOfTax_ = tax;
        // The no-date text is stored as no value without trying a conversion, and repeats of it
        // are answered from here too.
        lastDueDate_ = due == kNoDate ? std::nullopt : TryDateOfParts(dueParts);
    }
    const std::optional<rtl::TDateTime> dueDate = lastDueDate_;
    const bool hasDueDate = dueDate.has_value();
    // The 0 is only a filler; each use of this value is guarded by the flag above.
    const rtl::TDateTime dueValue = dueDate.value_or(0);
    if (hasDueDate)
        row.dataVencimento.SetAsDateTime(dueValue);
    else
        row.dataVencimento.Clear();
    // The tax record's payment field is its due date joined with slashes, which is never "000000".
    const bool paid = tax || Bytes(line, record.campoPagamento) != kNoDate;
    // A first occurrence code rejects the row before the processable flag is considered, so a
    // processable record with a code is still "REJEITADO".
    if (paid && !Bytes(line, record.ocorrencias[0]).empty()) { // IR1 as the row holds it
        SetText(row.situacao, "REJEITADO");
        row.dataPagamento.Clear();
    } else if (paid && toProcess) {
        SetText(row.situacao, "OK");
        // The due date's own conversion, which has no fallback here.
        if (hasDueDate)
            row.dataPagamento.SetAsDateTime(dueValue);
        else
            row.dataPagamento.SetAsDateTime(DateOfParts(due, dueParts));
    } else {
        // Reached without a payment date, or with one but neither a first code nor a processable
        // record: the row is kept with no status.
        row.situacao.Clear();
        row.dataPagamento.Clear();
    }
    // Set to 409 for each row, independent of BANCO, which holds the favoured's bank.
    row.codigoBanco.SetAsInteger(409);
    reading.form.Rows().Post();
}

} // namespace payment_returns
