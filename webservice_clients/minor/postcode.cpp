// Postcode lookup (IKVRCep, module WS_CEP): the data-provider operations, then the lookups by postcode and by
// address, authenticated by the hash parameter pHashAut; the postcode record and its array.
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

constexpr std::string_view kUnit = "WS_CEP";
// The operations and the records live in different namespaces: this one goes with the interface,
// kRecordNamespace with the types. Swapping them would give the elements names the service does
// not use.
constexpr std::string_view kNamespace = "urn:U_KVR-IKVRCep";
constexpr std::string_view kRecordNamespace = "urn:ActionWebService";

constexpr Parameter kConsultaCep[] = {{"pHashAut", xs::String}, {"cep", xs::String}, {"pInfo", xs::String}};
// limit is the one integer here; the other search fields are texts.
constexpr Parameter kConsultaEndereco[] = {{"pHashAut", xs::String},   {"endereco", xs::String}, {"bairro", xs::String},
                                           {"nome_munic", xs::String}, {"uf", xs::String},       {"limit", xs::Int},
                                           {"pInfo", xs::String}};
// Both lookups return the array type, so a search for a single postcode also has to be read as a
// list.
constexpr soap::Operation kLookups[] = {{"ConsultaCep", kConsultaCep, CepStructArray},
                                        {"ConsultaEndereco", kConsultaEndereco, CepStructArray}};
// Then puts the data-provider operations ahead of the two lookups and yields a new table by value,
// which is kept here as a constant because IKVRCep refers to it.
constexpr auto kOperations = data_provider::Then(kLookups);

constexpr soap::Element kCepStructElements[] = {
    {"cod_munic", xs::String, req}, {"cep", xs::String, req},        {"endereco", xs::String, req},
    {"uf", xs::String, req},        {"nome_munic", xs::String, req}, {"bairro", xs::String, req},
};

// The record is listed along with its array, since both types have to be registered for a lookup
// result.
constexpr const soap::TypeInfo* kTypes[] = {&CepStruct, &CepStructArray};

void RegisterModule() { RegisterCep(soap::InvRegistry(), soap::RemClassRegistry()); }

} // namespace

constexpr soap::InterfaceType IKVRCep{kUnit, "IKVRCep", {}, kOperations};
constexpr soap::RemotableClass CepStruct{kUnit, "CepStruct", kCepStructElements};
// Refers to CepStruct as its element type, so each item of a result has the six fields of
// kCepStructElements.
constexpr soap::ArrayType CepStructArray{kUnit, "CepStructArray", CepStruct};

void RegisterCep(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types) {
    interfaces.RegisterInterface(IKVRCep, kNamespace, "utf-8");
    // For ConsultaCep the action becomes "urn:U_KVR-IKVRCep#ConsultaCep".
    interfaces.RegisterDefaultSOAPAction(IKVRCep, std::string(kNamespace) + "#%operationName%");
    soap::RegisterTypes(types, kRecordNamespace, kTypes);
}

constinit soap::ServiceModule CepModule{kUnit, &RegisterModule};

} // namespace minor
