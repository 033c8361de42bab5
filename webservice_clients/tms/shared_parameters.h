// Parameter lists that several transport-management services declare alike.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/binding.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms::parameters {

namespace xs = soap::xs;
using soap::Parameter;

// A page of a query.
inline constexpr Parameter kPaging[] = {{"inicio", xs::Int}, {"limite", xs::Int}};
// A load by its protocols.
inline constexpr Parameter kProtocolo[] = {{"protocolo", Protocolos2}};
// A record by its protocol number.
inline constexpr Parameter kProtocoloInt[] = {{"protocolo", xs::Int}};
// A load by its protocol number.
inline constexpr Parameter kProtocoloCarga[] = {{"protocoloCarga", xs::Int}};
// An order's cancellation.
inline constexpr Parameter kCancelamentoDoPedido[] = {{"protocoloIntegracaoPedido", xs::Int},
                                                      {"motivoDoCancelamento", xs::String}};
// An uploaded XML file.
inline constexpr Parameter kArquivo[] = {{"arquivo", StreamBody}};
// An invoice by its key.
inline constexpr Parameter kChaveNFe[] = {{"chaveNFe", xs::String}};
// A transport document by its key.
inline constexpr Parameter kChaveCTe[] = {{"chaveCTe", xs::String}};
// Documents of a load, paged.
inline constexpr Parameter kPorCarga[] = {{"protocoloIntegracaoCarga", xs::Int},
                                          {"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                          {"inicio", xs::Int},
                                          {"limite", xs::Int}};
// Documents of a period, paged.
inline constexpr Parameter kPorPeriodo[] = {{"dataInicial", xs::String},
                                            {"dataFinal", xs::String},
                                            {"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                            {"inicio", xs::Int},
                                            {"limite", xs::Int}};

} // namespace tms::parameters
