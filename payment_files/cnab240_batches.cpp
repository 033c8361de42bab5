// The batch loop of the CNAB 240 writers on the generic state.
#include "payment_files/cnab240_batches.h"

#include "payment_files/cnab240_item_values.h"
#include "payment_files/item_columns.h"
#include "payment_files/remessa_pipeline.h"
#include "platform/db/field.h"

namespace payment_files {

// Writes a CNAB 240 file by giving GravaLotes the file header, the file trailer and a callback
// that writes one batch: header, items, trailer. GravaLote walks the batch's items and leaves
// segments and amounts to virtual methods, while sequence and totals are kept in c_. The records
// are held by reference and must outlive the object.
Cnab240Lotes::Cnab240Lotes(PaymentForms& forms, const Cnab240GenericoRecord& headerArquivo,
                           const Cnab240GenericoRecord& headerLote, const Cnab240GenericoRecord& trailerArquivo,
                           ContagemZerada zerada)
    : GravadorRegistros(forms), headerArquivo_(headerArquivo), headerLote_(headerLote),
      trailerArquivo_(trailerArquivo), zerada_(zerada) {}

void Cnab240Lotes::Grava() {
    GravaLotes(
        headerArquivo_, trailerArquivo_,
        [this] {
            GravaHeaderLote(headerLote_);
            const std::string modalidade = f_.lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
            GravaLote(modalidade);
            GravaTrailerLote(TrailerLote(modalidade));
        },
        zerada_);
}

void Cnab240Lotes::Detalhe(const Cnab240GenericoRecord& record) {
    Registro(record);
    ContaDetalhe();
}

void Cnab240Lotes::Complemento(const Cnab240GenericoRecord& record) {
    // GravaLote has already numbered the item's first record, so one Detalhe and two Complemento
    // calls take 1, 2 and 3, and the next item starts at 4.
    c_.sequencia += 1;
    Detalhe(record);
}

void Cnab240Lotes::AbreItensDoLote() { ReabreItensDoLote(f_); }

void Cnab240Lotes::CalculaValoresDoItem() { CalculaValores(c_); }

db::Decimal Cnab240Lotes::ValorNoLote() const { return Quantia(f_.arquivo, "VALOR_BRUTO"); }

void Cnab240Lotes::GravaLote(const std::string& modalidade) {
    AbreItensDoLote();
    db::TQuery& a = f_.arquivo;
    if (a.IsEmpty()) return;
    c_.sequencia = 0;
    for (a.First(); !a.Eof(); a.Next()) {
        c_.sequencia += 1;
        // Must run before Segmentos and ValorNoLote, which may both use the amounts it works out.
        CalculaValoresDoItem();
        Segmentos(modalidade);
        f_.escritos.Escrito(a);
        c_.valorLote += ValorNoLote();
    }
}

} // namespace payment_files
