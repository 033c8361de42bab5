// Cancellation, MDF-e, NF-e and other integration messages: cargo and CT-e cancellations, manifests,
// invoice data, code records, the REST transport document, yard stages and the pick-up loading.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Lays out, as compile-time data, the XML shape of SOAP messages for cancellations, manifests,
// invoice data and transport documents. An element table pairs wire names with types and flags, a
// RemotableClass ties that table to a unit and a class name, and a kTypes row adds the XML
// namespace and a service mask. The TypeGroup at the end gathers those rows under one label. No
// function runs here, and the rows hold addresses of static objects, so no start-up order is
// involved. A new message therefore needs a table, a class definition and a row.
constexpr soap::Element kCargaCancelamento2Elements[] = {
    {"DataCancelamento", xs::DateTime, opt | nil},
    {"MotivoCancelamento", xs::String, opt | nil},
    {"PossuiDocumentoCancelado", xs::Boolean, opt},
    {"ProtocoloCancelamento", xs::Int, opt},
    {"ProtocoloCarga", xs::Int, opt},
};

// Two rows share a source line, and the sequence runs left to right, then down: ChaveCTe,
// CodigoIntegracao, CodigoRetorno, DataRetorno. Status has a dedicated type here, while the
// element of the same name in EnvioCancelamentoCTe is plain text, so a value needs converting
// between the two.
constexpr soap::Element kEnvioCancelamentoAverbacaoCTeElements[] = {
    {"ChaveCTe", xs::String, opt | nil},        {"CodigoIntegracao", xs::Int, opt},
    {"CodigoRetorno", xs::String, opt | nil},   {"DataRetorno", xs::DateTime, opt | nil},
    {"MensagemRetorno", xs::String, opt | nil}, {"Protocolo", xs::String, opt | nil},
    {"Status", StatusAverbacaoCTe, opt},        {"Tipo", TipoAverbacaoCTe, opt},
};

// Cancelado and Status are strings rather than a Boolean and an enumeration, so the schema type
// does not limit their values and the reader has to interpret the text.
constexpr soap::Element kEnvioCancelamentoCTeElements[] = {
    {"Cancelado", xs::String, opt | nil},
    {"ChaveCTe", xs::String, opt | nil},
    {"DataAnulacao", xs::DateTime, opt | nil},
    {"DataCancelamento", xs::DateTime, opt | nil},
    {"DataRetornoSefaz", xs::DateTime, opt | nil},
    {"MensagemRetornoSefaz", xs::String, opt | nil},
    {"ObservacaoCancelamento", xs::String, opt | nil},
    {"ProtocoloCancelamentoInutilizacao", xs::String, opt | nil},
    {"Status", xs::String, opt | nil},
};

// Rows follow ordinal name order, where uppercase sorts ahead of lowercase: CTes precedes
// CancelarDocumentosEmitidosNoEmbarcador because 'T' comes before 'a'. Put a new row at its
// ordinal place, since an XML schema sequence fixes element order. The fourth value on the two
// list rows is the name of the repeated item element inside the list. Situacao and
// SituacaoCargaNoCancelamento use different types, so their values are not interchangeable.
constexpr soap::Element kEnvioCancelamentoCargaElements[] = {
    {"AverbacaoCTes", ArrayOfEnvioCancelamentoAverbacaoCTe, opt | nil, "EnvioCancelamentoAverbacaoCTe"},
    {"CTes", ArrayOfEnvioCancelamentoCTe, opt | nil, "EnvioCancelamentoCTe"},
    {"CancelarDocumentosEmitidosNoEmbarcador", xs::Boolean, opt},
    {"DataCancelamento", xs::DateTime, opt | nil},
    {"DuplicarCarga", xs::Boolean, opt},
    {"EnviouAverbacoesCTesParaCancelamento", xs::Boolean, opt},
    {"Justificativa", Justificativa, opt | nil},
    {"JustificativaCancelamento", JustificativaCancelamento, opt | nil},
    {"LiberarPedidosParaMontagemCarga", xs::Boolean, opt},
    {"MotivoCancelamento", xs::String, opt | nil},
    {"OperadorResponsavel", xs::String, opt | nil},
    {"ProtocoloCarga", xs::Int, opt},
    {"Situacao", SituacaoCancelamentoCarga, opt},
    {"SituacaoCargaNoCancelamento", SituacaoCarga, opt},
    {"Tipo", TipoCancelamentoCarga, opt},
    {"Usuario", xs::String, opt | nil},
};

