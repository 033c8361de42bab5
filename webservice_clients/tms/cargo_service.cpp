// The cargo service ICargas: loads and their orders, queries, pending work, cancellation, loading, bookings,
// documents, toll vouchers and master data; 101 operations in declared order.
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

// Describes the cargo service as constant data and supplies the function that registers it. The
// parameter tables give the names and types of each operation's inputs, and kOperations joins an
// operation name, a parameter table and a result wrapper in one row. ICargas combines those rows
// with the interface's name and GUID. CargasModule holds a pointer to RegisterModule, and when
// that function is called it passes ICargas and both SOAP registries to RegisterService. The
// tables are built at compile time, so they are ready before any registration can run.
constexpr Parameter kGerarEncaixeRetira[] = {{"carregamentoIntegracao", Carregamento2}};
constexpr Parameter kAtualizarPLPeObejtoPostalCorreios[] = {{"postagensCorreios", ArrayOfPostagemCorreios}};
constexpr Parameter kRecebimentoBooking[] = {{"booking", Booking}};
constexpr Parameter kSolicitarPreCalculoCarga[] = {{"cargaIntegracaoPreCalculo", CargaPreCalculoFrete}};
constexpr Parameter kInformarRotaCarga[] = {{"rotaFrete", CargaRotaFrete}};
constexpr Parameter kIntegrarValePedagioCarga[] = {{"integracaoValePedagio", ValePedagio2}};
constexpr Parameter kInformarDadosTransporteCarga[] = {{"dadosTransporte", DadosTransporte}};
constexpr Parameter kInformarEmbarqueContainer[] = {{"embarqueContainer", EmbarqueContainer}};
constexpr Parameter kGerarCarregamento[] = {{"carregamento", Carregamento1}};
// AjusteDatasPedido is defined in another source, so its contents cannot be read while this
// constexpr table is built. What the table can hold is a reference to the descriptor, which is why
// changing that type's elements needs no change here.
constexpr Parameter kAjustarDatasPedido[] = {{"ajusteDatasPedido", AjusteDatasPedido}};
constexpr Parameter kCallbackIntegracaoBooking[] = {{"retornoBooking", RetornoBooking}};
constexpr Parameter kSalvarDocumentoTransporte[] = {{"documentoTransporte", DocumentoTransporte}};
constexpr Parameter kAdicionarCargaCompleta[] = {{"cargaIntegracaoCompleta", CargaIntegracaoCompleta}};
constexpr Parameter kEnviarCancelamentoCarga[] = {{"envioCancelamentoCarga", EnvioCancelamentoCarga}};
constexpr Parameter kEnviarCargaDocumentos[] = {{"cargaDocumentos", CargaDocumentos}};
// The percentage and the confirmation are separate inputs: a percentualSeparacao of 100 does not
// by itself set separacaoMercadoriaConfirmada, so a caller has to send both.
constexpr Parameter kInformarSeparacaoMercadoria[] = {
    {"protocolo", xs::Int}, {"percentualSeparacao", xs::Int}, {"separacaoMercadoriaConfirmada", xs::Boolean}};
constexpr Parameter kSalvarNavioViagemDirecao[] = {{"viagem", Viagem}};
// The new quantity comes before the booking it applies to, the reverse of tables such as
// kAlterarNumeroCarga, where the key is first. Check the order per operation when writing a call.
constexpr Parameter kAlterarQuantidadeContainerBooking[] = {{"novaQuantidade", xs::Int}, {"numeroBooking", xs::String}};
// A nil flag on a boolean gives three inputs: true, false and nil for no choice made. Parameters
// without a third field carry no such flag.
constexpr Parameter kBuscarCargasPorTransportadorV2[] = {{"naoRetornarCargasComplementares", xs::Boolean, nil}};
// XML names are case-sensitive, so the capital O in ObservacaoEncerramento is part of the message,
// although its neighbour starts with a small letter. The same holds for Agrupador, ProtocoloCargas
// and ListaProtocoloCarga in the tables below.
constexpr Parameter kEncerrarCarga[] = {{"protocoloIntegracaoCarga", xs::Int}, {"ObservacaoEncerramento", xs::String}};
constexpr Parameter kConsultarCargaAtivaPorNumero[] = {{"numeroCarga", xs::String}};
// Two integers of the same type follow the data, load first and order second. Swapping them would
// still give a well-formed request, but for a different load and order.
constexpr Parameter kAtualizarPedido[] = {
    {"dadosIntegracao", CargaIntegracao}, {"protocoloCarga", xs::Int}, {"protocoloPedido", xs::Int}};
