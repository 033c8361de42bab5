// Contracts of freight values and route freight, the ICMS and ISS taxes, and the financial and accounting references.
#include "webservice_clients/tms/contracts.h"

#include "webservice_clients/runtime/xs_types.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/enumerations.h"

namespace tms {

namespace {
namespace xs = soap::xs;
using namespace soap::flag;

constexpr soap::Element kComponenteElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"TipoComponenteFrete", TipoComponenteFrete, opt},
};

// The amount and the two booleans belong to this entry and not to the nested Componente, so the
// same Componente can appear in two entries with different amounts and settings.
constexpr soap::Element kComponenteAdicionalElements[] = {
    {"Componente", Componente, opt | nil},
    {"DescontarValorTotalAReceber", xs::Boolean, opt},
    {"IncluirBaseCalculoICMS", xs::Boolean, opt},
    {"ValorComponente", xs::Decimal, opt},
};

// Read the two columns row by row, left to right, to follow the sort order. The lower-case names
// come last because byte order puts r, s and t after V. Codigo is text here, while
// CentroResultado2 and Justificativa have an integer under that name. The AnyType rows name no
// contract, so a reader of rotaSemFrete or tabelas has to examine what arrived.
constexpr soap::Element kFreteRotaElements[] = {
    {"Codigo", xs::String, opt | nil},           {"DescricaoDestinos", xs::String, opt | nil},
    {"Destino", xs::String, opt | nil},          {"ModeloVeicularCarga", xs::String, opt | nil},
    {"Origem", xs::String, opt | nil},           {"Tabela", xs::String, opt | nil},
    {"TipoCarga", xs::String, opt | nil},        {"ValorFrete", xs::Decimal, opt},
    {"ValorFreteAPagar", xs::Decimal, opt},      {"ValorFreteLeilao", xs::Decimal, opt},
    {"ValorFreteOperador", xs::Decimal, opt},    {"ValorFreteTabelaFrete", xs::Decimal, opt},
    {"ValorPedagio", xs::Decimal, opt},          {"rotaSemFrete", xs::AnyType, opt | nil},
    {"situacao", SituacaoRetornoFreteRota, opt}, {"tabelas", xs::AnyType, opt | nil},
};

// Both taxes are nested objects that can be absent or nil, so code that reads ICMS or ISS must
// check for presence before reaching their fields. The amounts are decimals, which hold a value
// such as 0.10 exactly where a binary double would not.
constexpr soap::Element kFreteValorElements[] = {
    {"ComponentesAdicionais", ArrayOfComponenteAdicional, opt | nil, "ComponenteAdicional"},
    {"FreteFilialEmissora", xs::Decimal, opt},
    {"FreteProprio", xs::Decimal, opt},
    {"ICMS", ICMS, opt | nil},
    {"ISS", ISS, opt | nil},
    {"ValorAReceberSemImpostoIncluso", xs::Decimal, opt},
    {"ValorPrestacaoServico", xs::Decimal, opt},
    {"ValorTotalAReceber", xs::Decimal, opt},
};

// This variant identifies the centre by number and description. CentroResultado1 further down has
// an integration code and an amount instead, so the two are not interchangeable despite their
// shared outer name.
constexpr soap::Element kCentroResultado2Elements[] = {
    {"Codigo", xs::Int, opt},
    {"Descricao", xs::String, opt | nil},
};

constexpr soap::Element kJustificativaElements[] = {
    {"Codigo", xs::Int, opt},
    {"CodigoIntegradao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
};

constexpr soap::Element kPlanoDeContaElements[] = {
    {"Codigo", xs::Int, opt},
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Descricao", xs::String, opt | nil},
    {"Plano", xs::String, opt | nil},
};

// CST is text because its codes can begin with zero: 00 sent as a number would shrink to 0. An
// absent boolean such as SimplesNacional differs from an explicit false, and code that drops the
// distinction loses information.
constexpr soap::Element kICMSElements[] = {
    {"Aliquota", xs::Decimal, opt},
    {"CST", xs::String, opt | nil},
    {"ExibirNaDacte", xs::Boolean, opt},
    {"IncluirICMSBC", xs::Boolean, opt},
    {"ObservacaoCTe", xs::String, opt | nil},
    {"PercentualInclusaoBC", xs::Decimal, opt},
    {"PercentualReducaoBC", xs::Decimal, opt},
    {"SimplesNacional", xs::Boolean, opt},
    {"ValorBaseCalculoICMS", xs::Decimal, opt},
    {"ValorCreditoPresumido", xs::Decimal, opt},
    {"ValorICMS", xs::Decimal, opt},
    {"ValorTotalTributos", xs::Decimal, opt},
};

// The sort runs across the columns, so IncluirISSBaseCalculo follows Aliquota, and
// PercentualRetencao comes next.
constexpr soap::Element kISSElements[] = {
    {"Aliquota", xs::Decimal, opt},           {"IncluirISSBaseCalculo", xs::Boolean, opt},
    {"PercentualRetencao", xs::Decimal, opt}, {"ValorBaseCalculoISS", xs::Decimal, opt},
    {"ValorISS", xs::Decimal, opt},           {"ValorRetencaoISS", xs::Decimal, opt},
};

constexpr soap::Element kCentroResultado1Elements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
    {"Valor", xs::Decimal, opt},
};

