// The route-monitoring contracts: flags follow the element's kind, each contract's elements stand in the
// service's order, and new contracts carry exactly their always-stored elements.
#include "webservice_clients/route_monitoring/route_monitoring.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/runtime/xs_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace rm = route_monitoring;
using soap::Contract;
using soap::TypeKind;
using namespace soap::flag;

// The service's contracts without arrays and element forms. The latter stand for a contract listed
// anyway and would inflate the totals checked below.
std::vector<const soap::RemotableClass*> TypeClasses() {
    std::vector<const soap::RemotableClass*> classes;
    for (const soap::TypeInfo* type : rm::Description.types)
        if (type->kind == TypeKind::Contract && !static_cast<const soap::RemotableClass*>(type)->IsElementForm())
            classes.push_back(static_cast<const soap::RemotableClass*>(type));
    return classes;
}

// Strings, contracts and arrays are optional; short, unsignedByte and boolean required; int, decimal and
// dateTime required or nillable; the schema document refers to its global element.
TEST(RouteMonitoringContracts, FlagsFollowTheElementKind) {
    // Counted over all classes, so that the test cannot pass by visiting nothing.
    int elements = 0;
    for (const soap::RemotableClass* cls : TypeClasses())
        for (const soap::Element& e : cls->elements) {
            ++elements;
            switch (e.type->kind) {
            case TypeKind::String:
            case TypeKind::Contract:
            case TypeKind::Array:
                // Equality and not a bit test: an optional element may carry no other flag.
                EXPECT_EQ(e.flags, opt) << cls->name << "." << e.name;
                break;
            case TypeKind::Short:
            case TypeKind::UnsignedByte:
            case TypeKind::Boolean:
                EXPECT_EQ(e.flags, req) << cls->name << "." << e.name;
                break;
            case TypeKind::Int:
            case TypeKind::Decimal:
            case TypeKind::DateTime:
                // The kind alone does not decide between the two here, so both are accepted. The
                // nillable elements of Viagem are checked by name in a later test.
                EXPECT_TRUE(e.flags == req || e.flags == nil) << cls->name << "." << e.name;
                break;
            case TypeKind::Document:
                EXPECT_EQ(e.flags, ref) << cls->name << "." << e.name;
                break;
            // A kind new to the service fails here until someone decides which flags it should
            // have.
            default:
                ADD_FAILURE() << cls->name << "." << e.name << " has a kind the service does not use";
            }
        }
    EXPECT_EQ(TypeClasses().size(), 30u);
    // Equals the sum of the counts in the table of the next test, so an element added to a
    // contract changes both places.
    EXPECT_EQ(elements, 345);
}

TEST(RouteMonitoringContracts, ElementsInTheServiceOrder) {
    // One row for each of the 30 type classes. Count, first and last name together catch an
    // element that is lost, added or moved at either end; moves in the middle are not covered.
    const struct {
        const soap::RemotableClass* cls;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {&rm::Anomalia, 21, "TipoRetorno", "ItensDevolvidos"},
        {&rm::Cliente, 10, "Latitude", "Bairro"},
        {&rm::CoordenadaRoteiro, 3, "Latitude", "Orderm"},
        {&rm::DestinatarioProgramacao, 9, "nrCGCCPFLocalDescarga", "flTrocaNota"},
        {&rm::Entrega, 21, "Sequencia", "FimRecebTarde"},
        {&rm::EntregaPlanejada, 14, "Id", "EstimativaFim"},
        {&rm::Indicadores, 8, "TripId", "Motivo"},
        {&rm::Item, 15, "Sequencia", "DiasValidade"},
        {&rm::ItemAnomalia, 12, "Codigo", "Area"},
        {&rm::ItemDevolucao, 8, "Codigo", "SerieNFDevolucao"},
        {&rm::Motorista, 24, "Apelido", "TelefoneTrabalho"},
        {&rm::NotaEntregue, 10, "Identificador", "Operador"},
        {&rm::NotaFiscal, 37, "Sequencia", "NumeroPedido"},
        {&rm::Pessoa, 6, "Cargo", "Nome"},
        {&rm::Produto, 7, "Codigo", "Status"},
        {&rm::programacao, 9, "nrProgramacao", "destinatarios"},
        {&rm::Retorno, 3, "Id", "Identificador"},
        {&rm::RetornoDevolucao, 10, "TipoRetorno", "ItensDevolvidos"},
        {&rm::ReturnDataset, 1, "schema", "schema"},
        {&rm::RoteiroViagem, 4, "Identificador", "Observacoes"},
        {&rm::sgrAdicionarProgramacaoResult, 3, "ReturnID", "ReturnDataset"},
        {&rm::sgrCancelaProgramacaoResult, 2, "Codigo", "Mensagem"},
        {&rm::sgrEditarProgramacaoResult, 3, "ReturnID", "ReturnDataset"},
        {&rm::sgrRetornaReservasCliente, 1, "Table", "Table"},
        {&rm::sgrRetornaReservasClienteResult, 1, "sgrRetornaReservasCliente", "sgrRetornaReservasCliente"},
        {&rm::StatusVeiculo, 3, "Placa", "CodigoStatus"},
        {&rm::Table1, 24, "CDMONIT", "PROGRAMADORINCLUSAO"},
        {&rm::Transportadora, 20, "Nome", "Cooperativa"},
        {&rm::Viagem, 32, "Identificador", "InicioPreFrio"},
        {&rm::ViagemPlanejada, 24, "Id", "Entregas"},
    };
    for (const auto& c : cases) {
        // Fatal, because front and back need a list that is not empty.
        ASSERT_EQ(c.cls->elements.size(), c.count) << c.cls->name;
        EXPECT_EQ(c.cls->elements.front().name, c.first) << c.cls->name;
        EXPECT_EQ(c.cls->elements.back().name, c.last) << c.cls->name;
    }
    // Wire names as the service writes them: no NRCONTROLEPROGRAMACAO5, CubagemDevolida beside QtdeDevolvida.
    EXPECT_EQ(rm::Table1.IndexOf("NRCONTROLEPROGRAMACAO6"), rm::Table1.IndexOf("NRCONTROLEPROGRAMACAO4") + 1);
    EXPECT_EQ(rm::Table1.IndexOf("NRCONTROLEPROGRAMACAO5"), -1);
    // Positions count from 0, so this is the sixth of the eight elements.
    EXPECT_EQ(rm::ItemDevolucao.IndexOf("CubagemDevolida"), 5);
    // The service spells this element Orderm. The usual spelling must stay unknown, since the name
    // goes on the wire as it is declared.
    EXPECT_EQ(rm::CoordenadaRoteiro.IndexOf("Ordem"), -1);
}

