// The row's values as bytes, then their digest.
#include "payment_files/resumo_da_linha.h"

#include "platform/db/field.h"

#include <cstdint>

namespace payment_files {

namespace {

template <class T> void Acrescenta(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

ResumoDaLinha ResumeLinha(db::TDataSet& dados, int row, std::string& bytes) {
    bytes.clear();
    const db::TDataSet::RowView vista = dados.ViewRow(row);
    const db::TFields& campos = dados.Fields();
    for (int i = 0; i < campos.Count(); ++i) {
        const db::ValueView v = dados.FieldData(campos[i]);
        bytes += static_cast<char>(v.kind);
        switch (v.kind) {
        case db::SqlValue::Kind::Null: break;
        case db::SqlValue::Kind::Integer: Acrescenta(bytes, v.integer); break;
        case db::SqlValue::Kind::Float: Acrescenta(bytes, v.real); break;
        case db::SqlValue::Kind::Text:
        case db::SqlValue::Kind::Blob:
            Acrescenta(bytes, static_cast<uint64_t>(v.text.size()));
            bytes += v.text;
            break;
        }
    }
    return base::SipHash128(base::ChaveDoProcesso(), bytes);
}

} // namespace payment_files
