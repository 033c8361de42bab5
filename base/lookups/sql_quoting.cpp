// Quoting of names and texts in SQL.
#include "base/lookups/sql_quoting.h"

#include "platform/rtl/text.h"

namespace base {

std::string NomeEntreAspas(std::string_view nome) { return "\"" + rtl::StringReplaceAll(nome, "\"", "\"\"") + "\""; }

std::string TextoEntreAspas(std::string_view texto) { return "'" + rtl::StringReplaceAll(texto, "'", "''") + "'"; }

} // namespace base