// Codigo has no nil flag, so an unset code is expressed by leaving the element out, while the two
// strings may also be sent as nil.
constexpr soap::Element kJustificativaCancelamentoElements[] = {
    {"Codigo", xs::Int, opt},
    {"CodigoIntegradao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// DataAutorizacao is a real DateTime without nil, whereas DataEmissao is nillable text, so the two
// dates need different handling. Likewise Protocolo is a number and ProtocoloAutorizacao a string.
// The CT-e lists differ too: ChavesDeCTe repeats "string" items and ProtocolosDeCTe repeats "int"
// items.
constexpr soap::Element kMDFeElements[] = {
    {"Chave", xs::String, opt | nil},
    {"ChavesDeCTe", ArrayOfstring, opt | nil, "string"},
    {"DataAutorizacao", xs::DateTime, opt},
    {"DataEmissao", xs::String, opt | nil},
    {"Numero", xs::Int, opt},
    {"PDF", xs::String, opt | nil},
    {"Protocolo", xs::Int, opt},
    {"ProtocoloAutorizacao", xs::String, opt | nil},
    {"ProtocolosDeCTe", ArrayOfint, opt | nil, "int"},
    {"Serie", xs::Int, opt},
    {"StatusMDFe", StatusMDFe, opt},
    {"TransportadoraEmitente", Empresa2, opt | nil},
    {"UFDestino", xs::String, opt | nil},
    {"UFOrigem", xs::String, opt | nil},
    {"XML", xs::String, opt | nil},
    {"XMLAutorizacao", xs::String, opt | nil},
};

// Wraps a whole MDFe as a nested element and adds the ports, terminals and voyage around it.
// TransportadoraEmitente is an Empresa1 here but an Empresa2 inside the nested MDFe, so one
// company object cannot fill both. Both terminal lists share the same array type and differ only
// in element name.
constexpr soap::Element kMDFeAquaviarioElements[] = {
    {"Destino", Localidade, opt | nil},
    {"MDFe", MDFe, opt | nil},
    {"Origem", Localidade, opt | nil},
    {"PortoDesembarque", Porto, opt | nil},
    {"PortoEmbarque", Porto, opt | nil},
    {"TerminaisDestino", ArrayOfTerminalPorto, opt | nil, "TerminalPorto"},
    {"TerminaisOrigem", ArrayOfTerminalPorto, opt | nil, "TerminalPorto"},
    {"TipoModalMDFe", TipoModalMDFe, opt},
    {"TransportadoraEmitente", Empresa1, opt | nil},
    {"UsarDadosCTe", xs::Boolean, opt},
    {"UsarSeguroCTe", xs::Boolean, opt},
    {"Viagem", Viagem, opt | nil},
};

// Item names are the XML names and not the C++ ones: ArrayOfValePedagio1 repeats "ValePedagio" and
// ArrayOfMotorista2 repeats "Motorista". Using the numbered names would produce items that do not
// match the contract.
constexpr soap::Element kMDFeManualElements[] = {
    {"ListaCIOT", ArrayOfCIOT, opt | nil, "CIOT"},
    {"ListaValePedagio", ArrayOfValePedagio1, opt | nil, "ValePedagio"},
    {"Motoristas", ArrayOfMotorista2, opt | nil, "Motorista"},
    {"ProtocolosDasCargas", ArrayOfint, opt | nil, "int"},
    {"Veiculo", Veiculo1, opt | nil},
};

// The element starts with a lowercase letter while the class name starts with an uppercase one.
// XML names are case-sensitive, so the two spellings must not be unified.
constexpr soap::Element kProtocoloMDFeManualElements[] = {
    {"protocoloMDFeManual", xs::Int, opt},
};

constexpr soap::Element kCIOTElements[] = {
    {"CNPJCPFResponsavel", xs::String, opt | nil},
    {"Numero", xs::String, opt | nil},
};

// QuantidadeEixos and ValorValePedagio can be omitted but not sent as nil; TipoCompra allows both.
constexpr soap::Element kValePedagio1Elements[] = {
    {"CNPJFornecedor", xs::String, opt | nil},
    {"CNPJResponsavel", xs::String, opt | nil},
    {"CodigoAgendamentoPorto", xs::String, opt | nil},
    {"NumeroComprovante", xs::String, opt | nil},
    {"QuantidadeEixos", xs::Int, opt},
    {"TipoCompra", TipoCompraValePedagio, opt | nil},
    {"ValorValePedagio", xs::Decimal, opt},
};

// Serie is text, so "001" and "1" stay distinct, while Numero is an integer and keeps no leading
// zeros. MDFe declares its Serie as an integer, so the two are not directly comparable.
constexpr soap::Element kDadosNotaFiscalElements[] = {
    {"Chave", xs::String, opt | nil},
    {"CodigoIntegracaoDestinatario", xs::String, opt | nil},
    {"CodigoIntegracaoEmitente", xs::String, opt | nil},
    {"Numero", xs::Int, opt},
    {"NumeroCarga", xs::String, opt | nil},
    {"Serie", xs::String, opt | nil},
};

constexpr soap::Element kInformacoesAdicionaisElements[] = {
    {"GlobalStatus", xs::String, opt | nil},
};

// TipoDT and UnidadeNegocio have this same pair of elements. They stay separate types because each
// is registered under its own XML name.
constexpr soap::Element kMesoRegiaoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

constexpr soap::Element kTipoDTElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// The code here is an integer named Codigo, unlike the textual CodigoIntegracao of the
// neighbouring code records.
constexpr soap::Element kTipoPercursoElements[] = {
    {"Codigo", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
};

constexpr soap::Element kUnidadeNegocioElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// Root of a nested tree: Pedido is a list of Pedido5, each of which holds a list of Stage, and
// Veiculo is a Veiculo2 that can hold trailers. The element is called Pedido in the singular
// although it is a list, and its items are called Pedido as well, so the name appears at two
// levels. The three dates are strings, so their format is not enforced by the schema type.
constexpr soap::Element kDocumentoTransporteElements[] = {
    {"DataCriacaoCarga", xs::String, opt | nil},
    {"DataInicioCarregamento", xs::String, opt | nil},
    {"DataTerminoCarregamento", xs::String, opt | nil},
    {"DocumentoGlobalizado", xs::Boolean, opt},
    {"ExternalID1", xs::String, opt | nil},
    {"ExternalID2", xs::String, opt | nil},
    {"Filial", Filial1, opt | nil},
    {"InformacoesAdicionais", InformacoesAdicionais, opt | nil},
    {"Lacres", ArrayOfstring, opt | nil, "string"},
    {"Motoristas", ArrayOfMotorista3, opt | nil, "Motorista"},
    {"NumeroCarga", xs::String, opt | nil},
    {"Pedido", ArrayOfPedido5, opt | nil, "Pedido"},
    {"TipoCargaEmbarcador", TipoCargaEmbarcador, opt | nil},
    {"TipoDT", TipoDT, opt | nil},
    {"TipoOperacao", TipoOperacao, opt | nil},
    {"TransportadoraEmitente", Empresa2, opt | nil},
    {"UnidadeNegocio", UnidadeNegocio, opt | nil},
    {"Veiculo", Veiculo2, opt | nil},
};

constexpr soap::Element kMotorista3Elements[] = {
    {"CPF", xs::String, opt | nil},
    {"Nome", xs::String, opt | nil},
};

// Recursive: Reboques is a list of the same Veiculo2 type, with items named "Veiculo". A vehicle
// with two trailers is one Veiculo whose Reboques holds two more. The recursion ends because the
// list may be absent or nil.
constexpr soap::Element kVeiculo2Elements[] = {
    {"Placa", xs::String, opt | nil},
    {"Reboques", ArrayOfVeiculo2, opt | nil, "Veiculo"},
};

constexpr soap::Element kPedido5Elements[] = {
    {"ProtocoloPedido", xs::String, opt | nil},
    {"Stage", ArrayOfStage, opt | nil, "Stage"},
    {"TipoPercurso", TipoPercurso, opt | nil},
};

// TipoPercurso has the type Vazio and no nil flag here, while the element of the same name in
// Pedido5 uses the TipoPercurso record and may be nil. Expedidor and Recebedor share the Cliente
// type, so only the element name tells the two parties apart.
constexpr soap::Element kStageElements[] = {
    {"Agrupamento", xs::String, opt | nil},
    {"CanalEntrega", CanalEntrega, opt | nil},
    {"CanalVenda", CanalVenda, opt | nil},
    {"Distancia", xs::Decimal, opt},
    {"Expedidor", Cliente, opt | nil},
    {"ModeloVeicular", ModeloVeicular, opt | nil},
    {"NaoPossuiValePedagio", xs::Boolean, opt},
    {"NumeroStage", xs::String, opt | nil},
    {"NumeroVeiculo", xs::Int, opt},
    {"OrdemEntrega", xs::Int, opt},
    {"Recebedor", Cliente, opt | nil},
    {"RelevanciaCusto", xs::Boolean, opt},
    {"TipoModal", TipoModal, opt},
    {"TipoPercurso", Vazio, opt},
};

constexpr soap::Element kAtualizacaoStatusEtapaElements[] = {
    {"Data", xs::String, opt | nil},
    {"Hora", xs::String, opt | nil},
    {"Status", xs::String, opt | nil},
};

// Motorista is a single record here, whereas DocumentoTransporte carries a Motoristas list.
// Pedidos uses Pedido3, which is unrelated to the Pedido5 of the transport document even though
// both appear as "Pedido" in XML.
constexpr soap::Element kCarregamento2Elements[] = {
    {"DataHoraEncaixe", xs::String, opt | nil},
    {"Filial", Filial2, opt | nil},
    {"ModeloVeicular", ModeloVeicular, opt | nil},
    {"Motorista", Motorista2, opt | nil},
    {"Pedidos", ArrayOfPedido3, opt | nil, "Pedido"},
    {"TipoCarga", TipoCargaEmbarcador, opt | nil},
    {"TipoOperacao", TipoOperacao, opt | nil},
    {"Transportador", Empresa2, opt | nil},
    {"Veiculo", Veiculo1, opt | nil},
};

// CodigoIntegracao is an integer for the order but a string for its products in Produto2, so the
// same element name needs a different conversion at each level.
constexpr soap::Element kPedido3Elements[] = {
    {"CodigoIntegracao", xs::Int, opt},
    {"IdLote", xs::Int, opt},
    {"IdProposta", xs::Int, opt},
    {"Produtos", ArrayOfProduto2, opt | nil, "Produto"},
};

constexpr soap::Element kProduto2Elements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Peso", xs::Decimal, opt},
    {"Quantidade", xs::Decimal, opt},
};

} // namespace

// The optional fourth argument is the XML name, given when the C++ name carries a number to keep
// it unique. Here CargaCancelamento2 appears on the wire as CargaCancelamento; classes without the
// argument have no such suffix. Tables above already mention classes defined below, such as MDFe,
// which works because an included header declares them first.
constexpr soap::RemotableClass CargaCancelamento2{kCargasUnit, "CargaCancelamento2", kCargaCancelamento2Elements,
                                                  "CargaCancelamento"};
constexpr soap::RemotableClass EnvioCancelamentoAverbacaoCTe{kCargasUnit, "EnvioCancelamentoAverbacaoCTe",
                                                             kEnvioCancelamentoAverbacaoCTeElements};
constexpr soap::RemotableClass EnvioCancelamentoCTe{kCargasUnit, "EnvioCancelamentoCTe", kEnvioCancelamentoCTeElements};
constexpr soap::RemotableClass EnvioCancelamentoCarga{kCargasUnit, "EnvioCancelamentoCarga",
                                                      kEnvioCancelamentoCargaElements};
constexpr soap::RemotableClass JustificativaCancelamento{kCargasUnit, "JustificativaCancelamento",
                                                         kJustificativaCancelamentoElements};
constexpr soap::RemotableClass MDFe{kMDFeUnit, "MDFe", kMDFeElements};
constexpr soap::RemotableClass MDFeAquaviario{kMDFeUnit, "MDFeAquaviario", kMDFeAquaviarioElements};
constexpr soap::RemotableClass MDFeManual{kMDFeUnit, "MDFeManual", kMDFeManualElements};
constexpr soap::RemotableClass ProtocoloMDFeManual{kMDFeUnit, "ProtocoloMDFeManual", kProtocoloMDFeManualElements};
constexpr soap::RemotableClass CIOT{kMDFeUnit, "CIOT", kCIOTElements};
// Declared with kNFeUnit although its row below uses the ns::MDFe namespace and a mask of kNFe |
// kMDFe: unit, namespace and mask are independent settings.
constexpr soap::RemotableClass ValePedagio1{kNFeUnit, "ValePedagio1", kValePedagio1Elements, "ValePedagio"};
constexpr soap::RemotableClass DadosNotaFiscal{kNFeUnit, "DadosNotaFiscal", kDadosNotaFiscalElements};
constexpr soap::RemotableClass InformacoesAdicionais{kCargasUnit, "InformacoesAdicionais",
                                                     kInformacoesAdicionaisElements};
constexpr soap::RemotableClass MesoRegiao{kCargasUnit, "MesoRegiao", kMesoRegiaoElements};
constexpr soap::RemotableClass TipoDT{kCargasUnit, "TipoDT", kTipoDTElements};
constexpr soap::RemotableClass TipoPercurso{kCargasUnit, "TipoPercurso", kTipoPercursoElements};
constexpr soap::RemotableClass UnidadeNegocio{kCargasUnit, "UnidadeNegocio", kUnidadeNegocioElements};
constexpr soap::RemotableClass DocumentoTransporte{kCargasUnit, "DocumentoTransporte", kDocumentoTransporteElements};
constexpr soap::RemotableClass Motorista3{kCargasUnit, "Motorista3", kMotorista3Elements, "Motorista"};
constexpr soap::RemotableClass Veiculo2{kCargasUnit, "Veiculo2", kVeiculo2Elements, "Veiculo"};
constexpr soap::RemotableClass Pedido5{kCargasUnit, "Pedido5", kPedido5Elements, "Pedido"};
constexpr soap::RemotableClass Stage{kCargasUnit, "Stage", kStageElements};
constexpr soap::RemotableClass AtualizacaoStatusEtapa{kCargasUnit, "AtualizacaoStatusEtapa",
                                                      kAtualizacaoStatusEtapaElements};
constexpr soap::RemotableClass Carregamento2{kCargasUnit, "Carregamento2", kCarregamento2Elements, "Carregamento"};
constexpr soap::RemotableClass Pedido3{kCargasUnit, "Pedido3", kPedido3Elements, "Pedido"};
constexpr soap::RemotableClass Produto2{kCargasUnit, "Produto2", kProduto2Elements, "Produto"};

namespace {
// Each row joins a class to its XML namespace and a mask of services, combined with | when there
// are several. The namespace is what separates equal XML names: Pedido5 and Pedido3 are both
// "Pedido", but in ns::WebServiceRestUnilever and ns::WebServiceCarregamentoEncaixeRetira. A class
// defined above but left out of this table would not be part of the group. When widening a mask,
// check the types its elements refer to: MDFeManual is kMDFe, and both CIOT and ValePedagio1
// include that bit.
constexpr DataModelType kTypes[] = {
    {&CargaCancelamento2, ns::WebServiceCargaCancelamento, kCargas},
    {&EnvioCancelamentoAverbacaoCTe, ns::WebServiceCargaCancelamento, kCargas},
    {&EnvioCancelamentoCTe, ns::WebServiceCargaCancelamento, kCargas},
    {&EnvioCancelamentoCarga, ns::WebServiceCargaCancelamento, kCargas},
    {&JustificativaCancelamento, ns::WebServiceCargaCancelamento, kCargas},
    {&MDFe, ns::WebServiceMDFe, kMDFe},
    {&MDFeAquaviario, ns::WebServiceMDFe, kMDFe},
    {&MDFeManual, ns::WebServiceMDFe, kMDFe},
    {&ProtocoloMDFeManual, ns::WebServiceMDFe, kMDFe},
    {&CIOT, ns::MDFe, kMDFe},
    {&ValePedagio1, ns::MDFe, kNFe | kMDFe},
    {&DadosNotaFiscal, ns::WebServiceNFe, kNFe},
    {&InformacoesAdicionais, ns::WebService, kCargas},
    {&MesoRegiao, ns::WebService, kAll},
    {&TipoDT, ns::WebService, kCargas},
    {&TipoPercurso, ns::WebService, kCargas},
    {&UnidadeNegocio, ns::WebService, kCargas},
    {&DocumentoTransporte, ns::WebServiceRest, kCargas},
    {&Motorista3, ns::WebServiceRest, kCargas},
    {&Veiculo2, ns::WebServiceRest, kCargas},
    {&Pedido5, ns::WebServiceRestUnilever, kCargas},
    {&Stage, ns::WebServiceRestUnilever, kCargas},
    {&AtualizacaoStatusEtapa, ns::WebServiceGestaoPatio, kCargas},
    {&Carregamento2, ns::WebServiceCarregamentoEncaixeRetira, kCargas},
    {&Pedido3, ns::WebServiceCarregamentoEncaixeRetira, kCargas},
    {&Produto2, ns::WebServiceCarregamentoEncaixeRetira, kCargas},
};
} // namespace

// Gathers the rows under a readable label. A constexpr object at namespace scope has internal
// linkage by default, so use from another source file depends on an earlier extern declaration in
// an included header.
constexpr TypeGroup kCancellationMDFeNFeTypes{"cancellation, MDF-e, NF-e and other messages", kTypes};

} // namespace tms
