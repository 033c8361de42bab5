// Comparing database names (aliases, fields, parameters) without regard to case, fast for the ASCII
// names they nearly always are.
#pragma once

#include <string_view>

namespace db {

bool SameName(std::string_view a, std::string_view b);

} // namespace db
