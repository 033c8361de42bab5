// Contracts of orders and products: the product record with its sub-records, order changes, branches and sales
// organisation per product, and the freight apportioned per product.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Describes the order and product records of the service as constant tables. Each record has a
// list of elements, then a RemotableClass that joins the list to a name, and then a row in kTypes
// that adds the XML namespace and the services using it; kOrderProductTypes exposes the rows as
// one group. Every element is optional. Strings, arrays and nested records also accept nil, while
// numbers, booleans and enumerations mostly do not. Records refer to each other by descriptor, so
// an element can name a type that is defined further down.
constexpr soap::Element kBlocosPedidosCarregamentoElements[] = {
    {"BlocosCarregamento", ArrayOfBlocoCarregamento2, opt | nil, "BlocoCarregamento"},
    {"ProtocoloPedido", xs::Int, opt},
};

// CanalVenda has the same three elements in a list of its own, so an element added here does not
// appear there.
constexpr soap::Element kCanalEntregaElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Filial", Filial2, opt | nil},
};

constexpr soap::Element kCanalVendaElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Filial", Filial2, opt | nil},
};

constexpr soap::Element kDepositoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// The credit and debit accounts share the type PlanoDeConta, and only the element name tells them
// apart.
constexpr soap::Element kFinalidadeProdutoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"PlanoContaCredito", PlanoDeConta, opt | nil},
    {"PlanoContaDebito", PlanoDeConta, opt | nil},
};

// NivelPrioridade and Roteiriza lack nil: they can be left out, but not sent as an explicit null.
constexpr soap::Element kLinhaSeparacaoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil}, {"Descricao", xs::String, opt | nil}, {"Filial", Filial2, opt | nil},
    {"NivelPrioridade", xs::Int, opt},           {"Roteiriza", xs::Boolean, opt},
};