constexpr Parameter kAdicionarCarga[] = {{"cargaIntegracao", CargaIntegracao}};
// Takes the trip grouping message with its lists of orders and route stops, whereas kAgruparCargas
// below takes nothing but the protocol numbers of loads.
constexpr Parameter kAdicionarAgrupamentoDeCargas[] = {{"Agrupador", Agrupador}};
constexpr Parameter kAgruparCargas[] = {{"ProtocoloCargas", ArrayOfint}};
// The load data comes first and the protocol second. kAdicionarPedido uses the same two types in
// the opposite order, so neither table can stand in for the other.
constexpr Parameter kAtualizarCarga[] = {{"cargaIntegracao", CargaIntegracao}, {"protocolo", Protocolos2}};
constexpr Parameter kAtualizarValorFrete[] = {{"protocolo", Protocolos2}, {"valorFrete", FreteValor}};
constexpr Parameter kAtualizarStatusPreCarga[] = {{"protocolo", Protocolos2},
                                                  {"etapas", ArrayOfAtualizacaoStatusEtapa}};
constexpr Parameter kAtualizarRolagemCarga[] = {{"cargaAtualizacaoRolagem", CargaAtualizacaoRolagem},
                                                {"protocolo", Protocolos2}};
constexpr Parameter kConfirmarIntegracaoCargasAgrupadas[] = {{"ListaProtocoloCarga", ArrayOfint}};
// This is the one table here typed Protocolos1. The others that take a protocol class use
// Protocolos2, a separate descriptor, so the two must not be exchanged even though the parameter
// name is the same.
constexpr Parameter kBuscarDocumentacao[] = {{"protocolo", Protocolos1}};
// A page request with two filters added: inicio and limite select the slice, and the integration
// codes of operation type and branch narrow it. The extra filters are why this operation has its
// own table while other paged queries share parameters::kPaging.
constexpr Parameter kBuscarCargasPendentesIntegracao[] = {{"inicio", xs::Int},
                                                          {"limite", xs::Int},
                                                          {"codigoIntegracaoTipoOperacao", xs::String},
                                                          {"codigoIntegracaoFilial", xs::String}};
constexpr Parameter kAdicionarPedido[] = {{"protocolo", Protocolos2}, {"cargaIntegracao", CargaIntegracao}};
// Both parameters have the same type, so nothing but the names separates source from target:
// protocoloOriginal comes first and protocoloFinal second.
constexpr Parameter kTransferirPedidoEntreCargas[] = {{"protocoloOriginal", Protocolos2},
                                                      {"protocoloFinal", Protocolos2}};
// Five operations use this table, not just FecharCarga: it also serves
// ConfirmarRecebimentoCancelamentoCarga, both ConsultarDetalhesCancelamento queries and
// LiberarEmissaoSemNFe. A parameter added here would change all five requests. If one of them
// needs a different input, give it a table of its own.
constexpr Parameter kFecharCarga[] = {{"protocoloIntegracaoCarga", xs::Int}};
// The first five parameters are repeated with the same names and order in
// kBloquearCancelamentoCarga and kInformarSinitroAvariaCarga. They offer a load protocol, a
// booking by code or number, and a service order by code or number. What is specific to this
// operation follows them: forma and novoValorMercadoria.
constexpr Parameter kAverbarCarga[] = {{"protocoloIntegracaoCarga", xs::Int}, {"codigoBooking", xs::Int},
                                       {"numeroBooking", xs::String},         {"codigoOrdemServico", xs::Int},
                                       {"numeroOrgemServico", xs::String},    {"forma", FormaAverbacaoCTE},
                                       {"novoValorMercadoria", xs::Decimal}};
constexpr Parameter kBloquearCancelamentoCarga[] = {{"protocoloIntegracaoCarga", xs::Int},
                                                    {"codigoBooking", xs::Int},
                                                    {"numeroBooking", xs::String},
                                                    {"codigoOrdemServico", xs::Int},
                                                    {"numeroOrgemServico", xs::String}};