// The elements a serializer writes for a contract: those stored.
std::vector<std::string> Stored(const Contract& c) {
    std::vector<std::string> names;
    // Walks the class and not the values that were set, so the names come in element order and the
    // expected lists must be written in that order.
    for (const soap::Element& e : c.Class().elements)
        if (c.Stored(e.name)) names.push_back(std::string(e.name));
    return names;
}

TEST(RouteMonitoringContracts, NewContractsCarryOnlyTheirAlwaysStoredElements) {
    const Contract transportadora(rm::Transportadora);
    // Two of the 20 elements: booleans are required and go out as false even when nobody set them.
    // Optional strings and contracts stay away until they are given.
    EXPECT_EQ(Stored(transportadora), (std::vector<std::string>{"Unidade", "Cooperativa"}));
    EXPECT_FALSE(transportadora.Get<bool>("Unidade"));
    EXPECT_FALSE(transportadora.Get<bool>("Cooperativa"));

    // A required int behaves the same way and starts at 0; the other two elements are left out.
    const Contract retorno(rm::Retorno);
    EXPECT_EQ(Stored(retorno), std::vector<std::string>{"Id"});
    EXPECT_EQ(retorno.Get<int32_t>("Id"), 0);

    const Contract viagem(rm::Viagem);
    // 18 of the 32 elements are stored from the start, being required or nillable. The other 14
    // appear only once they are set.
    EXPECT_EQ(Stored(viagem), (std::vector<std::string>{
                                  "EstimativaInicio", "EstimativaFim", "IdCliente", "IdEmbarcador", "IdUnidade",
                                  "IdCooperativa", "IdTransportadora", "TemperaturaMinima", "TemperaturaMaxima", "Peso",
                                  "Valor", "Cubagem", "ViagemPrioritaria", "QtdCaixas", "PossuiOrdemEspecial",
                                  "InicioCarregamento", "FimCarregamento", "InicioPreFrio"}));
    for (const char* name : {"IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa", "IdTransportadora",
                             "TemperaturaMinima", "TemperaturaMaxima", "ViagemPrioritaria", "QtdCaixas"})
        EXPECT_EQ(viagem.Get<int32_t>(name), 0) << name;
    EXPECT_FALSE(viagem.Get<bool>("PossuiOrdemEspecial"));
    // Nillable values without value objects may go as nil elements.
    for (const char* name : {"InicioCarregamento", "FimCarregamento", "InicioPreFrio"}) {
        // Stored reports these elements although no object is held, so code that reads them must
        // expect null.
        EXPECT_EQ(viagem.Held<soap::TXSDateTime>(name), nullptr) << name;
        // IndexOf gives -1 for an unknown name and the result is used directly as an index, so
        // each name in these loops has to be an element of Viagem.
        EXPECT_EQ(rm::Viagem.elements[rm::Viagem.IndexOf(name)].flags, nil) << name;
    }
    for (const char* name : {"Peso", "Valor", "Cubagem"}) {
        // An unset decimal is null and not zero, which keeps no value apart from a value of 0.
        EXPECT_EQ(viagem.Held<soap::TXSDecimal>(name), nullptr) << name;
        EXPECT_EQ(rm::Viagem.elements[rm::Viagem.IndexOf(name)].flags, nil) << name;
    }
}

// Placa is absent from the stored elements of a new Viagem, as the test before shows. Setting it
// to an empty text must count as giving a value, so that the element is written empty and not
// dropped.
TEST(RouteMonitoringContracts, AnEmptyPlacaIsSpecified) {
    Contract viagem(rm::Viagem);
    viagem.Set("Placa", "");
    EXPECT_TRUE(viagem.Specified("Placa"));
    EXPECT_TRUE(viagem.Stored("Placa"));
    EXPECT_EQ(viagem.Get<std::string>("Placa"), "");
}

} // namespace
