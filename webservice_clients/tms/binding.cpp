// Registration of a transport-management service with the shared binding.
#include "webservice_clients/tms/binding.h"

#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/type_registry.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/result_wrappers.h"

#include <algorithm>
#include <string>

namespace tms {

// The extern declaration in the header gives this constexpr object external linkage. That matters
// because RegisterParameter recognises the stream by its address, so all source files must see the
// same object.
constexpr soap::ArrayType StreamBody{kNFeUnit, "StreamBody", soap::xs::UnsignedByte};

namespace {

using namespace soap::flag;

// Held outside the type groups and appended by ServiceTypes. Cargas is absent from the carriers,
// so that service never gets this row.
constexpr DataModelType kStreamBody{&StreamBody, ns::Message, kNFe | kCTe | kMDFe};

// The namespace of a type of the service, empty for a simple type.
std::string_view NamespaceOf(const std::vector<DataModelType>& types, const soap::TypeInfo& type) {
    // Compares addresses, not names, since numbered types can share a schema name. The first
    // matching row wins.
    const auto found =
        std::find_if(types.begin(), types.end(), [&](const DataModelType& entry) { return entry.type == &type; });
    return found == types.end() ? std::string_view() : found->nameSpace;
}

// A parameter is registered when it has a namespace (contract, array, enumeration, byte stream) or is
// nillable (text, nullable scalar); an array but the byte stream also names its items.
void RegisterParameter(soap::TInvokableClassRegistry& interfaces, const soap::InterfaceType& service,
                       const soap::Operation& op, const soap::Parameter& param,
                       const std::vector<DataModelType>& types) {
    const std::string nameSpace = NamespaceURI(NamespaceOf(types, *param.type));
    std::string attributes;
    // The flags sent on depend on the type's kind, not on param.flags: text, contracts and
    // ordinary arrays get nil, enumerations and the byte stream req.
    soap::XMLOptions flags = nil;
    switch (param.type->kind) {
    case soap::TypeKind::String:
        break;
    case soap::TypeKind::Contract:
        attributes = soap::AttributeText({{"Namespace", nameSpace}});
        break;
    case soap::TypeKind::Enumeration:
        attributes = soap::AttributeText({{"Namespace", nameSpace}});
        flags = req;
        break;
    case soap::TypeKind::Array:
        // Must be tested before the general case, which would add an ArrayItemName to the byte
        // stream too.
        if (param.type == &StreamBody) {
            attributes = soap::AttributeText({{"Namespace", nameSpace}});
            flags = req;
        } else {
            // The cast relies on kind Array being set on ArrayType objects alone. The item's
            // schema name is used, so a numbered item appears without its number.
            const auto& array = static_cast<const soap::ArrayType&>(*param.type);
            attributes = soap::AttributeText({{"Namespace", nameSpace}, {"ArrayItemName", array.item->XsdName()}});
        }
        break;
    default:
        // Reached by the remaining kinds, such as scalars. A nullable one falls through and is
        // registered with nil and no attributes.
        if (param.flags == req) return; // a non-nullable scalar keeps the defaults
        break;
    }
    interfaces.RegisterParamInfo(service, op.name, param.name, "", attributes, flags);
}

} // namespace

std::vector<DataModelType> ServiceTypes(Carriers service) {
    std::vector<DataModelType> types;
    // Filters by bit test, so a mask with several services would yield the union of their types,
    // in table order.
    for (const TypeGroup* group : TypeGroups())
        for (const DataModelType& entry : group->types)
            if (entry.carriers & service) types.push_back(entry);
    for (const DataModelType& entry : kResultWrapperTypes.types)
        if (entry.carriers & service) types.push_back(entry);
    if (kStreamBody.carriers & service) types.push_back(kStreamBody);
    return types;
}

void RegisterService(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types,
                     const soap::InterfaceType& service, Carriers carriers) {
    const std::string name(service.name);
    interfaces.RegisterInterface(service, kServiceNamespace, "utf-8");
    interfaces.RegisterDefaultSOAPAction(service, std::string(kServiceNamespace) + name + "/%operationName%");
    interfaces.RegisterInvokeOptions(service, soap::TIntfInvokeOption::ioDocument);

    // Built once and used twice: to find parameter namespaces and to register the types. A
    // parameter type outside this list would get an empty namespace key.
    const std::vector<DataModelType> carried = ServiceTypes(carriers);
    const std::string resultNamespace = soap::AttributeText({{"Namespace", NamespaceURI(ns::DUDWebService)}});
    for (const soap::Operation& op : service.operations) {
        const std::string result = std::string(op.name) + "Result";
        // ReturnName and the result parameter registered below must be the same string: operation
        // Foo gives FooResult in both.
        interfaces.RegisterMethodInfo(service, op.name, "", soap::AttributeText({{"ReturnName", result}}), opt | nil);
        for (const soap::Parameter& param : op.parameters)
            RegisterParameter(interfaces, service, op, param, carried);
        interfaces.RegisterParamInfo(service, op.name, result, "", resultNamespace, nil);
    }

    for (const DataModelType& entry : carried) {
        // RegisterTypes takes one namespace for a whole list, and neighbouring entries may differ
        // in theirs, so each type goes in as a list of one.
        const soap::TypeInfo* const one[] = {entry.type};
        soap::RegisterTypes(types, NamespaceURI(entry.nameSpace), one);
    }
}

} // namespace tms
