// The NF-e service INFe: integrating invoices into loads, removing them, queries, delivery receipts, occurrence
// images and XML uploads; 34 operations in declared order.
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

// Describes the INFe service as compile-time data: parameter lists feed the rows of an operation
// table, the table feeds the interface descriptor, and a module object carries the function that
// registers the result. No request is built or sent here; the tables state names, types and order.
// Control enters through NFeModule, whose callback hands INFe to RegisterService together with the
// two registries. Some rows take their list from parameters:: instead of from this file. Two of
// the local lists serve two operations each, so editing a list can change more than the operation
// it is named after.
constexpr Parameter kBuscarNotasFiscaisVinculadas[] = {{"protocoloCarga", xs::Int},
                                                       {"protocoloPedido", xs::Int},
                                                       {"chaveCTe", xs::String},
                                                       {"inicio", xs::Int},
                                                       {"limite", xs::Int}};
// The stream is the sole parameter, with no user or document number beside it.
// EnviarStreamImagemOcorrencia uses this same list, so a change here alters both upload
// operations.
constexpr Parameter kEnviarStreamImagemCanhoto[] = {{"imagem", StreamBody}};
constexpr Parameter kEnviarImagemCanhotoLeituraOCR[] = {{"usuario", xs::Int}, {"tokenImagem", xs::String}};
// The image itself is not among these values; tokenImagem is a plain string.
// dataEntregaNotaCliente is the one parameter in this file marked nil, so a delivery date can be
// sent explicitly as null. Latitude and longitude are strings, so the type does not fix how their
// decimals are written.
constexpr Parameter kEnviarImagemCanhoto[] = {
    {"latitude", xs::String},      {"longitude", xs::String},   {"usuario", xs::Int},
    {"canhoto", xs::Int},          {"tokenImagem", xs::String}, {"dataEntregaNotaCliente", xs::DateTime, nil},
    {"chaveNFe", xs::String},      {"numeroNota", xs::Int},     {"serieNota", xs::Int},
    {"cnpjCpfEmissor", xs::String}};
constexpr Parameter kBuscarCargasAguardandoNotasFiscais[] = {
    {"inicio", xs::Int}, {"limite", xs::Int}, {"codigoTipoOperacao", xs::String}};
// The names differ in their first letter, protocolo against TokensXMLNotasFiscais. XML names are
// case-sensitive, so they must not be evened out.
constexpr Parameter kIntegrarNotasFiscais[] = {{"protocolo", Protocolos2}, {"TokensXMLNotasFiscais", ArrayOfTokenNF}};
// Starts with the same two parameters as kIntegrarNotasFiscais and appends two more. The lists are
// independent, so a change to the common part has to be made in both.
constexpr Parameter kIntegrarNotasFiscaisComAverbacaoeValePedagio[] = {{"protocolo", Protocolos2},
                                                                       {"TokensXMLNotasFiscais", ArrayOfTokenNF},
                                                                       {"Averbacao", Averbacao},
                                                                       {"ValePedagio", ValePedagio1}};
// One token without any load or order reference. Its operation is the only one in the table that
// answers with RetornoOfint instead of a boolean or string result.
constexpr Parameter kIntegrarNotaFiscal[] = {{"tokenXML", TokenNF}};
// Also the list of ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, so a
// parameter added for cancelling would appear in that confirmation too.
constexpr Parameter kInformarCancelamentoNotaFiscal[] = {{"protocoloNFe", xs::Int}};
// Takes a Pedido1 and a single TokenNF, where kIntegrarNotasFiscais takes Protocolos2 and an array
// of tokens.
constexpr Parameter kIntegrarNotaFiscalPorPedido[] = {{"Pedido", Pedido1}, {"TokenXMLNotaFiscal", TokenNF}};
constexpr Parameter kBuscarCanhotosAvulsos[] = {
    {"protocoloIntegracaoCarga", xs::Int}, {"inicio", xs::Int}, {"limite", xs::Int}};
// Differs from kExcluirNotaFiscal just below only in how the invoice is identified: by its string
// key here, by an integer protocol there.
constexpr Parameter kExcluirNotaFiscalPorChave[] = {{"protocolo", Protocolos2}, {"chaveNFe", xs::String}};
constexpr Parameter kExcluirNotaFiscal[] = {{"protocolo", Protocolos2}, {"protocoloNotaFiscal", xs::Int}};
// Passes a whole NotaFiscal3 and no protocolo, unlike the two Excluir lists above.
constexpr Parameter kRemoverNotaFiscal[] = {{"notaFiscal", NotaFiscal3}};
// NumeroControle stands beside the array, not inside it, so one call carries one control number
// for all the invoices it lists.
constexpr Parameter kInformarNotasFiscaisPorNumeroControle[] = {{"notasFiscais", ArrayOfNotaFiscal2},
                                                                {"NumeroControle", xs::String}};
constexpr Parameter kInformarDadosContabeisNotaFiscal[] = {{"notasFiscais", ArrayOfNotaFiscal2}};
constexpr Parameter kIntegrarDadosNotasFiscais[] = {{"protocolo", Protocolos2}, {"notasFiscais", ArrayOfNotaFiscal2}};
constexpr Parameter kEnviarDigitalizacaoCanhoto[] = {{"canhotoIntegracao", Canhoto}};
constexpr Parameter kEnviarImagemOcorrencia[] = {
    {"usuario", xs::Int}, {"ocorrencia", xs::Int}, {"tokenImagem", xs::String}};
