// VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL: GRAVA_INCONSISTENCIA records the inconsistencies that the on-line
// accounting found in this session into VALMO_FIS.INCONSISTENCIA_CONTABILIZACAO; ZERA_INCONSISTENCIA
// forgets them.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

namespace {

using Args = std::vector<rtl::Variant>;

// Writes the session's pending inconsistencies to their table, one INSERT for each, in the order
// of the list. The list lives in the connection's SessionState, so each session records its own
// findings. Recording leaves the list as it is; emptying it is the separate ZERA_INCONSISTENCIA
// call, which must come after the recording, or there is nothing left to write. An empty list
// inserts nothing.
rtl::Variant Record(db::Connection& c, const Args&) {
    for (const AccountingInconsistency& i : State(c).pendingInconsistencies) {
        c.Execute("INSERT INTO VALMO_FIS.INCONSISTENCIA_CONTABILIZACAO "
                  "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                  "VALUES (:EMPRESA, :DATA, :CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO)",
                  [&](std::string_view name, db::SqlValue& v) {
                      // The binder is asked by placeholder name, without the colon. The last
                      // branch takes whatever name is left, which in this statement is DESCRICAO,
                      // so a new placeholder needs its own branch before it.
                      if (name == "EMPRESA") v = db::SqlValue::Int(i.company);
                      else if (name == "DATA") v = db::SqlValue::Real(i.date);
                      else if (name == "CHAVE") v = db::SqlValue::Text(i.key);
                      else if (name == "ESPECIE") v = db::SqlValue::Text(i.kind);
                      else if (name == "DOCUMENTO") v = db::SqlValue::Text(i.document);
                      else v = db::SqlValue::Text(i.description);
                      return true;
                  });
    }
    return rtl::Variant::Null();
}

} // namespace

void RegisterPkgInconsistenciaContabil() {
    db::RegisterPackageFunction({"VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, 0, {}, Record});
    db::RegisterPackageFunction({"VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, 0, {},
                                 [](db::Connection& c, const Args&) {
                                     // Drops the entries in memory; rows already inserted stay in
                                     // the table.
                                     State(c).pendingInconsistencies.clear();
                                     return rtl::Variant::Null();
                                 }});
}

} // namespace host::database
