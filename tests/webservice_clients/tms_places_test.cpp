// The places contracts: counts, element samples, and an address releasing its city with the city's country and region.
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

TEST(TmsPlaces, CountsAreThoseStated) { ExpectCounts("places", {4, 4, 4, 4, 4}); }

// The element Endereco of EnderecoDadosComplementares is a plain string, not the Endereco
// contract, despite the shared name.
TEST(TmsPlaces, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::Endereco, ns::EmbarcadorLocalidade, "Cidade", 3, "Localidade", ns::ObjetosDeValor, opt | nil, ""},
        {tms::Endereco, ns::EmbarcadorLocalidade, "DDDTelefone", 7, "string", "", opt | nil, ""},
        {tms::Endereco, ns::EmbarcadorLocalidade, "DadosComplementares", 8, "EnderecoDadosComplementares",
         ns::EmbarcadorLocalidade, opt | nil, ""},
        {tms::EnderecoDadosComplementares, ns::EmbarcadorLocalidade, "Endereco", 2, "string", "", opt | nil, ""},
        {tms::Pais, ns::EmbarcadorLocalidade, "CodigoPais", 0, "int", "", opt, ""},
        {tms::Regiao, ns::EmbarcadorLocalidade, "IBGELocalidadePolo", 3, "int", "", opt, ""},
    };
    ExpectSamples(samples);
    // The empty list states that no value element of this group is nillable; the int samples above
    // accordingly carry opt without nil.
    ExpectNillableValues("places", {});
}

TEST(TmsPlaces, SettingAnElementMarksItSpecifiedEvenWithAnEmptyValue) {
    soap::Contract pais(tms::Pais);
    EXPECT_FALSE(pais.Stored("CodigoPais"));
    // The braces give a typed zero. A bare literal 0 is also a null pointer constant in C++ and
    // could match a pointer parameter.
    pais.Set("CodigoPais", int32_t{0});
    pais.Set("NomePais", "");
    EXPECT_TRUE(pais.Stored("CodigoPais"));
    EXPECT_TRUE(pais.Stored("NomePais"));
    // SiglaPais is never set, so it shows that storing two elements does not mark their neighbour.
    EXPECT_FALSE(pais.Stored("SiglaPais"));
}

// Regiao and Pais hang under Cidade and not under the address, so their paths have three parts.
// The list is alphabetical, with Pais before Regiao.
TEST(TmsPlaces, AddressReleasesItsTree) {
    const Release releases[] = {
        {tms::Endereco,
         {{"DadosComplementares", {}}, {"Cidade", {{"Regiao", {}}, {"Pais", {}}}}},
         {"Endereco", "Endereco.Cidade", "Endereco.Cidade.Pais", "Endereco.Cidade.Regiao",
          "Endereco.DadosComplementares"}},
    };
    ExpectReleases(releases);
}

} // namespace
