// The root value objects: counts, element samples, and a locality releasing its country and region.
#include "tms_checks.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// The total is stated, the counts per service are those listed.
TEST(TmsRootValueObjects, CountsAreThoseStated) { ExpectCounts("root value objects", {5, 5, 2, 2, 2}); }

TEST(TmsRootValueObjects, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::Cliente, ns::ObjetosDeValor, "Cidades", 5, "ArrayOfanyType", "", opt | nil, "anyType"},
        {tms::Cliente, ns::ObjetosDeValor, "Codigo", 7, "double", "", opt, ""},
        {tms::Cliente, ns::ObjetosDeValor, "Localidade", 24, "int", "", opt, ""},
        {tms::Empresa1, ns::ObjetosDeValor, "Inscricao_ST", 19, "string", "", opt | nil, ""},
        {tms::Localidade, ns::ObjetosDeValor, "Pais", 6, "Pais", ns::EmbarcadorLocalidade, opt | nil, ""},
    };
    ExpectSamples(samples);
    ExpectNillableValues("root value objects", {"Empresa.OptanteSimplesNacional"});
}

TEST(TmsRootValueObjects, LocalityReleasesItsTree) {
    const Release releases[] = {
        {tms::Localidade, {{"Regiao", {}}, {"Pais", {}}}, {"Localidade", "Localidade.Pais", "Localidade.Regiao"}},
    };
    ExpectReleases(releases);
}

} // namespace
