// The registries' content as text, one line per entry, for comparing what registrations leave.
#pragma once

#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/type_registry.h"

#include <string>

namespace soap_test {

// Interfaces, then their methods and parameters indented below them.
std::string InterfacesText(const soap::TInvokableClassRegistry& registry);
// Per entry: URI|Name|ExtName|class, then |scalar, |multiref and |property=external name where present.
std::string TypesText(const soap::TRemotableTypeRegistry& registry);

} // namespace soap_test
