// The Safra 400 writer: its item checks, the item amounts and the order of its records.
#include "payment_files/safra.h"

#include "payment_files/record_output.h"
#include "payment_files/document_check.h"
#include "payment_files/item_amounts.h"
#include "payment_files/item_columns.h"
#include "payment_files/remessa_conta_pagadora.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "payment_files/safra_records.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

// The same tag goes to the settled-title test, the document check and the delivery.
const char* const kPrograma = "/*PRG #7326*/";

// Transfers are not checked.
void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    // Only items of TIPO "D" get the settled-title and payment mode tests; the document check runs
    // for each item. A mode of blanks counts as missing, and the problem is logged without ending
    // the loop.
    const bool titulo = forms.arquivo.FieldByName("TIPO").AsString() == "D";
    if (titulo) liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (!titulo) return;
    if (rtl::Trim(forms.arquivo.FieldByName("MODALIDADE_PAGAMENTO").AsString()).empty())
        GravaLogItem(forms, "Modalidade de pagamento inválida ou não preenchida!");
}

const SafraRecord& DetalheDoGrupo(GrupoSafra grupo) {
    switch (grupo) {
    case GrupoSafra::Conta:
        return kDetalheContaSafra;
    case GrupoSafra::Cheque:
        return kDetalheChequeSafra;
    case GrupoSafra::Boleto:
        break;
    }
    // Boleto leaves the switch and ends here, as would a value outside the cases, so a record is
    // returned for each group.
    return kDetalheBoletoSafra;
}

// Keeps pointers and a reference into the forms, which therefore have to outlive it. Each record
// is composed from s_, so Grava updates that state before it writes.
class Writer {
public:
    explicit Writer(PaymentForms& forms) : f_(forms) {
        s_.parametro = &forms.parametro;
        s_.pagamento = &forms.pagamento;
        s_.arquivo = &forms.arquivo;
    }

    void Grava() {
        RemessaUnit& u = Unidade();
        db::TQuery& a = f_.arquivo;
        Registro(kHeaderSafra);
        // Each detail adds one before it is written and the trailer adds one more: three items get
        // 2, 3 and 4, and the trailer 5.
        s_.sequencia = 1;
        f_.SetTotal("ValorPagar", 0);
        s_.valorPagar = {};
        u.QtdeRegistrosDetalhe = 0;
        // The checks left the cursor at the end, so the loop needs this return to the first row.
        // VALOR_TOTAL is then read from that row alone.
        a.First();
        f_.SetTotal("ValorGerado", a.FieldByName("VALOR_TOTAL").AsFloat());
        const rtl::TDateTime pagamento = f_.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime();
        for (; !a.Eof(); a.Next()) {
            s_.sequencia += 1;
            const std::string modalidade = a.FieldByName("MODALIDADE_PAGAMENTO").AsString();
            const AcrescimosDescontos valores = AcrescimosDescontosDoTitulo(a, pagamento);
            // A COB or CAB title with a document value of zero is written without additions or
            // discounts, whatever was calculated for it.
            const bool semDocumento = a.FieldByName("TIPO").AsString() == "D" &&
                                      (modalidade == "COB" || modalidade == "CAB") &&
                                      a.FieldByName("VALOR_DOCUMENTO").AsFloat() == 0;
            s_.acrescimos = semDocumento ? db::Decimal() : valores.acrescimos;
            s_.descontos = semDocumento ? db::Decimal() : valores.descontos;
            f_.AddTotal("ValorPagar", a.FieldByName("VALOR_BRUTO").AsFloat());
            s_.valorPagar += Quantia(a, "VALOR_BRUTO");
            const GrupoSafra grupo = GrupoDaModalidade(modalidade);
            // Only boletos enter these two totals. They are added after the zeroing above, so a
            // title without document value contributes nothing.
            if (grupo == GrupoSafra::Boleto) {
                s_.totalAcrescimos += s_.acrescimos;
                s_.totalDescontos += s_.descontos;
            }
            Registro(DetalheDoGrupo(grupo));
            u.QtdeRegistrosDetalhe += 1;
        }
        s_.sequencia += 1;
        Registro(kTrailerSafra);
    }

private:
    void Registro(const SafraRecord& record) {
        GravaRegistro(record, s_, linha_);
    }

    PaymentForms& f_;
    Safra s_;
    std::string linha_; // the record being written, its storage reused
};

} // namespace

void GeraPagamentoSafra(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    ReabreItens(forms);
    {
        // The block ends the check objects before the writing starts.
        TituloLiquidado liquidado(kPrograma);
        DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::PorItem, LeituraTipoPessoa::TodoTitulo},
                                      ColunasCnpjSafra());
        for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
            ValidaItem(forms, liquidado, documento);
    }
    Writer writer(forms);
    // Building the writer writes nothing; the records are produced when the delivery steps call
    // this function.
    EnviaRemessaContaPagadora(forms, kPrograma, [&] { writer.Grava(); });
}

} // namespace payment_files
