// Whether each item that a batch writer's checks read went into the file exactly once. The writer writes
// the items that each batch of the host's batch query selects: an item that two batches select, or none,
// would go out twice or not at all, and neither the counts nor the file check would notice it.
#pragma once

#include "platform/db/dataset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace payment_files {

class PaymentForms;

class ItensEscritos {
public:
    // The rows of `itens` (Q_Arquivo as the checks read it) are the items the file must hold, none written
    // yet; what was noted before is forgotten.
    void Conferidos(db::TDataSet& itens);
    // The current row of `itens` has been written into the file once more. A row the checks did not read is
    // not counted: the marks refuse a batch's item that was never checked.
    void Escrito(const db::TDataSet& itens);
    // Whether each checked item has been written once (true while none is checked).
    bool CadaUmUmaVez() const;
    // Logs each checked item written other than once, in the order of `itens`, the item query read again as
    // the checks read it: "O item N ... não foi escrito no arquivo!" or "... foi escrito mais de uma vez no
    // arquivo!", with the title and supplier `itens` gives it; a database error passes to the caller.
    void GravaLogDosNaoEscritosUmaVez(db::TDataSet& itens);

private:
    // The checked items of one kind, titles or transfers: their keys (SEQUENCIAL_ITEM_PAGAMENTO) in order,
    // for the writers' look-ups, and how often each was written (up to 2: more than once is all the log says).
    // Nine bytes an item, as a payment may hold a hundred thousand.
    struct DoTipo {
        std::vector<double> chaves;
        std::vector<uint8_t> vezes;
        // How often the item of the key was written; null when the checks did not read it.
        uint8_t* Vezes(double chave);
    };
    // The kind of the current row of `itens`; its key.
    DoTipo& Tipo(const db::TDataSet& itens) {
        return itens.FieldByName("TIPO").AsString() == "T" ? transferencias_ : titulos_;
    }
    static double ChaveDe(const db::TDataSet& itens) {
        return itens.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO").AsFloat();
    }

    DoTipo titulos_, transferencias_;
};

// After the file is written and before the file check and the marks: when an item the checks read is not
// in the file exactly once (PaymentForms::escritos), logs each such item, removes the file, shows the log and
// "Envio do arquivo cancelado !" and ends with the silent abort (CancelaSeHouverLog with the writer's
// `selectLog`); nothing is marked. When another session changed the payment's items since the checks read
// them (PaymentForms::itens), the run goes on to the marks, which refuse the file for that.
void CancelaSeAlgumItemNaoFoiEscritoUmaVez(PaymentForms& forms, const std::string& selectLog);

} // namespace payment_files
