// The Bradesco CNAB 240 writer: its item checks, batches, segments by modality and the item's additions and
// deductions.
#include "payment_files/bradesco_cnab240.h"

#include "payment_files/document_check.h"
#include "payment_files/bradesco_cnab240_records.h"
#include "payment_files/cnab240_item_values.h"
#include "payment_files/codigo_barras.h"
#include "payment_files/item_columns.h"
#include "payment_files/record_writer.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

// Checks payment items and writes them as a Bradesco CNAB 240 file. The entry function at the end
// hands the shared pipeline two steps: a check that logs each broken rule of an item, and a writer
// that puts out each batch as header, item segments and trailer. The record tables read the
// sequence number, bar code and batch total from the run object, so these must be set before the
// record that shows them is written.
const char* const kPrograma = "/*PRG #7863*/";

// No rule returns early, so one item can collect several messages. The modality decides which
// columns are required.
void ValidaItem(PaymentForms& forms) {
    const db::TQuery& a = forms.arquivo;
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    // True only for a title of modality 31 whose favoured bank is 237; such titles also need the
    // account, CARTEIRA and NOSSO_NUMERO.
    const bool bradesco = m == "31" && Valor(a, "CODIGO_BANCO_FORNECEDOR") == 237;
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    // An empty layout version marks a modality this file cannot carry. Blank is tested first, so
    // it gets its own message.
    if (rtl::Trim(m).empty())
        log("Modalidade de pagamento inválida ou não preenchida!");
    else if (VersaoLoteBradesco240(m).empty())
        log("Modalidade de pagamento " + m + " não pode ser enviada no arquivo CNAB 240!");
    if (Uma(m, {"03", "41", "43", "44", "31"}) && Vazio(a, "CODIGO_BANCO_FORNECEDOR"))
        log("Código banco fornecedor incorreto!");
    const bool semConta = Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR") ||
                          Vazio(a, "CONTA_CORRENTE") || Vazio(a, "DIGITO_CONTA_CORRENTE");
    if (bradesco && semConta) log("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (m == "02" && (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR")))
        log("Verifique a Agencia e dígito da Agência!");
    if (Uma(m, {"01", "05"}) && semConta)
        log("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    // For DOC and TED the branch's check digit may be blank; the account's may not.
    if (Uma(m, {"03", "41", "43", "44"}) &&
        (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "CONTA_CORRENTE") || Vazio(a, "DIGITO_CONTA_CORRENTE")))
        log("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    if (bradesco && Vazio(a, "CARTEIRA"))
        log("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (bradesco && Vazio(a, "NOSSO_NUMERO"))
        log("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (Texto(a, "TIPO") == "D" && m == "01" && Uma(Texto(a, "TIPO_DOCUMENTO"), {"01", "03"})) {
        // The number is cut to ten characters, then loses its first "-" and its first "/":
        // "12/3456-01" becomes 12345601 and passes, while "1-2-3" becomes "12-3" and is logged.
        std::string numero = rtl::Copy(Texto(a, "NUMERO_TITULO"), 1, 10);
        for (const char* sign : {"-", "/"})
            if (const int at = rtl::Pos(sign, numero)) numero = rtl::Delete(numero, at, 1);
        double ignored = 0;
        if (!rtl::TryStrToFloat(numero, ignored))
            log("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    }
    if (m == "31") {
        // Bank 237 is judged by NOSSO_NUMERO, other banks by CAMPO_LIVRE; fewer than five
        // characters after trimming count as a bad bar code reading.
        const std::string referencia =
            rtl::Trim(Texto(a, Texto(a, "CODIGO_BANCO_FORNECEDOR") == "237" ? "NOSSO_NUMERO" : "CAMPO_LIVRE"));
        if (rtl::Length(referencia) < 5 || Vazio(a, "DIGITO_CODIGO_BARRA") || Vazio(a, "CODIGO_INDICE"))
            log("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
        if (Vazio(a, "FATOR_VENCIMENTO"))
            log("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    }
}

// Whatever is not listed falls to GARE, which is how 22, 23 and 24 get their segment.
const Bradesco240Record* SegmentoN(const std::string& modalidade) {
    if (modalidade == "16") return &kSegmentoNDarfBradesco240;
    if (modalidade == "17") return &kSegmentoNGpsBradesco240;
    if (modalidade == "18") return &kSegmentoNDarfSimplesBradesco240;
    if (modalidade == "21") return &kSegmentoNDarjBradesco240;
    return &kSegmentoNGareBradesco240;
}

class Writer : public GravadorRegistros<Bradesco240> {
public:
    using GravadorRegistros::GravadorRegistros;

    void Grava() {
        // The body run for a batch. The trailer comes last because it shows the record count and
        // total that the items have built up.
        GravaLotes(kHeaderArquivoBradesco240, kTrailerArquivoBradesco240, [this] {
            GravaHeaderLote(kHeaderLoteBradesco240);
            GravaLote();
            GravaTrailerLote(kTrailerLoteBradesco240);
        });
    }

private:
    // The detail records of an item, in order; each but the first takes the next sequence number.
    void Registros(std::initializer_list<const Bradesco240Record*> records) {
        bool primeiro = true;
        for (const Bradesco240Record* record : records) {
            // GravaLote has already advanced the number for the item's first record. Three items
            // of two segments each are therefore numbered 1-2, 3-4 and 5-6.
            if (!primeiro) c_.sequencia += 1;
            primeiro = false;
            Registro(*record);
            ContaDetalhe();
        }
    }

    void GravaItem(const std::string& m) {
        const db::TQuery& a = f_.arquivo;
        if (m == "45") {
            Registros({&kSegmentoAPixBradesco240, &kSegmentoBPixBradesco240, &kSegmentoJPixBradesco240,
                       &kSegmentoJ52PixBradesco240});
        } else if (m == "47") {
            Registros({&kSegmentoAPixBradesco240, &kSegmentoBQrCodeBradesco240, &kSegmentoJPixBradesco240,
                       &kSegmentoJ52QrCodeBradesco240});
        } else if (Uma(m, {"01", "02", "03", "41", "43", "44"})) {
            Registros({&kSegmentoABradesco240, &kSegmentoBBradesco240});
        } else if (Uma(m, {"30", "31"})) {
            // Set before segment J is written, since that record takes the bar code from the run
            // object and not from a column.
            c_.codigoBarras = CodigoBarras(a);
            Registros({&kSegmentoJBradesco240, &kSegmentoJ52Bradesco240});
        } else if (m == "11") {
            // Segment W follows segment O only for FGTS payments.
            if (a.FieldByName("PAGAMENTO_FGTS").AsFloat() == 1)
                Registros({&kSegmentoOBradesco240, &kSegmentoWBradesco240});
            else
                Registros({&kSegmentoOBradesco240});
        } else {
            Registros({SegmentoN(m)});
        }
    }

    void GravaLote() {
        const std::string modalidade = f_.lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
        ReabreItensDoLote(f_);
        db::TQuery& a = f_.arquivo;
        if (a.IsEmpty()) return;
        // Numbering starts again in each batch that has items.
        c_.sequencia = 0;
        for (a.First(); !a.Eof(); a.Next()) {
            c_.sequencia += 1;
            // Runs before the item's records, whose rules read the run's additions and deductions.
            CalculaValores(c_);
            GravaItem(modalidade);
            f_.escritos.Escrito(a);
            // Sums the same column that the segments show as the amount paid, so the batch trailer
            // agrees with its details.
            c_.valorLote += Quantia(a, "VALOR_BRUTO");
        }
    }
};

} // namespace

void GeraPagamentoBradescoCnab240(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    // The writer is built inside the callback, so it exists only once the pipeline asks for the
    // file.
    ValidaGravaVerificaEMarca(forms, kPrograma, ColunasCnpjBradesco240(), ValidaItem,
                              [&forms] { Writer(forms).Grava(); });
}

} // namespace payment_files
