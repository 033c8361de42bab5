// Meat traceability (LeitorCarnesWS, module WSIntegracaoSafeTrace): one XML exchange, authenticated by the
// company code and password it is given, under the provider's namespace from the settings.
#include "platform/rtl/settings.h"
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/provider_host.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/xs_types.h"

namespace minor {

namespace {
namespace xs = soap::xs;
using soap::Parameter;

constexpr std::string_view kUnit = "WSIntegracaoSafeTrace";

// The first parameter has the same name as the operation, xml; they are separate names in the
// message, and renaming one does not call for renaming the other.
constexpr Parameter kXml[] = {{"xml", xs::String}, {"codigoEmpresa", xs::String}, {"senha", xs::String}};
constexpr soap::Operation kOperations[] = {{"xml", kXml, xs::String}};

// The namespace is worked out before RegisterTraceability is entered, so a bad host setting raises
// its exception with nothing of this service registered. The temporary string lives until the call
// returns, and the view passed in is valid for that time.
void RegisterModule() {
    RegisterTraceability(soap::InvRegistry(), TraceabilityNamespace(rtl::Settings::FromEnvironment()));
}

} // namespace

constexpr soap::InterfaceType LeitorCarnesWS{kUnit, "LeitorCarnesWS", {}, kOperations};

std::string TraceabilityNamespace(const rtl::Settings& settings) {
    return "http://" +
           soap::ProviderHost(settings, kTraceabilityHostSetting, kTraceabilityPlaceholderHost, "meat-traceability") +
           "/";
}

void RegisterTraceability(soap::TInvokableClassRegistry& interfaces, std::string_view nameSpace) {
    interfaces.RegisterInterface(LeitorCarnesWS, nameSpace, "UTF-8");
    interfaces.RegisterDefaultSOAPAction(LeitorCarnesWS, "");
    interfaces.RegisterInvokeOptions(LeitorCarnesWS, soap::TIntfInvokeOption::ioDocument);
}

constinit soap::ServiceModule TraceabilityModule{kUnit, &RegisterModule};

} // namespace minor
