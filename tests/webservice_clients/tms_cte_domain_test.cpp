// The CT-e domain contracts: counts, element samples, and a CT-e releasing its tree.
#include "tms_checks.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// Listed.
TEST(TmsCTeDomain, CountsAreThoseListed) { ExpectCounts("CT-e domain", {38, 31, 0, 38, 0}); }

// Each row looks up one element by name and pins its zero-based position, type, flags and item
// name. The two QuantidadeCarga rows show why the type's namespace is part of the sample: Unidade
// and UnidadeMedida both have a type called UnidadeMedida, but the first is an enumeration and
// only optional, the second a contract and nillable as well.
TEST(TmsCTeDomain, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::CTe1, ns::EmbarcadorCTe, "CTeAnulacao", 1, "CTeAnulacao", ns::EmbarcadorCTe, opt | nil, ""},
        {tms::CTe1, ns::EmbarcadorCTe, "ObservacoesGeral", 43, "Observacao", ns::EmbarcadorCTe, opt | nil, ""},
        {tms::CTe1, ns::EmbarcadorCTe, "ObservacoesFisco", 42, "ArrayOfObservacao", "", opt | nil, "Observacao"},
        {tms::QuantidadeCarga, ns::EmbarcadorCTe, "Unidade", 2, "UnidadeMedida", ns::DominioEnumeradores, opt, ""},
        {tms::QuantidadeCarga, ns::EmbarcadorCTe, "UnidadeMedida", 3, "UnidadeMedida", ns::EmbarcadorCTe, opt | nil,
         ""},
        {tms::ModalAereo, ns::EmbarcadorCTe, "NumeroMinuta", 5, "long", "", opt | nil, ""},
        {tms::Observacao1, ns::CTe, "Descricao", 0, "string", "", opt | nil, ""},
        {tms::Ocorrencia, ns::WebServiceOcorrencia, "Pedidos", 6, "ArrayOfPedido", "", opt | nil, "Pedido"},
    };
    ExpectSamples(samples);
    EXPECT_EQ(tms::CTe1.elements.size(), 67u);
}

TEST(TmsCTeDomain, NamesOfTwoNamespacesStayApart) {
    // Spelling out the pair type on the first entry fixes it for the whole list, so that pointers
    // to an enumeration and to contracts all convert to the common TypeInfo base.
    for (const auto& [first, second] :
         {std::pair<const soap::TypeInfo*, const soap::TypeInfo*>{&tms::UnidadeMedida1, &tms::UnidadeMedida2},
          {&tms::Observacao1, &tms::Observacao2}}) {
        EXPECT_EQ(first->XsdName(), second->XsdName());
        EXPECT_NE(first->name, second->name);
        EXPECT_NE(Entry(*first).nameSpace, Entry(*second).nameSpace) << first->XsdName();
    }
    // The two UnidadeMedida types differ even in kind, so taking one for the other would change
    // how the element is described, not just its namespace.
    EXPECT_EQ(tms::UnidadeMedida1.kind, soap::TypeKind::Enumeration);
    EXPECT_EQ(tms::UnidadeMedida2.kind, soap::TypeKind::Contract);
}

// The objects are given as ValorFrete, Emitente, DataEmissao but expected in element order,
// DataEmissao first. ICMS follows ValorFrete because an owner comes before what it holds.
TEST(TmsCTeDomain, CTeReleasesItsTree) {
    const Release releases[] = {
        {tms::CTe1,
         {{"ValorFrete", {{"ICMS", {}}}}, {"Emitente", {}}, {"DataEmissao", {}}},
         {"CTe", "CTe.DataEmissao", "CTe.Emitente", "CTe.ValorFrete", "CTe.ValorFrete.ICMS"}},
    };
    ExpectReleases(releases);
}

} // namespace
