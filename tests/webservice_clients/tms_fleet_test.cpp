// The fleet contracts: counts, element samples, and a border and a vehicle releasing their trees.
#include "tms_checks.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// Listed: the eight Frota types for all four services, the two Logistica types for the cargo service.
TEST(TmsFleet, CountsAreThoseListed) { ExpectCounts("fleet", {10, 10, 8, 8, 8}); }

// For an array the type column holds the array's name and the last column the item's name, as with
// ArrayOfVeiculo and Veiculo. The namespace matters for CentroResultado: a vehicle refers to the
// one in EmbarcadorFinanceiro.
TEST(TmsFleet, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::Veiculo1, ns::EmbarcadorFrota, "Reboques", 37, "ArrayOfVeiculo", "", opt | nil, "Veiculo"},
        {tms::Veiculo1, ns::EmbarcadorFrota, "CentroResultado", 7, "CentroResultado", ns::EmbarcadorFinanceiro,
         opt | nil, ""},
        {tms::Veiculo1, ns::EmbarcadorFrota, "Transportador", 49, "Empresa", ns::EmbarcadorPessoas, opt | nil, ""},
        {tms::Equipamento, ns::EmbarcadorFrota, "Renavan", 15, "string", "", opt | nil, ""},
        {tms::SubareaCliente, ns::EmbarcadorLogistica, "CodigoCliente", 2, "double", "", opt, ""},
        {tms::Fronteira, ns::EmbarcadorLogistica, "Localidade", 4, "Localidade", ns::ObjetosDeValor, opt | nil, ""},
    };
    ExpectSamples(samples);
    // Only these two value elements of the group may be nillable; CodigoCliente, a double sampled
    // above as merely optional, would have to be listed if it became so.
    ExpectNillableValues("fleet", {"Veiculo.PossuiTagValePedagio", "Veiculo.TipoTagValePedagio"});
    // The whole carrier mask is compared, so an additional service fails as well as a lost one.
    EXPECT_EQ(Entry(tms::Fronteira).carriers, tms::kCargas);
    EXPECT_EQ(Entry(tms::Veiculo1).carriers, tms::kAll);
}

// Localidade occurs at two depths, and the full paths tell them apart: the one under
// FronteiraOutroLado goes first, as its holder precedes the border's own Localidade. In the
// vehicle, Proprietario's objects are also given out of order, so the nested level is checked for
// element order too.
TEST(TmsFleet, BorderAndVehicleReleaseTheirTrees) {
    const Release releases[] = {
        {tms::Fronteira,
         {{"Localidade", {}}, {"FronteiraOutroLado", {{"Localidade", {}}}}},
         {"Fronteira", "Fronteira.FronteiraOutroLado", "Fronteira.FronteiraOutroLado.Localidade",
          "Fronteira.Localidade"}},
        {tms::Veiculo1,
         {{"Transportador", {}},
          {"Proprietario", {{"TransportadorTerceiro", {}}, {"FornecedorValePedagio", {}}}},
          {"Modelo", {{"Marca", {}}}},
          {"CapacidadeMaximaTanque", {}}},
         {"Veiculo", "Veiculo.CapacidadeMaximaTanque", "Veiculo.Modelo", "Veiculo.Modelo.Marca", "Veiculo.Proprietario",
          "Veiculo.Proprietario.FornecedorValePedagio", "Veiculo.Proprietario.TransportadorTerceiro",
          "Veiculo.Transportador"}},
    };
    ExpectReleases(releases);
}

} // namespace
