// The four transport-management services (cargo, NF-e, CT-e, MDF-e): their interfaces and their modules,
// each registering its interface, operations and carried types into the library's registries.
#pragma once

#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/type_info.h"

namespace tms {

extern const soap::InterfaceType ICargas;
extern const soap::InterfaceType INFe;
extern const soap::InterfaceType ICTe;
extern const soap::InterfaceType IMDFe;

extern constinit soap::ServiceModule CargasModule;
extern constinit soap::ServiceModule NFeModule;
extern constinit soap::ServiceModule CTeModule;
extern constinit soap::ServiceModule MDFeModule;

} // namespace tms
