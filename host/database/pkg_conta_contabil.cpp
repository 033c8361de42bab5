// VALMO_FIS.PKG_CONTA_CONTABIL: whether an accounting account has child accounts (0 for a last-level one).
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

void RegisterPkgContaContabil() {
    // (account key)
    db::RegisterPackageFunction({"VALMO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1, 1, db::sql::OracleType::Number(10),
                                 [](db::Connection& c, const std::vector<rtl::Variant>& a) {
                                     return RunStatement(c,
                                                         "SELECT COUNT(*) FROM VALMO_FIS.CONTA_CONTABIL WHERE "
                                                         "CONTA_SUPERIOR = :A1",
                                                         a);
                                 }});
}

} // namespace host::database
