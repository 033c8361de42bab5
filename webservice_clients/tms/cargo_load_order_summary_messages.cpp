// Loads, orders and invoices of the cargo service in their smaller shapes: situations, cancellations,
// documents, grouped loads, groupings of orders into trips, and the summary of a load.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes, as compile-time tables, sixteen XML message types of the cargo service. An element
// table lists a type's child elements with name, schema type and flags, where opt marks an element
// that may be absent and nil one that may be sent as xsi:nil. A RemotableClass then ties a table
// to its class name, and to an XML name where the two differ. kTypes adds the namespace and the
// services that use the class, and kCargoLoadOrderSummaryTypes hands those rows to the rest of the
// program. Changing a message therefore means changing its table.
constexpr soap::Element kAjusteDatasPedidoElements[] = {
    {"DataPrevisaoEntrega", xs::String, opt | nil},
    {"DataValidade", xs::String, opt | nil},
    {"ProtocoloPedido", xs::Int, opt},
};

// The fourth field names the element around each array item. Motoristas is an ArrayOfMotorista2,
// yet its items are called Motorista in the XML, because the digit merely keeps descriptors apart
// in C++. CargaDePreCarga and Protocolo have no nil flag: they can be left out but not sent empty,
// while the strings, classes and arrays allow both.
constexpr soap::Element kCarga1Elements[] = {
    {"CargaDePreCarga", xs::Boolean, opt},
    {"DataCriacaoCarga", xs::String, opt | nil},
    {"DataPrevisaoEntrega", xs::String, opt | nil},
    {"Destino", xs::String, opt | nil},
    {"FilialOrigem", xs::String, opt | nil},
    {"Motoristas", ArrayOfMotorista2, opt | nil, "Motorista"},
    {"NumeroCarga", xs::String, opt | nil},
    {"Origem", xs::String, opt | nil},
    {"Pedidos", ArrayOfPedido1, opt | nil, "Pedido"},
    {"Protocolo", xs::Int, opt},
    {"TipoCarga", TipoCargaEmbarcador, opt | nil},
    {"Transportador", Empresa2, opt | nil},
    {"Veiculo", Veiculo1, opt | nil},
};

// The same element name appears at two depths: ProtocoloCarga directly under this type belongs to
// the grouped load, and the one inside an item of CargasFilhas belongs to a child load.
constexpr soap::Element kCargaAgrupadaAguardandoIntegracaoElements[] = {
    {"CargasFilhas", ArrayOfCargaFilhaAguardandoIntegracao, opt | nil, "CargaFilhaAguardandoIntegracao"},
    {"ProtocoloCarga", xs::Int, opt},
};

// SituacaoCancelamento lacks the nil flag of the strings around it, so an unknown state is
// expressed by leaving the element out.
constexpr soap::Element kCargaCancelamento1Elements[] = {
    {"DataCancelamento", xs::String, opt | nil},
    {"MotivoCancelamento", xs::String, opt | nil},
    {"MotivoRejeicaoCancelamento", xs::String, opt | nil},
    {"SituacaoCancelamento", RetornoSolicitacaoCancelamento, opt},
    {"UsuarioERP", xs::String, opt | nil},
    {"UsuarioVizazizaderiv", xs::String, opt | nil},
};

// Weights and amounts are xs::Decimal, which is exact in base ten: 0.10 stays 0.10, where a binary
// floating-point type would round it. Keep that type for a new amount. ProtocoloCarga is the one
// field that says which load the documents belong to.
constexpr soap::Element kCargaDocumentosElements[] = {
    {"Conhecimentos", ArrayOfCTe2, opt | nil, "CTe"},
    {"PesoBruto", xs::Decimal, opt},
    {"PesoLiquido", xs::Decimal, opt},
    {"ProtocoloCarga", xs::Int, opt},
    {"ValorFrete", xs::Decimal, opt},
    {"ValorFreteAPagar", xs::Decimal, opt},
    {"ValorFreteEmbarcador", xs::Decimal, opt},
    {"ValorFreteLiquido", xs::Decimal, opt},
    {"ValorICMS", xs::Decimal, opt},
};

constexpr soap::Element kCargaFilhaAguardandoIntegracaoElements[] = {
    {"ProtocoloCarga", xs::Int, opt},
};

