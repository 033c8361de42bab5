// VALMO_FIN.CONVERSAO_MOEDAS: the factor that turns an amount of one currency index into another at a date,
// from each index's last quote (VALMO_FIN.COTACAO_INDICE) up to that date; an index without one is an error.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"

namespace host::database {

namespace {

double Cotacao(db::Connection& c, const rtl::Variant& indice, const rtl::Variant& data) {
    const rtl::Variant valor = RunStatement(
        c,
        "SELECT q.VALOR FROM VALMO_FIN.COTACAO_INDICE q WHERE q.CODIGO_INDICE = :A1 AND q.DATA = (SELECT MAX(d.DATA) "
        "FROM VALMO_FIN.COTACAO_INDICE d WHERE d.CODIGO_INDICE = :A1 AND d.DATA <= :A2)",
        {indice, data});
    if (valor.IsNull() || valor.AsDouble() == 0)
        throw rtl::Exception(
            "ORA-20001: Índice " + (indice.IsNull() ? std::string() : indice.AsString()) + " sem cotação até " +
            (data.IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", data.AsDouble())) + ".");
    return valor.AsDouble();
}

} // namespace

void RegisterConversaoMoedas() {
    // (from index, to index, date, quote kind 'R')
    db::RegisterPackageFunction({"VALMO_FIN.CONVERSAO_MOEDAS", 4, 4, db::sql::OracleType::Number(),
                                 [](db::Connection& c, const std::vector<rtl::Variant>& a) {
                                     if (!a[0].IsNull() && !a[1].IsNull() && a[0].AsDouble() == a[1].AsDouble())
                                         return rtl::Variant(1.0);
                                     return rtl::Variant(Cotacao(c, a[0], a[2]) / Cotacao(c, a[1], a[2]));
                                 }});
}

} // namespace host::database
