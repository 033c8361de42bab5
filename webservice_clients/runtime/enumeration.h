// The wire texts of enumeration values: a value goes on the wire as its identifier, letter for letter, and a
// wire text reads back only as the identifier it equals exactly.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/runtime/value.h"

#include <string_view>

namespace soap {

// The identifier of the value. Raises Exception naming the enumeration when the ordinal lies outside it.
std::string_view ToWire(const EnumerationType& enumeration, EnumValue value);
// The value whose identifier equals the text, letter case included. Raises Exception naming the enumeration
// and the text when none does, and naming the identifier when the text differs from one in letter case only.
EnumValue FromWire(const EnumerationType& enumeration, std::string_view text);

} // namespace soap
