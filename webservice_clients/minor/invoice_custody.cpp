// Invoice custody (InvoiceCareServicesSoap, module InvoiceCareServices1): one invoice's data and a month's
// invoice list, credentials userName and Password first; each result is one text under its own XSD name.
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/type_registry.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/binding.h"

namespace minor {

namespace {
namespace xs = soap::xs;
using soap::Parameter;

constexpr std::string_view kUnit = "InvoiceCareServices1";

// XML names are case-sensitive, so the lower-case userName and the capitalised Password must both
// be kept.
constexpr Parameter kObterDadosNFe[] = {{"userName", xs::String}, {"Password", xs::String}, {"chaveNFe", xs::String}};
// tipoNfe is the one integer among the parameters. The period is a free text, so its format is up
// to the caller.
constexpr Parameter kObterListagemNFe[] = {
    {"userName", xs::String}, {"Password", xs::String}, {"tipoNfe", xs::Int}, {"PeriodoMesAno", xs::String}};
// The two result types are defined further down. This works in a constant initialiser because the
// table refers to the objects and does not read them; their extern declarations in minor.h are
// enough.
constexpr soap::Operation kOperations[] = {{"ObterDadosNFe", kObterDadosNFe, ObterDadosNFeResult},
                                           {"ObterListagemNFe", kObterListagemNFe, ObterListagemNFeResult}};

constexpr const soap::TypeInfo* kTypes[] = {&ObterDadosNFeResult, &ObterListagemNFeResult};

// Unlike the modules whose results are plain texts, this one also needs the type registry, for its
// two named result types.
void RegisterModule() { RegisterInvoiceCustody(soap::InvRegistry(), soap::RemClassRegistry()); }

} // namespace

constexpr soap::InterfaceType InvoiceCareServicesSoap{kUnit, "InvoiceCareServicesSoap", {}, kOperations};
constexpr soap::TypeInfo ObterDadosNFeResult{soap::TypeKind::String, kUnit, "ObterDadosNFeResult"};
constexpr soap::TypeInfo ObterListagemNFeResult{soap::TypeKind::String, kUnit, "ObterListagemNFeResult"};

void RegisterInvoiceCustody(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types) {
    interfaces.RegisterInterface(InvoiceCareServicesSoap, tms::kServiceNamespace, "utf-8");
    // No separator is put before the operation name, so the namespace must itself end with the
    // character that belongs there.
    interfaces.RegisterDefaultSOAPAction(InvoiceCareServicesSoap,
                                         std::string(tms::kServiceNamespace) + "%operationName%");
    // Switches the interface to document style; without it the calls would not have the style that
    // minor.h states for this service.
    interfaces.RegisterInvokeOptions(InvoiceCareServicesSoap, soap::TIntfInvokeOption::ioDocument);
    soap::RegisterTypes(types, tms::kServiceNamespace, kTypes);
}

constinit soap::ServiceModule InvoiceCustodyModule{kUnit, &RegisterModule};

} // namespace minor
