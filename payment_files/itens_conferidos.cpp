// The items as the checks and the batches read them, each row kept as the bytes of its values.
#include "payment_files/itens_conferidos.h"

#include "platform/db/field.h"

#include <cstdint>

namespace payment_files {

namespace {

template <class T> void Acrescenta(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The row's values in column order, each its kind and its exact number or text: equal rows, equal bytes.
void Linha(db::TDataSet& itens, int row, std::string& out) {
    out.clear();
    const db::TDataSet::RowView vista = itens.ViewRow(row);
    const db::TFields& campos = itens.Fields();
    for (int i = 0; i < campos.Count(); ++i) {
        const db::ValueView v = itens.FieldData(campos[i]);
        out += static_cast<char>(v.kind);
        switch (v.kind) {
        case db::SqlValue::Kind::Null: break;
        case db::SqlValue::Kind::Integer: Acrescenta(out, v.integer); break;
        case db::SqlValue::Kind::Float: Acrescenta(out, v.real); break;
        case db::SqlValue::Kind::Text:
        case db::SqlValue::Kind::Blob:
            Acrescenta(out, static_cast<uint64_t>(v.text.size()));
            out += v.text;
            break;
        }
    }
}

} // namespace

void ItensConferidos::Esquece() {
    conjunto_.clear();
    linhas_.clear();
    versao_ = 0;
    conjuntoFeito_ = false;
    loteNaoConferido_ = false;
}

void ItensConferidos::Anota(db::TDataSet& itens, int64_t versao) {
    Esquece();
    versao_ = versao;
    linhas_.resize(static_cast<size_t>(itens.RowCount()));
    for (int row = 0; row < itens.RowCount(); ++row)
        Linha(itens, row, linhas_[static_cast<size_t>(row)]);
}

void ItensConferidos::AnotaLote(db::TDataSet& lote, int64_t versao) {
    if (!PodemTerMudado(versao)) return;
    if (!conjuntoFeito_) conjunto_.insert(linhas_.begin(), linhas_.end());
    conjuntoFeito_ = true;
    std::string linha;
    for (int row = 0; row < lote.RowCount() && !loteNaoConferido_; ++row) {
        Linha(lote, row, linha);
        loteNaoConferido_ = !conjunto_.contains(linha);
    }
}

bool ItensConferidos::Iguais(db::TDataSet& agora) const {
    if (loteNaoConferido_ || static_cast<size_t>(agora.RowCount()) != linhas_.size()) return false;
    std::string linha;
    for (int row = 0; row < agora.RowCount(); ++row) {
        Linha(agora, row, linha);
        if (linha != linhas_[static_cast<size_t>(row)]) return false;
    }
    return true;
}

} // namespace payment_files
