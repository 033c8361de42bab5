// The generic CNAB 240 writer: its item checks, batches, segments by modality and item amounts.
#include "payment_files/cnab240_generic.h"

#include "payment_files/cnab240_generic_records.h"
#include "payment_files/codigo_barras.h"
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
    return Uma(m, {"01", "03", "05", "41", "43", "30", "31", "11", "16", "17", "18"});
}

void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado) {
    const db::TQuery& a = forms.arquivo;
    const std::string tipo = Texto(a, "TIPO");
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    if (tipo == "D") liquidado.Verifica(forms);
    if (rtl::Trim(m).empty())
        log("Modalidade de pagamento inválida ou não preenchida!");
    else if (!ModalidadeGravavel(m))
        log("Modalidade de pagamento " + m + " não pode ser enviada no arquivo CNAB 240!");
    if (Uma(m, {"01", "03", "05", "41", "43", "30", "31"}) && Vazio(a, "CODIGO_BANCO_FORNECEDOR"))
        log("Código banco fornecedor incorreto!");
    if (m == "02" && (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR")))
        log("Verifique a Agencia e dígito da Agência!");
    if (Uma(m, {"01", "03", "05", "41", "43"}) &&
        (Vazio(a, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(a, "DIGITO_AGENCIA_FORNECEDOR") || Vazio(a, "CONTA_CORRENTE") ||
         Vazio(a, "DIGITO_CONTA_CORRENTE")))
        log("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (m == "31" && a.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat() == 237 && Vazio(a, "CARTEIRA"))
        log("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (m == "31") {
        const std::string referencia =
            rtl::Trim(Texto(a, Texto(a, "CODIGO_BANCO_FORNECEDOR") == "237" ? "NOSSO_NUMERO" : "CAMPO_LIVRE"));
        if (rtl::Length(referencia) <= 4 || Vazio(a, "DIGITO_CODIGO_BARRA") || Vazio(a, "CODIGO_INDICE"))
            log("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
        if (Vazio(a, "FATOR_VENCIMENTO"))
            log("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    }
    if (tipo == "D" && m == "01" && Uma(Texto(a, "TIPO_DOCUMENTO"), {"01", "03"})) {
        std::string numero = rtl::Copy(Texto(a, "NUMERO_TITULO"), 1, 10);
        for (const char* sign : {"-", "/"})
            if (const int at = rtl::Pos(sign, numero)) numero = rtl::Delete(numero, at, 1);
        double ignored = 0;
        if (!rtl::TryStrToFloat(numero, ignored))
            log("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    }
    if (Vazio(forms.parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR") || Vazio(forms.parametro, "DENSIDADE_GRAVACAO_PAGFOR"))
        log("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos corretamente "
            "no Cadastro do Banco " +
            Texto(forms.parametro, "CODIGO_BANCO"));
}

// The item's additions and deductions (title items only).
void CalculaValores(Cnab240Generico& c) {
    c.acrescimos = c.descontos = 0;
    const db::TDataSet& a = *c.arquivo;
    if (Texto(a, "TIPO") != "D") return;
    c.acrescimos = Valor(a, "DESPESAS") + Valor(a, "TAXA_BOLETO") + Valor(a, "VALOR_MORA") + Valor(a, "MULTA");
    const double pagamento = c.pagamento->FieldByName("DATA_PAGAMENTO").AsDateTime();
    const double hoje = rtl::Date();
    c.descontos = Valor(a, "ABATIMENTO");
    if (a.FieldByName("DATA_DESCONTO1").AsDateTime() >= pagamento)
        c.descontos += Texto(a, "TIPO_DESCONTO") != "P" ? Valor(a, "DESCONTO")
                                                        : Valor(a, "VALOR_BRUTO") * Valor(a, "DESCONTO") / 100;
    const double vencimento = a.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime();
    if (vencimento >= pagamento && hoje < vencimento) c.descontos += Valor(a, "DESCONTO_DIARIO") * (vencimento - hoje);
}

class Writer {
public:
    explicit Writer(PaymentForms& forms) : f_(forms) {
        c_.parametro = &forms.parametro;
        c_.pagamento = &forms.pagamento;
        c_.lote = &forms.lote;
        c_.arquivo = &forms.arquivo;
    }

    void Grava() {
        RemessaUnit& u = Unidade();
        u.QtdeRegistrosDetalhe = 0;
        f_.SetTotal("QtdeGerada", 0);
        f_.SetTotal("ValorPagar", 0);
        c_.valorLote = 0;
        c_.qtdeLote = 1;
        bool header = false;
        db::TQuery& lote = f_.lote;
        lote.Close();
        lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(f_.pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
        lote.Open();
        for (lote.First(); !lote.Eof(); lote.Next()) {
            if (!header) {
                Registro(kHeaderArquivoGenerico);
                header = true;
                Conta(true);
            }
            Registro(kHeaderLoteGenerico);
            c_.qtdeLote += 1;
            Conta(true);
            GravaLote();
            Registro(kTrailerLoteGenerico);
            Conta(true);
            c_.qtdeLote = 1;
            c_.valorLote = 0;
        }
        Conta(true);
        c_.qtdeGerada = f_.Total("QtdeGerada");
        Registro(kTrailerArquivoGenerico);
    }

private:
    void Registro(const Cnab240GenericoRecord& record) {
        ComposeRecord(record, c_, linha_);
        Unidade().ArquivoRemessa.WriteRecord(linha_);
    }

    // One more record in QtdeGerada, and in QtdePagar when it is not a detail.
    void Conta(bool naoDetalhe) {
        f_.AddTotal("QtdeGerada", 1);
        if (naoDetalhe) f_.AddTotal("QtdePagar", 1);
    }

    void Detalhe(const Cnab240GenericoRecord& record) {
        Registro(record);
        Unidade().QtdeRegistrosDetalhe += 1;
        c_.qtdeLote += 1;
        Conta(false);
    }

    // The segment after the item's first: its own sequence number.
    void Complemento(const Cnab240GenericoRecord& record) {
        c_.sequencia += 1;
        Detalhe(record);
    }

    void GravaLote() {
        const std::string modalidade = f_.lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
        ReabreItensDoLote(f_);
        db::TQuery& a = f_.arquivo;
        if (a.IsEmpty()) return;
        c_.sequencia = 0;
        const Cnab240GenericoRecord& n = modalidade == "16"   ? kSegmentoNDarfGenerico
                                         : modalidade == "17" ? kSegmentoNGpsGenerico
                                                              : kSegmentoNDarfSimplesGenerico;
        for (a.First(); !a.Eof(); a.Next()) {
            c_.sequencia += 1;
            CalculaValores(c_);
            if (Uma(modalidade, {"01", "03", "05", "41", "43"})) {
                Detalhe(kSegmentoAGenerico);
                Complemento(kSegmentoBGenerico);
            } else if (Uma(modalidade, {"30", "31"})) {
                c_.codigoBarras = CodigoBarras(a);
                Detalhe(kSegmentoJGenerico);
                Complemento(kSegmentoJ52Generico);
            } else if (modalidade == "11") {
                Detalhe(kSegmentoOGenerico);
                if (a.FieldByName("PAGAMENTO_FGTS").AsFloat() == 1) Complemento(kSegmentoWGenerico);
            } else {
                Detalhe(n);
            }
            c_.valorLote += a.FieldByName("VALOR_BRUTO").AsFloat();
        }
    }

    PaymentForms& f_;
    Cnab240Generico c_;
    std::string linha_; // the record being written, its storage reused
};

} // namespace

void GeraPagamentoCnab240(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    ReabreItens(forms);
    forms.SetTotal("ValorGerado", 0);
    Unidade().ErroRemessa = 0;
    TituloLiquidado liquidado(kPrograma);
    for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
        ValidaItem(forms, liquidado);
    CancelaSeHouverLog(forms, std::string("Select ") + kPrograma + " * from valmo_fin.log_remessa_pagfor");
    Writer writer(forms);
    GravaVerificaEMarca(forms, kPrograma, [&] { writer.Grava(); });
}

} // namespace payment_files
