// Contracts of the trips: a trip with its deliveries, their invoices and items, a planned trip with its
// planned deliveries, and a trip's route as a list of points.
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include "webservice_clients/runtime/xs_types.h"

namespace route_monitoring {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Top of a four-level tree: Viagem holds Entregas, each Entrega holds NotasFiscais, and each
// NotaFiscal holds Itens. Motorista and Produto are plain text here, although the header also
// declares classes with those names. The temperatures are Int, so fractions of a degree cannot be
// stored. ViagemPrioritaria is an Int too, while PossuiOrdemEspecial is a Boolean.
constexpr soap::Element kViagem[] = {
    {"Identificador", xs::String, opt},
    {"EstimativaInicio", xs::DateTime, req},
    {"EstimativaFim", xs::DateTime, req},
    {"IdCliente", xs::Int, nil},
    {"IdEmbarcador", xs::Int, nil},
    {"IdUnidade", xs::Int, nil},
    {"CNPJUnidade", xs::String, opt},
    {"IdCooperativa", xs::Int, nil},
    {"IdTransportadora", xs::Int, nil},
    {"CodigoOrigem", xs::String, opt},
    {"Origem", xs::String, opt},
    {"CodigoDestino", xs::String, opt},
    {"Destino", xs::String, opt},
    {"TemperaturaMinima", xs::Int, nil},
    {"TemperaturaMaxima", xs::Int, nil},
    {"Produto", xs::String, opt},
    {"Observacoes", xs::String, opt},
    {"Motorista", xs::String, opt},
    {"Placa", xs::String, opt},
    {"FoneMotorista", xs::String, opt},
    {"Tipo", xs::String, opt},
    {"Peso", xs::Decimal, nil},
    {"Valor", xs::Decimal, nil},
    {"Cubagem", xs::Decimal, nil},
    {"ViagemPrioritaria", xs::Int, req},
    {"Entregas", ArrayOfEntrega, opt},
    {"NumeroOrdemCarregamento", xs::String, opt},
    {"QtdCaixas", xs::Int, req},
    {"PossuiOrdemEspecial", xs::Boolean, req},
    {"InicioCarregamento", xs::DateTime, nil},
    {"FimCarregamento", xs::DateTime, nil},
    {"InicioPreFrio", xs::DateTime, nil},
};

// Read the rows left to right, then down: Sequencia is index 0, Codigo 1, Referencia 2 and
// Latitude 3. Inserting an entry shifts the slots after it. The receiving hours, IniRecebManha to
// FimRecebTarde, are text and not DateTime, so nothing in this table enforces a time format.
constexpr soap::Element kEntrega[] = {
    {"Sequencia", xs::Short, req},        {"Codigo", xs::String, opt},        {"Referencia", xs::String, opt},
    {"Latitude", xs::Decimal, nil},       {"Longitude", xs::Decimal, nil},    {"EstimativaInicio", xs::DateTime, req},
    {"EstimativaFim", xs::DateTime, req}, {"Peso", xs::Decimal, nil},         {"Cubagem", xs::Decimal, nil},
    {"Valor", xs::Decimal, nil},          {"Endereco", xs::String, opt},      {"Bairro", xs::String, opt},
    {"Cidade", xs::String, opt},          {"TipoCliente", xs::String, opt},   {"NotasFiscais", ArrayOfNotaFiscal, opt},
    {"QtdCaixas", xs::Int, req},          {"TempoEntrega", xs::Int, nil},     {"IniRecebManha", xs::String, opt},
    {"FimRecebManha", xs::String, opt},   {"IniRecebTarde", xs::String, opt}, {"FimRecebTarde", xs::String, opt},
};

// The seller, promoter, supervisor and manager are flattened into text elements of the invoice
// instead of nested contracts. IdVendedor, IdPromotor and IdGerente are text as well, unlike the
// Int ids of kViagem. The supervisor has a CodigoSupervisor but no IdSupervisor, so code that
// treats the four roles alike would raise an exception on that name.
constexpr soap::Element kNotaFiscal[] = {
    {"Sequencia", xs::Short, req},        {"Numero", xs::String, opt},          {"Serie", xs::Int, nil},
    {"TipoOperacao", xs::String, opt},    {"Referencia", xs::String, opt},      {"EstimativaInicio", xs::DateTime, req},
    {"EstimativaFim", xs::DateTime, req}, {"Peso", xs::Decimal, nil},           {"PesoLiquido", xs::Decimal, nil},
    {"Cubagem", xs::Decimal, nil},        {"Valor", xs::Decimal, nil},          {"Observacoes", xs::String, opt},
    {"CodigoVendedor", xs::String, opt},  {"CodigoPromotor", xs::String, opt},  {"CodigoSupervisor", xs::String, opt},
    {"CodigoGerente", xs::String, opt},   {"IdVendedor", xs::String, opt},      {"NomeVendedor", xs::String, opt},
    {"FoneVendedor", xs::String, opt},    {"EmailVendedor", xs::String, opt},   {"NomeSupervisor", xs::String, opt},
    {"FoneSupervisor", xs::String, opt},  {"EmailSupervisor", xs::String, opt}, {"IdPromotor", xs::String, opt},
    {"NomePromotor", xs::String, opt},    {"FonePromotor", xs::String, opt},    {"EmailPromotor", xs::String, opt},
    {"IdGerente", xs::String, opt},       {"NomeGerente", xs::String, opt},     {"FoneGerente", xs::String, opt},
    {"EmailGerente", xs::String, opt},    {"Itens", ArrayOfItem, opt},          {"DivisaoEmpresarial", xs::Int, nil},
    {"NumeroOrdem", xs::String, opt},     {"QtdCaixas", xs::Int, req},          {"OrdemEspecial", xs::Boolean, req},
    {"NumeroPedido", xs::Int, nil},
};

// Sequencia is an unsignedByte, which ends at 255, while deliveries and invoices number theirs
// with a Short, up to 32767. An invoice with 300 items therefore cannot give each item its own
// number. Unit and total weights are separate elements, and setting one does not recompute the
// other.
constexpr soap::Element kItem[] = {
    {"Sequencia", xs::UnsignedByte, req},   {"Codigo", xs::String, opt},
    {"Descricao", xs::String, opt},         {"Unidade", xs::String, opt},
    {"Quantidade", xs::Decimal, req},       {"ValorUnitario", xs::Decimal, req},
    {"PesoUnitario", xs::Decimal, req},     {"PesoTotalBruto", xs::Decimal, req},
    {"PesoTotalLiquido", xs::Decimal, req}, {"PesoLiquidoUnitario", xs::Decimal, req},
    {"CubagemUnitaria", xs::Decimal, req},  {"Lote", xs::String, opt},
    {"ValidoAte", xs::DateTime, nil},       {"FabricadoEm", xs::DateTime, nil},
    {"DiasValidade", xs::Int, req},
};

// QtdEntregas is a slot of its own, not derived from the length of Entregas. After adding a
// planned delivery to the array, the caller has to update the count, and likewise the weight,
// volume and value totals. The owner ids are nil as in kViagem, whereas Id, IdVeiculo and Status
// are req.
constexpr soap::Element kViagemPlanejada[] = {
    {"Id", xs::Int, req},
    {"Identificador", xs::String, opt},
    {"DataCriacao", xs::DateTime, req},
    {"DataEstimada", xs::DateTime, req},
    {"CodigoRota", xs::String, opt},
    {"IdVeiculo", xs::Int, req},
    {"PesoTotal", xs::Decimal, req},
    {"PesoLiquidoTotal", xs::Decimal, req},
    {"CubagemTotal", xs::Decimal, req},
    {"ValorTotal", xs::Decimal, req},
    {"QtdCaixas", xs::Int, req},
    {"QtdEntregas", xs::Int, req},
    {"DataConfirmacao", xs::DateTime, nil},
    {"Observacoes", xs::String, opt},
    {"IdEmbarcador", xs::Int, nil},
    {"IdUnidade", xs::Int, nil},
    {"IdCooperativa", xs::Int, nil},
    {"IdTransportadora", xs::Int, nil},
    {"Status", xs::Int, req},
    {"Placa", xs::String, opt},
    {"CNPJUnidade", xs::String, opt},
    {"OrdemEmbarque", xs::String, opt},
    {"Doca", xs::String, opt},
    {"Entregas", ArrayOfEntregaPlanejada, opt, "EntregaPlanejada"},
};

// Not a variant of kEntrega: Sequencia is an Int here and a Short there, the customer is given by
// CodigoCliente, and there are no address, coordinates or invoices. Code written for one class
// cannot be pointed at the other, because both the names and the kinds are checked.
constexpr soap::Element kEntregaPlanejada[] = {
    {"Id", xs::Int, req},
    {"DataCriacao", xs::DateTime, req},
    {"CodigoCliente", xs::String, opt},
    {"IdReferencia", xs::Int, req},
    {"PesoTotal", xs::Decimal, req},
    {"PesoLiquidoTotal", xs::Decimal, req},
    {"CubagemTotal", xs::Decimal, req},
    {"ValorTotal", xs::Decimal, req},
    {"QtdCaixas", xs::Int, req},
    {"Sequencia", xs::Int, req},
    {"Observacoes", xs::String, opt},
    {"Status", xs::Int, req},
    {"EstimativaInicio", xs::DateTime, req},
    {"EstimativaFim", xs::DateTime, req},
};

// Identificador and Placa are the only elements here that can tie a route to a trip; both are text
// marked opt, and there is no numeric trip id.
constexpr soap::Element kRoteiroViagem[] = {
    {"Identificador", xs::String, opt},
    {"Placa", xs::String, opt},
    {"Coordenadas", ArrayOfCoordenadaRoteiro, opt, "CoordenadaRoteiro"},
    {"Observacoes", xs::String, opt},
};

// Latitude and Longitude are req, while a delivery's coordinates in kEntrega are nil. Each point
// also carries its position in Orderm, separate from its index in the array, so moving points
// within the array does not renumber them.
constexpr soap::Element kCoordenadaRoteiro[] = {
    {"Latitude", xs::Decimal, req},
    {"Longitude", xs::Decimal, req},
    {"Orderm", xs::Int, req},
};

} // namespace

