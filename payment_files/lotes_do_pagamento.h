// The batches of the host's batch query Q_Lote, against which a CNAB 240 writer checks each item before any
// file exists: an item that no batch selects would be left out of the file, and neither the counts nor the
// file check would notice it.
#pragma once

#include "payment_files/payment_forms.h"

#include <set>
#include <string>
#include <utility>

namespace payment_files {

class LotesDoPagamento {
public:
    // Reopens Q_Lote on Q_Pagamento's SEQUENCIAL_PAGAMENTO, noted as the checks' read (PaymentForms::itens), and
    // keeps each batch's modality and FINALIDADE_DOC; a database error passes to the caller.
    explicit LotesDoPagamento(PaymentForms& forms);

    // For the current item of Q_Arquivo with a modality: logs "O item não pertence a nenhum lote do arquivo
    // (modalidade MM)!" when no batch selects it as ReabreItensDoLote does (its modality, and its
    // FINALIDADE_DOC or, for a batch without one, none). An item without a modality is refused already.
    void Verifica(PaymentForms& forms) const;

private:
    std::set<std::pair<std::string, std::string>> lotes_;
};

// Opens Q_Lote on Q_Pagamento's SEQUENCIAL_PAGAMENTO for the batches' writing; left open as the checks read it
// (LotesDoPagamento) when no other session has committed since, for it reads the same rows.
void AbreLotes(PaymentForms& forms);

} // namespace payment_files