// Has the same five leading parameters as kBloquearCancelamentoCarga, followed by chaveCTe, which
// narrows the report to a document key.
constexpr Parameter kInformarSinitroAvariaCarga[] = {
    {"protocoloIntegracaoCarga", xs::Int}, {"codigoBooking", xs::Int},         {"numeroBooking", xs::String},
    {"codigoOrdemServico", xs::Int},       {"numeroOrgemServico", xs::String}, {"chaveCTe", xs::String}};
// Shared by SolicitarCancelamentoDaCarga and SolicitarCancelamentoDosDocumentosDaCarga. The inputs
// are identical, so the operation name alone decides whether the load or its documents are the
// subject of the request. Cancelling an order uses parameters::kCancelamentoDoPedido instead.
constexpr Parameter kSolicitarCancelamentoDaCarga[] = {{"protocoloIntegracaoCarga", xs::Int},
                                                       {"motivoDoCancelamento", xs::String},
                                                       {"usuarioERPSolicitouCancelamento", xs::String}};
// Serves both the full query and BuscarResumoCargaPorCodigosIntegracao. The same codes go in, but
// the two rows in kOperations name different result wrappers, so their answers cannot be read
// alike.
constexpr Parameter kBuscarCargaPorCodigosIntegracao[] = {{"codigosIntegracao", CodigosIntegracao}};
constexpr Parameter kBuscarPreCarga[] = {{"protocoloPreCarga", xs::Int}};
constexpr Parameter kVincularCargas[] = {{"protocolos", ArrayOfProtocolos2}};
// emails is a single string, not an array, so several addresses would have to share that one
// value.
constexpr Parameter kSolicitarEnvioEmailDocumentosDaCarga[] = {{"protocoloIntegracaoCarga", xs::Int},
                                                               {"emails", xs::String}};
// RemoverOutrosNumerosCarga uses this table too, so numeroCarga is sent in both a change and a
// removal request. Adding a field for one would add it to the other.
constexpr Parameter kAlterarNumeroCarga[] = {{"protocoloCarga", xs::Int}, {"numeroCarga", xs::String}};
constexpr Parameter kConsultarCargaPedido[] = {{"protocoloPedido", xs::Int}};
// dataHora is an xs::String, so the schema type does not check it as a date. The same goes for
// dataHoraInicio in kBuscarEDINotfisCargas and the dates in the voyage tables further down.
constexpr Parameter kInformarInicioViagemCarga[] = {{"protocoloCarga", xs::Int}, {"dataHora", xs::String}};
constexpr Parameter kAlterarPedido[] = {{"alteracaoPedido", AlteracaoPedido}};
constexpr Parameter kAtualizarModeloVeicularCarga[] = {{"modeloVeicular", ModeloVeicular}, {"protocolo", Protocolos2}};
constexpr Parameter kCriarFaixaTemperatura[] = {{"codigoIntegracao", xs::String},
                                                {"descricao", xs::String},
                                                {"faixaInicial", xs::Decimal},
                                                {"faixaFinal", xs::Decimal}};
// Unlike kCriarFaixaTemperatura, both limits carry nil here, so an update can send a range without
// giving a number. A limit of 0 is a real temperature and must stay distinct from nil, which rules
// out 0 as a marker for not supplied.
constexpr Parameter kAtualizarFaixaTemperatura[] = {{"codigoIntegracao", xs::String},
                                                    {"descricao", xs::String},
                                                    {"faixaInicial", xs::Decimal, nil},
                                                    {"faixaFinal", xs::Decimal, nil}};
constexpr Parameter kBuscarEDINotfisCargas[] = {{"dataHoraInicio", xs::String}};
constexpr Parameter kConfirmarConsultaAlteracoesPedidosFinalizadas[] = {{"protocolosIntegracaoPedido", ArrayOfint}};
// Takes full Pedido1 items rather than protocol numbers, so any change to that large element table
// also changes this request.
constexpr Parameter kDisponibilizarCargaPedidosDestinadoParaSeparacao[] = {{"pedidos", ArrayOfPedido1}};
constexpr Parameter kSalvarProduto[] = {{"produto", Produto1}};
// These voyage operations identify their subject by chaveCTe, a string, not by the integer load
// protocol used in most tables above. kFinalizarViagem and kAtualizarPrevisaoEntrega do the same.
constexpr Parameter kIniciarViagem[] = {
    {"chaveCTe", xs::String}, {"dataInicioViagem", xs::String}, {"nomeEmpurrador", xs::String}};
