// VALMO_FIN.PKG_CHEQUE_PRE: the values of a pre-dated cheque at a date (open = value less what its
// movements settled up to then; a cheque bears no fine or interest, so updated = open). An unknown cheque
// gives Null.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

void RegisterPkgChequePre() {
    // (cheque key, date) each
    for (const char* name : {"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO", "VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO"})
        db::RegisterPackageFunction(
            {name, 2, 2, db::sql::OracleType::Number(15, 2, true),
             [](db::Connection& c, const std::vector<rtl::Variant>& a) {
                 return RunStatement(c,
                                     "SELECT p.VALOR - NVL((SELECT SUM(m.VALOR_BRUTO) FROM "
                                     "VALMO_FIN.MOVIMENTO_CHEQUE_PRE m WHERE m.SEQUENCIAL_CHEQUE_PRE = "
                                     "p.SEQUENCIAL_CHEQUE_PRE AND m.DATA <= :A2), 0) FROM VALMO_FIN.CHEQUE_PRE p "
                                     "WHERE p.SEQUENCIAL_CHEQUE_PRE = :A1",
                                     a);
             }});
}

} // namespace host::database
