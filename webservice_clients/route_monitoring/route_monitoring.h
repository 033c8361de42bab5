// The route and delivery monitoring service client (module WSIntegracaoRavex): its SOAP, HTTP GET and HTTP
// POST bindings, contracts and arrays, all in the service's namespace, and the module that registers them.
#pragma once

#include "webservice_clients/runtime/description_check.h"
#include "webservice_clients/runtime/service_module.h"
#include "webservice_clients/runtime/type_info.h"

#include <string>
#include <string_view>

namespace rtl {
class Settings;
}

namespace soap {
class TInvokableClassRegistry;
class TRemotableTypeRegistry;
} // namespace soap

namespace route_monitoring {

inline constexpr std::string_view kUnit = "WSIntegracaoRavex";
// The setting that names the provider's host (with an optional port); the namespace is
// "http://" + host + "/sivirafull/Service.asmx".
inline constexpr std::string_view kHostSetting = "route monitoring host";
inline constexpr std::string_view kPlaceholderHost = "route-monitoring.invalid";

// Interfaces.
extern const soap::InterfaceType SiviraFullWebServiceSoap;
extern const soap::InterfaceType SiviraFullWebServiceHttpGet;
extern const soap::InterfaceType SiviraFullWebServiceHttpPost;

// Loading schedules.
extern const soap::RemotableClass programacao;
extern const soap::RemotableClass DestinatarioProgramacao;
extern const soap::ArrayType ArrayOfDestinatarioProgramacao;
extern const soap::RemotableClass ReturnDataset;
extern const soap::RemotableClass sgrAdicionarProgramacaoResult;
extern const soap::RemotableClass sgrEditarProgramacaoResult;
extern const soap::RemotableClass sgrCancelaProgramacaoResult;
extern const soap::RemotableClass sgrCancelaProgramacaoResultElement;
extern const soap::RemotableClass Table1;
extern const soap::ArrayType ArrayOfTable1;
extern const soap::RemotableClass sgrRetornaReservasCliente;
extern const soap::RemotableClass sgrRetornaReservasClienteResult;
extern const soap::RemotableClass sgrRetornaReservasClienteResultElement;

// Trips.
extern const soap::RemotableClass Viagem;
extern const soap::RemotableClass Entrega;
extern const soap::ArrayType ArrayOfEntrega;
extern const soap::RemotableClass NotaFiscal;
extern const soap::ArrayType ArrayOfNotaFiscal;
extern const soap::RemotableClass Item;
extern const soap::ArrayType ArrayOfItem;
extern const soap::RemotableClass ViagemPlanejada;
extern const soap::RemotableClass EntregaPlanejada;
extern const soap::ArrayType ArrayOfEntregaPlanejada;
extern const soap::RemotableClass RoteiroViagem;
extern const soap::RemotableClass CoordenadaRoteiro;
extern const soap::ArrayType ArrayOfCoordenadaRoteiro;

// Master data.
extern const soap::RemotableClass Pessoa;
extern const soap::RemotableClass Motorista;
extern const soap::RemotableClass Cliente;
extern const soap::RemotableClass Transportadora;
extern const soap::RemotableClass Produto;

// Monitoring results.
extern const soap::RemotableClass Retorno;
extern const soap::RemotableClass RetornoElement;
extern const soap::RemotableClass RetornoDevolucao;
extern const soap::ArrayType ArrayOfRetornoDevolucao;
extern const soap::RemotableClass ItemDevolucao;
extern const soap::ArrayType ArrayOfItemDevolucao;
extern const soap::RemotableClass Anomalia;
extern const soap::ArrayType ArrayOfAnomalia;
extern const soap::RemotableClass ItemAnomalia;
extern const soap::ArrayType ArrayOfItemAnomalia;
extern const soap::RemotableClass NotaEntregue;
extern const soap::ArrayType ArrayOfNotaEntregue;
extern const soap::RemotableClass Indicadores;
extern const soap::ArrayType ArrayOfIndicadores;
extern const soap::RemotableClass StatusVeiculo;
extern const soap::RemotableClass StatusVeiculoElement;

// The service's interfaces and its types in registration order.
extern const soap::ServiceDescription Description;

// The service namespace from the host setting, the placeholder host when none is set. Raises Exception
// naming the setting when its value is no host name.
std::string Namespace(const rtl::Settings& settings);

// The module's registrations, into the given registries, under the given namespace.
void Register(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types,
              std::string_view nameSpace);

// The module, registering into the library's registries under the namespace of the library's settings.
extern constinit soap::ServiceModule Module;

} // namespace route_monitoring
