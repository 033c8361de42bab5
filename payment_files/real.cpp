// Banco Real's CNAB 240 writer: its item checks, its segments by the batch's modality and the item amounts
// that its segments and batch totals carry.
#include "payment_files/real.h"

#include "payment_files/cnab240_batches.h"
#include "payment_files/codigo_barras.h"
#include "payment_files/document_check.h"
#include "payment_files/item_amounts.h"
#include "payment_files/item_columns.h"
#include "payment_files/real_records.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"

#include <initializer_list>

namespace payment_files {

namespace {

const char* const kPrograma = "/*PRG #7863*/";

// The modalities with a segment of their own; any other is written as a credit, segments A and B.
const std::initializer_list<const char*> kModalidadesJ = {"30", "31"};
const std::initializer_list<const char*> kModalidadesN = {"16", "17", "18", "19", "22", "23", "24", "25", "26", "27"};

void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    if (Texto(forms.arquivo, "TIPO") == "D") liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (Vazio(forms.arquivo, "MODALIDADE_PAGAMENTO"))
        GravaLogItem(forms, "Modalidade/Lançamento de pagamento inválida ou não preenchida!");
}

const Cnab240GenericoRecord& SegmentoN(const std::string& modalidade) {
    if (modalidade == "16") return kSegmentoNDarfReal;
    if (modalidade == "17") return kSegmentoNGpsReal;
    if (modalidade == "18") return kSegmentoNDarfSimplesReal;
    if (modalidade == "19") return kSegmentoNSemTributoReal;
    if (modalidade == "26") return kSegmentoNLicenciamentoReal;
    if (Uma(modalidade, {"25", "27"})) return kSegmentoNIpvaDpvatReal;
    return kSegmentoNGareReal;
}

// Real's segments by the batch's modality, on the shared batch loop: QtdePagar starts at 0 (QtdeGerada goes
// on), a batch's items are those of its service type and modality, ValorPagar sums VALOR_BRUTO and the
// batch total the nominal values.
class Writer : public Cnab240Lotes {
public:
    explicit Writer(PaymentForms& forms)
        : Cnab240Lotes(forms, kHeaderArquivoReal, kHeaderLoteReal, kTrailerArquivoReal, ContagemZerada::QtdePagar) {}

private:
    const Cnab240GenericoRecord& TrailerLote(const std::string&) const override { return kTrailerLoteReal; }

    void AbreItensDoLote() override { ReabreItensDaFinalidade(f_); }

    void CalculaValoresDoItem() override {
        const AcrescimosDescontos valores =
            AcrescimosDescontosDoTitulo(f_.arquivo, f_.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
        c_.acrescimos = valores.acrescimos;
        c_.descontos = valores.descontos;
    }

    db::Decimal ValorNoLote() const override { return ValorNominalCnab240(c_); }

    void Segmentos(const std::string& modalidade) override {
        f_.AddTotal("ValorPagar", Valor(f_.arquivo, "VALOR_BRUTO"));
        if (Uma(modalidade, kModalidadesJ)) {
            c_.codigoBarras = CodigoBarras(f_.arquivo, "DATA_VENCIMENTO_SEM_FORMATO");
            Detalhe(kSegmentoJReal);
        } else if (modalidade == "11") {
            Detalhe(kSegmentoOReal);
            if (Valor(f_.arquivo, "PAGAMENTO_FGTS") == 1) Complemento(kSegmentoWReal);
        } else if (Uma(modalidade, kModalidadesN)) {
            Detalhe(SegmentoN(modalidade));
        } else {
            Detalhe(kSegmentoAReal);
            Complemento(kSegmentoBReal);
        }
    }
};

} // namespace

void GeraPagamentoReal(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    EsvaziaLogRemessa();
    ReabreItens(forms);
    forms.SetTotal("ValorGerado", Valor(forms.arquivo, "VALOR_TOTAL"));
    Unidade().ErroRemessa = 0;
    TituloLiquidado liquidado(kPrograma);
    DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::Convertida, LeituraTipoPessoa::ComChaveLigada},
                                  ColunasCnpjReal());
    for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
        ValidaItem(forms, liquidado, documento);
    CancelaSeHouverLog(forms, std::string("Select ") + kPrograma + " * from valmo_fin.log_remessa_pagfor");
    Writer writer(forms);
    GravaVerificaEMarca(forms, kPrograma, [&] { writer.Grava(); });
}

} // namespace payment_files
