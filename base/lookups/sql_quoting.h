// Names and texts that the dialogs write into SQL: quoted names and quoted text literals.
#pragma once

#include <string>
#include <string_view>

namespace base {

// The name in double quotes, every double quote inside it doubled.
std::string NomeEntreAspas(std::string_view nome);

// A text literal in single quotes, every single quote inside it doubled.
std::string TextoEntreAspas(std::string_view texto);

} // namespace base
