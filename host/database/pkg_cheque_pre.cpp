// VALMO_FIN.PKG_CHEQUE_PRE: the values of a pre-dated cheque at a date (open = value less what its
// movements settled up to then; a cheque past its due date bears 1% a month of interest by day on the open
// value; updated = open + interest). An unknown cheque gives Null.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

#include <algorithm>
#include <cmath>

namespace host::database {

namespace {

using Args = std::vector<rtl::Variant>;

constexpr double kMoraDia = 0.01 / 30;

rtl::Variant Aberto(db::Connection& c, const Args& a) {
    return RunStatement(c,
                        "SELECT p.VALOR - NVL((SELECT SUM(m.VALOR_BRUTO) FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE m "
                        "WHERE m.SEQUENCIAL_CHEQUE_PRE = p.SEQUENCIAL_CHEQUE_PRE AND m.DATA <= :A2), 0) FROM "
                        "VALMO_FIN.CHEQUE_PRE p WHERE p.SEQUENCIAL_CHEQUE_PRE = :A1",
                        a);
}

rtl::Variant Atualizado(db::Connection& c, const Args& a) {
    const rtl::Variant aberto = Aberto(c, a);
    if (aberto.IsNull()) return aberto;
    const rtl::Variant vencimento =
        RunStatement(c, "SELECT VENCIMENTO FROM VALMO_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :A1", a);
    const double dias = vencimento.IsNull() || a[1].IsNull()
                            ? 0
                            : std::max(0.0, std::floor(a[1].AsDouble()) - std::floor(vencimento.AsDouble()));
    const double mora = std::round(aberto.AsDouble() * kMoraDia * dias * 100) / 100;
    return rtl::Variant(aberto.AsDouble() + mora);
}

} // namespace

void RegisterPkgChequePre() {
    const db::sql::OracleType valor = db::sql::OracleType::Number(15, 2, true);
    // (cheque key, date) each
    db::RegisterPackageFunction({"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO", 2, 2, valor, Aberto});
    db::RegisterPackageFunction({"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO", 2, 2, valor, Atualizado});
}

} // namespace host::database