// FecharCargaAutomaticamente is a boolean with nil, unlike CargaDePreCarga in Carga1, so a sender
// can state true, false or nil, and a reader must not fold nil into false unnoticed. Pedidos
// reuses ArrayOfPedido1, so a change to Pedido1 reaches this message as well as Carga1.
constexpr soap::Element kCargaIntegracaoCompletaElements[] = {
    {"DataCriacaoCarga", xs::String, opt | nil},
    {"FecharCargaAutomaticamente", xs::Boolean, opt | nil},
    {"Filial", Filial2, opt | nil},
    {"NumeroCarga", xs::String, opt | nil},
    {"NumeroPreCarga", xs::String, opt | nil},
    {"Pedidos", ArrayOfPedido1, opt | nil, "Pedido"},
};

constexpr soap::Element kCargaSituacaoElements[] = {
    {"Mensagem", xs::String, opt | nil},
    {"NumeroCarga", xs::String, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
    {"SituacaoCarga", SituacaoCarga, opt},
};

// DataEmissao is the one date in these tables typed as xs::DateTime. The others are plain strings,
// so the schema type does not check their format, and code that fills them has to supply the text
// the service expects.
constexpr soap::Element kNotaFiscal3Elements[] = {
    {"Chave", xs::String, opt | nil},
    {"DataEmissao", xs::DateTime, opt},
    {"Destinatario", Pessoa, opt | nil},
    {"Emitente", Pessoa, opt | nil},
    {"Numero", xs::Int, opt},
    {"Peso", xs::Decimal, opt},
    {"PossuiCTe", xs::Boolean, opt},
    {"PossuiNFS", xs::Boolean, opt},
    {"PossuiNFSManual", xs::Boolean, opt},
    {"Produtos", ArrayOfProduto1, opt | nil, "Produto"},
    {"Serie", xs::String, opt | nil},
    {"TipoOperacaoNotaFiscal", TipoOperacaoNotaFiscal, opt},
    {"Valor", xs::Decimal, opt},
    {"ValorFrete", xs::Decimal, opt},
    {"Volumes", xs::Int, opt},
};

// Elements stand in ordinal order, capitals before small letters: CNPJsDestinatariosNaoAutorizados
// precedes CargaRefrigeradaPrecisaEnergia because N sorts before a. Put a new element at its
// sorted place. Similar names can have different types: Produtos holds CargaPedidoProduto items
// while ProdutosPedido holds Produto items, and TransportadoraEmitente is an Empresa1 while
// TransportadoraEmitentePedido is an Empresa2.
constexpr soap::Element kPedido1Elements[] = {
    {"CNPJsDestinatariosNaoAutorizados", ArrayOfstring, opt | nil, "string"},
    {"CargaRefrigeradaPrecisaEnergia", xs::Boolean, opt},
    {"CentroCusto", CentroCusto, opt | nil},
    {"CodigoBooking", xs::Int, opt},
    {"CodigoOrdemServico", xs::Int, opt},
    {"Container", Container, opt | nil},
    {"ContainerADefinir", xs::Boolean, opt},
    {"ContemCargaPerigosa", xs::Boolean, opt},
    {"ContemCargaRefrigerada", xs::Boolean, opt},
    {"CubagemTotal", xs::Decimal, opt},
    {"DataFinalCarregamento", xs::String, opt | nil},
    {"DataInicioCarregamento", xs::String, opt | nil},
    {"DataPrevisaoEntrega", xs::String, opt | nil},
    {"DescricaoCarrierNavioViagem", xs::String, opt | nil},
    {"DescricaoTipoPropostaFeeder", xs::String, opt | nil},
    {"Destinatario", Pessoa, opt | nil},
    {"Destino", Endereco, opt | nil},
    {"Embarcador", Pessoa, opt | nil},
    {"EmpresaResponsavel", Empresa1, opt | nil},
    {"ExecaoCap", xs::Boolean, opt | nil},
    {"Expedidor", Pessoa, opt | nil},
    {"FormaAverbacaoCTE", FormaAverbacaoCTE, opt},
    {"NecessitaAverbacao", xs::Boolean, opt},
    {"NotasFiscais", ArrayOfNotaFiscal3, opt | nil, "NotaFiscal"},
    {"NumeroBL", xs::String, opt | nil},
    {"NumeroBooking", xs::String, opt | nil},
    {"NumeroLacre1", xs::String, opt | nil},
    {"NumeroLacre2", xs::String, opt | nil},
    {"NumeroLacre3", xs::String, opt | nil},
    {"NumeroOrdemServico", xs::String, opt | nil},
    {"NumeroPedido", xs::String, opt | nil},
    {"NumeroPedidoEmbarcador", xs::String, opt | nil},
    {"Observacao", xs::String, opt | nil},
    {"ObservacaoLocalEntrega", xs::String, opt | nil},
    {"ObservacaoProposta", xs::String, opt | nil},
    {"Ordem", xs::String, opt | nil},
    {"Origem", Endereco, opt | nil},
    {"PalletAgrupamento", xs::String, opt | nil},
    {"PedidoCancelado", xs::Boolean, opt},
    {"PercentualADValorem", xs::Decimal, opt},
    {"PesoBruto", xs::Decimal, opt},
    {"PortoDestino", Porto, opt | nil},
    {"PortoOrigem", Porto, opt | nil},
    {"PossuiCTe", xs::Boolean, opt},
    {"PossuiNFS", xs::Boolean, opt},
    {"PossuiNFSManual", xs::Boolean, opt},
    {"Produtos", ArrayOfCargaPedidoProduto, opt | nil, "CargaPedidoProduto"},
    {"ProdutosPedido", ArrayOfProduto1, opt | nil, "Produto"},
    {"PropostaComercial", PropostaComercial, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"ProvedorOS", Pessoa, opt | nil},
    {"QuantidadeConhecimentosTaxaDocumentacao", xs::Int, opt},
    {"QuantidadeContainerBooking", xs::Int, opt},
    {"QuantidadeTipoContainerReserva", xs::Int, opt},
    {"QuantidadeVolumes", xs::Int, opt},
    {"RealizarCobrancaTaxaDocumentacao", xs::Boolean, opt},
    {"Recebedor", Pessoa, opt | nil},
    {"Remetente", Pessoa, opt | nil},
    {"TaraContainer", xs::Int, opt},
    {"Temperatura", xs::String, opt | nil},
    {"TemperaturaObservacao", xs::String, opt | nil},
    {"TerminalPortoDestino", TerminalPorto, opt | nil},
    {"TerminalPortoOrigem", TerminalPorto, opt | nil},
    {"TipoCargaEmbarcador", TipoCargaEmbarcador, opt | nil},
    {"TipoContainerReserva", TipoContainer, opt | nil},
    {"TipoDocumentoAverbacao", TipoDocumentoAverbacao, opt},
    {"TipoOperacao", TipoOperacao, opt | nil},
    {"TipoPagamento", TipoPagamento, opt},
    {"TipoPropostaFeeder", TipoPropostaFeeder, opt},
    {"TipoRateio", TipoEmissaoCTeDocumentos, opt},
    {"TipoServicoCarga", TipoServicoCarga, opt | nil},
    {"TipoTomador", TipoTomador, opt},
    {"Tomador", Pessoa, opt | nil},
    {"Transbordo", ArrayOfTransbordo, opt | nil, "Transbordo"},
    {"TransportadoraEmitente", Empresa1, opt | nil},
    {"TransportadoraEmitentePedido", Empresa2, opt | nil},
    {"UsarOutroEnderecoDestino", xs::Boolean, opt},
    {"UsarOutroEnderecoOrigem", xs::Boolean, opt},
    {"ValidarNumeroContainer", xs::Boolean, opt},
    {"ValorDescarga", xs::Decimal, opt},
    {"ValorFrete", FreteValor, opt | nil},
    {"ValorFreteCalculado", xs::Boolean, opt},
    {"ValorPedagio", xs::Decimal, opt},
    {"ValorTaxaDocumento", xs::Decimal, opt},
    {"ValorTotalPaletes", xs::Decimal, opt},
    {"Viagem", Viagem, opt | nil},
    {"ViagemJaFoiFinalizada", xs::Boolean, opt},
    {"ViagemLongoCurso", Viagem, opt | nil},
};

// For Roteirizacao the list and its items share one name, so the XML has Roteirizacao elements
// nested in a Roteirizacao element. Code that searches by tag name alone would match both levels.
constexpr soap::Element kAgrupadorElements[] = {
    {"CodigoAgrupador", xs::String, opt | nil},
    {"DataPrevisaoInicioViagem", xs::String, opt | nil},
    {"Pedidos", ArrayOfPedidoAgrupamento, opt | nil, "PedidoAgrupamento"},
    {"Roteirizacao", ArrayOfRoteirizacao, opt | nil, "Roteirizacao"},
    {"TipoViagem", xs::String, opt | nil},
    {"Transportadora", Empresa2, opt | nil},
    {"Veiculo", Veiculo1, opt | nil},
};

// NotasFiscal takes its items from ArrayOfNotaFiscal2, whereas NotasFiscais in Pedido1 uses
// ArrayOfNotaFiscal3. Both write items tagged NotaFiscal, so the tag does not tell which shape is
// inside; the enclosing type does.
constexpr soap::Element kPedidoAgrupamentoElements[] = {
    {"DataCarregamento", xs::String, opt | nil},
    {"DataPrevisaoEntrega", xs::String, opt | nil},
    {"Expedidor", Pessoa, opt | nil},
    {"IDIntegracao", xs::Int, opt},
    {"NotasFiscal", ArrayOfNotaFiscal2, opt | nil, "NotaFiscal"},
    {"NumeroCarga", xs::String, opt | nil},
    {"NumeroPedido", xs::String, opt | nil},
    {"PedidoDeEncaixe", xs::Boolean, opt},
    {"Recebedor", Pessoa, opt | nil},
    {"Reentrega", xs::Boolean, opt},
};

// Sequencia and TempoDescarregamentoMinutos are optional but not nillable, so a missing element
// and an explicit 0 are different messages.
constexpr soap::Element kRoteirizacaoElements[] = {
    {"DataInicioDescarregamento", xs::String, opt | nil},
    {"DataPrevisaoChegada", xs::String, opt | nil},
    {"Destinatario", Pessoa, opt | nil},
    {"IdEntrega", xs::String, opt | nil},
    {"JanelaDeRecebimento", xs::String, opt | nil},
    {"Sequencia", xs::Int, opt},
    {"TempoDescarregamentoMinutos", xs::Int, opt},
};

// Situacao is free text here, while SituacaoCarga in CargaSituacao has a type of its own, so the
// two cannot be compared without a mapping.
constexpr soap::Element kCarga2Elements[] = {
    {"NumeroCarga", xs::String, opt | nil},
    {"Pedidos", ArrayOfPedido2, opt | nil, "Pedido"},
    {"Protocolo", xs::Int, opt},
    {"Situacao", xs::String, opt | nil},
};

constexpr soap::Element kDocumentoElements[] = {
    {"ChaveCTe", xs::String, opt | nil},
    {"CodigoMensagem", xs::String, opt | nil},
    {"Mensagem", xs::String, opt | nil},
    {"Status", xs::String, opt | nil},
};

// Both lists hold Documento items, and Documento has no field for its kind. Whether an entry
// belongs to CTe or NFSe is known from the list it sits in, so that has to be kept when entries
// are copied out.
constexpr soap::Element kPedido2Elements[] = {
    {"CTe", ArrayOfDocumento, opt | nil, "Documento"},
    {"NFSe", ArrayOfDocumento, opt | nil, "Documento"},
    {"NumeroPedidoEmbarcador", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
};

} // namespace

// A constexpr object at namespace scope has internal linkage unless an earlier declaration made it
// extern. These descriptors are used from other sources, as AjusteDatasPedido is by the service's
// parameter tables, so each needs its declaration in an included header.
constexpr soap::RemotableClass AjusteDatasPedido{kCargasUnit, "AjusteDatasPedido", kAjusteDatasPedidoElements};
// The last argument is the XML name, given when it differs from the class name: Carga1 travels as
// Carga. Descriptors without it have the same name on both sides.
constexpr soap::RemotableClass Carga1{kCargasUnit, "Carga1", kCarga1Elements, "Carga"};
constexpr soap::RemotableClass CargaAgrupadaAguardandoIntegracao{kCargasUnit, "CargaAgrupadaAguardandoIntegracao",
                                                                 kCargaAgrupadaAguardandoIntegracaoElements};
constexpr soap::RemotableClass CargaCancelamento1{kCargasUnit, "CargaCancelamento1", kCargaCancelamento1Elements,
                                                  "CargaCancelamento"};
constexpr soap::RemotableClass CargaDocumentos{kCargasUnit, "CargaDocumentos", kCargaDocumentosElements};
constexpr soap::RemotableClass CargaFilhaAguardandoIntegracao{kCargasUnit, "CargaFilhaAguardandoIntegracao",
                                                              kCargaFilhaAguardandoIntegracaoElements};
constexpr soap::RemotableClass CargaIntegracaoCompleta{kCargasUnit, "CargaIntegracaoCompleta",
                                                       kCargaIntegracaoCompletaElements};
constexpr soap::RemotableClass CargaSituacao{kCargasUnit, "CargaSituacao", kCargaSituacaoElements};
constexpr soap::RemotableClass NotaFiscal3{kCargasUnit, "NotaFiscal3", kNotaFiscal3Elements, "NotaFiscal"};
constexpr soap::RemotableClass Pedido1{kCargasUnit, "Pedido1", kPedido1Elements, "Pedido"};
constexpr soap::RemotableClass Agrupador{kCargasUnit, "Agrupador", kAgrupadorElements};
constexpr soap::RemotableClass PedidoAgrupamento{kCargasUnit, "PedidoAgrupamento", kPedidoAgrupamentoElements};
constexpr soap::RemotableClass Roteirizacao{kCargasUnit, "Roteirizacao", kRoteirizacaoElements};
constexpr soap::RemotableClass Carga2{kCargasUnit, "Carga2", kCarga2Elements, "Carga"};
constexpr soap::RemotableClass Documento{kCargasUnit, "Documento", kDocumentoElements};
constexpr soap::RemotableClass Pedido2{kCargasUnit, "Pedido2", kPedido2Elements, "Pedido"};

namespace {
// Namespace and XML name together identify a type. Carga1 and Carga2 are both called Carga, as
// Pedido1 and Pedido2 are both Pedido, and only the different namespaces in their rows separate
// them. The last column is a bit mask of services. Pedido1 carries kNFe as well as kCargas, and
// NotaFiscal3 has to carry it too because Pedido1 contains it through NotasFiscais. A new class
// needs a row here, since defining the descriptor does not add it to the group.
constexpr DataModelType kTypes[] = {
    {&AjusteDatasPedido, ns::WebServiceCarga, kCargas},
    {&Carga1, ns::WebServiceCarga, kCargas},
    {&CargaAgrupadaAguardandoIntegracao, ns::WebServiceCarga, kCargas},
    {&CargaCancelamento1, ns::WebServiceCarga, kCargas},
    {&CargaDocumentos, ns::WebServiceCarga, kCargas},
    {&CargaFilhaAguardandoIntegracao, ns::WebServiceCarga, kCargas},
    {&CargaIntegracaoCompleta, ns::WebServiceCarga, kCargas},
    {&CargaSituacao, ns::WebServiceCarga, kCargas},
    {&NotaFiscal3, ns::WebServiceCarga, kCargas | kNFe},
    {&Pedido1, ns::WebServiceCarga, kCargas | kNFe},
    {&Agrupador, ns::WebServiceCargaAgrupamento, kCargas},
    {&PedidoAgrupamento, ns::WebServiceCargaAgrupamento, kCargas},
    {&Roteirizacao, ns::WebServiceCargaAgrupamento, kCargas},
    {&Carga2, ns::WebServiceCargaResumo, kCargas},
    {&Documento, ns::WebServiceCargaResumo, kCargas},
    {&Pedido2, ns::WebServiceCargaResumo, kCargas},
};
} // namespace

// kTypes is hidden in the unnamed namespace, so this group is its way out of the file. The table
// has static storage, which keeps the group's view of it valid for the whole run.
constexpr TypeGroup kCargoLoadOrderSummaryTypes{"cargo load, order and summary messages", kTypes};

} // namespace tms
