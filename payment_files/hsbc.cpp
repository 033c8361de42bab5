// HSBC's CNAB 240 writer: its item checks, batches, segments by modality and item amounts.
#include "payment_files/hsbc.h"

#include "payment_files/document_check.h"
#include "payment_files/hsbc_records.h"
#include "payment_files/item_amounts.h"
#include "payment_files/item_columns.h"
#include "payment_files/record_writer.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <initializer_list>

namespace payment_files {

namespace {

// Takes one HSBC payment from its item checks to its records. GeraPagamentoHsbc opens the batches
// and items, runs ValidaItem over every item and calls CancelaSeHouverLog before the Writer is
// even made. The Writer then goes from file header through batches and items to the file trailer,
// keeping running numbers and amounts in c_. It also adds up ValorPagar, which
// VerificaArquivoRemessa compares with the ValorGerado set here.
const char* const kPrograma = "/*PRG #7863*/";

const std::initializer_list<const char*> kModalidadesJ = {"30", "31"};

const char* const kContaIncompleta =
    "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";

// Problems are logged and not raised, and the rules do not exclude one another, so one item can
// leave several rows and the loop still reaches the items after it.
void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    const db::TQuery& a = forms.arquivo;
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    if (Texto(a, "TIPO") == "D") liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (rtl::Trim(m).empty()) log("Modalidade de pagamento inválida ou não preenchida!");
    const bool semBanco = Vazio(a, "CODIGO_BANCO_FORNECEDOR");
    if (Uma(m, {"01", "02", "03", "05", "07", "30", "31", "34"}) && semBanco)
        log("Código banco fornecedor incorreto!");
    // An item without a bank code counts as not HSBC, so it gets the bank message where its
    // modality needs one, but none of the rules kept for bank 399.
    const bool hsbc = !semBanco && Valor(a, "CODIGO_BANCO_FORNECEDOR") == 399;
    // Tested as text, so a digit of "0" counts as filled in.
    const bool semDigitoConta = Texto(a, "DIGITO_CONTA_CORRENTE").empty();
    if (Uma(m, {"01", "30", "31"}) && hsbc &&
        (Texto(a, "CODIGO_AGENCIA_FORNECEDOR").empty() || Vazio(a, "CONTA_CORRENTE") || semDigitoConta))
        log(kContaIncompleta);
    if (m == "02" && Vazio(a, "CODIGO_AGENCIA_FORNECEDOR")) log("Verifique a Agencia e dígito da Agência!");
    if (m == "03" && (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "CONTA_CORRENTE") || semDigitoConta))
        log(kContaIncompleta);
    if (Uma(m, kModalidadesJ) && hsbc && Vazio(a, "CARTEIRA"))
        log("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!");
    // The message's modality: a boleto of HSBC's own, outside service type 50.
    if (m == "31" && hsbc && rtl::StrToFloatDef(rtl::Trim(Texto(a, "FINALIDADE_DOC")), 0) != 50 &&
        Vazio(a, "NOSSO_NUMERO"))
        log("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

// Writes the records in file order. What a record needs from the current item is put into c_
// before that record is written.
class Writer : public GravadorRegistros<Hsbc> {
public:
    using GravadorRegistros::GravadorRegistros;

    void Grava() {
        Registro(kHeaderArquivoHsbc);
        ContaControle();
        // Raised right after each batch header: the first header is written at 1, while the
        // counter already stands at 2 when GravaLote starts on that batch. A change to this order
        // changes what the records see.
        c_.qtdeLote = 1;
        // This counter lives in the shared unit, so a count left by an earlier file would
        // otherwise enter this one's and upset the comparison in CheckCounts.
        Unidade().QtdeRegistrosDetalhe = 0;
        c_.valorLote = {};
        f_.SetTotal("ValorPagar", 0);
        db::TQuery& lote = f_.lote;
        for (lote.First(); !lote.Eof(); lote.Next()) {
            Registro(kHeaderLoteHsbc);
            ContaControle();
            c_.qtdeLote += 1;
            // The batch's modality settles the segments and the trailer for all its items; the
            // item's own modality only decides on segment D.
            const bool boletos = Uma(lote.FieldByName("MODALIDADE_PAGAMENTO").AsString(), kModalidadesJ);
            GravaLote(boletos);
            GravaTrailerLote(boletos ? kTrailerLoteBoletoHsbc : kTrailerLoteHsbc);
        }
        GravaTrailerArquivo(kTrailerArquivoHsbc);
    }

private:
    // The item's first record: its gross value enters ValorPagar.
    void Detalhe(const HsbcRecord& record) {
        Registro(record);
        // Added here and not in Complemento, so an item written as segments A, B and D enters the
        // total once.
        f_.AddTotal("ValorPagar", f_.arquivo.FieldByName("VALOR_BRUTO").AsFloat());
    }

    // A further record of the item, under the same sequence number.
    void Complemento(const HsbcRecord& record) {
        Registro(record);
        ContaDetalhe();
    }

    // The item's additions and deductions, the amounts of segments A and J; the one written is returned.
    db::Decimal CalculaValores(bool boleto) {
        const db::TDataSet& a = f_.arquivo;
        const AcrescimosDescontos valores =
            AcrescimosDescontosDoTitulo(a, f_.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
        c_.acrescimos = valores.acrescimos;
        c_.descontos = valores.descontos;
        // With VALOR_BRUTO 110, additions of 10 and deductions of 5, valorPagamento is 100 and
        // valorDocumento 105; a boleto returns 105, another item 100.
        c_.valorPagamento = Quantia(a, "VALOR_BRUTO") - c_.acrescimos;
        c_.valorDocumento = c_.valorPagamento + c_.descontos;
        return boleto ? c_.valorDocumento : c_.valorPagamento;
    }

    void GravaLote(bool boletos) {
        ReabreItensDaFinalidade(f_);
        db::TQuery& a = f_.arquivo;
        if (a.IsEmpty()) return;
        // Numbering restarts in each batch and rises once per item, not once per record.
        c_.sequencia = 0;
        for (a.First(); !a.Eof(); a.Next()) {
            c_.sequencia += 1;
            // Has to come before the segments, which take their amounts from the state it fills.
            const db::Decimal valor = CalculaValores(boletos);
            if (boletos) {
                Detalhe(kSegmentoJHsbc);
            } else {
                Detalhe(kSegmentoAHsbc);
                Complemento(kSegmentoBHsbc);
                if (Texto(a, "MODALIDADE_PAGAMENTO") == "34") Complemento(kSegmentoDHsbc);
            }
            // Counts the item's first record, after any further ones have counted themselves: one
            // call for a boleto, two for segments A and B, three with segment D.
            ContaDetalhe();
            c_.valorLote += valor;
        }
    }
};

} // namespace

void GeraPagamentoHsbc(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    forms.SetTotal("QtdeGerada", 0);
    forms.SetTotal("QtdePagar", 0);
    db::TQuery& lote = forms.lote;
    lote.Close();
    lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(forms.pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
    lote.Open();
    ReabreItens(forms);
    // Read before the check loop moves the item query off its current row.
    forms.SetTotal("ValorGerado", forms.arquivo.FieldByName("VALOR_TOTAL").AsFloat());
    TituloLiquidado liquidado(kPrograma);
    // The constructor already logs a bad company CNPJ, so it must run before CancelaSeHouverLog.
    // With this rule the switch is read once, yet the supplier is queried for every title.
    DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::UmaVez, LeituraTipoPessoa::TodoTitulo},
                                  ColunasCnpjHsbc());
    for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
        ValidaItem(forms, liquidado, documento);
    CancelaSeHouverLog(forms, std::string("Select ") + kPrograma + " * from valmo_fin.log_remessa_pagfor");
    ExigeDiretorio(forms);
    const NomeRemessa nome = MontaNomeRemessa(forms, ".REM", RegraNome::PerguntaUmaVez);
    Writer writer(forms);
    // The lambda holds `writer` by reference, and both it and `forms` are locals, so it must be
    // run before this function returns.
    GravaConfereEMarca(forms, kPrograma, nome, false, [&] { writer.Grava(); });
}

} // namespace payment_files
