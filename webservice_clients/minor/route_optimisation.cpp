// Route optimisation (VisiLog_Rotas_PRO_WSSoap, module U_RoterizacaoVisilogWS): the routes of a batch of
// orders, each operation authenticated by its first parameter SeacAut.
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/binding.h"

namespace minor {

namespace {
namespace xs = soap::xs;
using soap::Parameter;

constexpr std::string_view kUnit = "U_RoterizacaoVisilogWS";

// Takes a single date, whereas kGetRotasPer takes the pair dateI and dateF in its place; the other
// four parameters are the same, so a change to one of them belongs in both tables.
constexpr Parameter kGetRotas[] = {{"SeacAut", xs::String},
                                   {"Lote", xs::String},
                                   {"status", xs::String},
                                   {"codRota", xs::String},
                                   {"date", xs::String}};
// The deletion names a whole batch and has no parameter for a single order; the reason is sent
// along as Justificativa.
constexpr Parameter kDeletePedidosLote[] = {
    {"SeacAut", xs::String}, {"Lote", xs::String}, {"Justificativa", xs::String}};
constexpr Parameter kGetRotasPer[] = {{"SeacAut", xs::String}, {"Lote", xs::String},  {"status", xs::String},
                                      {"codRota", xs::String}, {"dateI", xs::String}, {"dateF", xs::String}};
// Each result is one text, so the routes are not broken into fields at this level and whoever
// calls getRotas has to interpret the string.
constexpr soap::Operation kOperations[] = {{"getRotas", kGetRotas, xs::String},
                                           {"deletePedidosLote", kDeletePedidosLote, xs::String},
                                           {"getRotasPer", kGetRotasPer, xs::String}};

void RegisterModule() { RegisterRouteOptimisation(soap::InvRegistry()); }

} // namespace

constexpr soap::InterfaceType VisiLog_Rotas_PRO_WSSoap{kUnit, "VisiLog_Rotas_PRO_WSSoap", {}, kOperations};

// Needs no type registry, because the operations use no type beyond the built-in text.
void RegisterRouteOptimisation(soap::TInvokableClassRegistry& interfaces) {
    interfaces.RegisterInterface(VisiLog_Rotas_PRO_WSSoap, tms::kServiceNamespace, "utf-8");
    // The name follows the namespace directly, so kServiceNamespace has to supply its own closing
    // separator.
    interfaces.RegisterDefaultSOAPAction(VisiLog_Rotas_PRO_WSSoap,
                                         std::string(tms::kServiceNamespace) + "%operationName%");
    interfaces.RegisterInvokeOptions(VisiLog_Rotas_PRO_WSSoap, soap::TIntfInvokeOption::ioDocument);
}

constinit soap::ServiceModule RouteOptimisationModule{kUnit, &RegisterModule};

} // namespace minor
