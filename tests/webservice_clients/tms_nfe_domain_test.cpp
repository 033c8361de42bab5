// The NF-e domain contracts: counts, element samples, and an invoice releasing its tree.
#include "tms_checks.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// The total is stated, the counts per service are those listed.
TEST(TmsNFeDomain, CountsAreThoseStated) { ExpectCounts("NF-e domain", {9, 5, 9, 0, 0}); }

// Positions count from 0, so Veiculo at 87 lies third from the end of the 90 elements.
// TipoNotaFiscalIntegrada is the name of both an element and its enumeration; the namespace column
// belongs to the type.
TEST(TmsNFeDomain, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::NotaFiscal2, ns::EmbarcadorNFe, "DataHoraCriacaoEmbrcador", 15, "string", "", opt | nil, ""},
        {tms::NotaFiscal2, ns::EmbarcadorNFe, "Produtos", 53, "ArrayOfProduto", "", opt | nil, "Produto"},
        {tms::NotaFiscal2, ns::EmbarcadorNFe, "Veiculo", 87, "Veiculo", ns::EmbarcadorFrota, opt | nil, ""},
        {tms::TokenNF, ns::EmbarcadorNFe, "TipoNotaFiscalIntegrada", 1, "TipoNotaFiscalIntegrada",
         ns::EmbarcadorEnumeradores, opt, ""},
    };
    ExpectSamples(samples);
    // The one nillable value element of the group. TipoNotaFiscalIntegrada, sampled above without
    // nil, must stay off this list.
    ExpectNillableValues("NF-e domain", {"NotaFiscal.ClassificacaoNFe"});
    EXPECT_EQ(tms::NotaFiscal2.elements.size(), 90u);
}

// A release in the order of filling would start with Transportador; element order puts it last and
// AliquotaICMS, given last, right after the invoice itself.
TEST(TmsNFeDomain, InvoiceReleasesItsTree) {
    const Release releases[] = {
        {tms::NotaFiscal2,
         {{"Transportador", {}}, {"Emitente", {}}, {"Canhoto", {}}, {"AliquotaICMS", {}}},
         {"NotaFiscal", "NotaFiscal.AliquotaICMS", "NotaFiscal.Canhoto", "NotaFiscal.Emitente",
          "NotaFiscal.Transportador"}},
    };
    ExpectReleases(releases);
}

} // namespace
