// What the record loops of the CNAB 240 writers share: their state bound to the host's datasets, a record
// composed into storage that is reused and written to ArquivoRemessa, and the counts of a header or trailer
// and of a detail record, and the two trailers. The state `S` has the datasets parametro, pagamento, lote and
// arquivo, the batch's record count qtdeLote and amount valorLote, and the file's record count qtdeGerada.
#pragma once

#include "payment_files/lotes_do_pagamento.h"
#include "payment_files/payment_forms.h"
#include "payment_files/record_layout.h"
#include "payment_files/record_output.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"

#include <string>

namespace payment_files {

// The count of the confirmation form that a writer starts at 0; the other goes on from what it held.
enum class ContagemZerada { QtdeGerada, QtdePagar };

template <class S> class GravadorRegistros {
public:
    explicit GravadorRegistros(PaymentForms& forms) : f_(forms) {
        c_.parametro = &forms.parametro;
        c_.pagamento = &forms.pagamento;
        c_.lote = &forms.lote;
        c_.arquivo = &forms.arquivo;
    }
    GravadorRegistros(const GravadorRegistros&) = delete;
    GravadorRegistros& operator=(const GravadorRegistros&) = delete;

protected:
    ~GravadorRegistros() = default;

    void Registro(const Record<S>& record) {
        GravaRegistro(record, c_, linha_);
    }

    // The whole file: the counts start again (QtdeRegistrosDetalhe, the count chosen, ValorPagar, the batch's count and
    // amount); per row of Q_Lote, opened on the payment (AbreLotes), `lote()` writes the batch, the file header written
    // before the first; then the file trailer.
    template <class Lote>
    void GravaLotes(const Record<S>& headerArquivo, const Record<S>& trailerArquivo, Lote&& lote,
                    ContagemZerada zerada = ContagemZerada::QtdeGerada) {
        Unidade().QtdeRegistrosDetalhe = 0;
        f_.SetTotal(zerada == ContagemZerada::QtdeGerada ? "QtdeGerada" : "QtdePagar", 0);
        f_.SetTotal("ValorPagar", 0);
        c_.valorLote = {};
        c_.qtdeLote = 1;
        db::TQuery& lotes = f_.lote;
        AbreLotes(f_);
        bool header = false;
        for (lotes.First(); !lotes.Eof(); lotes.Next()) {
            if (!header) {
                Registro(headerArquivo);
                ContaControle();
                header = true;
            }
            lote();
        }
        GravaTrailerArquivo(trailerArquivo);
    }

    // The batch header, written and counted in the batch's count too.
    void GravaHeaderLote(const Record<S>& record) {
        Registro(record);
        c_.qtdeLote += 1;
        ContaControle();
    }

    // A header or trailer: one more record in QtdeGerada and in QtdePagar.
    void ContaControle() {
        f_.AddTotal("QtdeGerada", 1);
        f_.AddTotal("QtdePagar", 1);
    }

    // A detail record: one more in QtdeRegistrosDetalhe, in the batch's count and in QtdeGerada.
    void ContaDetalhe() {
        Unidade().QtdeRegistrosDetalhe += 1;
        c_.qtdeLote += 1;
        f_.AddTotal("QtdeGerada", 1);
    }

    // The batch trailer, written and counted; the batch's count and amount start again.
    void GravaTrailerLote(const Record<S>& record) {
        Registro(record);
        ContaControle();
        c_.qtdeLote = 1;
        c_.valorLote = {};
    }

    // The file trailer, counted before it is written: it carries QtdeGerada, itself included.
    void GravaTrailerArquivo(const Record<S>& record) {
        ContaControle();
        c_.qtdeGerada = f_.Total("QtdeGerada");
        Registro(record);
    }

    PaymentForms& f_;
    S c_;

private:
    std::string linha_; // the record being written, its storage reused
};

} // namespace payment_files
