// Destined-invoice query (IKVR, module WS_MDE): the data-provider operations, then whether an invoice's XML is
// stored and the invoices addressed to a company; the invoice record and its array.
#include "webservice_clients/minor/data_provider.h"
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/type_registry.h"

namespace minor {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;
using soap::Parameter;

// Shared by the type descriptions and the service module below, so they all carry the same unit
// name.
constexpr std::string_view kUnit = "WS_MDE";
constexpr std::string_view kNamespace = "urn:U_KVR-IKVR";
// The record and its array are registered under this namespace, while the interface uses
// kNamespace; the two differ by the "-IKVR" suffix.
constexpr std::string_view kRecordNamespace = "urn:U_KVR";

constexpr Parameter kXmlArmazenado[] = {{"grupo", xs::String}, {"chave", xs::String}};
// The two date bounds are declared as strings, so this description does no date typing; only limit
// is numeric.
constexpr Parameter kConsultaNotasDestinadas[] = {{"grupo", xs::String},       {"cnpj", xs::String},
                                                  {"datainicial", xs::String}, {"datafinal", xs::String},
                                                  {"limit", xs::Int},          {"customwhere", xs::String}};
// NFeStructArray is defined further down, so this constant can refer to the object but not read
// its contents.
constexpr soap::Operation kQueries[] = {{"XmlArmazenado", kXmlArmazenado, xs::UnsignedByte},
                                        {"ConsultaNotasDestinadas", kConsultaNotasDestinadas, NFeStructArray}};
// Nine entries: the seven shared operations at 0 to 6, then XmlArmazenado at 7 and
// ConsultaNotasDestinadas at 8.
constexpr auto kOperations = data_provider::Then(kQueries);

// All fourteen elements are marked req. The dt fields are strings like the query's bounds, and
// only nnf, codnf and eventos are integers.
constexpr soap::Element kNFeStructElements[] = {
    {"chave", xs::String, req},
    {"situacao", xs::String, req},
    {"serie", xs::String, req},
    {"dtautorizacao", xs::String, req},
    {"dtemissao", xs::String, req},
    {"dtcancelamento", xs::String, req},
    {"docdestinatario", xs::String, req},
    {"nomedestinatario", xs::String, req},
    {"cnpj", xs::String, req},
    {"nnf", xs::Int, req},
    {"codnf", xs::Int, req},
    {"xmldestinatario", xs::String, req},
    {"eventos", xs::Int, req},
    {"email", xs::String, req},
};

// RegisterMDE hands over just the types listed here, so a new record type has to be added to this
// list too.
constexpr const soap::TypeInfo* kTypes[] = {&NFeStruct, &NFeStructArray};

void RegisterModule() { RegisterMDE(soap::InvRegistry(), soap::RemClassRegistry()); }

} // namespace

constexpr soap::InterfaceType IKVR{kUnit, "IKVR", {}, kOperations};
constexpr soap::RemotableClass NFeStruct{kUnit, "NFeStruct", kNFeStructElements};
constexpr soap::ArrayType NFeStructArray{kUnit, "NFeStructArray", NFeStruct};

// The registries come in as arguments, so the same registration can fill others than the ones
// RegisterModule passes. The default action is stored as "urn:U_KVR-IKVR#%operationName%", with
// the placeholder still unexpanded at this point.
void RegisterMDE(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types) {
    interfaces.RegisterInterface(IKVR, kNamespace, "utf-8");
    interfaces.RegisterDefaultSOAPAction(IKVR, std::string(kNamespace) + "#%operationName%");
    soap::RegisterTypes(types, kRecordNamespace, kTypes);
}

// constinit makes the build fail if this object would need run-time initialization, so it does not
// depend on the initialization order of other globals. It holds the address of RegisterModule;
// creating it registers nothing.
constinit soap::ServiceModule MDEModule{kUnit, &RegisterModule};

} // namespace minor
