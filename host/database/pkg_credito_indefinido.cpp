// VALMO_FIN.PKG_CREDITO_INDEFINIDO and VALMO.PERMISSAO_EMPRESA: the movement data of the credit being saved
// (CLEAR_MOVIMENTO_BANCARIO empties it, SET_MOVIMENTO_BANCARIO keeps what it receives with a new movement
// bank movement key, from which the credit's triggers make or update a manual credit's bank movement) and the companies
// the user may work with (every company of VALMO_FIS.EMPRESA).
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

namespace {

using Args = std::vector<rtl::Variant>;

db::SqlValue Value(const rtl::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return {};
    if (v.IsText()) return db::SqlValue::Text(v.AsString());
    return db::SqlValue::Real(v.AsDouble());
}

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
             static const char* const kNames[] = {"CONTA", "DATA", "HISTORICO", "ESPECIE", "DOCUMENTO", "EMPRESA"};
             c.Execute("INSERT INTO VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                       "SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, "
                       "CODIGO_EMPRESA) VALUES (VALMO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL, :CONTA, TRUNC(:DATA), "
                       ":HISTORICO, :ESPECIE, "
                       ":DOCUMENTO, :EMPRESA)",
                       [&](std::string_view name, db::SqlValue& value) {
                           for (size_t i = 0; i < 6; ++i)
                               if (name == kNames[i]) {
                                   value = Value(a[i]);
                                   return true;
                               }
                           return false;
                       });
             return rtl::Variant::Null();
         }});
    db::RegisterPackageFunction(
        {"VALMO.PERMISSAO_EMPRESA", 1, 1, db::sql::OracleType::Number(1), [](db::Connection& c, const Args& a) {
             if (a[0].IsNull()) return rtl::Variant(0);
             db::ResultSet rows;
             c.Execute(
                 "SELECT 1 FROM VALMO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO",
                 [&](std::string_view, db::SqlValue& value) {
                     value = Value(a[0]);
                     return true;
                 },
                 &rows);
             return rtl::Variant(rows.rows.empty() ? 0 : 1);
         }});
}

} // namespace host::database
