// Registration of the route-monitoring service: its namespace from the library's settings, its three
// interfaces, and its types in registration order.
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include "platform/rtl/settings.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/provider_host.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/type_registry.h"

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

void RegisterModule() {
    const std::string nameSpace = Namespace(rtl::Settings::FromEnvironment());
    Register(soap::InvRegistry(), soap::RemClassRegistry(), nameSpace);
}

} // namespace

constexpr soap::ServiceDescription Description{kUnit, kInterfaces, kTypes};

constinit soap::ServiceModule Module{kUnit, &RegisterModule};

std::string Namespace(const rtl::Settings& settings) {
    return "http://" + soap::ProviderHost(settings, kHostSetting, kPlaceholderHost, "route-monitoring") +
           std::string(kServicePath);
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
