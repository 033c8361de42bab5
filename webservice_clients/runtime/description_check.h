// A service described as data (its interfaces and its types in registration order) and the check of that
// description: every reference resolved within the service, item names matching their types, type
// classes before their element forms, names unique.
#pragma once

#include "webservice_clients/runtime/type_info.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace soap {

struct ServiceDescription {
    std::string_view unitName;
    std::span<const InterfaceType* const> interfaces;
    std::span<const TypeInfo* const> types; // in registration order
};

// One text per fault found, such as "Viagem.Entregas holds ArrayOfEntrega, which the service does not
// register"; empty for a sound description.
std::vector<std::string> CheckDescription(const ServiceDescription& service);

} // namespace soap
