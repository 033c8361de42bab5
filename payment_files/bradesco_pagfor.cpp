// The Bradesco Pagfor 500 writer: its item checks, the item amounts and the order of its records.
#include "payment_files/bradesco_pagfor.h"

#include "payment_files/record_output.h"
#include "payment_files/bradesco_pagfor_records.h"
#include "payment_files/document_check.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_amounts.h"
#include "payment_files/item_columns.h"
#include "payment_files/remessa_conta_pagadora.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

// Validates the items of one payment and then writes them as a header, one detail per item and a
// trailer. GeraPagamentoBradescoPagfor reopens the items and runs ValidaItem over all of them
// before the pipeline gets the callback that writes. Writer keeps the running values in one Pagfor
// object, from which the record tables read, so each value must be set before its record is
// composed. The checks and the writer move the same item cursor, so each pass begins with First.
const char* const kPrograma = "/*PRG #7326*/";

// Logs each problem and carries on, so one pass reports all the faults of an item. The conditions
// follow what the detail record will write for the modality; a change to one of those rules
// usually needs its counterpart here.
void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    const db::TQuery& a = forms.arquivo;
    const bool titulo = Texto(a, "TIPO") == "D";
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    const bool bradesco = NumeroIgual(a, "CODIGO_BANCO_FORNECEDOR", 237);
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    if (titulo) liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (rtl::Trim(m).empty())
        log("Modalidade de pagamento inválida ou não preenchida!");
    else if (!Uma(m, {"01", "02", "03", "05", "07", "08", "30", "31"}))
        log("Modalidade de pagamento " + m + " não pode ser enviada no arquivo Pagfor!");
    // Modalities 01, 02 and 05 are left out because BancoFavorecido writes 237 for them whatever
    // the item holds.
    if (Uma(m, {"03", "07", "08", "31"}) && Vazio(a, "CODIGO_BANCO_FORNECEDOR"))
        log("Código banco fornecedor incorreto!");
    const bool contaIncompleta = Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR") ||
                                 Vazio(a, "CONTA_CORRENTE") || Vazio(a, "DIGITO_CONTA_CORRENTE");
    if (m == "31" && bradesco && contaIncompleta)
        log("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (m == "02" && (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR")))
        log("Verifique a Agencia e dígito da Agência!");
    if (Uma(m, {"01", "05"}) && contaIncompleta)
        log("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    // Unlike 01 and 05, these modalities do not require the agency digit, though the record still
    // copies it when present.
    if (Uma(m, {"03", "07", "08"}) &&
        (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "CONTA_CORRENTE") || Vazio(a, "DIGITO_CONTA_CORRENTE")))
        log("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    if (m == "31" && bradesco && Vazio(a, "CARTEIRA"))
        log("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (m == "31" && bradesco && Vazio(a, "NOSSO_NUMERO"))
        log("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    // Same condition as NumeroDocumento, whose result goes into a numeric field; the text tested
    // is the one NumeroTituloDez makes of the title number.
    if (titulo && m == "01" && Uma(Texto(a, "TIPO_DOCUMENTO"), {"01", "03"})) {
        double ignored = 0;
        if (!rtl::TryStrToFloat(NumeroTituloDez(Texto(a, "NUMERO_TITULO")), ignored))
            log("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    }
    if (m == "31") {
        // The reference must have at least five characters after trimming: the bank's own number
        // for 237, the free field for other banks.
        const std::string referencia =
            rtl::Trim(Texto(a, Texto(a, "CODIGO_BANCO_FORNECEDOR") == "237" ? "NOSSO_NUMERO" : "CAMPO_LIVRE"));
        if (rtl::Length(referencia) <= 4 || Vazio(a, "DIGITO_CODIGO_BARRA") || Vazio(a, "CODIGO_INDICE"))
            log("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
        if (Vazio(a, "FATOR_VENCIMENTO"))
            log("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    }
}

class Writer {
public:
    explicit Writer(PaymentForms& forms) : f_(forms) {
        p_.parametro = &forms.parametro;
        p_.pagamento = &forms.pagamento;
        p_.arquivo = &forms.arquivo;
    }

    // The header carries sequence 000001 as a literal, so the count starts at 1 after it and is
    // raised before each later record. Three items give details 2, 3 and 4 and trailer 5.
    void Grava() {
        RemessaUnit& u = Unidade();
        db::TQuery& a = f_.arquivo;
        a.First();
        Registro(kHeaderPagfor);
        p_.sequencia = 1;
        f_.SetTotal("ValorPagar", 0);
        p_.valorPagar = {};
        u.QtdeRegistrosDetalhe = 0;
        // Read while the cursor stands on the first item, so the generated total is that row's
        // VALOR_TOTAL, not a sum.
        f_.SetTotal("ValorGerado", a.FieldByName("VALOR_TOTAL").AsFloat());
        const rtl::TDateTime pagamento = f_.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime();
        for (; !a.Eof(); a.Next()) {
            p_.sequencia += 1;
            const AcrescimosDescontos valores = AcrescimosDescontosDoTitulo(a, pagamento);
            // A boleto without a document amount gets neither additions nor deductions; this also
            // keeps DataDesconto from falling back to the due date.
            const bool semDocumento = a.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "31" &&
                                      a.FieldByName("VALOR_DOCUMENTO").AsFloat() == 0;
            p_.acrescimos = semDocumento ? db::Decimal() : valores.acrescimos;
            p_.descontos = semDocumento ? db::Decimal() : valores.descontos;
            f_.AddTotal("ValorPagar", a.FieldByName("VALOR_BRUTO").AsFloat());
            // The trailer's total adds up Quantia amounts, apart from the floating-point total
            // kept for the form.
            p_.valorPagar += Quantia(a, "VALOR_BRUTO");
            Registro(kDetalhePagfor);
            u.QtdeRegistrosDetalhe += 1;
            // The record rules see only the Pagfor object, so the unit's counter is copied there
            // for TotalRegistros.
            p_.qtdeDetalhe = u.QtdeRegistrosDetalhe;
        }
        p_.sequencia += 1;
        Registro(kTrailerPagfor);
    }

private:
    void Registro(const PagforRecord& record) {
        GravaRegistro(record, p_, linha_);
    }

    PaymentForms& f_;
    Pagfor p_;
    std::string linha_; // the record being written, its storage reused
};

} // namespace

void GeraPagamentoBradescoPagfor(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    ReabreItens(forms);
    {
        TituloLiquidado liquidado(kPrograma);
        DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::UmaVez, LeituraTipoPessoa::TodoTitulo},
                                      ColunasCnpjPagfor());
        for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
            ValidaItem(forms, liquidado, documento);
    }
    Writer writer(forms);
    // The callback captures the writer by reference, and the writer holds pointers into forms;
    // both must live until this call returns.
    EnviaRemessaContaPagadora(forms, kPrograma, [&] { writer.Grava(); });
}

} // namespace payment_files
