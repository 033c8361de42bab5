// The demo database: what init writes, suppliers whose CNPJ or CPF passes the check digits, payment items
// numbered from one sequence and transfers with their transfer items.
#include "base/check_digits.h"
#include "host/demo_data.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoData, SuppliersCarryValidCnpjOrCpf) {
    for (const host::DemoSupplier& s : host::DemoSuppliers()) {
        SCOPED_TRACE(s.name);
        const std::string document = s.cgcCpf;
        EXPECT_TRUE(document.size() == 14 ? base::ValidaCNPJ(document) : base::ValidaCPF(document));
    }
}

TEST(DemoData, FillsCompaniesSuppliersAndConfiguration) {
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, ":memory:");
    host::FillDemoDatabase(database);
    const auto count = [&](const std::string& table) {
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().SetText("SELECT COUNT(*) FROM " + table);
        q.Open();
        return q.Fields()[0].AsInteger();
    };
    EXPECT_EQ(count("VALMO_FIS.EMPRESA"), static_cast<int>(host::DemoCompanies().size()));
    EXPECT_EQ(count("VALMO_MAT.FORNECEDOR"), static_cast<int>(host::DemoSuppliers().size()));
    EXPECT_EQ(count("VALMO.CONFIG_VALMO"), 1);
    // The paying accounts, each with its remessa parameters.
    EXPECT_EQ(count("VALMO_FIN.CONTA_CORRENTE C, VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO R "
                    "WHERE R.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
              static_cast<int>(host::DemoAccounts().size()));
    // Every transfer has its transfer item, which the return readers look up.
    EXPECT_EQ(count("VALMO_FIN.TRANSFERENCIA_PAGAMENTO X WHERE NOT EXISTS (SELECT 1 FROM "
                    "VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA T WHERE T.ID_ITEM_PAGAMENTO_TRANSF = "
                    "X.SEQUENCIAL_ITEM_PAGAMENTO)"),
              0);
    // Title items and transfers number from one sequence: TIPO and number name one item only.
    EXPECT_EQ(count("(SELECT DISTINCT SEQUENCIAL_ITEM_PAGAMENTO FROM VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO)"),
              count("VALMO_FIN.V_ITEM_PAGAMENTO_ELETRONICO"));
}

} // namespace