constexpr soap::Element kMarcaProdutoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// Names run in ordinal order, capitals before lower case, so CSTICMS comes before Camada and
// CodigoProduto before CodigocEAN. A new element belongs at its place in that order, since a
// schema sequence fixes element positions. Imuno is the only integer here that accepts nil. For
// arrays the fourth value names the single item: ProdutoLotes holds Lote elements. Filiais and
// Organizacao use one name for both the array and its items, so an element of that name contains
// others of the same name.
constexpr soap::Element kProduto1Elements[] = {
    {"Altura", xs::Decimal, opt},
    {"AlturaCM", xs::Decimal, opt},
    {"Atualizar", xs::Boolean, opt},
    {"CSTICMS", xs::String, opt | nil},
    {"Camada", xs::Decimal, opt},
    {"Canal", xs::String, opt | nil},
    {"CanalDistribuicao", xs::String, opt | nil},
    {"ClasseLogistica", xs::String, opt | nil},
    {"Codigo", xs::Int, opt},
    {"CodigoDocumentacao", xs::String, opt | nil},
    {"CodigoEAN", xs::String, opt | nil},
    {"CodigoGrupoProduto", xs::String, opt | nil},
    {"CodigoNCM", xs::String, opt | nil},
    {"CodigoNFCI", xs::String, opt | nil},
    {"CodigoOrganizacao", xs::String, opt | nil},
    {"CodigoProduto", xs::String, opt | nil},
    {"CodigocEAN", xs::String, opt | nil},
    {"Comprimento", xs::Decimal, opt},
    {"ComprimentoCM", xs::Decimal, opt},
    {"DescricaoGrupoProduto", xs::String, opt | nil},
    {"DescricaoProduto", xs::String, opt | nil},
    {"EnderecoProduto", EnderecoProduto, opt | nil},
    {"Filiais", ArrayOfFiliais, opt | nil, "Filiais"},
    {"FinalidadeProduto", FinalidadeProduto, opt | nil},
    {"IdDemanda", xs::String, opt | nil},
    {"Imuno", xs::Int, opt | nil},
    {"InativarCadastro", xs::Boolean, opt},
    {"Largura", xs::Decimal, opt},
    {"LarguraCM", xs::Decimal, opt},
    {"Lastro", xs::Decimal, opt},
    {"LinhaSeparacao", LinhaSeparacao, opt | nil},
    {"MarcaProduto", MarcaProduto, opt | nil},
    {"MetroCubito", xs::Decimal, opt},
    {"Observacao", xs::String, opt | nil},
    {"ObservacaoCarga", xs::String, opt | nil},
    {"Organizacao", ArrayOfOrganizacao, opt | nil, "Organizacao"},
    {"OrigemMercadoria", xs::String, opt | nil},
    {"PalletFechado", xs::Boolean, opt},
    {"PesoLiquidoUnitario", xs::Decimal, opt},
    {"PesoTotalEmbalagem", xs::Decimal, opt},
    {"PesoUnitario", xs::Decimal, opt},
    {"ProdutoDivisoesCapacidade", ArrayOfProdutoDivisaoCapacidade, opt | nil, "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", ArrayOfLote, opt | nil, "Lote"},
    {"QtdPalet", xs::Decimal, opt},
    {"Quantidade", xs::Decimal, opt},
    {"QuantidadeCaixa", xs::Int, opt},
    {"QuantidadeCaixaPorPallet", xs::Int, opt},
    {"QuantidadeCaixasVazias", xs::Int, opt},
    {"QuantidadeCaixasVaziasPlanejadas", xs::Int, opt},
    {"QuantidadeEmbalagem", xs::Decimal, opt},
    {"QuantidadePallet", xs::Decimal, opt},
    {"QuantidadePlanejada", xs::Decimal, opt},
    {"QuantidadePorCaixa", xs::Int, opt},
    {"Setor", xs::String, opt | nil},
    {"SetorLogistica", xs::String, opt | nil},
    {"SiglaModalidade", xs::String, opt | nil},
    {"SiglaUnidade", xs::String, opt | nil},
    {"TemperaturaTransporte", xs::String, opt | nil},
    {"TipoEmbalagem", TipoEmbalagem, opt | nil},
    {"UnidadeMedida", xs::String, opt | nil},
    {"ValorDesconto", xs::Decimal, opt},
    {"ValorTotal", xs::Decimal, opt},
    {"ValorUnitario", xs::Decimal, opt},
};

