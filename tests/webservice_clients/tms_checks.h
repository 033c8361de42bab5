// Checks that the transport-management tests run over each group of contracts: counts per service, element
// samples, nillable value elements, and what an owner releases.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/tms/data_model.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tms_test {

using Texts = std::vector<std::string>;

const tms::TypeGroup& Group(std::string_view name);
// The group entry of a type; raises when no group lists it.
const tms::DataModelType& Entry(const soap::TypeInfo& type);

// The number of contract types of a group, and of those each service carries.
struct Counts {
    int total, cargas, nfe, cte, mdfe;
};
void ExpectCounts(std::string_view group, Counts expected);

// An element: its position, its type by XSD name (with the type's namespace where the data model defines it,
// empty for a simple type), its flags and item name, and the namespace of its contract.
struct ElementSample {
    const soap::RemotableClass& cls;
    std::string_view nameSpace;
    std::string_view element;
    int position;
    std::string_view type;
    std::string_view typeNamespace;
    soap::XMLOptions flags;
    std::string_view itemName;
};
void ExpectSamples(std::span<const ElementSample> samples);

// The group's value elements (numbers, Booleans, dates, enumerations) that are nillable, as
// "Contract.Element" in sorted order.
void ExpectNillableValues(std::string_view group, const Texts& expected);

// An object held by an element: a decimal or dateTime, a contract of the element's type with what it holds in
// turn, or an array of contracts whose items are the entries, each with an empty element name.
struct Held {
    std::string_view element;
    std::vector<Held> held;
};
// An owner filled with objects given in some order, and the paths of the objects ("Pessoa.Endereco", an item
// "Carga.Produtos[0]") in the order its destruction releases them, the owner first.
struct Release {
    const soap::RemotableClass& owner;
    std::vector<Held> held;
    Texts released;
};
void ExpectReleases(std::span<const Release> releases);

} // namespace tms_test
