// Freight payment (WSTransacional, module WS_PamCard): one generic transaction whose request and response
// carry key/value fields, all unqualified, under the provider's namespace from the settings.
#include "platform/rtl/settings.h"
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/provider_host.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/type_registry.h"
#include "webservice_clients/runtime/xs_types.h"

namespace minor {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;
using soap::Parameter;

constexpr std::string_view kUnit = "WS_PamCard";

// Despite its name, responseTO is an array of fieldTO, so the operation returns a list of
// key/value pairs and not a single record.
constexpr Parameter kExecute[] = {{"arg0", requestTO}};
constexpr soap::Operation kOperations[] = {{"execute", kExecute, responseTO}};

// The request reuses the array type of the response for its own pairs. The last value names the
// repeated item "fields", the same name RegisterFreightPayment sets for the result's items.
constexpr soap::Element kRequestTOElements[] = {
    {"context", xs::String, opt | unq},
    {"fields", responseTO, opt | unbounded | nil | unq, "fields"},
};
constexpr soap::Element kFieldTOElements[] = {
    {"key", xs::String, opt | unq},
    {"value", xs::String, opt | unq},
};

constexpr const soap::TypeInfo* kTypes[] = {&responseTO, &requestTO, &fieldTO};

// The settings are read when this runs, so the namespace reflects the environment at registration
// time. The string built here is a temporary that lives until RegisterFreightPayment returns,
// which covers the view passed to it.
void RegisterModule() {
    RegisterFreightPayment(soap::InvRegistry(), soap::RemClassRegistry(),
                           FreightPaymentNamespace(rtl::Settings::FromEnvironment()));
}

} // namespace

constexpr soap::InterfaceType WSTransacional{kUnit, "WSTransacional", {}, kOperations};
constexpr soap::RemotableClass requestTO{kUnit, "requestTO", kRequestTOElements};
constexpr soap::RemotableClass fieldTO{kUnit, "fieldTO", kFieldTOElements};
constexpr soap::ArrayType responseTO{kUnit, "responseTO", fieldTO};

// The scheme is fixed here; ProviderHost supplies the rest from the settings, and is also given
// the placeholder host and the service's label.
std::string FreightPaymentNamespace(const rtl::Settings& settings) {
    return "http://" +
           soap::ProviderHost(settings, kFreightPaymentHostSetting, kFreightPaymentPlaceholderHost, "freight-payment");
}

// The names given as text must match the tables above: "execute" is the row in kOperations and
// "arg0" the entry in kExecute. The compiler does not check this, so a rename has to be made in
// both places.
void RegisterFreightPayment(soap::TInvokableClassRegistry& interfaces, soap::TRemotableTypeRegistry& types,
                            std::string_view nameSpace) {
    interfaces.RegisterInterface(WSTransacional, nameSpace);
    interfaces.RegisterDefaultSOAPAction(WSTransacional, "");
    interfaces.RegisterInvokeOptions(WSTransacional, soap::TIntfInvokeOption::ioDocument);
    // The result is named "return" through this attribute, whereas the registration further down
    // addresses it as "executeResult" to set its item name.
    interfaces.RegisterMethodInfo(WSTransacional, "execute", "", soap::AttributeText({{"ReturnName", "return"}}),
                                  opt | unq);
    interfaces.RegisterParamInfo(WSTransacional, "execute", "arg0", "", "", unq);
    interfaces.RegisterParamInfo(WSTransacional, "execute", "executeResult", "",
                                 soap::AttributeText({{"ArrayItemName", "fields"}}), unq);
    soap::RegisterTypes(types, nameSpace, kTypes);
}

// Constant-initialized, so the environment is not touched during static initialization, only once
// RegisterModule is called.
constinit soap::ServiceModule FreightPaymentModule{kUnit, &RegisterModule};

} // namespace minor
