// The demo database: what init writes, and suppliers whose CNPJ or CPF passes the check digits.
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
}

} // namespace