constexpr soap::Element kContaContabilElements[] = {
    {"CodigoIntegracao", xs::String, opt | nil},
};

} // namespace

constexpr soap::RemotableClass Componente{kCargasUnit, "Componente", kComponenteElements};
constexpr soap::RemotableClass ComponenteAdicional{kCargasUnit, "ComponenteAdicional", kComponenteAdicionalElements};
constexpr soap::RemotableClass FreteRota{kCargasUnit, "FreteRota", kFreteRotaElements};
constexpr soap::RemotableClass FreteValor{kCargasUnit, "FreteValor", kFreteValorElements};
// Both this class and CentroResultado1 pass CentroResultado as their last argument. Their
// namespaces keep them apart, EmbarcadorFinanceiro for this one and EmbarcadorConfiguracaoContabil
// for the other, so the name alone is not enough to look one up.
constexpr soap::RemotableClass CentroResultado2{kCargasUnit, "CentroResultado2", kCentroResultado2Elements,
                                                "CentroResultado"};
constexpr soap::RemotableClass Justificativa{kCargasUnit, "Justificativa", kJustificativaElements};
constexpr soap::RemotableClass PlanoDeConta{kCargasUnit, "PlanoDeConta", kPlanoDeContaElements};
constexpr soap::RemotableClass ICMS{kCargasUnit, "ICMS", kICMSElements};
constexpr soap::RemotableClass ISS{kCargasUnit, "ISS", kISSElements};
constexpr soap::RemotableClass CentroResultado1{kCargasUnit, "CentroResultado1", kCentroResultado1Elements,
                                                "CentroResultado"};
constexpr soap::RemotableClass ContaContabil{kCargasUnit, "ContaContabil", kContaContabilElements};

namespace {
// Flags are joined with | and have to cover the users of a class. FreteValor carries kCargas, kNFe
// and kCTe, and so do ComponenteAdicional, ICMS and ISS, which it reaches. CentroResultado2 is
// kAll because Equipamento and Veiculo1, both kAll, nest it; narrowing it would break that cover.
constexpr DataModelType kTypes[] = {
    {&Componente, ns::EmbarcadorFrete, kCargas | kNFe | kCTe},
    {&ComponenteAdicional, ns::EmbarcadorFrete, kCargas | kNFe | kCTe},
    {&FreteRota, ns::EmbarcadorFrete, kCargas},
    {&FreteValor, ns::EmbarcadorFrete, kCargas | kNFe | kCTe},
    {&CentroResultado2, ns::EmbarcadorFinanceiro, kAll},
    {&Justificativa, ns::EmbarcadorFinanceiro, kCargas},
    {&PlanoDeConta, ns::EmbarcadorFinanceiro, kCargas | kNFe},
    {&ICMS, ns::EmbarcadorICMS, kCargas | kNFe | kCTe},
    {&ISS, ns::EmbarcadorISS, kCargas | kNFe | kCTe},
    {&CentroResultado1, ns::EmbarcadorConfiguracaoContabil, kCargas | kCTe},
    {&ContaContabil, ns::EmbarcadorConfiguracaoContabil, kCargas | kCTe},
};
} // namespace

// The name kTypes recurs in the other contract files without a clash because each one sits in an
// unnamed namespace. This group picks up the array directly above.
constexpr TypeGroup kFreightTaxAccountingTypes{"freight, tax and accounting", kTypes};

} // namespace tms
