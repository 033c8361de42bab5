// The cargo integration messages: counts, element samples, the integration record's long protocol, and the
// record and its keys releasing their trees.
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// The counts and the nillable check both look the group up by this text, so a changed group name
// has to be changed here as well.
constexpr std::string_view kGroup = "cargo integration messages";

TEST(TmsCargoIntegration, CountsAreThoseStated) {
    ExpectCounts(kGroup, {10, 10, 1, 1, 0});
    // The size completes the samples below: ZonaTransporte at position 268 is the last of 269
    // elements, so an element added after it would go unnoticed without this check.
    EXPECT_EQ(tms::CargaIntegracao.elements.size(), 269u);
    EXPECT_EQ(tms::DadosTransporteMaritimo.elements.size(), 32u);
}

TEST(TmsCargoIntegration, SamplesOfElements) {
    // The sampled positions are spread over the long record, so an element missing or inserted
    // early shifts the later samples and shows up as a wrong position.
    const ElementSample samples[] = {
        {tms::CargaIntegracao, ns::WebServiceCarga, "CFOP", 11, "int", "", opt, ""},
        {tms::CargaIntegracao, ns::WebServiceCarga, "CNPJsDestinatariosNaoAutorizados", 12, "ArrayOfstring", "",
         opt | nil, "string"},
        {tms::CargaIntegracao, ns::WebServiceCarga, "CTes", 13, "ArrayOfCTe", "", opt | nil, "CTe"},
        {tms::CargaIntegracao, ns::WebServiceCarga, "DiasRestricaoEntrega", 71, "ArrayOfDiaSemana", "", opt | nil,
         "DiaSemana"},
        {tms::CargaIntegracao, ns::WebServiceCarga, "ExecaoCab", 83, "boolean", "", opt | nil, ""},
        {tms::CargaIntegracao, ns::WebServiceCarga, "Filial", 87, "Filial", ns::EmbarcadorFilial, opt | nil, ""},
        {tms::CargaIntegracao, ns::WebServiceCarga, "ProtocoloCotacao", 200, "long", "", opt, ""},
        {tms::CargaIntegracao, ns::WebServiceCarga, "ZonaTransporte", 268, "TipoDetalhe", ns::EmbarcadorCarga,
         opt | nil, ""},
        {tms::DadosTransporteMaritimo, ns::WebServiceCarga, "FretePrepaid", 19, "FretePrepaid",
         ns::EmbarcadorEnumeradores, opt, ""},
        {tms::NavioViagem, ns::WebServiceCarga, "DataDeadLCarga", 1, "string", "", opt | nil, ""},
        {tms::Protocolos2, ns::WebServiceCarga, "Remetente", 3, "Pessoa", ns::EmbarcadorPessoas, opt | nil, ""},
        {tms::Protocolos2, ns::WebServiceCarga, "protocoloIntegracaoCarga", 4, "int", "", opt, ""},
    };
    ExpectSamples(samples);
    // ExecaoCab is listed because it is a nillable boolean. ProtocoloCotacao is absent because it
    // is optional but not nillable, and Filial because it is a contract and not a value.
    ExpectNillableValues(
        kGroup, {"CargaIntegracao.AcondicionamentoCarga", "CargaIntegracao.ExecaoCab",
                 "CargaIntegracao.FormaAverbacaoCTE", "CargaIntegracao.PagamentoMaritimo", "CargaIntegracao.StatusEXP",
                 "CargaIntegracao.StatusPedidoEmbarcador", "CargaIntegracao.TipoCalculoCargaFracionada",
                 "CargaIntegracao.TipoDocumentoAverbacao", "CargaIntegracao.TipoPedido", "CargaIntegracao.TipoProbe",
                 "CargaIntegracao.TipoPropostaFeeder", "CargaIntegracao.TipoServicoCarga"});
}

TEST(TmsCargoIntegration, ProtocolsOfTwoNamespacesStayApart) {
    // The other contract belongs to the branch, user and document messages; its XSD name is the
    // same, so the namespaces must differ.
    EXPECT_EQ(tms::Protocolos2.XsdName(), tms::Protocolos1.XsdName());
    EXPECT_NE(Entry(tms::Protocolos2).nameSpace, Entry(tms::Protocolos1).nameSpace);
}

// The specified flag decides what is written, not the value; the quotation protocol holds 64 bits.
TEST(TmsCargoIntegration, OnlyAssignedElementsAreWritten) {
    soap::Contract carga(tms::CargaIntegracao);
    // Zero is also what an unassigned integer would read as, so this element can count as stored
    // only through its flag.
    carga.Set("ProtocoloPedido", int32_t{0});
    // The value does not fit in 32 bits; cut to that width it would come back as 410,065,408.
    carga.Set("ProtocoloCotacao", int64_t{9'000'000'000});
    // Going through all 269 elements also proves the negative: the 267 that were not assigned must
    // not be stored.
    for (const soap::Element& element : tms::CargaIntegracao.elements)
        EXPECT_EQ(carga.Stored(element.name), element.name == "ProtocoloPedido" || element.name == "ProtocoloCotacao")
            << element.name;
    EXPECT_EQ(carga.Get<int64_t>("ProtocoloCotacao"), 9'000'000'000);
}

TEST(TmsCargoIntegration, RecordAndKeysReleaseTheirTrees) {
    // The held list for CargaIntegracao is in neither the expected order nor its reverse: Destino
    // is given last but released second, before Veiculo. The log can match only if the record
    // follows its own order of release, with Cidade straight after the Destino that holds it.
    const Release releases[] = {
        {tms::CargaIntegracao,
         {{"ZonaTransporte", {}}, {"CubagemTotal", {}}, {"Veiculo", {}}, {"Destino", {{"Cidade", {}}}}},
         {"CargaIntegracao", "CargaIntegracao.CubagemTotal", "CargaIntegracao.Destino",
          "CargaIntegracao.Destino.Cidade", "CargaIntegracao.Veiculo", "CargaIntegracao.ZonaTransporte"}},
        {tms::Protocolos2,
         {{"Remetente", {}}, {"Destinatario", {}}},
         {"Protocolos", "Protocolos.Destinatario", "Protocolos.Remetente"}},
    };
    ExpectReleases(releases);
}

} // namespace
