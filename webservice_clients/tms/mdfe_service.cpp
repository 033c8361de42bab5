// The MDF-e service IMDFe: querying, issuing and closing manifests, and waterway manifests; 11 operations in
// declared order.
#include "webservice_clients/tms/services.h"

#include "webservice_clients/runtime/soap_runtime.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/binding.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"
#include "webservice_clients/tms/result_wrappers.h"
#include "webservice_clients/tms/shared_parameters.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;
using soap::Operation;
using soap::Parameter;

// Parameters have a name and a type but no flags, unlike the element rows of the contracts.
constexpr Parameter kBuscarMDFePorProtocolo[] = {{"protocoloMDFe", xs::Int},
                                                 {"tipoDocumentoRetorno", TipoDocumentoRetorno}};
constexpr Parameter kSolicitarEmissaoMDFe[] = {{"mdfeManual", MDFeManual}};
// inicio and limite accompany the paged result type that this operation has in the table below.
constexpr Parameter kBuscarMDFesPorMDFeManual[] = {{"protocoloIntegracaoMDFeManual", xs::Int},
                                                   {"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                                   {"inicio", xs::Int},
                                                   {"limite", xs::Int}};
constexpr Parameter kEnviarMDFeAquaviario[] = {{"mdfeAquaviario", MDFeAquaviario}};
// protocolo is text here, whereas protocoloMDFe above is an integer, so the two need different
// handling.
constexpr Parameter kAtualizarSituacaoMDFeAquaviario[] = {
    {"chaveMDFe", xs::String},    {"statusMDFe", StatusMDFe},           {"protocolo", xs::String},
    {"dataEvento", xs::DateTime}, {"mensagemRetornoSefaz", xs::String}, {"motivo", xs::String}};

// Each row joins an operation name, its parameter list and its result type. BuscarMDFes and
// BuscarMDFesPorCarga share both list and result, so a change to kPorCarga alters the two
// together.
constexpr Operation kOperations[] = {
    {"BuscarMDFes", parameters::kPorCarga, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU},
    {"BuscarMDFesPorCarga", parameters::kPorCarga, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU},
    {"BuscarMDFesPorPeriodo", parameters::kPorPeriodo, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU},
    {"BuscarMDFePorProtocolo", kBuscarMDFePorProtocolo, RetornoOfMDFeUBGeyIFJ},
    {"SolicitarEncerramentoMDFePorChaveCTe", parameters::kChaveCTe, RetornoOfboolean},
    {"EnviarArquivoXMLMDFe", parameters::kArquivo, RetornoOfstring},
    {"ConsultaStatusMDFePorChaveCTe", parameters::kChaveCTe, RetornoOfStatusMDFeCgwIm_SdB},
    {"SolicitarEmissaoMDFe", kSolicitarEmissaoMDFe, RetornoOfProtocoloMDFeManualUBGeyIFJ},
    {"BuscarMDFesPorMDFeManual", kBuscarMDFesPorMDFeManual, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU},
    {"EnviarMDFeAquaviario", kEnviarMDFeAquaviario, RetornoOfboolean},
    {"AtualizarSituacaoMDFeAquaviario", kAtualizarSituacaoMDFeAquaviario, RetornoOfboolean},
};

// IMDFe is defined further down and is usable here through its earlier declaration. Both
// registries are obtained at call time, not during static initialisation.
void RegisterModule() { RegisterService(soap::InvRegistry(), soap::RemClassRegistry(), IMDFe, kMDFe); }

} // namespace

// The GUID identifies the interface, so a copied definition needs a new one.
constexpr soap::InterfaceType IMDFe{
    kMDFeUnit, "IMDFe", {0x5C66A51F, 0x2581, 0x396D, {0x29, 0xFE, 0x2E, 0xF0, 0xCA, 0x82, 0x52, 0x75}}, kOperations};

// constinit demands compile-time initialisation but leaves the object mutable. The line merely
// stores the function's address; registration happens when something calls it.
constinit soap::ServiceModule MDFeModule{kMDFeUnit, &RegisterModule};

} // namespace tms
