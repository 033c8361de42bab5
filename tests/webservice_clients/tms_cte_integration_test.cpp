// The CT-e integration messages: counts, element samples, the message CT-e beside the domain one, and messages
// releasing their trees.
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// The name by which both the count check and the nillable check find the group.
constexpr std::string_view kGroup = "CT-e integration messages";

// A type counts once for each service that carries it, so the service counts may add up to more
// than the total: here 4 and 17 against 17 types.
TEST(TmsCTeIntegration, CountsAreThoseStated) {
    ExpectCounts(kGroup, {17, 4, 0, 17, 0});
    EXPECT_EQ(tms::CTe2.elements.size(), 127u);
}

// The first three rows pin the ordinal order of names: CFOP at 7, CTeFaturadoExclusivamente at 8,
// CentroResultado at 9, since F and T sort before a small e. An order blind to letter case would
// put CentroResultado first. XMLCancelamento at 126 is the last of the 127 elements.
TEST(TmsCTeIntegration, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::CTe2, ns::WebServiceCTe, "CFOP", 7, "int", "", opt, ""},
        {tms::CTe2, ns::WebServiceCTe, "CTeFaturadoExclusivamente", 8, "boolean", "", opt, ""},
        {tms::CTe2, ns::WebServiceCTe, "CentroResultado", 9, "CentroResultado", ns::EmbarcadorConfiguracaoContabil,
         opt | nil, ""},
        {tms::CTe2, ns::WebServiceCTe, "ObservacoesContribuinte", 76, "ArrayOfObservacao", "", opt | nil, "Observacao"},
        {tms::CTe2, ns::WebServiceCTe, "ProtocolosDePedidos", 93, "ArrayOfint", "", opt | nil, "int"},
        {tms::CTe2, ns::WebServiceCTe, "InticativoRetencaoIss", 39, "boolean", "", opt, ""},
        {tms::CTe2, ns::WebServiceCTe, "TransportadoraEmitente", 108, "Empresa", ns::EmbarcadorPessoas, opt | nil, ""},
        {tms::CTe2, ns::WebServiceCTe, "XMLCancelamento", 126, "string", "", opt | nil, ""},
        {tms::CCe, ns::WebServiceCTe, "CampoCCe", 0, "ArrayOfCampoCCe", "", opt | nil, "CampoCCe"},
        {tms::CCe, ns::WebServiceCTe, "DataEmissao", 4, "TXSDateTime", "", opt | nil, ""},
        {tms::DadosCTes, ns::WebServiceCTe, "ListaCte", 0, "ArrayOfCTe", "", opt | nil, "CTe"},
        {tms::Titulo, ns::WebServiceCTe, "CTe", 0, "CTe", ns::WebServiceCTe, opt | nil, ""},
        {tms::CTeComplementar2, ns::WebServiceCTe, "Ocorrencia", 1, "Ocorrencia", ns::WebServiceOcorrencia, opt | nil,
         ""},
        {tms::CTeFatura, ns::WebServiceCTe, "SituacaoFatura", 20, "SituacaoFatura", ns::EmbarcadorEnumeradores,
         opt | nil, ""},
        {tms::DadosDoMercante, ns::WebServiceCTe, "ChaveCte", 0, "string", "", opt | nil, ""},
    };
    ExpectSamples(samples);
    // The list is complete for the group, so a value element that gains or loses its nillable flag
    // fails here even when no sample names it. Texts, arrays and contracts are nillable too but
    // are left out, as they are no value elements.
    ExpectNillableValues(kGroup, {"CCe.DataEmissao", "CCe.DataRetornoSefaz", "CTeFatura.DataEmissaoFatura",
                                  "CTeFatura.SituacaoFatura", "Faturas.DataEmissaoFatura", "Faturas.SituacaoFatura"});
}

// The two types share the XSD name CTe, so the name alone can't identify the contract; the
// namespace of the group entry does. CTeComplementar2 likewise goes by an XSD name without the
// digit.
TEST(TmsCTeIntegration, MessageAndDomainCTeStayApart) {
    EXPECT_EQ(tms::CTe2.XsdName(), tms::CTe1.XsdName());
    EXPECT_NE(Entry(tms::CTe2).nameSpace, Entry(tms::CTe1).nameSpace);
    EXPECT_EQ(tms::CTeComplementar2.XsdName(), "CTeComplementar");
    EXPECT_EQ(Entry(tms::CTeComplementar2).nameSpace, ns::WebServiceCTe);
}

// Nothing set, nothing written; an optional element set to 0 is specified.
TEST(TmsCTeIntegration, NewCTeWritesNoElement) {
    soap::Contract cte(tms::CTe2);
    // All elements are asked, so a constructor that stored a default for even one of them fails
    // with that element's name.
    for (const soap::Element& element : tms::CTe2.elements)
        EXPECT_FALSE(cte.Stored(element.name)) << element.name;
    // Zero can't be told from an unset number by its value, so the element must count as specified
    // because it was set.
    cte.Set("Numero", int32_t{0});
    EXPECT_TRUE(cte.Specified("Numero"));
}

// The release goes depth first: Titulo.CTe and its three objects come before Titulo.ValorTitulo,
// although ValorTitulo was given first. Within the CTe, Remetente was given before AliquotaPis,
// yet AliquotaPis is released first, as element order decides at each level.
TEST(TmsCTeIntegration, MessagesReleaseTheirTrees) {
    const Release releases[] = {
        {tms::Titulo,
         {{"ValorTitulo", {}}, {"CTe", {{"Remetente", {}}, {"AliquotaPis", {}}, {"ValorFrete", {}}}}},
         {"Titulo", "Titulo.CTe", "Titulo.CTe.AliquotaPis", "Titulo.CTe.Remetente", "Titulo.CTe.ValorFrete",
          "Titulo.ValorTitulo"}},
        {tms::CTeFatura,
         {{"Viagem", {}}, {"DataEmissaoFatura", {}}, {"Favorecido", {}}},
         {"CTeFatura", "CTeFatura.DataEmissaoFatura", "CTeFatura.Favorecido", "CTeFatura.Viagem"}},
    };
    ExpectReleases(releases);
}

} // namespace
