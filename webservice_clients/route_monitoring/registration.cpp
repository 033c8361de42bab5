// Registration of the route-monitoring service: its namespace from the library's settings, its three
// interfaces, and its types in registration order.
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/type_registry.h"

#include <cctype>

namespace route_monitoring {

namespace {

constexpr std::string_view kServicePath = "/sivirafull/Service.asmx";

constexpr const soap::InterfaceType* kInterfaces[] = {&SiviraFullWebServiceSoap, &SiviraFullWebServiceHttpGet,
                                                      &SiviraFullWebServiceHttpPost};

// Each type once: where the service registers one name twice (ReturnDataset for its two holders, the array
// results of the SOAP and HTTP bindings) one type stands for both, and the second registration would change
// nothing. A type class comes before its element form.
constexpr const soap::TypeInfo* kTypes[] = {
    &sgrRetornaReservasClienteResult,
    &ReturnDataset,
    &ArrayOfEntrega,
    &ArrayOfTable1,
    &sgrRetornaReservasCliente,
    &sgrRetornaReservasClienteResultElement,
    &ArrayOfDestinatarioProgramacao,
    &sgrAdicionarProgramacaoResult,
    &Retorno,
    &RetornoElement,
    &Table1,
    &sgrCancelaProgramacaoResult,
    &sgrCancelaProgramacaoResultElement,
    &sgrEditarProgramacaoResult,
    &programacao,
    &DestinatarioProgramacao,
    &Viagem,
    &ArrayOfAnomalia,
    &ArrayOfItemAnomalia,
    &Anomalia,
    &CoordenadaRoteiro,
    &Indicadores,
    &ArrayOfCoordenadaRoteiro,
    &RoteiroViagem,
    &ArrayOfEntregaPlanejada,
    &ViagemPlanejada,
    &EntregaPlanejada,
    &StatusVeiculo,
    &StatusVeiculoElement,
    &ItemAnomalia,
    &ArrayOfNotaEntregue,
    &NotaEntregue,
    &ArrayOfIndicadores,
    &Pessoa,
    &Motorista,
    &Item,
    &ArrayOfNotaFiscal,
    &Entrega,
    &ArrayOfItem,
    &NotaFiscal,
    &ArrayOfItemDevolucao,
    &RetornoDevolucao,
    &ItemDevolucao,
    &ArrayOfRetornoDevolucao,
    &Cliente,
    &Transportadora,
    &Produto,
};

// Letters, digits, dots and hyphens, with an optional ":port".
bool IsHost(std::string_view host) {
    const size_t colon = host.find(':');
    const std::string_view name = host.substr(0, colon);
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void RegisterModule() {
    const std::string nameSpace = Namespace(rtl::Settings::FromEnvironment());
    Register(soap::InvRegistry(), soap::RemClassRegistry(), nameSpace);
}

} // namespace

constexpr soap::ServiceDescription Description{kUnit, kInterfaces, kTypes};

constinit soap::ServiceModule Module{kUnit, &RegisterModule};

std::string Namespace(const rtl::Settings& settings) {
    const std::string host = settings.Value(kHostSetting, kPlaceholderHost);
    if (!IsHost(host))
        throw rtl::Exception("The setting \"" + std::string(kHostSetting) + "\" holds \"" + host +
                             "\", which is no host name: give the route-monitoring provider's host, such as "
                             "services.example.com or services.example.com:8080");
    return "http://" + host + std::string(kServicePath);
}

void Register(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types,
              std::string_view nameSpace) {
    interfaces.RegisterInterface(SiviraFullWebServiceSoap, nameSpace, "utf-8");
    interfaces.RegisterDefaultSOAPAction(SiviraFullWebServiceSoap, std::string(nameSpace) + "/%operationName%");
    interfaces.RegisterInvokeOptions(SiviraFullWebServiceSoap, soap::TIntfInvokeOption::ioDocument);
    for (const soap::InterfaceType* http : {&SiviraFullWebServiceHttpGet, &SiviraFullWebServiceHttpPost}) {
        interfaces.RegisterInterface(*http, nameSpace, "utf-8");
        interfaces.RegisterDefaultSOAPAction(*http, "");
    }
    soap::RegisterTypes(types, nameSpace, kTypes);
}

} // namespace route_monitoring
