// The batch loop of the CNAB 240 writers on the generic state.
#include "payment_files/cnab240_batches.h"

#include "payment_files/cnab240_item_values.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"

namespace payment_files {

Cnab240Lotes::Cnab240Lotes(PaymentForms& forms, const Cnab240GenericoRecord& headerArquivo,
                           const Cnab240GenericoRecord& headerLote, const Cnab240GenericoRecord& trailerArquivo,
                           ContagemZerada zerada)
    : f_(forms), headerArquivo_(headerArquivo), headerLote_(headerLote), trailerArquivo_(trailerArquivo),
      zerada_(zerada) {
    c_.parametro = &forms.parametro;
    c_.pagamento = &forms.pagamento;
    c_.lote = &forms.lote;
    c_.arquivo = &forms.arquivo;
}

void Cnab240Lotes::Grava() {
    Unidade().QtdeRegistrosDetalhe = 0;
    f_.SetTotal(zerada_ == ContagemZerada::QtdeGerada ? "QtdeGerada" : "QtdePagar", 0);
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
            Registro(headerArquivo_);
            header = true;
            Conta(true);
        }
        Registro(headerLote_);
        c_.qtdeLote += 1;
        Conta(true);
        const std::string modalidade = lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
        GravaLote(modalidade);
        Registro(TrailerLote(modalidade));
        Conta(true);
        c_.qtdeLote = 1;
        c_.valorLote = 0;
    }
    Conta(true);
    c_.qtdeGerada = f_.Total("QtdeGerada");
    Registro(trailerArquivo_);
}

void Cnab240Lotes::Registro(const Cnab240GenericoRecord& record) {
    ComposeRecord(record, c_, linha_);
    Unidade().ArquivoRemessa.WriteRecord(linha_);
}

// One more record in QtdeGerada, and in QtdePagar when it is not a detail.
void Cnab240Lotes::Conta(bool naoDetalhe) {
    f_.AddTotal("QtdeGerada", 1);
    if (naoDetalhe) f_.AddTotal("QtdePagar", 1);
}

void Cnab240Lotes::Detalhe(const Cnab240GenericoRecord& record) {
    Registro(record);
    Unidade().QtdeRegistrosDetalhe += 1;
    c_.qtdeLote += 1;
    Conta(false);
}

void Cnab240Lotes::Complemento(const Cnab240GenericoRecord& record) {
    c_.sequencia += 1;
    Detalhe(record);
}

void Cnab240Lotes::AbreItensDoLote() { ReabreItensDoLote(f_); }

void Cnab240Lotes::CalculaValoresDoItem() { CalculaValores(c_); }

double Cnab240Lotes::ValorNoLote() const { return f_.arquivo.FieldByName("VALOR_BRUTO").AsFloat(); }

void Cnab240Lotes::GravaLote(const std::string& modalidade) {
    AbreItensDoLote();
    db::TQuery& a = f_.arquivo;
    if (a.IsEmpty()) return;
    c_.sequencia = 0;
    for (a.First(); !a.Eof(); a.Next()) {
        c_.sequencia += 1;
        CalculaValoresDoItem();
        Segmentos(modalidade);
        c_.valorLote += ValorNoLote();
    }
}

} // namespace payment_files
