// The freight, tax and accounting contracts: counts, element samples, and a freight value releasing its taxes and
// decimals.
#include "tms_checks.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// NF-e 7 and MDF-e 1 are stated; the total and the cargo and CT-e counts are those listed.
TEST(TmsFreight, CountsAreThoseStated) { ExpectCounts("freight, tax and accounting", {11, 11, 7, 8, 1}); }

// The small-letter names of FreteRota follow one another at 13, 14 and 15, in ordinal order. Of
// these, situacao is an enumeration and only optional, while the anyType elements on either side
// are nillable as well. The two CentroResultado contracts are sampled under their own namespaces.
TEST(TmsFreight, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::FreteValor, ns::EmbarcadorFrete, "ComponentesAdicionais", 0, "ArrayOfComponenteAdicional", "", opt | nil,
         "ComponenteAdicional"},
        {tms::FreteRota, ns::EmbarcadorFrete, "rotaSemFrete", 13, "anyType", "", opt | nil, ""},
        {tms::FreteRota, ns::EmbarcadorFrete, "situacao", 14, "SituacaoRetornoFreteRota", ns::EmbarcadorEnumeradores,
         opt, ""},
        {tms::FreteRota, ns::EmbarcadorFrete, "tabelas", 15, "anyType", "", opt | nil, ""},
        {tms::Justificativa, ns::EmbarcadorFinanceiro, "CodigoIntegradao", 1, "string", "", opt | nil, ""},
        {tms::CentroResultado1, ns::EmbarcadorConfiguracaoContabil, "Valor", 1, "TXSDecimal", "", opt, ""},
        {tms::CentroResultado2, ns::EmbarcadorFinanceiro, "Codigo", 0, "int", "", opt, ""},
        {tms::ICMS, ns::EmbarcadorICMS, "ValorICMS", 10, "TXSDecimal", "", opt, ""},
    };
    ExpectSamples(samples);
}

// Both XSD names are compared with the literal, so a change made to both alike still fails. The
// client names must differ, as must the namespaces, which are what separates the two types.
TEST(TmsFreight, NamesOfTwoNamespacesStayApart) {
    EXPECT_EQ(tms::CentroResultado1.XsdName(), "CentroResultado");
    EXPECT_EQ(tms::CentroResultado2.XsdName(), "CentroResultado");
    EXPECT_NE(tms::CentroResultado1.name, tms::CentroResultado2.name);
    EXPECT_NE(Entry(tms::CentroResultado1).nameSpace, Entry(tms::CentroResultado2).nameSpace);
}

// Each tax releases its own decimals before the next tax begins. ICMS precedes ISS because C sorts
// before S, and Aliquota precedes ValorICMS, both against the order in which they are given. The
// second case starts its paths with the XSD name CentroResultado, without the digit of the
// client-side type.
TEST(TmsFreight, FreightValueReleasesItsTree) {
    const Release releases[] = {
        {tms::FreteValor,
         {{"ValorTotalAReceber", {}},
          {"ISS", {{"ValorISS", {}}}},
          {"ICMS", {{"ValorICMS", {}}, {"Aliquota", {}}}},
          {"FreteProprio", {}}},
         {"FreteValor", "FreteValor.FreteProprio", "FreteValor.ICMS", "FreteValor.ICMS.Aliquota",
          "FreteValor.ICMS.ValorICMS", "FreteValor.ISS", "FreteValor.ISS.ValorISS", "FreteValor.ValorTotalAReceber"}},
        {tms::CentroResultado1, {{"Valor", {}}}, {"CentroResultado", "CentroResultado.Valor"}},
    };
    ExpectReleases(releases);
}

} // namespace
