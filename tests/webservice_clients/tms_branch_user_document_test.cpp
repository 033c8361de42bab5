// The branch, user and document contracts: counts, element samples, and a documentation record and a branch releasing
// their trees.
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// The five numbers are the total and then ICargas, INFe, ICTe and IMDFe. All four contracts are
// carried by ICargas and one of them also by INFe, so the service counts need not add up to the
// total.
TEST(TmsBranchUserDocument, CountsAreThoseStated) { ExpectCounts("branch, user and document", {4, 4, 1, 0, 0}); }

TEST(TmsBranchUserDocument, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::Protocolos1, ns::EmbarcadorDocumentos, "Protocolo", 0, "long", "", opt, ""},
        {tms::Filial2, ns::EmbarcadorFilial, "Endereco", 5, "Endereco", ns::EmbarcadorLocalidade, opt | nil, ""},
        {tms::PerfilAcesso, ns::EmbarcadorUsuarios, "Situacao", 5, "string", "", opt | nil, ""},
        {tms::Documentacao, ns::EmbarcadorDocumentos, "Viagem", 12, "Viagem", ns::EmbarcadorCarga, opt | nil, ""},
    };
    ExpectSamples(samples);
    // The empty list is a check in itself: one nillable element of a value type anywhere in the
    // group makes it fail.
    ExpectNillableValues("branch, user and document", {});
}

TEST(TmsBranchUserDocument, NamesOfTwoNamespacesStayApart) {
    // With equal XSD names, only the namespace distinguishes the two contracts on the wire.
    EXPECT_EQ(tms::Filial1.XsdName(), tms::Filial2.XsdName());
    EXPECT_NE(Entry(tms::Filial1).nameSpace, Entry(tms::Filial2).nameSpace);
}

TEST(TmsBranchUserDocument, ProtocolHoldsSixtyFourBits) {
    soap::Contract protocolos(tms::Protocolos1);
    EXPECT_FALSE(protocolos.Stored("Protocolo"));
    // The value lies above 4,294,967,296, so a protocol cut to 32 bits would read back as
    // 705,032,704 and fail.
    protocolos.Set("Protocolo", int64_t{5'000'000'000});
    EXPECT_EQ(protocolos.Get<int64_t>("Protocolo"), 5'000'000'000);
    EXPECT_TRUE(protocolos.Specified("Protocolo"));
}

TEST(TmsBranchUserDocument, DocumentationAndBranchReleaseTheirTrees) {
    // The owner's path comes first in each expected list, followed by the objects it held.
    const Release releases[] = {
        {tms::Documentacao,
         {{"Viagem", {}}, {"PortoOrigem", {}}, {"PortoDestino", {}}},
         {"Documentacao", "Documentacao.PortoDestino", "Documentacao.PortoOrigem", "Documentacao.Viagem"}},
        {tms::Filial2, {{"Endereco", {}}}, {"Filial", "Filial.Endereco"}},
    };
    ExpectReleases(releases);
}

} // namespace
