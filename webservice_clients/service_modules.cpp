// The ordered list of the library's service modules, and their load and unload with the plug-in.
#include "webservice_clients/service_modules.h"

#include "webservice_clients/route_monitoring/route_monitoring.h"
#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/soap_runtime.h"

#include <exception>
#include <iostream>
#include <iterator>

namespace soap {

namespace {

// The order of initialization: WS_CEP, WSIntegracaoRavex, WSIntegracaoSafeTrace, WSCargas, WSNFe, WSCTe,
// WSMDFe, InvoiceCareServices1, WS_MDE, U_RoterizacaoVisilogWS, WS_PamCard, U_AverbacaoSeguroATM. A service
// module takes its place in this list.
ServiceModule* const kServiceModules[] = {
    &route_monitoring::Module,
};

// Runs the load at the plug-in's load and the unload at its unload. Until the library's frame reports load
// failures through the driver, a failure is written to standard error as the host writes library errors.
struct PluginLifetime {
    PluginLifetime() {
        try {
            LoadServiceModules();
        } catch (const std::exception& e) {
            std::cerr << "[error] " << e.what() << std::endl;
        }
    }
    ~PluginLifetime() { UnloadServiceModules(); }
};

const PluginLifetime lifetime;

} // namespace

void LoadServiceModules() {
    InitializeRuntime();
    for (ServiceModule* module : kServiceModules)
        module->Initialize();
}

void UnloadServiceModules() noexcept {
    for (auto it = std::rbegin(kServiceModules); it != std::rend(kServiceModules); ++it)
        (*it)->Finalize();
    FinalizeRuntime();
}

} // namespace soap
