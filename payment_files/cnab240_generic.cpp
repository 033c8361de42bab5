// The generic CNAB 240 writer: its item checks, batches, segments by modality and item amounts.
#include "payment_files/cnab240_generic.h"

#include "payment_files/document_check.h"
#include "payment_files/cnab240_batches.h"
#include "payment_files/cnab240_generic_records.h"
#include "payment_files/codigo_barras.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

const char* const kPrograma = "/*PRG #7863*/";

// The modalities whose items this writer has segments for.
bool ModalidadeGravavel(const std::string& m) {
    // Keep this list in step with Writer::Segmentos, whose last branch writes the DARF Simples
    // segment for "18" and for whatever the earlier branches do not name.
    return Uma(m, {"01", "03", "05", "41", "43", "30", "31", "11", "16", "17", "18"});
}

// The checks run one after another without an early exit, so one item can leave several messages.
// Only the missing and the unwritable modality exclude each other.
void ValidaItem(PaymentForms& forms) {
    const db::TQuery& a = forms.arquivo;
    const std::string tipo = Texto(a, "TIPO");
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    if (rtl::Trim(m).empty())
        log("Modalidade de pagamento inválida ou não preenchida!");
    else if (!ModalidadeGravavel(m))
        log("Modalidade de pagamento " + m + " não pode ser enviada no arquivo CNAB 240!");
    if (Uma(m, {"01", "03", "05", "41", "43", "30", "31"}) && Vazio(a, "CODIGO_BANCO_FORNECEDOR"))
        log("Código banco fornecedor incorreto!");
    if (m == "02" && (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR")))
        log("Verifique a Agencia e dígito da Agência!");
    // These four columns fill positions 24 to 43 of segment A, which Segmentos writes for the same
    // five modalities.
    if (Uma(m, {"01", "03", "05", "41", "43"}) &&
        (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR") || Vazio(a, "CONTA_CORRENTE") ||
         Vazio(a, "DIGITO_CONTA_CORRENTE")))
        log("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (m == "31" && a.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat() == 237 && Vazio(a, "CARTEIRA"))
        log("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (m == "31") {
        // Bank "237" is checked on NOSSO_NUMERO and other banks on CAMPO_LIVRE. After trimming, at
        // least five characters must remain: "1234" is logged, "12345" passes.
        const std::string referencia =
            rtl::Trim(Texto(a, Texto(a, "CODIGO_BANCO_FORNECEDOR") == "237" ? "NOSSO_NUMERO" : "CAMPO_LIVRE"));
        if (rtl::Length(referencia) <= 4 || Vazio(a, "DIGITO_CODIGO_BARRA") || Vazio(a, "CODIGO_INDICE"))
            log("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
        if (Vazio(a, "FATOR_VENCIMENTO"))
            log("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    }
    if (tipo == "D" && m == "01" && Uma(Texto(a, "TIPO_DOCUMENTO"), {"01", "03"})) {
        double ignored = 0;
        // Only the success of the conversion counts, and the parsed number is dropped. The test
        // sees the title number as NumeroTituloDez returns it, not the raw column.
        if (!rtl::TryStrToFloat(NumeroTituloDez(Texto(a, "NUMERO_TITULO")), ignored))
            log("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    }
    // Both values come from the account's parameters, not from the item, and go to positions 164
    // to 171 of the file header.
    if (Vazio(forms.parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR") || Vazio(forms.parametro, "DENSIDADE_GRAVACAO_PAGFOR"))
        log("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos corretamente "
            "no Cadastro do Banco " +
            Texto(forms.parametro, "CODIGO_BANCO"));
}

// The generic writer's segments by the batch's modality; an item of another modality writes none.
class Writer : public Cnab240Lotes {
public:
    // The base receives these three records once, at construction. The batch trailer is supplied
    // through TrailerLote instead, which could vary it by modality but here returns the same
    // record for all.
    explicit Writer(PaymentForms& forms)
        : Cnab240Lotes(forms, kHeaderArquivoGenerico, kHeaderLoteGenerico, kTrailerArquivoGenerico) {}

private:
    const Cnab240GenericoRecord& TrailerLote(const std::string&) const override { return kTrailerLoteGenerico; }

    // The order of the calls is the order of the records: B follows its A, J-52 its J, and W its
    // O.
    void Segmentos(const std::string& modalidade) override {
        if (Uma(modalidade, {"01", "03", "05", "41", "43"})) {
            Detalhe(kSegmentoAGenerico);
            Complemento(kSegmentoBGenerico);
        } else if (Uma(modalidade, {"30", "31"})) {
            // Must come before Detalhe: segment J takes its bar code from this state when the
            // record is composed, so a later assignment would leave the previous item's code in
            // the line.
            c_.codigoBarras = CodigoBarras(f_.arquivo);
            Detalhe(kSegmentoJGenerico);
            Complemento(kSegmentoJ52Generico);
        } else if (modalidade == "11") {
            Detalhe(kSegmentoOGenerico);
            // Segment W is added only for a bill flagged as FGTS; other bills of modality "11" end
            // with segment O.
            if (f_.arquivo.FieldByName("PAGAMENTO_FGTS").AsFloat() == 1) Complemento(kSegmentoWGenerico);
        } else {
            Detalhe(modalidade == "16"   ? kSegmentoNDarfGenerico
                    : modalidade == "17" ? kSegmentoNGpsGenerico
                                         : kSegmentoNDarfSimplesGenerico);
        }
    }
};

} // namespace

void GeraPagamentoCnab240(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    // The Writer is created inside the lambda, so nothing of it exists until the pipeline asks for
    // the file to be written. The lambda holds forms by reference, which is valid because forms
    // outlives this call.
    ValidaGravaVerificaEMarca(forms, kPrograma, ColunasCnpjGenerico(), ValidaItem, [&forms] { Writer(forms).Grava(); });
}

} // namespace payment_files
