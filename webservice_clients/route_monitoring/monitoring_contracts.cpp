// Contracts of the monitoring results: the generic answer, returns of goods, anomalies, delivered invoices,
// indicators and vehicle status.
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include "webservice_clients/runtime/xs_types.h"

namespace route_monitoring {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

// Row order matters: Contract makes one slot per row in this order, so Id is slot 0, Mensagem slot
// 1 and Identificador slot 2, and a name is turned into its slot index through the same table.
constexpr soap::Element kRetorno[] = {
    {"Id", xs::Int, req},
    {"Mensagem", xs::String, opt},
    {"Identificador", xs::String, opt},
};

// The rows read left to right, then down: SenhaControle is index 1 and ItensDevolvidos index 9.
// ItensDevolvidos can refer to ArrayOfItemDevolucao, defined further down, because the header has
// already declared it.
constexpr soap::Element kRetornoDevolucao[] = {
    {"TipoRetorno", xs::Int, req},     {"SenhaControle", xs::String, opt},
    {"CodigoMotivo", xs::String, opt}, {"Motivo", xs::String, opt},
    {"NumeroViagem", xs::String, opt}, {"CNPJUnidade", xs::String, opt},
    {"NumeroNF", xs::String, opt},     {"Placa", xs::String, opt},
    {"IdViagem", xs::Int, req},        {"ItensDevolvidos", ArrayOfItemDevolucao, opt, "ItemDevolucao"},
};

// The five decimals are marked nil, while those of kIndicadores are req. Names are lookup keys and
// an unknown one raises an exception, so CubagemDevolida has to be requested as spelled here.
constexpr soap::Element kItemDevolucao[] = {
    {"Codigo", xs::String, opt},
    {"QtdeDevolvida", xs::Decimal, nil},
    {"ValorDevolvido", xs::Decimal, nil},
    {"PesoBrutoDevolvido", xs::Decimal, nil},
    {"PesoLiquidoDevolvido", xs::Decimal, nil},
    {"CubagemDevolida", xs::Decimal, nil},
    {"NFDevolucao", xs::String, opt},
    {"SerieNFDevolucao", xs::String, opt},
};

// Several names also occur in kRetornoDevolucao but at other positions: NumeroViagem is index 4
// there and 13 here. An index found for one class must not be reused for the other.
constexpr soap::Element kAnomalia[] = {
    {"TipoRetorno", xs::Int, req},
    {"SenhaControle", xs::String, opt},
    {"CodigoMotivo", xs::String, opt},
    {"Motivo", xs::String, opt},
    {"IdSetor", xs::Int, req},
    {"Setor", xs::String, opt},
    {"IdArea", xs::Int, req},
    {"Area", xs::String, opt},
    {"Observacao", xs::String, opt},
    {"IdUsuario", xs::Int, req},
    {"IdOperador", xs::Int, req},
    {"LoginUsuario", xs::String, opt},
    {"Operador", xs::String, opt},
    {"NumeroViagem", xs::String, opt},
    {"CNPJUnidade", xs::String, opt},
    {"NumeroNF", xs::String, opt},
    {"SerieNF", xs::String, opt},
    {"Placa", xs::String, opt},
    {"IdViagem", xs::Int, req},
    {"DevolucaoContabil", xs::Boolean, req},
    {"ItensDevolvidos", ArrayOfItemAnomalia, opt, "ItemAnomalia"},
};

// An item has its own CodigoMotivo, Motivo, sector and area, held apart from those of the Anomalia
// around it, so the two can differ. Unlike ItemDevolucao it has no ValorDevolvido, and asking for
// one raises an exception.
constexpr soap::Element kItemAnomalia[] = {
    {"Codigo", xs::String, opt},
    {"QtdeDevolvida", xs::Decimal, nil},
    {"PesoBrutoDevolvido", xs::Decimal, nil},
    {"PesoLiquidoDevolvido", xs::Decimal, nil},
    {"NFDevolucao", xs::String, opt},
    {"SerieNFDevolucao", xs::String, opt},
    {"CodigoMotivo", xs::String, opt},
    {"Motivo", xs::String, opt},
    {"IdSetor", xs::Int, req},
    {"Setor", xs::String, opt},
    {"IdArea", xs::Int, req},
    {"Area", xs::String, opt},
};

// Serie is an Int here, while SerieNF in kAnomalia is text. Typed access checks the kind asked
// for, so code moving a series between the two has to convert it.
constexpr soap::Element kNotaEntregue[] = {
    {"Identificador", xs::String, opt},
    {"IdViagem", xs::Int, req},
    {"Placa", xs::String, opt},
    {"NotaFiscal", xs::String, opt},
    {"Serie", xs::Int, req},
    {"InicioEntrega", xs::DateTime, req},
    {"ConclusaoEntrega", xs::DateTime, req},
    {"EntregaManual", xs::Boolean, req},
    {"IdOperador", xs::Int, req},
    {"Operador", xs::String, opt},
};

// The six decimals are objects, not plain numbers: a new contract holds no object in them although
// they are marked req, so a reader must expect an empty slot until each is set.
constexpr soap::Element kIndicadores[] = {
    {"TripId", xs::Int, req},
    {"EfetividadeNF", xs::Decimal, req},
    {"Devolucao", xs::Decimal, req},
    {"Reentrega", xs::Decimal, req},
    {"ViagensAprovadasFrio", xs::Decimal, req},
    {"Homologacao", xs::Decimal, req},
    {"Largada", xs::Decimal, req},
    {"Motivo", xs::String, opt},
};

// Status and CodigoStatus are separate slots. Assigning one leaves the other as it was, so the
// caller keeps text and code in step.
constexpr soap::Element kStatusVeiculo[] = {
    {"Placa", xs::String, opt},
    {"Status", xs::String, opt},
    {"CodigoStatus", xs::Int, req},
};

} // namespace