// Coluna and Piso are integers with nil, so an unknown position can be sent as null instead of
// zero. The two quantities and Capacidade can only be left out.
constexpr soap::Element kProdutoDivisaoCapacidadeElements[] = {
    {"Capacidade", xs::Decimal, opt},
    {"Coluna", xs::Int, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Piso", xs::Int, opt | nil},
    {"Quantidade", xs::Decimal, opt},
    {"QuantidadePlanejada", xs::Decimal, opt},
    {"UnidadeDeMedida", UnidadeDeMedida, opt | nil},
};

// One row ties a product to an invoice key, a load and an order, with its apportioned amounts. The
// breakdown by component hangs below it in ListaRateioComponentes, whose items are described by
// the next list.
constexpr soap::Element kRateioFreteProdutoElements[] = {
    {"ChaveNFe", xs::String, opt | nil},
    {"CodigoProduto", xs::String, opt | nil},
    {"DescricaoProduto", xs::String, opt | nil},
    {"ListaRateioComponentes", ArrayOfRateioFreteProdutoComponentes, opt | nil, "RateioFreteProdutoComponentes"},
    {"NumeroCarga", xs::String, opt | nil},
    {"NumeroPedido", xs::String, opt | nil},
    {"ValorRateado", xs::Decimal, opt},
    {"ValorRateadoFreteLiquido", xs::Decimal, opt},
    {"ValorRateadoICMS", xs::Decimal, opt},
    {"ValorRateadoValePedagio", xs::Decimal, opt},
};

// The literals are the element names in the XML, so ValorRateadoComponete has to stay letter for
// letter to match the service.
constexpr soap::Element kRateioFreteProdutoComponentesElements[] = {
    {"CodigoIntegracaoComponente", xs::String, opt | nil},
    {"DescricaoComponente", xs::String, opt | nil},
    {"ValorRateadoComponete", xs::Decimal, opt},
};

constexpr soap::Element kTipoEmbalagemElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

// Reads row by row, left to right, and keeps the same name order as the one-column lists.
// DataPrevisaoEntrega and ETA are strings, so the date format is not enforced by the type. Three
// elements share the type Pessoa and differ only in role.
constexpr soap::Element kAlteracaoPedidoElements[] = {
    {"Companhia", xs::String, opt | nil},   {"DataPrevisaoEntrega", xs::String, opt | nil},
    {"Destinatario", Pessoa, opt | nil},    {"ETA", xs::String, opt | nil},
    {"Navio", xs::String, opt | nil},       {"Ordem", xs::String, opt | nil},
    {"PesoBrutoTotal", xs::Decimal, opt},   {"PortoChegada", xs::String, opt | nil},
    {"PortoSaida", xs::String, opt | nil},  {"ProtocoloIntegracaoPedido", xs::Int, opt},
    {"Recebedor", Pessoa, opt | nil},       {"Remetente", Pessoa, opt | nil},
    {"Reserva", xs::String, opt | nil},     {"Resumo", xs::String, opt | nil},
    {"Temperatura", xs::String, opt | nil}, {"TipoEmbarque", xs::String, opt | nil},
    {"Vendedor", xs::String, opt | nil},
};

// Situacao and UsoMaterial are enumerations without nil: an unset value has to be omitted. This is
// the item type of the Filiais array in the product.
constexpr soap::Element kFiliaisElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"NCM", xs::String, opt | nil},
    {"Situacao", SituacaoFilial, opt},
    {"UsoMaterial", UsoMaterial, opt},
};

// All values are strings, including Nivel, so a level is not compared or checked as a number by
// its type.
constexpr soap::Element kOrganizacaoElements[] = {
    {"Canal", xs::String, opt | nil},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"DescricaoHierarquia", xs::String, opt | nil},
    {"Hierarquia", xs::String, opt | nil},
    {"Nivel", xs::String, opt | nil},
    {"Setor", xs::String, opt | nil},
};

// ProtocoloIntegracaoPedido has the same name and type as in kAlteracaoPedidoElements, which lets
// an answer be matched to the change it concerns.
constexpr soap::Element kRetornoAlteracaoPedidoElements[] = {
    {"MotivoRejeicao", xs::String, opt | nil},
    {"ProtocoloIntegracaoPedido", xs::Int, opt},
    {"Situacao", SituacaoAlteracaoPedido, opt},
};

// Has the elements of the channel records plus NivelPrioridade, but its type belongs to another
// XML namespace, as its row in kTypes shows.
constexpr soap::Element kEnderecoProdutoElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Filial", Filial2, opt | nil},
    {"NivelPrioridade", xs::Int, opt},
};

} // namespace

// The element lists are private to this file, while these descriptors stand outside the anonymous
// namespace so that other tables can refer to them. Each one follows its list because a constexpr
// object needs the complete array.
constexpr soap::RemotableClass BlocosPedidosCarregamento{kCargasUnit, "BlocosPedidosCarregamento",
                                                         kBlocosPedidosCarregamentoElements};
