// The row's values as bytes, then their digest: each column's kind, then a number's eight bytes, or a text's
// length (seven bits a byte, the high bit set on all but the last) and its bytes; a null is its kind alone.
#include "payment_files/resumo_da_linha.h"

#include <cstdint>
#include <cstring>

namespace payment_files {

ResumoDaLinha ResumeLinha(db::TDataSet& dados, int row, LeituraDaLinha& leitura) {
    dados.RowValues(row, leitura.valores);
    // The most a value can take: its kind and eight bytes, or its kind, up to ten bytes of length and its text.
    size_t maximo = 0;
    for (const db::ValueView& v : leitura.valores) {
        const bool texto = v.kind == db::SqlValue::Kind::Text || v.kind == db::SqlValue::Kind::Blob;
        maximo += 1 + 8 + (texto ? 2 + v.text.size() : 0);
    }
    if (leitura.bytes.size() < maximo) leitura.bytes.resize(maximo);
    char* const inicio = leitura.bytes.data();
    char* p = inicio;
    for (const db::ValueView& v : leitura.valores) {
        *p++ = static_cast<char>(v.kind);
        switch (v.kind) {
        case db::SqlValue::Kind::Null: break;
        case db::SqlValue::Kind::Integer:
        case db::SqlValue::Kind::Float:
            std::memcpy(p, &v.integer, 8);
            p += 8;
            break;
        case db::SqlValue::Kind::Text:
        case db::SqlValue::Kind::Blob:
            for (uint64_t n = v.text.size();; n >>= 7) {
                *p++ = static_cast<char>((n & 0x7f) | (n > 0x7f ? 0x80 : 0));
                if (n <= 0x7f) break;
            }
            if (!v.text.empty()) std::memcpy(p, v.text.data(), v.text.size());
            p += v.text.size();
            break;
        }
    }
    return base::SipHash128(base::ChaveDoProcesso(), {inicio, static_cast<size_t>(p - inicio)});
}

} // namespace payment_files