constexpr Parameter kFinalizarViagem[] = {{"chaveCTe", xs::String}, {"dataFinalViagem", xs::String}};
constexpr Parameter kAtualizarPrevisaoEntrega[] = {{"chaveCTe", xs::String}, {"dataPrevisaoEntrega", xs::String}};

// A row holds no index, so its position is the only record of the operation order; insert new rows
// with that in mind. An empty {} means no inputs, as in BuscarCargasPorTransportador, whose V2 row
// adds a parameter but keeps the result wrapper. Name, parameters and wrapper are matched by hand:
// a row with the wrong table or wrapper still compiles and would describe a wrong message. Rows
// using parameters:: take tables shared through a header, so editing one of those can affect
// several rows here.
constexpr Operation kOperations[] = {
    {"GerarEncaixeRetira", kGerarEncaixeRetira, RetornoOfArrayOfProtocolosVQbIXuKl},
    {"AtualizarPLPeObejtoPostalCorreios", kAtualizarPLPeObejtoPostalCorreios, RetornoOfboolean},
    {"RecebimentoBooking", kRecebimentoBooking, RetornoOfboolean},
    {"SolicitarPreCalculoCarga", kSolicitarPreCalculoCarga, RetornoOfboolean},
    {"InformarRotaCarga", kInformarRotaCarga, RetornoOfboolean},
    {"IntegrarValePedagioCarga", kIntegrarValePedagioCarga, RetornoOfboolean},
    {"InformarDadosTransporteCarga", kInformarDadosTransporteCarga, RetornoOfboolean},
    {"InformarEmbarqueContainer", kInformarEmbarqueContainer, RetornoOfboolean},
    {"GerarCarregamento", kGerarCarregamento, RetornoOfint},
    {"AjustarDatasPedido", kAjustarDatasPedido, RetornoOfboolean},
    {"CallbackIntegracaoBooking", kCallbackIntegracaoBooking, RetornoOfboolean},
    {"SalvarDocumentoTransporte", kSalvarDocumentoTransporte, RetornoOfint},
    {"AdicionarCargaCompleta", kAdicionarCargaCompleta, RetornoOfint},
    {"EnviarCancelamentoCarga", kEnviarCancelamentoCarga, RetornoOfboolean},
    {"EnviarCargaDocumentos", kEnviarCargaDocumentos, RetornoOfboolean},
    {"ConfirmarFrete", parameters::kProtocolo, RetornoOfboolean},
    {"InformarSeparacaoMercadoria", kInformarSeparacaoMercadoria, RetornoOfboolean},
    {"SalvarNavioViagemDirecao", kSalvarNavioViagemDirecao, RetornoOfboolean},
    {"AlterarQuantidadeContainerBooking", kAlterarQuantidadeContainerBooking, RetornoOfboolean},
    {"BuscarCargasPorTransportador", {}, RetornoOfArrayOfCargaVQbIXuKl},
    {"BuscarCargasPorTransportadorV2", kBuscarCargasPorTransportadorV2, RetornoOfArrayOfCargaVQbIXuKl},
    {"ConfirmarIntegracaoCargaTransportador", parameters::kProtocoloInt, RetornoOfstring},
    {"EncerrarCarga", kEncerrarCarga, RetornoOfboolean},
    {"BuscaTiposDeOperacao", parameters::kPaging, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU},
    {"BuscarModelosVeiculares", parameters::kPaging, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU},
    {"BuscarTiposDeCargaEmbarcador", parameters::kPaging, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU},
    {"ConsultarCargaAtivaPorNumero", kConsultarCargaAtivaPorNumero, RetornoOfProtocolosVQbIXuKl},
    {"AtualizarPedido", kAtualizarPedido, RetornoOfboolean},
    {"AdicionarCarga", kAdicionarCarga, RetornoOfProtocolosVQbIXuKl},
    {"AdicionarAgrupamentoDeCargas", kAdicionarAgrupamentoDeCargas, RetornoOfint},
    {"AgruparCargas", kAgruparCargas, RetornoOfint},
    {"AtualizarCarga", kAtualizarCarga, RetornoOfboolean},
    {"AtualizarValorFrete", kAtualizarValorFrete, RetornoOfboolean},
    {"AtualizarStatusPreCarga", kAtualizarStatusPreCarga, RetornoOfboolean},
    {"AtualizarRolagemCarga", kAtualizarRolagemCarga, RetornoOfboolean},
    {"BuscarCarga", parameters::kProtocolo, RetornoOfArrayOfCargaIntegracaoVQbIXuKl},
    {"BuscarCargasAgrupadasAguardandoIntegracao", {}, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl},
    {"ConfirmarIntegracaoCargasAgrupadas", kConfirmarIntegracaoCargasAgrupadas, RetornoOfboolean},
    {"BuscarSituacaoCarga", parameters::kProtocolo, RetornoOfArrayOfCargaSituacaoVQbIXuKl},
    {"BuscarDocumentacao", kBuscarDocumentacao, RetornoOfArrayOfDocumentacaooGuvdyq5},
    {"BuscarDocumentacoesPendentesIntegracao", parameters::kPaging, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU},
    {"BuscarCargasPendentesIntegracao", kBuscarCargasPendentesIntegracao,
     RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU},
    {"BuscarCargasRedespachoPendenteIntegracao", parameters::kPaging, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU},
    {"AdicionarPedido", kAdicionarPedido, RetornoOfProtocolosVQbIXuKl},
    {"TransferirPedidoEntreCargas", kTransferirPedidoEntreCargas, RetornoOfboolean},
    {"RemoverPedido", parameters::kProtocolo, RetornoOfboolean},
    {"ConfirmarIntegracaoCarga", parameters::kProtocolo, RetornoOfboolean},
    {"FecharCarga", kFecharCarga, RetornoOfboolean},
    {"AverbarCarga", kAverbarCarga, RetornoOfboolean},
    {"BloquearCancelamentoCarga", kBloquearCancelamentoCarga, RetornoOfboolean},
    {"InformarSinitroAvariaCarga", kInformarSinitroAvariaCarga, RetornoOfboolean},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", parameters::kPaging, RetornoOfPaginacaoOfint51p1vPsU},
    {"ConfirmarRecebimentoCancelamentoCarga", kFecharCarga, RetornoOfboolean},
    {"SolicitarCancelamentoDaCarga", kSolicitarCancelamentoDaCarga, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX},
    {"SolicitarCancelamentoDosDocumentosDaCarga", kSolicitarCancelamentoDaCarga,
     RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX},
    {"SolicitarCancelamentoDoPedido", parameters::kCancelamentoDoPedido,
     RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX},
    {"ConsultarDetalhesCancelamentoDaCarga", kFecharCarga, RetornoOfCargaCancelamentoVQbIXuKl},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", kFecharCarga, RetornoOfCargaCancelamentoVQbIXuKl},
    {"ConsultarRateioFreteProdutos", parameters::kProtocolo, RetornoOfArrayOfRateioFreteProdutoknUzgH84},
    {"BuscarCargaPorCodigosIntegracao", kBuscarCargaPorCodigosIntegracao, RetornoOfArrayOfCargaIntegracaoVQbIXuKl},
    {"BuscarResumoCargaPorCodigosIntegracao", kBuscarCargaPorCodigosIntegracao, RetornoOfCargapqvO6z3K},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", parameters::kPaging,
     RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU},
    {"BuscarCarregamentosPendentesIntegracao", parameters::kPaging, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU},
    {"BuscarPreCarga", kBuscarPreCarga, RetornoOfCarregamentoPreCargaYCIsJlsP},
    {"ConfirmarIntegracaoCarregamento", parameters::kProtocoloInt, RetornoOfboolean},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", parameters::kProtocoloInt, RetornoOfboolean},
    {"VincularCargas", kVincularCargas, RetornoOfboolean},
    {"BloquearCargaFilaCarregamento", parameters::kProtocoloInt, RetornoOfboolean},
    {"LiberarCargaFilaCarregamento", parameters::kProtocoloInt, RetornoOfboolean},
    {"LiberarEmissaoSemNFe", kFecharCarga, RetornoOfboolean},
    {"SolicitarEnvioEmailDocumentosDaCarga", kSolicitarEnvioEmailDocumentosDaCarga, RetornoOfboolean},
    {"ConfirmarImpressaoCarga", parameters::kProtocoloInt, RetornoOfboolean},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", parameters::kProtocoloInt, RetornoOfboolean},
    {"AlterarNumeroCarga", kAlterarNumeroCarga, RetornoOfboolean},
    {"RemoverOutrosNumerosCarga", kAlterarNumeroCarga, RetornoOfboolean},
    {"ConsultarCargaPedido", kConsultarCargaPedido, RetornoOfboolean},
    {"InformarInicioViagemCarga", kInformarInicioViagemCarga, RetornoOfboolean},
    {"BuscarCargasCanceladasPorTransportador", {}, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm},
    {"ConfirmarIntegracaoCancelamentoTransportador", parameters::kProtocoloInt, RetornoOfstring},
    {"BuscarDiarioBordo", parameters::kProtocoloCarga, RetornoOfstring},
    {"AlterarPedido", kAlterarPedido, RetornoOfboolean},
    {"AtualizarModeloVeicularCarga", kAtualizarModeloVeicularCarga, RetornoOfboolean},
    {"BuscarReciboValePedagio", parameters::kProtocoloCarga, RetornoOfstring},
    {"BuscarListaReciboValePedagio", parameters::kProtocoloCarga, RetornoOfArrayOfstringuHEDJ7Dj},
    {"BuscarDocumentoCIOT", parameters::kProtocoloCarga, RetornoOfstring},
    {"ConsultarAlteracoesPedidosFinalizadas", parameters::kPaging,
     RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU},
    {"BuscarCargasComCanhotosDigitalizados", parameters::kPaging, RetornoOfPaginacaoOfint51p1vPsU},
    {"CriarFaixaTemperatura", kCriarFaixaTemperatura, RetornoOfboolean},
    {"AtualizarFaixaTemperatura", kAtualizarFaixaTemperatura, RetornoOfboolean},
    {"BuscarEDINotfisCargas", kBuscarEDINotfisCargas, RetornoOfArrayOfEDINotfisYCIsJlsP},
    {"BuscarAgrupamentoCarga", parameters::kProtocoloCarga, RetornoOfAgrupamentoCargaYCIsJlsP},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", kConfirmarConsultaAlteracoesPedidosFinalizadas, RetornoOfboolean},
    {"BuscarCargaPedidoDestinado", {}, RetornoOfArrayOfCargaVQbIXuKl},
    {"BuscarDetalhesValePedagio", parameters::kProtocoloCarga, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU},
    {"ConfirmarIntegracaoCargaPedidoDestinado", parameters::kProtocoloInt, RetornoOfboolean},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", kDisponibilizarCargaPedidosDestinadoParaSeparacao,
     RetornoOfboolean},
    {"BuscarCargaPorTransportador", parameters::kProtocoloCarga, RetornoOfCargaVQbIXuKl},
    {"SalvarProduto", kSalvarProduto, RetornoOfboolean},
    {"IniciarViagem", kIniciarViagem, RetornoOfboolean},
    {"FinalizarViagem", kFinalizarViagem, RetornoOfboolean},
    {"AtualizarPrevisaoEntrega", kAtualizarPrevisaoEntrega, RetornoOfboolean},
};

