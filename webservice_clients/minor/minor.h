// The seven minor services, one module each: postcode lookup, destined-invoice query, meat traceability,
// route optimisation, invoice custody, freight payment and cargo-insurance endorsement. Credentials are always
// operation parameters; no module holds one.
#pragma once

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

namespace minor {

// Postcode lookup (WS_CEP): rpc, the postcode records in "urn:ActionWebService".
extern const soap::InterfaceType IKVRCep;
extern const soap::RemotableClass CepStruct;
extern const soap::ArrayType CepStructArray;
void RegisterCep(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types);
extern constinit soap::ServiceModule CepModule;

// Destined-invoice query (WS_MDE): rpc, the invoice records in "urn:U_KVR".
extern const soap::InterfaceType IKVR;
extern const soap::RemotableClass NFeStruct;
extern const soap::ArrayType NFeStructArray;
void RegisterMDE(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types);
extern constinit soap::ServiceModule MDEModule;

// Meat traceability (WSIntegracaoSafeTrace): document style, under "http://" + the provider's host + "/".
inline constexpr std::string_view kTraceabilityHostSetting = "meat traceability host";
inline constexpr std::string_view kTraceabilityPlaceholderHost = "meat-traceability.invalid";
extern const soap::InterfaceType LeitorCarnesWS;
// Raises Exception naming the setting when its value is no host name.
std::string TraceabilityNamespace(const rtl::Settings& settings);
void RegisterTraceability(soap::TInvokableClassRegistry& interfaces, std::string_view nameSpace);
extern constinit soap::ServiceModule TraceabilityModule;

// Route optimisation (U_RoterizacaoVisilogWS): document style, in the WCF default service namespace.
extern const soap::InterfaceType VisiLog_Rotas_PRO_WSSoap;
void RegisterRouteOptimisation(soap::TInvokableClassRegistry& interfaces);
extern constinit soap::ServiceModule RouteOptimisationModule;

// Invoice custody (InvoiceCareServices1): document style, in the WCF default service namespace, each result
// held as one text.
extern const soap::InterfaceType InvoiceCareServicesSoap;
extern const soap::TypeInfo ObterDadosNFeResult;
extern const soap::TypeInfo ObterListagemNFeResult;
void RegisterInvoiceCustody(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types);
extern constinit soap::ServiceModule InvoiceCustodyModule;

// Freight payment (WS_PamCard): document style, under "http://" + the provider's host, one generic
// transaction of key/value fields.
inline constexpr std::string_view kFreightPaymentHostSetting = "freight payment host";
inline constexpr std::string_view kFreightPaymentPlaceholderHost = "freight-payment.invalid";
extern const soap::InterfaceType WSTransacional;
extern const soap::RemotableClass requestTO;
extern const soap::RemotableClass fieldTO;
extern const soap::ArrayType responseTO;
// Raises Exception naming the setting when its value is no host name.
std::string FreightPaymentNamespace(const rtl::Settings& settings);
void RegisterFreightPayment(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types,
                            std::string_view nameSpace);
extern constinit soap::ServiceModule FreightPaymentModule;

// Cargo-insurance endorsement (U_AverbacaoSeguroATM): rpc, "ISO-8859-1".
extern const soap::InterfaceType ATMWebSvrPortType;
void RegisterInsuranceEndorsement(soap::TInvokableClassRegistry& interfaces);
extern constinit soap::ServiceModule InsuranceEndorsementModule;

} // namespace minor
