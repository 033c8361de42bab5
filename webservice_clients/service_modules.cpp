// The ordered list of the library's service modules, and their load and unload with the plug-in.
#include "webservice_clients/service_modules.h"

#include "frame/load_error.h"
#include "webservice_clients/route_monitoring/route_monitoring.h"
#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/soap_runtime.h"

#include <exception>
#include <iterator>

namespace soap {

namespace {

// The order of initialization: WS_CEP, WSIntegracaoRavex, WSIntegracaoSafeTrace, WSCargas, WSNFe, WSCTe,
// WSMDFe, InvoiceCareServices1, WS_MDE, U_RoterizacaoVisilogWS, WS_PamCard, U_AverbacaoSeguroATM. A service
// module takes its place in this list.
ServiceModule* const kServiceModules[] = {
    &route_monitoring::Module,
};

// Runs the load at the plug-in's load and the unload at its unload. A failure is kept as the library's load
// error, raised by the first export the host calls.
struct PluginLifetime {
    PluginLifetime() {
        try {
            LoadServiceModules();
        } catch (...) {
            frame::KeepLoadError(std::current_exception());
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
