// The payment's items (and its batches) as this export's checks read them, and whether every item a batch wrote was one
// of them: the marks compare these, under their write lock, with the items as the payment holds them then, so that a
// file is marked sent only as the payment stands. Versions are the database's data versions
// (db::Connection::DataVersion): while no other session commits, what was read stays as it was read.
#pragma once

#include "payment_files/resumo_da_linha.h"
#include "platform/db/dataset.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace payment_files {

class ItensConferidos {
public:
    // The rows of `itens`, every column as read (each row's digest), are the items the checks see, in place of
    // any read before; `versao` was taken before they were read.
    void Anota(db::TDataSet& itens, int64_t versao);
    // The rows of a batch's items, as the file is written from them, `versao` taken after they were read: each
    // must be one of the checked items, as it is when no other session has committed since those were read.
    void AnotaLote(db::TDataSet& lote, int64_t versao);
    // Whether the payment's items may differ from the checked ones at `versao`: another session committed.
    bool PodemTerMudado(int64_t versao) const { return versao != versao_; }
    // Whether `agora`, the item query as it reads now, holds the checked items in their order, and every
    // batch's item was one of them.
    bool Iguais(db::TDataSet& agora) const;
    // The checks read the batch query, `versao` taken before it.
    void AnotaLotes(int64_t versao) {
        versaoLotes_ = versao;
        lotesLidos_ = true;
    }
    // Whether the batch query as the checks read it reads the same at `versao`: no other session committed.
    bool LotesComoLidos(int64_t versao) const { return lotesLidos_ && versao == versaoLotes_; }

private:
    void Esquece();

    std::vector<ResumoDaLinha> linhas_;
    int64_t versao_ = 0;
    // linhas_, for the batches' look-ups, made at the first.
    std::unordered_set<ResumoDaLinha, HashDoResumo> conjunto_;
    bool conjuntoFeito_ = false;
    bool loteNaoConferido_ = false;
    int64_t versaoLotes_ = 0;
    bool lotesLidos_ = false;
};

} // namespace payment_files