// The extern declarations in the header give these constants external linkage; a constexpr at
// namespace scope would otherwise be local to this file, and the registration could not take its
// address.
constexpr soap::RemotableClass Retorno{kUnit, "Retorno", kRetorno};
// Built from Retorno under a second name. The registration list keeps Retorno ahead of it.
constexpr soap::RemotableClass RetornoElement = soap::RemotableClass::ElementForm(Retorno, "RetornoElement");
constexpr soap::RemotableClass RetornoDevolucao{kUnit, "RetornoDevolucao", kRetornoDevolucao};
// The item type given here decides what an Array of this type puts in a new slot and which kind of
// access it accepts.
constexpr soap::ArrayType ArrayOfRetornoDevolucao{kUnit, "ArrayOfRetornoDevolucao", RetornoDevolucao};
constexpr soap::RemotableClass ItemDevolucao{kUnit, "ItemDevolucao", kItemDevolucao};
constexpr soap::ArrayType ArrayOfItemDevolucao{kUnit, "ArrayOfItemDevolucao", ItemDevolucao};
constexpr soap::RemotableClass Anomalia{kUnit, "Anomalia", kAnomalia};
constexpr soap::ArrayType ArrayOfAnomalia{kUnit, "ArrayOfAnomalia", Anomalia};
constexpr soap::RemotableClass ItemAnomalia{kUnit, "ItemAnomalia", kItemAnomalia};
constexpr soap::ArrayType ArrayOfItemAnomalia{kUnit, "ArrayOfItemAnomalia", ItemAnomalia};
constexpr soap::RemotableClass NotaEntregue{kUnit, "NotaEntregue", kNotaEntregue};
constexpr soap::ArrayType ArrayOfNotaEntregue{kUnit, "ArrayOfNotaEntregue", NotaEntregue};
constexpr soap::RemotableClass Indicadores{kUnit, "Indicadores", kIndicadores};
constexpr soap::ArrayType ArrayOfIndicadores{kUnit, "ArrayOfIndicadores", Indicadores};
constexpr soap::RemotableClass StatusVeiculo{kUnit, "StatusVeiculo", kStatusVeiculo};
constexpr soap::RemotableClass StatusVeiculoElement =
    soap::RemotableClass::ElementForm(StatusVeiculo, "StatusVeiculoElement");

} // namespace route_monitoring
