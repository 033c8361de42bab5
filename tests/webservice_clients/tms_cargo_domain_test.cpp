// The cargo domain contracts: counts, element samples, and a voyage releasing its tree.
#include "tms_checks.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// All 34 contracts belong to ICargas; the 20, 14 and 12 of the other services are subsets of the
// same contracts, not further ones.
TEST(TmsCargoDomain, CountsAreThoseStated) { ExpectCounts("cargo domain", {34, 34, 20, 14, 12}); }

TEST(TmsCargoDomain, SamplesOfElements) {
    // Positions count from zero, so tipoMotorista at 29 is the last of the 30 elements that
    // Motorista2 must have.
    const ElementSample samples[] = {
        {tms::Motorista2, ns::EmbarcadorCarga, "tipoMotorista", 29, "TipoMotorista", ns::EmbarcadorEnumeradores, opt,
         ""},
        {tms::Carregamento1, ns::EmbarcadorCarga, "Reboque1", 12, "Veiculo", ns::EmbarcadorFrota, opt | nil, ""},
        {tms::Carregamento1, ns::EmbarcadorCarga, "ProtocolosPedidos", 11, "ArrayOfint", "", opt | nil, "int"},
        {tms::Container, ns::EmbarcadorCarga, "DencidadeProduto", 3, "TXSDecimal", "", opt, ""},
        {tms::BlocoCarregamento2, ns::EmbarcadorCargaMontagemCarga, "Bloco", 0, "string", "", opt | nil, ""},
        {tms::TipoOperacao, ns::EmbarcadorCarga, "CNPJsDaOperacao", 3, "ArrayOfstring", "", opt | nil, "string"},
        {tms::Viagem, ns::EmbarcadorCarga, "Schedules", 14, "ArrayOfSchedule", "", opt | nil, "Schedule"},
    };
    ExpectSamples(samples);
    // Nillable is not enough to be listed: Reboque1 and ProtocolosPedidos above carry the nil flag
    // too, but a contract and an array are not value types.
    ExpectNillableValues("cargo domain",
                         {"DivisaoCapacidadeModeloVeicular.Coluna", "DivisaoCapacidadeModeloVeicular.Piso",
                          "Motorista.Ativo", "Motorista.Escolaridade", "Motorista.EstadoCivil",
                          "Motorista.OrgaoEmissorRG", "Porto.DiasAntesDoPodParaEnvioDaDocumentacao"});
    EXPECT_EQ(tms::Motorista2.elements.size(), 30u);
}

TEST(TmsCargoDomain, NamesOfSeveralNamespacesStayApart) {
    // The first pair spells out its type because the bare braces of the second give the compiler
    // nothing to deduce the list's element type from. Pointers to the base type are enough for the
    // name checks and for Entry.
    for (const auto& [first, second] :
         {std::pair<const soap::TypeInfo*, const soap::TypeInfo*>{&tms::BlocoCarregamento1, &tms::BlocoCarregamento2},
          {&tms::Motorista1, &tms::Motorista2}}) {
        EXPECT_EQ(first->XsdName(), second->XsdName());
        // The client names must differ although the XSD names agree, since they are what tells the
        // two types apart in code and messages.
        EXPECT_NE(first->name, second->name);
        EXPECT_NE(Entry(*first).nameSpace, Entry(*second).nameSpace) << first->XsdName();
    }
}

TEST(TmsCargoDomain, VoyageReleasesItsTree) {
    // The chain from terminal to port to locality checks release over several levels: each path
    // extends its holder's, and the inner objects follow their holder directly.
    const Release releases[] = {
        {tms::Viagem,
         {{"TerminalAtracacao", {{"Porto", {{"Localidade", {}}}}}}, {"PortoAtracacao", {}}, {"Navio", {}}},
         {"Viagem", "Viagem.Navio", "Viagem.PortoAtracacao", "Viagem.TerminalAtracacao",
          "Viagem.TerminalAtracacao.Porto", "Viagem.TerminalAtracacao.Porto.Localidade"}},
    };
    ExpectReleases(releases);
}

} // namespace
