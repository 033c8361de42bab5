// The items as the checks and the batches read them, each row kept as the digest of its values.
#include "payment_files/itens_conferidos.h"

namespace payment_files {

// Keeps a digest of each checked row, in query order, to tell later whether rows read again are
// the same. Anota drops the former state and starts anew; AnotaLote then tests batch rows against
// those digests. One unknown batch row makes Iguais answer false until the next Anota.
void ItensConferidos::Esquece() {
    conjunto_.clear();
    linhas_.clear();
    versao_ = 0;
    conjuntoFeito_ = false;
    loteNaoConferido_ = false;
    lotesLidos_ = false;
}

void ItensConferidos::Anota(db::TDataSet& itens, int64_t versao) {
    Esquece();
    versao_ = versao;
    linhas_.reserve(static_cast<size_t>(itens.RowCount()));
    LeituraDaLinha leitura;
    for (int row = 0; row < itens.RowCount(); ++row)
        linhas_.push_back(ResumeLinha(itens, row, leitura));
}

void ItensConferidos::AnotaLote(db::TDataSet& lote, int64_t versao) {
    if (!PodemTerMudado(versao)) return;
    // Built only once a version differs, so an undisturbed run never pays for the set.
    if (!conjuntoFeito_) conjunto_.insert(linhas_.begin(), linhas_.end());
    conjuntoFeito_ = true;
    LeituraDaLinha leitura;
    for (int row = 0; row < lote.RowCount() && !loteNaoConferido_; ++row)
        loteNaoConferido_ = !conjunto_.contains(ResumeLinha(lote, row, leitura));
}

bool ItensConferidos::Iguais(db::TDataSet& agora) const {
    // The size test also keeps the index below inside linhas_. Rows are compared by position, so
    // the same rows in another order count as changed.
    if (loteNaoConferido_ || static_cast<size_t>(agora.RowCount()) != linhas_.size()) return false;
    LeituraDaLinha leitura;
    for (int row = 0; row < agora.RowCount(); ++row)
        if (ResumeLinha(agora, row, leitura) != linhas_[static_cast<size_t>(row)]) return false;
    return true;
}

} // namespace payment_files
