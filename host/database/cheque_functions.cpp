// The functions of the cheque printouts: VALMO_FIN.DESCRICAO_TITULO (the name of a payable title's supplier,
// else of its customer) and VALMO_FIN.F_TITULOS_PAGOS_CHEQUE (the titles a bank movement pays, as kind and
// number joined by ", " in title-number order; Null when it pays none).
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

namespace host::database {

// Registers two lookups that take one key each and pass their argument list on unchanged, so the
// key binds as :A1. The first leaves the choice of name to the SQL and returns the one value
// RunStatement gives. The second fetches one text per paid title with RunColumn and joins them
// here, so the query's order is the list's order.
void RegisterChequeFunctions() {
    // (payable title key)
    db::RegisterPackageFunction({"VALMO_FIN.DESCRICAO_TITULO", 1, 1, db::sql::OracleType::Varchar(60),
                                 [](db::Connection& c, const std::vector<rtl::Variant>& a) {
                                     // The (+) outer joins keep the title's row when its supplier
                                     // or customer is absent; plain joins would drop a title that
                                     // has just one of them. Null comes back when neither name is
                                     // found or the key matches no title.
                                     return RunStatement(c,
                                                         "SELECT NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) "
                                                         "FROM VALMO_FIN.TITULO_PAGAR T, VALMO_MAT.FORNECEDOR F, "
                                                         "VALMO_FIN.CLIENTE C "
                                                         "WHERE T.SEQUENCIAL_TITULO_PAGAR = :A1 "
                                                         "AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR "
                                                         "AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE",
                                                         a);
                                 }});
    // (bank movement key)
    db::RegisterPackageFunction({"VALMO_FIN.F_TITULOS_PAGOS_CHEQUE", 1, 1, db::sql::OracleType::Varchar(4000),
                                 [](db::Connection& c, const std::vector<rtl::Variant>& a) {
                                     // The title key as second sort column keeps the order stable
                                     // when two titles share a number.
                                     const std::vector<rtl::Variant> titles =
                                         RunColumn(c,
                                                   "SELECT T.CODIGO_ESPECIE || ' ' || T.NUMERO_TITULO "
                                                   "FROM VALMO_FIN.PAGAMENTO_TITULO P, VALMO_FIN.TITULO_PAGAR T "
                                                   "WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :A1 "
                                                   "AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR "
                                                   "ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR",
                                                   a);
                                     // Without this, a movement that pays nothing would give an
                                     // empty text instead of Null.
                                     if (titles.empty()) return rtl::Variant::Null();
                                     std::string list;
                                     // The separator precedes each title but the first: "DP 10"
                                     // and "DP 12" give "DP 10, DP 12".
                                     for (const rtl::Variant& title : titles)
                                         list += (list.empty() ? "" : ", ") + title.AsString();
                                     return rtl::Variant(list);
                                 }});
}

} // namespace host::database
