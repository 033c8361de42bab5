// The CT-e service ICTe: querying transport documents, pending work, sending documents, correction letters and
// annulment; 42 operations in declared order.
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

// Declares the CT-e service as data: parameter lists, a table that joins each operation name to
// its parameters and its reply type, and an interface object that owns the table. At run time the
// only code is RegisterModule, which passes the interface and the kCTe flag to RegisterService
// along with the two registries. CTeModule stores that function's address, so nothing is
// registered until the module's function is called. Operations with the same signature share one
// parameter list, so editing a list can change several operations at once.
constexpr Parameter kBuscarAverbacaoCTes[] = {{"protocolo", Protocolos2},
                                              {"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                              {"inicio", xs::Int},
                                              {"limite", xs::Int}};
// The token stands third here, before the paging pair, but last in kBuscarCTesPorPeriodoTk.
// Position is part of each declared signature, so the two should not be aligned.
constexpr Parameter kBuscarCTesTk[] = {{"protocolo", Protocolos2},
                                       {"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                       {"token", xs::String},
                                       {"inicio", xs::Int},
                                       {"limite", xs::Int}};
constexpr Parameter kBuscarCTesPorOcorrencia[] = {{"protocoloIntegracaoOcorrencia", xs::Int},
                                                  {"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                                  {"inicio", xs::Int},
                                                  {"limite", xs::Int}};
// The slip number and the bank number are both strings, so swapping them would not be caught by
// type.
constexpr Parameter kBuscarCTesPorBoleto[] = {{"nossoNumeroBoleto", xs::String},
                                              {"numeroBanco", xs::String},
                                              {"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                              {"inicio", xs::Int},
                                              {"limite", xs::Int}};
// The period bounds are strings, so no date check happens at this level and the caller must supply
// text the service understands.
constexpr Parameter kBuscarCTesPorPeriodo[] = {
    {"dataInicial", xs::String}, {"dataFinal", xs::String}, {"tipoDocumentoRetorno", TipoDocumentoRetorno},
    {"inicio", xs::Int},         {"limite", xs::Int},       {"codigoTipoOperacao", xs::String},
    {"situacao", xs::String}};
// Repeats the previous list and appends the token. The lists are separate arrays, so a change to
// the shared part has to be made in both.
constexpr Parameter kBuscarCTesPorPeriodoTk[] = {
    {"dataInicial", xs::String}, {"dataFinal", xs::String}, {"tipoDocumentoRetorno", TipoDocumentoRetorno},
    {"inicio", xs::Int},         {"limite", xs::Int},       {"codigoTipoOperacao", xs::String},
    {"situacao", xs::String},    {"token", xs::String}};
// codificarUTF8 is declared as a string although it reads like a switch, so callers pass text and
// not a Boolean.
constexpr Parameter kBuscarCTesComplementaresAguardandoIntegracao[] = {{"tipoDocumentoRetorno", TipoDocumentoRetorno},
                                                                       {"codificarUTF8", xs::String},
                                                                       {"inicio", xs::Int},
                                                                       {"limite", xs::Int}};
// Shared by five operations that take one CT-e protocol: three more confirmations and the query
// BuscarFaturasCTePorProtocolo use it besides the one it is named after. Renaming or retyping the
// parameter would alter all five.
constexpr Parameter kConfirmarIntegracaoCTeComplementar[] = {{"protocoloCTe", xs::Int}};
// The protocol is a separate argument because CamposCCe holds only the changed fields. EnviarCCe
// takes a single argument, since CCe has its own ChaveCTe.
constexpr Parameter kGerarCCe[] = {{"camposCCe", CamposCCe}, {"protocoloCTe", xs::Int}};
constexpr Parameter kEnviarCCe[] = {{"cce", CCe}};
constexpr Parameter kBuscarCTePorProtocolo[] = {{"protocoloCTe", xs::Int},
                                                {"tipoDocumentoRetorno", TipoDocumentoRetorno}};
constexpr Parameter kInformarPrevisaoPagamentoCTe[] = {
    {"protocoloCTe", xs::Int}, {"dataPrevisaoPagamento", xs::String}, {"observacao", xs::String}};
constexpr Parameter kConfirmarPagamentoCTe[] = {
    {"protocoloCTe", xs::Int}, {"dataPagamento", xs::String}, {"observacao", xs::String}};
// Paging comes first here and the dates follow, the reverse of kBuscarCTesPorPeriodo. Arguments
// copied from one call to the other would land in the wrong places.
constexpr Parameter kBuscarTitulosPorPeriodo[] = {
    {"inicio", xs::Int}, {"limite", xs::Int}, {"dataInicial", xs::String}, {"dataFinal", xs::String}};
constexpr Parameter kBuscarCTeCanceladoPorProtocolo[] = {{"protocoloCTe", xs::Int}, {"statusCTe", xs::String}};
// Surcharge and discount are two separate decimals, so neither has to be given as a negative
// amount of the other.
constexpr Parameter kQuitarTituloCTe[] = {{"codigoTitulo", xs::Int},
                                          {"dataPagamento", xs::String},
                                          {"observacao", xs::String},
                                          {"valorAcrescimo", xs::Decimal},
                                          {"valorDesconto", xs::Decimal}};
// Takes a list of keys, so one call can ask about several CT-es; the reply is an array of
// SituacaoCTe entries that repeat the key.
constexpr Parameter kVerificarSituacaoCTe[] = {{"chavesCTe", ArrayOfstring}};
constexpr Parameter kAnularCTe[] = {
    {"protocoloCTe", xs::Int},   {"dataEventoDesacordo", xs::String},   {"valorCTeSustituicao", xs::Decimal},
    {"cnpjTomador", xs::String}, {"observacaoCTeAnulacao", xs::String}, {"observacaoCTeSustituicao", xs::String}};
// Sends previous CT-es as structured CTe1 entries. The next list serves the same kind of call with
// ArrayOfTokenCte instead, so the two operations differ in how the documents are supplied.
constexpr Parameter kIntegrarDadosCTesAnteriores[] = {{"protocolo", Protocolos2}, {"Ctes", ArrayOfCTe1}};
constexpr Parameter kIntegrarCTesAnteriores[] = {{"protocolo", Protocolos2}, {"TokensXMLCtes", ArrayOfTokenCte}};
constexpr Parameter kRetornarIntegracaoPagamento[] = {{"retornoIntegracaoPagamento", RetornoIntegracaoPagamento}};
// Outgoing CT-es use CTe1, as in kEnviarCTe, while CTe2 is the form this service reports, for
// example inside Titulo.
constexpr Parameter kEnviarCTeAnterior[] = {
    {"cte", CTe1}, {"numeroCarga", xs::String}, {"numeroBooking", xs::String}, {"numeroOS", xs::String}};
constexpr Parameter kEnviarDadosAverbacao[] = {{"dadosAverbacao", DadosAverbacao},
                                               {"numeroCarga", xs::String},
                                               {"numeroBooking", xs::String},
                                               {"numeroOS", xs::String}};
constexpr Parameter kSalvarDadosDoMercante[] = {{"dadosDoMercante", DadosDoMercante}};
// Only the wrapper DadosCTes is passed, because it already contains both the list and the load
// protocol. Its operation's name differs from IntegrarDadosCTesAnteriores by one letter, so check
// which list is meant before editing.
constexpr Parameter kIntegrarDadosCTeAnteriores[] = {{"dadosCtes", DadosCTes}};
constexpr Parameter kRealizarAnulacaoGerencial[] = {{"requestAnulacao", RequestAnulacaoGerencial}};
constexpr Parameter kEnviarCTe[] = {{"cte", CTe1}, {"protocoloCarga", xs::Int}};

// Rows keep the declared order, so a new operation should be placed where the contract has it and
// not sorted by name. Every reply is a RetornoOf wrapper, and the suffixes are part of the type
// names: BuscarCTePorProtocolo and BuscarCTePorChave both return a CT-e but use different
// wrappers. Some queries return pages of int, and those values have the type that protocoloCTe
// expects in follow-up calls such as BuscarCTeCanceladoPorProtocolo.
constexpr Operation kOperations[] = {
    {"BuscarAverbacaoCTes", kBuscarAverbacaoCTes, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU},
    {"BuscarCTes", kBuscarAverbacaoCTes, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarCTesTk", kBuscarCTesTk, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarCTesPorCarga", parameters::kPorCarga, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarCTesPorOcorrencia", kBuscarCTesPorOcorrencia, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarCTesPorBoleto", kBuscarCTesPorBoleto, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarCTesPorPeriodo", kBuscarCTesPorPeriodo, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarCTesPorPeriodoTk", kBuscarCTesPorPeriodoTk, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarCTesComplementaresAguardandoIntegracao", kBuscarCTesComplementaresAguardandoIntegracao,
     RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU},
    {"ConfirmarIntegracaoCTeComplementar", kConfirmarIntegracaoCTeComplementar, RetornoOfboolean},
    {"GerarCCe", kGerarCCe, RetornoOfboolean},
    {"EnviarCCe", kEnviarCCe, RetornoOfboolean},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", kConfirmarIntegracaoCTeComplementar, RetornoOfboolean},
    {"BuscarCTePorProtocolo", kBuscarCTePorProtocolo, RetornoOfCTepIzbOyUQ},
    {"InformarPrevisaoPagamentoCTe", kInformarPrevisaoPagamentoCTe, RetornoOfboolean},
    {"ConfirmarPagamentoCTe", kConfirmarPagamentoCTe, RetornoOfboolean},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", parameters::kPaging,
     RetornoOfPaginacaoOfint51p1vPsU},
    {"BuscarTitulosPorPeriodo", kBuscarTitulosPorPeriodo, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU},
    {"BuscarCTeCanceladoPorProtocolo", kBuscarCTeCanceladoPorProtocolo, RetornoOfCTepIzbOyUQ},
    {"ConfirmarConsultaCTeCancelado", kConfirmarIntegracaoCTeComplementar, RetornoOfboolean},
    {"BuscarOutrosDocsPorPeriodo", parameters::kPorPeriodo, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU},
    {"BuscarFaturaCTes", kBuscarAverbacaoCTes, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU},
    {"QuitarTituloCTe", kQuitarTituloCTe, RetornoOfboolean},
    {"BuscarFaturasCTePorProtocolo", kConfirmarIntegracaoCTeComplementar, RetornoOfFaturasCTepIzbOyUQ},
    {"BuscarNotaFiscal", parameters::kChaveNFe, RetornoOfDocumentosCTepIzbOyUQ},
    {"BuscarCTesFaturadosPendenteDeIntegracao", parameters::kPaging, RetornoOfPaginacaoOfint51p1vPsU},
    {"ConfirmarIntegracaoCTeFaturado", kConfirmarIntegracaoCTeComplementar, RetornoOfboolean},
    {"VerificarSituacaoCTe", kVerificarSituacaoCTe, RetornoOfArrayOfSituacaoCTepIzbOyUQ},
    {"EnviarArquivoXMLCTe", parameters::kArquivo, RetornoOfstring},
    {"AnularCTe", kAnularCTe, RetornoOfboolean},
    {"IntegrarDadosCTesAnteriores", kIntegrarDadosCTesAnteriores, RetornoOfboolean},
    {"IntegrarCTesAnteriores", kIntegrarCTesAnteriores, RetornoOfboolean},
    {"ReemitirCTesRejeitados", parameters::kProtocoloCarga, RetornoOfboolean},
    {"RetornarIntegracaoPagamento", kRetornarIntegracaoPagamento, RetornoOfboolean},
    {"BuscarCTePorChave", parameters::kChaveCTe, RetornoOfCTe_S2VakUsz},
    {"EnviarCTeAnterior", kEnviarCTeAnterior, RetornoOfboolean},
    {"EnviarDadosAverbacao", kEnviarDadosAverbacao, RetornoOfboolean},
    {"BuscarDadosAverbacao", parameters::kChaveCTe, RetornoOfArrayOfDadosAverbacao_S2VakUsz},
    {"SalvarDadosDoMercante", kSalvarDadosDoMercante, RetornoOfboolean},
    {"IntegrarDadosCTeAnteriores", kIntegrarDadosCTeAnteriores, RetornoOfboolean},
    {"RealizarAnulacaoGerencial", kRealizarAnulacaoGerencial, RetornoOfboolean},
    {"EnviarCTe", kEnviarCTe, RetornoOfboolean},
};

// ICTe is used before its definition below, which relies on the declaration in an included header.
// kCTe is the same flag that the type tables use to mark types belonging to this service, so both
// sides must agree on it.
void RegisterModule() { RegisterService(soap::InvRegistry(), soap::RemClassRegistry(), ICTe, kCTe); }

} // namespace

// The GUID identifies the interface independently of its name, so it must stay unique and should
// not be edited when operations are.
constexpr soap::InterfaceType ICTe{
    kCTeUnit, "ICTe", {0x34419398, 0x8DEB, 0x8BCA, {0x36, 0x92, 0x08, 0xAB, 0xF2, 0xF5, 0xE6, 0x22}}, kOperations};

// constinit makes the compiler reject any run-time initialisation, so the module object is ready
// before dynamic initialisers in other files run, whatever their order.
constinit soap::ServiceModule CTeModule{kCTeUnit, &RegisterModule};

} // namespace tms
