// What the lookup dialogs with a field, operator and value search share: the caller's statement wrapped
// with the marker lines "/* Clausula WHERE */" and "/* Clausula ORDER BY */", the WHERE line a search puts
// after the first marker (the value always a bind parameter), and the ORDER BY line a title click puts
// after the second.
#pragma once

#include "platform/db/query.h"

#include <string>
#include <string_view>

namespace base {

// How a lookup offers its search panel.
enum pgStyle { pgSingle, pgWordSearch };

// How the search compares: both sides upper-cased, both lower-cased, or as typed.
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// The mode the case buttons choose ("&Maiúsculas", "Mi&núsculas", else "&Idêntico").
CaixaPesquisa CaixaEscolhida(bool maiusculas, bool minusculas);

// The predicate that follows the column expression of a search, and the value its bind parameter takes.
struct PredicadoPesquisa {
    std::string texto;
    std::string valor;
};

// "Contendo", "Iniciado" and "Finalizado" compare with LIKE and "%" around, after or before the trimmed
// value; "=", "<", "<=", ">", ">=" and "<>" compare with that operator.
PredicadoPesquisa MontaPredicado(std::string_view operador, std::string_view valor);

// Closes the query and gives it the lines abertura, sql, fechamento and the two marker lines.
void EnvolveSql(db::TQuery& query, std::string abertura, const std::string& sql, std::string fechamento);

// Replaces whatever stands between the last WHERE marker and the last ORDER BY marker by the WHERE
// marker and one WHERE line comparing the column (in the case mode) with the value; binds the value.
// The query is closed and not reopened.
void AplicaPesquisa(db::TQuery& query, const std::string& coluna, std::string_view operador, std::string_view valor,
                    CaixaPesquisa caixa);

// After a search of the lookups that accept a single hit: true for exactly one row; several rows make the
// first one current and end with the silent abort (the user picks); false for none.
bool UmaSoLinha(db::TDataSet& query);

// Replaces the last ORDER BY marker and everything after it by the marker and "ORDER BY" on the quoted
// field. The query is closed and not reopened.
void OrdenaPeloCampo(db::TQuery& query, const std::string& campo);

} // namespace base
