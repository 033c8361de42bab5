// The order and product contracts: counts, element samples, and a product releasing its tree.
#include "tms_checks.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// The total and the cargo count are stated, the NF-e count is that listed.
TEST(TmsOrderProduct, CountsAreThoseStated) { ExpectCounts("order and product", {17, 17, 9, 0, 0}); }

// A contract or enumeration type is given with its own namespace, as Pessoa from EmbarcadorPessoas
// inside a WebServicePedido contract. Scalars and arrays leave that column empty, and an array row
// ends with the name of its items.
TEST(TmsOrderProduct, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::Produto1, ns::EmbarcadorPedido, "CodigocEAN", 16, "string", "", opt | nil, ""},
        {tms::Produto1, ns::EmbarcadorPedido, "Imuno", 25, "int", "", opt | nil, ""},
        {tms::Produto1, ns::EmbarcadorPedido, "ProdutoLotes", 42, "ArrayOfLote", "", opt | nil, "Lote"},
        {tms::RateioFreteProdutoComponentes, ns::EmbarcadorPedido, "ValorRateadoComponete", 2, "TXSDecimal", "", opt,
         ""},
        {tms::AlteracaoPedido, ns::WebServicePedido, "Destinatario", 2, "Pessoa", ns::EmbarcadorPessoas, opt | nil, ""},
    };
    ExpectSamples(samples);
    // Entries use the XSD name, so the contract behind tms::Produto1 appears as Produto. Imuno is
    // an int with nil in its flags, which is why it belongs here.
    ExpectNillableValues("order and product",
                         {"Produto.Imuno", "ProdutoDivisaoCapacidade.Coluna", "ProdutoDivisaoCapacidade.Piso"});
}

// The expected paths are in alphabetical order, not in the order of the tree: PlanoContaCredito
// precedes PlanoContaDebito although it is written second.
TEST(TmsOrderProduct, ProductReleasesItsTree) {
    const Release releases[] = {
        {tms::Produto1,
         {{"FinalidadeProduto", {{"PlanoContaDebito", {}}, {"PlanoContaCredito", {}}}}, {"Altura", {}}},
         {"Produto", "Produto.Altura", "Produto.FinalidadeProduto", "Produto.FinalidadeProduto.PlanoContaCredito",
          "Produto.FinalidadeProduto.PlanoContaDebito"}},
    };
    ExpectReleases(releases);
}

} // namespace
