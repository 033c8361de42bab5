// A service described as data (its interfaces and its types in registration order) and the check of that
// description: every reference resolved within the service or pending, item names matching their types, type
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
// register"; empty for a sound description. A reference to a pending type is no fault.
std::vector<std::string> CheckDescription(const ServiceDescription& service);
// One text per reference to a pending type, such as "Pessoa.MesoRegiao holds MesoRegiao, which a later
// description defines", in the order the check meets them.
std::vector<std::string> PendingReferences(const ServiceDescription& service);

} // namespace soap