// Fetches both registries when it is called, not while statics are initialised, so it does not
// depend on the order in which other files set up their objects. ICargas is defined further down,
// but it is declared beforehand and is a compile-time constant, so it is complete by the time this
// runs. kCargas is the same flag the type rows of the cargo messages carry, which is what links
// the service to its message types.
void RegisterModule() { RegisterService(soap::InvRegistry(), soap::RemClassRegistry(), ICargas, kCargas); }

} // namespace

// The GUID identifies the interface apart from its name, so it has to stay unique: a copied
// InterfaceType needs a new one. kOperations has static storage, so the reference held here stays
// valid for the whole run, and a row added to that table becomes part of the interface with no
// edit here.
constexpr soap::InterfaceType ICargas{kCargasUnit,
                                      "ICargas",
                                      {0x84AE44A1, 0xD31A, 0x3469, {0x02, 0x50, 0x07, 0xF8, 0x92, 0x24, 0xBC, 0x94}},
                                      kOperations};

// constinit makes the compiler reject any initialiser that would need code at start-up, so the
// module is usable before dynamic initialisation begins. Defining it registers nothing; the
// service is registered when the stored function is called. Unlike constexpr, constinit does not
// make the object const, so it can still be modified at run time.
constinit soap::ServiceModule CargasModule{kCargasUnit, &RegisterModule};

} // namespace tms
