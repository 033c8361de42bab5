// Rewriting a query's SQL text: replacing text in its lines and switching its optional sections on and
// off. A section N switched on reads "/*N(I)*/ ... /*N(F)*/"; switched off it reads "/*N(R) ... N(R)*/",
// one comment, with every ":" inside doubled so that its parameter names are no parameters.
#pragma once

#include "platform/db/query.h"

#include <string>
#include <string_view>
#include <vector>

namespace base {

// Each occurrence of antigo replaced by novo, left to right, without searching the inserted text again;
// an empty antigo leaves the text as it is.
std::string SubstituiTexto(std::string_view texto, std::string_view antigo, std::string_view novo);

// SubstituiTexto on every line of the query's SQL.
void TrocaTextoSQL(db::TQuery& query, std::string_view antigo, std::string_view novo);

// Switches every occurrence of each named section on (ligar) or off, and writes the SQL back (which
// closes the query and rebuilds its parameters). A section already in the wanted state or absent is
// left as it is.
void AlternaTrechoSQL(db::TQuery& query, const std::vector<std::string>& nomes, bool ligar);

} // namespace base
