// VALMO_FIN.PKG_TITULO_RECEBER and VALMO_FIN.DESCRICAO_TITULO_RECEBER: the values of a receivable title at
// a date (open = value less the principal received up to then; a late title bears a 2% fine and 1% a month
// of interest by day on the open value; updated = open + fine + interest), the amount received, and the
// title's description (its number and customer). An unknown title gives Null.
#include "host/database/packages.h"

#include "platform/db/engine/packages.h"

#include <cmath>

namespace host::database {

namespace {

using Args = std::vector<rtl::Variant>;

constexpr double kMulta = 0.02;
constexpr double kMoraDia = 0.01 / 30;

double Centavos(double valor) { return std::round(valor * 100) / 100; }

rtl::Variant Aberto(db::Connection& c, const Args& a) {
    return RunStatement(c,
                        "SELECT t.VALOR - NVL((SELECT SUM(r.VALOR_BRUTO) FROM VALMO_FIN.RECEBIMENTO_TITULO r "
                        "WHERE r.SEQUENCIAL_TITULO_RECEBER = t.SEQUENCIAL_TITULO_RECEBER AND r.DATA <= "
                        ":A2), 0) FROM VALMO_FIN.TITULO_RECEBER t WHERE t.SEQUENCIAL_TITULO_RECEBER = :A1",
                        a);
}

// The days the title is late at the date; 0 when it is not.
double DiasAtraso(db::Connection& c, const Args& a) {
    const rtl::Variant vencimento = RunStatement(
        c, "SELECT DATA_VENCIMENTO FROM VALMO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :A1", a);
    if (vencimento.IsNull() || a[1].IsNull()) return 0;
    return std::max(0.0, std::floor(a[1].AsDouble()) - std::floor(vencimento.AsDouble()));
}

// The open value with the charge of the late days applied, Null for an unknown title.
template <typename Encargo> rtl::Variant ComEncargo(db::Connection& c, const Args& a, Encargo encargo) {
    const rtl::Variant aberto = Aberto(c, a);
    if (aberto.IsNull()) return aberto;
    return rtl::Variant(Centavos(encargo(aberto.AsDouble(), DiasAtraso(c, a))));
}

double Multa(double aberto, double dias) { return dias > 0 ? Centavos(aberto * kMulta) : 0; }
double Mora(double aberto, double dias) { return Centavos(aberto * kMoraDia * dias); }

void Register(const char* name, int args, db::sql::OracleType type,
              std::function<rtl::Variant(db::Connection&, const Args&)> body) {
    db::RegisterPackageFunction({name, args, args, type, std::move(body)});
}

} // namespace

void RegisterPkgTituloReceber() {
    const db::sql::OracleType valor = db::sql::OracleType::Number(15, 2, true);
    // (title key, date) each
    Register("VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", 2, valor, [](db::Connection& c, const Args& a) {
        return ComEncargo(c, a, [](double aberto, double) { return aberto; });
    });
    Register("VALMO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA", 2, valor,
             [](db::Connection& c, const Args& a) { return ComEncargo(c, a, Multa); });
    Register("VALMO_FIN.PKG_TITULO_RECEBER.VALOR_MORA", 2, valor,
             [](db::Connection& c, const Args& a) { return ComEncargo(c, a, Mora); });
    Register("VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO", 2, valor, [](db::Connection& c, const Args& a) {
        return ComEncargo(c, a,
                          [](double aberto, double dias) { return aberto + Multa(aberto, dias) + Mora(aberto, dias); });
    });
    // (title key)
    Register("VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO", 1, valor, [](db::Connection& c, const Args& a) {
        return RunStatement(c,
                            "SELECT NVL((SELECT SUM(r.VALOR_BRUTO) FROM VALMO_FIN.RECEBIMENTO_TITULO r WHERE "
                            "r.SEQUENCIAL_TITULO_RECEBER = t.SEQUENCIAL_TITULO_RECEBER), 0) FROM "
                            "VALMO_FIN.TITULO_RECEBER t WHERE t.SEQUENCIAL_TITULO_RECEBER = :A1",
                            a);
    });
    Register("VALMO_FIN.DESCRICAO_TITULO_RECEBER", 1, db::sql::OracleType::Varchar(100),
             [](db::Connection& c, const Args& a) {
                 return RunStatement(c,
                                     "SELECT t.NUMERO_TITULO || ' - ' || c.RAZAO_SOCIAL FROM VALMO_FIN.TITULO_RECEBER "
                                     "t, VALMO_FIN.CLIENTE c WHERE c.CODIGO_CLIENTE = t.CODIGO_CLIENTE AND "
                                     "t.SEQUENCIAL_TITULO_RECEBER = :A1",
                                     a);
             });
}

} // namespace host::database
