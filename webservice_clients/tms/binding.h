// The binding that the four transport-management services share: the WCF default service namespace, "utf-8",
// document style, SOAPAction = namespace + interface + "/" + operation, every operation answering with a result
// wrapper named after it, and the registration of a service's interface, operations and carried types.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/tms/data_model.h"

#include <string_view>
#include <vector>

namespace soap {
class TInvokableClassRegistry;
class TRemotableTypeRegistry;
} // namespace soap

namespace tms {

// The WCF default service namespace, which the route-optimisation and custody services use as well.
inline constexpr std::string_view kServiceNamespace = "http://tempuri.org/";

// The byte-stream body of the upload operations: bytes, in the message namespace.
extern const soap::ArrayType StreamBody;

// The types a service's module registers, each with its namespace: the data model's types it carries, then
// its result wrappers, then the byte-stream body where it has upload operations.
std::vector<DataModelType> ServiceTypes(Carriers service);

// Registers the interface (namespace, encoding, SOAPAction template, document style), each operation with its
// return name and flag word, the parameters that have a namespace or are nillable, the result, and last the
// service's types.
void RegisterService(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types,
                     const soap::InterfaceType& service, Carriers carriers);

} // namespace tms