// The tables above refer to array types defined below. That works because the header declares them
// first and a row keeps only a pointer to its type; dropping a declaration there would break the
// tables.
constexpr soap::RemotableClass Viagem{kUnit, "Viagem", kViagem};
constexpr soap::RemotableClass Entrega{kUnit, "Entrega", kEntrega};
// Entregas in kViagem uses this type without the fourth field that kViagemPlanejada gives for its
// own array.
constexpr soap::ArrayType ArrayOfEntrega{kUnit, "ArrayOfEntrega", Entrega};
constexpr soap::RemotableClass NotaFiscal{kUnit, "NotaFiscal", kNotaFiscal};
constexpr soap::ArrayType ArrayOfNotaFiscal{kUnit, "ArrayOfNotaFiscal", NotaFiscal};
constexpr soap::RemotableClass Item{kUnit, "Item", kItem};
constexpr soap::ArrayType ArrayOfItem{kUnit, "ArrayOfItem", Item};
// Planned trips have their own class and delivery array. An ArrayOfEntrega and an
// ArrayOfEntregaPlanejada have different item types, even though both sit under an element named
// Entregas.
constexpr soap::RemotableClass ViagemPlanejada{kUnit, "ViagemPlanejada", kViagemPlanejada};
constexpr soap::RemotableClass EntregaPlanejada{kUnit, "EntregaPlanejada", kEntregaPlanejada};
constexpr soap::ArrayType ArrayOfEntregaPlanejada{kUnit, "ArrayOfEntregaPlanejada", EntregaPlanejada};
constexpr soap::RemotableClass RoteiroViagem{kUnit, "RoteiroViagem", kRoteiroViagem};
constexpr soap::RemotableClass CoordenadaRoteiro{kUnit, "CoordenadaRoteiro", kCoordenadaRoteiro};
// The points are objects owned by the array: shortening it destroys the points cut off, so
// pointers to them must not be kept.
constexpr soap::ArrayType ArrayOfCoordenadaRoteiro{kUnit, "ArrayOfCoordenadaRoteiro", CoordenadaRoteiro};

} // namespace route_monitoring
