// The search and title-click order of the lookup dialogs.
#include "base/lookups/lookup_search.h"

#include "base/lookups/sql_quoting.h"
#include "platform/rtl/text.h"

namespace base {

namespace {

// Builds and edits the statement of a lookup query by finding marker lines in its SQL text.
// EnvolveSql must come first, since AplicaPesquisa raises when the markers are gone; later
// searches and title clicks each replace their own part and leave the other's standing. Both leave
// the query closed, so the caller reopens it, and UmaSoLinha then judges the rows found.
const char* const kMarcadorWhere = "/* Clausula WHERE */";
const char* const kMarcadorOrderBy = "/* Clausula ORDER BY */";
// The bind parameter that carries the searched value.
const char* const kParametro = "VALOR_PESQUISA";

// The last line holding the marker; -1 when none does.
int UltimaLinha(const rtl::TStrings& sql, std::string_view marcador) {
    // Searching from the end finds the wrapper's own markers even when the caller's statement
    // contains the same text.
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].find(marcador) != std::string::npos) return i;
    return -1;
}

} // namespace

// Upper case wins when both flags are set.
CaixaPesquisa CaixaEscolhida(bool maiusculas, bool minusculas) {
    return maiusculas ? CaixaPesquisa::Maiusculas : minusculas ? CaixaPesquisa::Minusculas : CaixaPesquisa::Identico;
}

// For example, "Contendo" with " ana " gives "LIKE :VALOR_PESQUISA" and the value "%ana%". An
// operator outside the three words goes into the statement as it stands.
PredicadoPesquisa MontaPredicado(std::string_view operador, std::string_view valor) {
    const std::string v = rtl::Trim(valor);
    const std::string bind = std::string(":") + kParametro;
    if (operador == "Contendo") return {"LIKE " + bind, "%" + v + "%"};
    if (operador == "Iniciado") return {"LIKE " + bind, v + "%"};
    if (operador == "Finalizado") return {"LIKE " + bind, "%" + v};
    return {std::string(operador) + " " + bind, v};
}

void EnvolveSql(db::TQuery& query, std::string abertura, const std::string& sql, std::string fechamento) {
    query.Close();
    rtl::TStrings& lines = query.SQL();
    lines.BeginUpdate();
    lines.Clear();
    lines.Add(std::move(abertura));
    lines.Add(sql);
    lines.Add(std::move(fechamento));
    lines.Add(kMarcadorWhere);
    lines.Add(kMarcadorOrderBy);
    lines.EndUpdate();
}

void AplicaPesquisa(db::TQuery& query, const std::string& coluna, std::string_view operador, std::string_view valor,
                    CaixaPesquisa caixa) {
    query.Close();
    rtl::TStrings& lines = query.SQL();
    const int onde = UltimaLinha(lines, kMarcadorWhere);
    const int ordem = UltimaLinha(lines, kMarcadorOrderBy);
    // A missing ORDER BY marker is -1, so the second comparison catches that too.
    if (onde < 0 || ordem < onde) throw rtl::Exception("The lookup's statement lost its marker lines");
    std::string expressao = NomeEntreAspas(coluna);
    std::string texto(valor);
    if (caixa == CaixaPesquisa::Maiusculas) {
        expressao = "Upper(" + expressao + ")";
        texto = rtl::AnsiUpperCase(texto);
    } else if (caixa == CaixaPesquisa::Minusculas) {
        expressao = "Lower(" + expressao + ")";
        texto = rtl::AnsiLowerCase(texto);
    }
    const PredicadoPesquisa predicado = MontaPredicado(operador, texto);
    lines.BeginUpdate();
    for (int i = ordem - 1; i >= onde; --i)
        lines.Delete(i);
    lines.Insert(onde, kMarcadorWhere);
    lines.Insert(onde + 1, "WHERE " + expressao + " " + predicado.texto);
    lines.EndUpdate();
    // Bound last, because the parameter is named by the WHERE line just inserted.
    query.ParamByName(kParametro).SetAsString(predicado.valor);
}

bool UmaSoLinha(db::TDataSet& query) {
    if (query.IsEmpty()) return false;
    query.First();
    query.Next();
    // Not being at the end after one step means a second row exists.
    if (!query.Eof()) {
        query.First();
        rtl::Abort();
    }
    return true;
}

void OrdenaPeloCampo(db::TQuery& query, const std::string& campo) {
    query.Close();
    rtl::TStrings& lines = query.SQL();
    const int ordem = UltimaLinha(lines, kMarcadorOrderBy);
    lines.BeginUpdate();
    // Cutting from the marker to the end keeps repeated title clicks from stacking ORDER BY lines;
    // the WHERE line above it survives.
    if (ordem >= 0)
        while (lines.Count() > ordem)
            lines.Delete(lines.Count() - 1);
    lines.Add(kMarcadorOrderBy);
    lines.Add("ORDER BY " + NomeEntreAspas(campo));
    lines.EndUpdate();
}

} // namespace base
