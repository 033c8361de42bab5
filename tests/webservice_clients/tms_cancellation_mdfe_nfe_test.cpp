// The cancellation, MDF-e, NF-e and other messages: counts, element samples, names of several namespaces kept apart,
// and messages releasing their trees.
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/contracts.h"

#include <gtest/gtest.h>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

// The text must equal the group's name exactly, because Group finds it by comparison and throws
// when nothing matches.
constexpr std::string_view kGroup = "cancellation, MDF-e, NF-e and other messages";

// 26 types: the cargo service carries 19, the NF-e service 3, the CT-e service 1 (MesoRegiao) and the MDF-e
// service 7, as the bullets give them.
TEST(TmsCancellationMDFeNFe, CountsAreThoseStated) { ExpectCounts(kGroup, {26, 19, 3, 1, 7}); }

TEST(TmsCancellationMDFeNFe, SamplesOfElements) {
    // Each row gives the contract and its namespace, then the element with its zero-based
    // position, type name, type namespace, flags and item name. An empty type namespace leaves
    // that check out, as in the rows for simple types and arrays. The two TipoPercurso rows show
    // why the type is stated separately from the element name: in Stage the element has type
    // Vazio, in Pedido5 it has type TipoPercurso from another namespace.
    const ElementSample samples[] = {
        {tms::MDFe, ns::WebServiceMDFe, "DataAutorizacao", 2, "TXSDateTime", "", opt, ""},
        {tms::ValePedagio1, ns::MDFe, "TipoCompra", 5, "TipoCompraValePedagio", ns::DominioEnumeradores, opt | nil, ""},
        {tms::ProtocoloMDFeManual, ns::WebServiceMDFe, "protocoloMDFeManual", 0, "int", "", opt, ""},
        {tms::Stage, ns::WebServiceRestUnilever, "TipoPercurso", 13, "Vazio", ns::EmbarcadorEnumeradores, opt, ""},
        {tms::Stage, ns::WebServiceRestUnilever, "Expedidor", 4, "Cliente", ns::ObjetosDeValor, opt | nil, ""},
        {tms::Pedido5, ns::WebServiceRestUnilever, "TipoPercurso", 2, "TipoPercurso", ns::WebService, opt | nil, ""},
        {tms::Veiculo2, ns::WebServiceRest, "Reboques", 1, "ArrayOfVeiculo", "", opt | nil, "Veiculo"},
        {tms::DocumentoTransporte, ns::WebServiceRest, "Filial", 6, "Filial", ns::ObjetosDeValor, opt | nil, ""},
        {tms::DocumentoTransporte, ns::WebServiceRest, "Pedido", 11, "ArrayOfPedido", "", opt | nil, "Pedido"},
        {tms::EnvioCancelamentoCarga, ns::WebServiceCargaCancelamento, "Justificativa", 6, "Justificativa",
         ns::EmbarcadorFinanceiro, opt | nil, ""},
        {tms::JustificativaCancelamento, ns::WebServiceCargaCancelamento, "CodigoIntegradao", 1, "string", "",
         opt | nil, ""},
        {tms::MDFeManual, ns::WebServiceMDFe, "ListaValePedagio", 1, "ArrayOfValePedagio", "", opt | nil,
         "ValePedagio"},
        {tms::Carregamento2, ns::WebServiceCarregamentoEncaixeRetira, "Motorista", 3, "Motorista", ns::EmbarcadorCarga,
         opt | nil, ""},
        {tms::MesoRegiao, ns::WebService, "Descricao", 1, "string", "", opt | nil, ""},
    };
    ExpectSamples(samples);
    // The list has to be in byte order, because the found names are sorted that way before the
    // comparison. Capitals come before small letters, so EnvioCancelamentoCTe stands before
    // EnvioCancelamentoCarga. Names are XSD names, hence ValePedagio without a digit, and nillable
    // strings, contracts and arrays do not belong here.
    ExpectNillableValues(kGroup, {"CargaCancelamento.DataCancelamento", "EnvioCancelamentoAverbacaoCTe.DataRetorno",
                                  "EnvioCancelamentoCTe.DataAnulacao", "EnvioCancelamentoCTe.DataCancelamento",
                                  "EnvioCancelamentoCTe.DataRetornoSefaz", "EnvioCancelamentoCarga.DataCancelamento",
                                  "ValePedagio.TipoCompra"});
}

TEST(TmsCancellationMDFeNFe, NamesOfSeveralNamespacesStayApart) {
    // The table holds pointers to the global type objects because Entry searches by address.
    // Motorista1, Motorista2 and Motorista3 are therefore three separate lookups, each with its
    // own namespace, although a lookup by XSD name could not separate them.
    const std::pair<const soap::RemotableClass*, std::string_view> types[] = {
        {&tms::Motorista1, ns::ObjetosDeValor},
        {&tms::Motorista2, ns::EmbarcadorCarga},
        {&tms::Motorista3, ns::WebServiceRest},
        {&tms::Veiculo2, ns::WebServiceRest},
        {&tms::Pedido3, ns::WebServiceCarregamentoEncaixeRetira},
        {&tms::Pedido5, ns::WebServiceRestUnilever},
        {&tms::Produto2, ns::WebServiceCarregamentoEncaixeRetira},
        {&tms::Carregamento2, ns::WebServiceCarregamentoEncaixeRetira},
        {&tms::CargaCancelamento2, ns::WebServiceCargaCancelamento},
        {&tms::ValePedagio1, ns::MDFe},
    };
    // The failure message uses the client name, which shows which of several like-named contracts
    // is in the wrong namespace. A mismatch does not stop the loop, so the remaining rows are
    // still compared.
    for (const auto& [type, nameSpace] : types)
        EXPECT_EQ(Entry(*type).nameSpace, nameSpace) << type->name;
}

TEST(TmsCancellationMDFeNFe, MessagesReleaseTheirTrees) {
    // Release goes depth first: the date and the issuer inside MDFe are logged right after MDFe
    // and before its sibling Viagem. Date-time elements such as DataAutorizacao are objects of
    // their own and so have their own path in the list.
    const Release releases[] = {
        {tms::MDFeAquaviario,
         {{"Viagem", {}}, {"MDFe", {{"TransportadoraEmitente", {}}, {"DataAutorizacao", {}}}}, {"Destino", {}}},
         {"MDFeAquaviario", "MDFeAquaviario.Destino", "MDFeAquaviario.MDFe", "MDFeAquaviario.MDFe.DataAutorizacao",
          "MDFeAquaviario.MDFe.TransportadoraEmitente", "MDFeAquaviario.Viagem"}},
        {tms::EnvioCancelamentoCarga,
         {{"JustificativaCancelamento", {}}, {"Justificativa", {}}, {"DataCancelamento", {}}},
         {"EnvioCancelamentoCarga", "EnvioCancelamentoCarga.DataCancelamento", "EnvioCancelamentoCarga.Justificativa",
          "EnvioCancelamentoCarga.JustificativaCancelamento"}},
        {tms::Stage,
         {{"Recebedor", {}}, {"Distancia", {}}, {"Expedidor", {}}},
         {"Stage", "Stage.Distancia", "Stage.Expedidor", "Stage.Recebedor"}},
    };
    ExpectReleases(releases);
}

} // namespace
