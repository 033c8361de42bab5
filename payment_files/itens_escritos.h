// Whether each item that a batch writer's checks read went into the file exactly once. The writer writes
// the items that each batch of the host's batch query selects: an item that two batches select, or none,
// would go out twice or not at all, and neither the counts nor the file check would notice it.
#pragma once

#include "platform/db/dataset.h"

#include <cstdint>
#include <string>
#include <utility>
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
    // Logs each checked item written other than once, in the checks' order: "O item N ... não foi escrito
    // no arquivo!" or "... foi escrito mais de uma vez no arquivo!", with its title and supplier; a database
    // error passes to the caller.
    void GravaLogDosNaoEscritosUmaVez() const;

private:
    // A checked item, kept in the order of its key (a transfer's or a title's SEQUENCIAL_ITEM_PAGAMENTO) for
    // the writers' look-ups; `ordem` is its place in the checks' order, for the log. Small, as a payment may
    // hold a hundred thousand items.
    struct Item {
        double chave = 0;
        double titulo = 0;
        double fornecedor = 0;
        uint32_t ordem = 0;
        uint16_t vezes = 0; // stops counting at 2: more than once is all the log says
        bool transferencia = false;
        auto Chave() const { return std::pair(transferencia, chave); }
    };
    static std::pair<bool, double> ChaveDe(const db::TField& tipo, const db::TField& sequencial);

    std::vector<Item> itens_;
};

// After the file is written and before the file check and the marks: when an item the checks read is not
// in the file exactly once (PaymentForms::escritos), logs each such item, removes the file, shows the log and
// "Envio do arquivo cancelado !" and ends with the silent abort (CancelaSeHouverLog with the writer's
// `selectLog`); nothing is marked. When another session changed the payment's items since the checks read
// them (PaymentForms::itens), the run goes on to the marks, which refuse the file for that.
void CancelaSeAlgumItemNaoFoiEscritoUmaVez(PaymentForms& forms, const std::string& selectLog);

} // namespace payment_files
