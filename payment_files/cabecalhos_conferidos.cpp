// The payment's and the paying account's rows read again and compared, column by column.
#include "payment_files/cabecalhos_conferidos.h"

#include "base/database_routines.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace payment_files {

namespace {

constexpr std::array<std::string_view, 4> kForaDoArquivo = {"SITUACAO", "NOME_ARQUIVO", "DIRETORIO_ARQUIVO_REMESSA",
                                                            "SEQUENCIAL_PAGA_ELETRONICO"};

bool ForaDoArquivo(std::string_view coluna) {
    return std::any_of(kForaDoArquivo.begin(), kForaDoArquivo.end(),
                       [&](std::string_view fora) { return rtl::SameText(coluna, fora); });
}

// The same kind and the same exact number or text.
bool Iguais(const db::ValueView& a, const db::ValueView& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case db::SqlValue::Kind::Null: return true;
    case db::SqlValue::Kind::Integer: return a.integer == b.integer;
    case db::SqlValue::Kind::Float: return a.real == b.real;
    default: return a.text == b.text;
    }
}

// Whether the query, opened again on its statement and parameters, reads other rows than it holds: another
// number of rows, or another value in a column of it that the file can carry.
bool Alterada(db::TQuery& lida) {
    auto agora = base::DataBaseQuery({});
    agora->SQL().SetText(lida.SQL().Text());
    agora->Params().AssignValues(lida.Params());
    agora->Open();
    if (agora->RowCount() != lida.RowCount()) return true;
    const db::TFields& campos = agora->Fields();
    for (int row = 0; row < lida.RowCount(); ++row) {
        const db::TDataSet::RowView antes = lida.ViewRow(row), depois = agora->ViewRow(row);
        for (int i = 0; i < campos.Count(); ++i) {
            const db::TField& campo = campos[i];
            const db::TField* comoLida = lida.FindField(campo.FieldName());
            if (comoLida != nullptr && !ForaDoArquivo(campo.FieldName()) &&
                !Iguais(lida.FieldData(*comoLida), agora->FieldData(campo)))
                return true;
        }
    }
    return false;
}

} // namespace

bool CabecalhosAlterados(PaymentForms& forms) { return Alterada(forms.pagamento) || Alterada(forms.parametro); }

} // namespace payment_files
