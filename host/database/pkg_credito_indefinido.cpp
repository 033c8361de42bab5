// VALMO_FIN.PKG_CREDITO_INDEFINIDO and VALMO.PERMISSAO_EMPRESA: the movement data of the credit being saved
// (CLEAR_MOVIMENTO_BANCARIO empties it, SET_MOVIMENTO_BANCARIO keeps what it receives with a new bank
// movement key, from which the credit's triggers make or update a manual credit's bank movement) and the companies
// the user may work with (every company of VALMO_FIS.EMPRESA).
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

namespace {

using Args = std::vector<rtl::Variant>;

void ClearMovement(db::Connection& c) { c.Execute("DELETE FROM VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE", {}); }

} // namespace

void RegisterPkgCreditoIndefinido() {
    db::RegisterPackageFunction(
        {"VALMO_FIN.PKG_CREDITO_INDEFINIDO.CLEAR_MOVIMENTO_BANCARIO", 0, 0, {}, [](db::Connection& c, const Args&) {
             ClearMovement(c);
             return rtl::Variant::Null();
         }});
    // (account key, date, history code, movement kind, document, company)
    db::RegisterPackageFunction(
        {"VALMO_FIN.PKG_CREDITO_INDEFINIDO.SET_MOVIMENTO_BANCARIO", 6, 6, {}, [](db::Connection& c, const Args& a) {
             ClearMovement(c);
             RunStatement(c,
                          "INSERT INTO VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                          "SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, "
                          "CODIGO_EMPRESA) VALUES (VALMO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL, :A1, TRUNC(:A2), :A3, :A4, "
                          ":A5, :A6)",
                          a);
             return rtl::Variant::Null();
         }});
    db::RegisterPackageFunction(
        {"VALMO.PERMISSAO_EMPRESA", 1, 1, db::sql::OracleType::Number(1), [](db::Connection& c, const Args& a) {
             if (a[0].IsNull()) return rtl::Variant(0);
             return rtl::Variant(
                 RunStatement(c, "SELECT 1 FROM VALMO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :A1", a).IsNull() ? 0 : 1);
         }});
}

} // namespace host::database