constexpr soap::RemotableClass CanalEntrega{kCargasUnit, "CanalEntrega", kCanalEntregaElements};
constexpr soap::RemotableClass CanalVenda{kCargasUnit, "CanalVenda", kCanalVendaElements};
constexpr soap::RemotableClass Deposito{kCargasUnit, "Deposito", kDepositoElements};
constexpr soap::RemotableClass FinalidadeProduto{kCargasUnit, "FinalidadeProduto", kFinalidadeProdutoElements};
constexpr soap::RemotableClass LinhaSeparacao{kCargasUnit, "LinhaSeparacao", kLinhaSeparacaoElements};
constexpr soap::RemotableClass MarcaProduto{kCargasUnit, "MarcaProduto", kMarcaProdutoElements};
// The fourth argument is the name without the digit: code says Produto1, the XML type is Produto.
// The other classes in this file need no such argument because both names agree.
constexpr soap::RemotableClass Produto1{kCargasUnit, "Produto1", kProduto1Elements, "Produto"};
constexpr soap::RemotableClass ProdutoDivisaoCapacidade{kCargasUnit, "ProdutoDivisaoCapacidade",
                                                        kProdutoDivisaoCapacidadeElements};
constexpr soap::RemotableClass RateioFreteProduto{kCargasUnit, "RateioFreteProduto", kRateioFreteProdutoElements};
constexpr soap::RemotableClass RateioFreteProdutoComponentes{kCargasUnit, "RateioFreteProdutoComponentes",
                                                             kRateioFreteProdutoComponentesElements};
constexpr soap::RemotableClass TipoEmbalagem{kCargasUnit, "TipoEmbalagem", kTipoEmbalagemElements};
constexpr soap::RemotableClass AlteracaoPedido{kCargasUnit, "AlteracaoPedido", kAlteracaoPedidoElements};
constexpr soap::RemotableClass Filiais{kCargasUnit, "Filiais", kFiliaisElements};
constexpr soap::RemotableClass Organizacao{kCargasUnit, "Organizacao", kOrganizacaoElements};
constexpr soap::RemotableClass RetornoAlteracaoPedido{kCargasUnit, "RetornoAlteracaoPedido",
                                                      kRetornoAlteracaoPedidoElements};
constexpr soap::RemotableClass EnderecoProduto{kCargasUnit, "EnderecoProduto", kEnderecoProdutoElements};

namespace {
// The last column combines service bits. A type must cover at least the services of whatever
// contains it: Produto1 has kCargas | kNFe, and so do its parts defined here, such as
// LinhaSeparacao, Filiais and EnderecoProduto. RateioFreteProduto and its components are used by
// kCargas alone. The namespace belongs to the type and not to its container, so one product mixes
// elements from three namespaces.
constexpr DataModelType kTypes[] = {
    {&BlocosPedidosCarregamento, ns::EmbarcadorPedido, kCargas},
    {&CanalEntrega, ns::EmbarcadorPedido, kCargas},
    {&CanalVenda, ns::EmbarcadorPedido, kCargas},
    {&Deposito, ns::EmbarcadorPedido, kCargas},
    {&FinalidadeProduto, ns::EmbarcadorPedido, kCargas | kNFe},
    {&LinhaSeparacao, ns::EmbarcadorPedido, kCargas | kNFe},
    {&MarcaProduto, ns::EmbarcadorPedido, kCargas | kNFe},
    {&Produto1, ns::EmbarcadorPedido, kCargas | kNFe},
    {&ProdutoDivisaoCapacidade, ns::EmbarcadorPedido, kCargas | kNFe},
    {&RateioFreteProduto, ns::EmbarcadorPedido, kCargas},
    {&RateioFreteProdutoComponentes, ns::EmbarcadorPedido, kCargas},
    {&TipoEmbalagem, ns::EmbarcadorPedido, kCargas | kNFe},
    {&AlteracaoPedido, ns::WebServicePedido, kCargas},
    {&Filiais, ns::WebServicePedido, kCargas | kNFe},
    {&Organizacao, ns::WebServicePedido, kCargas | kNFe},
    {&RetornoAlteracaoPedido, ns::WebServicePedido, kCargas},
    {&EnderecoProduto, ns::EmbarcadorProdutos, kCargas | kNFe},
};
} // namespace

// Gives the private table a name that can be used outside this file. A class that is defined above
// but has no row in kTypes would not be part of the group.
constexpr TypeGroup kOrderProductTypes{"order and product", kTypes};

} // namespace tms
