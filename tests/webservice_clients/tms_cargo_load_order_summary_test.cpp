// The cargo load, order and summary messages: counts, element samples, the summary types beside the full ones,
// and an order and an invoice releasing their trees.
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// Group compares the whole text, so it must agree with the group's name to the letter.
constexpr std::string_view kGroup = "cargo load, order and summary messages";

TEST(TmsCargoLoadOrderSummary, CountsAreThoseStated) {
    // The second number equals the first because ICargas carries every contract of the group; two
    // of them are carried by INFe as well.
    ExpectCounts(kGroup, {16, 16, 2, 0, 0});
    EXPECT_EQ(tms::Pedido1.elements.size(), 88u);
    // Carga1 and Carga2 share an XSD name but have 13 and 4 elements, so descriptors that were
    // swapped would fail on size.
    EXPECT_EQ(tms::Carga1.elements.size(), 13u);
    EXPECT_EQ(tms::Carga2.elements.size(), 4u);
}

TEST(TmsCargoLoadOrderSummary, SamplesOfElements) {
    // Two of the Pedido1 rows have the type name Empresa, one from ObjetosDeValor and one from
    // EmbarcadorPessoas. The name alone would accept either, so the type namespace decides. For
    // arrays the last column gives the name of the item element, as with NotasFiscal, whose items
    // are named NotaFiscal.
    const ElementSample samples[] = {
        {tms::Pedido1, ns::WebServiceCarga, "EmpresaResponsavel", 18, "Empresa", ns::ObjetosDeValor, opt | nil, ""},
        {tms::Pedido1, ns::WebServiceCarga, "ExecaoCap", 19, "boolean", "", opt | nil, ""},
        {tms::Pedido1, ns::WebServiceCarga, "NotasFiscais", 23, "ArrayOfNotaFiscal", "", opt | nil, "NotaFiscal"},
        {tms::Pedido1, ns::WebServiceCarga, "TipoRateio", 69, "TipoEmissaoCTeDocumentos", ns::EmbarcadorEnumeradores,
         opt, ""},
        {tms::Pedido1, ns::WebServiceCarga, "TransportadoraEmitentePedido", 75, "Empresa", ns::EmbarcadorPessoas,
         opt | nil, ""},
        {tms::Carga1, ns::WebServiceCarga, "Pedidos", 8, "ArrayOfPedido", "", opt | nil, "Pedido"},
        {tms::CargaDocumentos, ns::WebServiceCarga, "Conhecimentos", 0, "ArrayOfCTe", "", opt | nil, "CTe"},
        {tms::NotaFiscal3, ns::WebServiceCarga, "DataEmissao", 1, "TXSDateTime", "", opt, ""},
        {tms::CargaCancelamento1, ns::WebServiceCarga, "SituacaoCancelamento", 3, "RetornoSolicitacaoCancelamento",
         ns::EmbarcadorEnumeradores, opt, ""},
        {tms::CargaIntegracaoCompleta, ns::WebServiceCarga, "FecharCargaAutomaticamente", 1, "boolean", "", opt | nil,
         ""},
        {tms::PedidoAgrupamento, ns::WebServiceCargaAgrupamento, "NotasFiscal", 4, "ArrayOfNotaFiscal", "", opt | nil,
         "NotaFiscal"},
        {tms::Pedido2, ns::WebServiceCargaResumo, "NFSe", 1, "ArrayOfDocumento", "", opt | nil, "Documento"},
    };
    ExpectSamples(samples);
    // Contracts are reported by XSD name, so two with the same name would report under it alike,
    // and an element found in both would have to be listed twice.
    ExpectNillableValues(
        kGroup, {"CargaIntegracaoCompleta.FecharCargaAutomaticamente", "Pedido.ExecaoCap", "Pedido.TipoServicoCarga"});
}

TEST(TmsCargoLoadOrderSummary, SummaryTypesStandApartFromTheFullOnes) {
    // The order within a pair matters: the first is tested against the full namespace and the
    // second against the summary one.
    for (const auto& [full, summary] :
         {std::pair{&tms::Carga1, &tms::Carga2}, std::pair{&tms::Pedido1, &tms::Pedido2}}) {
        EXPECT_EQ(full->XsdName(), summary->XsdName());
        EXPECT_EQ(Entry(*full).nameSpace, ns::WebServiceCarga);
        EXPECT_EQ(Entry(*summary).nameSpace, ns::WebServiceCargaResumo);
    }
    EXPECT_EQ(tms::CargaCancelamento1.XsdName(), tms::CargaCancelamento2.XsdName());
    // This pair is only required to differ, because CargaCancelamento2 has a namespace of its own
    // and not the summary one.
    EXPECT_NE(Entry(tms::CargaCancelamento1).nameSpace, Entry(tms::CargaCancelamento2).nameSpace);
}

TEST(TmsCargoLoadOrderSummary, OrderAndInvoiceReleaseTheirTrees) {
    // The invoice's objects are given as ValorFrete, Emitente, DataEmissao, Peso, but must be
    // released as DataEmissao, Emitente, Peso, ValorFrete. That is neither the order of assignment
    // nor its reverse, so the list depends on the contract's own order.
    const Release releases[] = {
        {tms::Pedido1,
         {{"ViagemLongoCurso", {}},
          {"EmpresaResponsavel", {}},
          {"CubagemTotal", {}},
          {"TransportadoraEmitentePedido", {}}},
         {"Pedido", "Pedido.CubagemTotal", "Pedido.EmpresaResponsavel", "Pedido.TransportadoraEmitentePedido",
          "Pedido.ViagemLongoCurso"}},
        {tms::NotaFiscal3,
         {{"ValorFrete", {}}, {"Emitente", {}}, {"DataEmissao", {}}, {"Peso", {}}},
         {"NotaFiscal", "NotaFiscal.DataEmissao", "NotaFiscal.Emitente", "NotaFiscal.Peso", "NotaFiscal.ValorFrete"}},
    };
    ExpectReleases(releases);
}

} // namespace
