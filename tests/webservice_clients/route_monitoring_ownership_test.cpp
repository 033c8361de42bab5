// Ownership in the route-monitoring contracts: a trip destroys its deliveries, invoices and items with their
// values; the reservations result destroys its rows; a schedule result shares its schema document. Also
// built with AddressSanitizer, whose leak check guards these cases.
#include "webservice_clients/route_monitoring/route_monitoring.h"
#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/contract.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace rm = route_monitoring;
using soap::Array;
using soap::Contract;

// Builds contract trees from the leaves upward, passes each finished node to its parent through
// Set, and lets the root go out of scope so that one destruction has to release everything beneath
// it. The helper supplies invoices of a chosen item count, which the trip test places at different
// depths. Two tests hand over sole ownership with unique_ptr, while the schedule test passes a
// shared_ptr and watches its count. Few expectations appear because destruction itself is what is
// exercised.
std::unique_ptr<Contract> InvoiceWithItems(int count) {
    auto invoice = std::make_unique<Contract>(rm::NotaFiscal);
    invoice->Set("Peso", std::make_unique<soap::TXSDecimal>("10.5"));
    invoice->Set("EstimativaInicio", std::make_unique<soap::TXSDateTime>("2024-03-01T08:00:00"));
    auto items = std::make_unique<Array>(rm::ArrayOfItem, static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<Contract>(rm::Item);
        // Numbering starts at 1, so a count of 2 yields 1 and 2. The value is narrowed to eight
        // bits, which keeps the numbers distinct for counts up to 255.
        item->Set("Sequencia", static_cast<uint8_t>(i + 1));
        item->Set("Quantidade", std::make_unique<soap::TXSDecimal>("2"));
        item->Set("ValidoAte", std::make_unique<soap::TXSDateTime>("2025-01-01T00:00:00"));
        items->Set(static_cast<size_t>(i), std::move(item));
    }
    invoice->Set("Itens", std::move(items));
    return invoice;
}

TEST(RouteMonitoringOwnership, TripOwnsItsWholeTree) {
    Contract viagem(rm::Viagem);
    viagem.Set("Peso", std::make_unique<soap::TXSDecimal>("1000"));
    viagem.Set("InicioCarregamento", std::make_unique<soap::TXSDateTime>("2024-03-01T06:00:00"));
    auto deliveries = std::make_unique<Array>(rm::ArrayOfEntrega, 2);
    for (size_t d = 0; d < 2; ++d) {
        auto delivery = std::make_unique<Contract>(rm::Entrega);
        delivery->Set("Latitude", std::make_unique<soap::TXSDecimal>("-23.55"));
        auto invoices = std::make_unique<Array>(rm::ArrayOfNotaFiscal, 3);
        invoices->Set(0, InvoiceWithItems(2));
        // The array has three slots and only 0 and 2 are filled, so destroying it also has to cope
        // with a slot that holds nothing.
        invoices->Set(2, InvoiceWithItems(1)); // slot 1 left empty
        delivery->Set("NotasFiscais", std::move(invoices));
        deliveries->Set(d, std::move(delivery));
    }
    viagem.Set("Entregas", std::move(deliveries));
    // The local pointer is null after the move, so the tree can be reached only through its root.
    // Held returns a plain pointer that stays usable only as long as the trip lives.
    const Array* held = viagem.Held<Array>("Entregas");
    // Walks to delivery 1, invoice slot 2, which was built with one item. Slot 0 would answer 2,
    // so the expected 1 also shows that the slots were not mixed up.
    EXPECT_EQ(held->Held<Contract>(1)->Held<Array>("NotasFiscais")->Held<Contract>(2)->Held<Array>("Itens")->Length(),
              1u);
    // The leak check of the sanitized build finds anything of the tree left behind.
}

TEST(RouteMonitoringOwnership, ReservationsResultOwnsItsRows) {
    auto rows = std::make_unique<Array>(rm::ArrayOfTable1, 2);
    for (size_t i = 0; i < 2; ++i) {
        auto row = std::make_unique<Contract>(rm::Table1);
        row->Set("DTINCL", std::make_unique<soap::TXSDateTime>("2024-03-01T00:00:00"));
        rows->Set(i, std::move(row));
    }
    auto reservations = std::make_unique<Contract>(rm::sgrRetornaReservasCliente);
    reservations->Set("Table", std::move(rows));
    Contract result(rm::sgrRetornaReservasClienteResult);
    result.Set("sgrRetornaReservasCliente", std::move(reservations));
    EXPECT_TRUE(result.Specified("sgrRetornaReservasCliente"));
}

TEST(RouteMonitoringOwnership, ScheduleResultLeavesTheCallersSchemaUsable) {
    auto schema = std::make_shared<soap::TXMLDocument>("<xs:schema id=\"NewDataSet\"/>");
    {
        auto dataset = std::make_unique<Contract>(rm::ReturnDataset);
        // Passes the shared pointer by copy. Moving it would empty the test's own pointer, and the
        // checks after the block need it.
        dataset->Set("schema", schema);
        Contract result(rm::sgrAdicionarProgramacaoResult);
        result.Set("ReturnDataset", std::move(dataset));
    }
    // The inner block has destroyed the result and its data set, so the test holds the last
    // reference. A holder that was not released would leave the count above 1.
    EXPECT_EQ(schema.use_count(), 1);
    EXPECT_EQ(schema->XML(), "<xs:schema id=\"NewDataSet\"/>");
}

} // namespace