// listaLacres and listaChaves have the same type, so only name and position tell them apart;
// swapping them would still compile.
constexpr Parameter kEnvioNFeColeta[] = {{"numeroOS", xs::String},
                                         {"numeroContainer", xs::String},
                                         {"taraContainer", xs::Decimal},
                                         {"listaLacres", ArrayOfstring},
                                         {"listaChaves", ArrayOfstring}};
// Both creation dates are xs::String, not xs::DateTime, so the type neither checks nor formats
// them. Several load numbers can go in one call through the array.
constexpr Parameter kBuscarNotasPorNumeroCarga[] = {
    {"numerosCarga", ArrayOfstring},       {"dataCriacaoCargaInicial", xs::String},
    {"dataCriacaoCargaFinal", xs::String}, {"codigoIntegracaoFilial", xs::String},
    {"destinatario", xs::String},          {"codigoTipoOperacao", xs::String}};
constexpr Parameter kVincularNotaFiscal[] = {{"protocolo", Protocolos2},
                                             {"listaNotasFiscaisChaves", ArrayOfNotaFiscalChave}};

// Each row gives the operation name, its parameter list and its result type. For example,
// ExcluirNotaFiscal takes a Protocolos2 and an integer and yields RetornoOfboolean. Array sizes
// are deduced, so a new row or parameter needs no count updated elsewhere.
constexpr Operation kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", kBuscarNotasFiscaisVinculadas, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU},
    {"EnviarStreamImagemCanhoto", kEnviarStreamImagemCanhoto, RetornoOfstring},
    {"EnviarImagemCanhotoLeituraOCR", kEnviarImagemCanhotoLeituraOCR, RetornoOfboolean},
    {"EnviarImagemCanhoto", kEnviarImagemCanhoto, RetornoOfboolean},
    {"BuscarCargasAguardandoNotasFiscais", kBuscarCargasAguardandoNotasFiscais,
     RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", parameters::kProtocolo, RetornoOfboolean},
    {"EnviarArquivoXMLNFe", parameters::kArquivo, RetornoOfstring},
    {"IntegrarNotasFiscais", kIntegrarNotasFiscais, RetornoOfboolean},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", kIntegrarNotasFiscaisComAverbacaoeValePedagio, RetornoOfboolean},
    {"IntegrarNotaFiscal", kIntegrarNotaFiscal, RetornoOfint},
    {"InformarCancelamentoNotaFiscal", kInformarCancelamentoNotaFiscal, RetornoOfboolean},
    {"IntegrarNotaFiscalPorPedido", kIntegrarNotaFiscalPorPedido, RetornoOfboolean},
    {"SolicitarNotasFiscais", parameters::kProtocoloCarga, RetornoOfboolean},
    {"BuscarCanhotosAvulsos", kBuscarCanhotosAvulsos, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", parameters::kPaging,
     RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", kInformarCancelamentoNotaFiscal,
     RetornoOfboolean},
    {"ExcluirNotaFiscalPorChave", kExcluirNotaFiscalPorChave, RetornoOfboolean},
    {"ExcluirNotaFiscal", kExcluirNotaFiscal, RetornoOfboolean},
    {"RemoverNotaFiscal", kRemoverNotaFiscal, RetornoOfboolean},
    {"InformarNotasFiscaisPorNumeroControle", kInformarNotasFiscaisPorNumeroControle, RetornoOfboolean},
    {"InformarDadosContabeisNotaFiscal", kInformarDadosContabeisNotaFiscal, RetornoOfboolean},
    {"IntegrarDadosNotasFiscais", kIntegrarDadosNotasFiscais, RetornoOfboolean},
    {"EnviarStreamImagemOcorrencia", kEnviarStreamImagemCanhoto, RetornoOfstring},
    {"EnviarDigitalizacaoCanhoto", kEnviarDigitalizacaoCanhoto, RetornoOfboolean},
    {"EnviarImagemOcorrencia", kEnviarImagemOcorrencia, RetornoOfboolean},
    {"BuscarCanhotosNotasFiscaisDigitalizados", parameters::kPaging, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", parameters::kProtocoloInt, RetornoOfboolean},
    {"BuscarCanhoto", parameters::kProtocoloInt, RetornoOfCanhotoNotaFiscal6G1AQy_Sx},
    {"BuscarCanhotoPorChaveNFe", parameters::kChaveNFe, RetornoOfCanhotoNotaFiscal6G1AQy_Sx},
    {"SolicitarCancelamentoDoPedido", parameters::kCancelamentoDoPedido,
     RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX},
    {"EnvioNFeColeta", kEnvioNFeColeta, RetornoOfboolean},
    {"BuscarNotasPorNumeroCarga", kBuscarNotasPorNumeroCarga, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU},
    {"EnviarXMLNotaFiscal", parameters::kArquivo, RetornoOfstring},
    {"VincularNotaFiscal", kVincularNotaFiscal, RetornoOfboolean},
};

// The registries are fetched when this runs, not during static initialisation. kNFe is the same
// constant that the type tables put in their rows to mark the types this service uses.
void RegisterModule() { RegisterService(soap::InvRegistry(), soap::RemClassRegistry(), INFe, kNFe); }

} // namespace

// Defined after kOperations because a constexpr object needs the finished table. RegisterModule
// already names INFe above this point, which works because an included header declares it.
constexpr soap::InterfaceType INFe{
    kNFeUnit, "INFe", {0x962A44B6, 0x80C1, 0x3A54, {0x84, 0xD7, 0x09, 0xA8, 0x93, 0xF3, 0x6B, 0xCC}}, kOperations};

// constinit makes the compiler reject any run-time initialisation, so this object is ready before
// dynamic initialisers run in other source files. It is not const, so it can still change later.
constinit soap::ServiceModule NFeModule{kNFeUnit, &RegisterModule};

} // namespace tms
