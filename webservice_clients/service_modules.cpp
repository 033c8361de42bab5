// The ordered list of the library's service modules, and their load and unload.
#include "webservice_clients/service_modules.h"

#include "webservice_clients/minor/minor.h"
#include "webservice_clients/route_monitoring/route_monitoring.h"
#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/tms/services.h"

#include <iterator>

namespace soap {

namespace {

// The order of initialization.
ServiceModule* const kServiceModules[] = {
    &minor::CepModule,                  // WS_CEP
    &route_monitoring::Module,          // WSIntegracaoRavex
    &minor::TraceabilityModule,         // WSIntegracaoSafeTrace
    &tms::CargasModule,                 // WSCargas
    &tms::NFeModule,                    // WSNFe
    &tms::CTeModule,                    // WSCTe
    &tms::MDFeModule,                   // WSMDFe
    &minor::InvoiceCustodyModule,       // InvoiceCareServices1
    &minor::MDEModule,                  // WS_MDE
    &minor::RouteOptimisationModule,    // U_RoterizacaoVisilogWS
    &minor::FreightPaymentModule,       // WS_PamCard
    &minor::InsuranceEndorsementModule, // U_AverbacaoSeguroATM
};

} // namespace

void LoadServiceModules() {
    InitializeRuntime();
    for (ServiceModule* module : kServiceModules)
        module->Initialize();
}

std::span<ServiceModule* const> ServiceModules() { return kServiceModules; }

void UnloadServiceModules() noexcept {
    for (auto it = std::rbegin(kServiceModules); it != std::rend(kServiceModules); ++it)
        (*it)->Finalize();
    FinalizeRuntime();
}

} // namespace soap
