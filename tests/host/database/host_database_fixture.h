// The ERP database on a new in-memory connection, with the schema created and the packages installed.
#pragma once

#include "host/database/packages.h"
#include "host/database/schema.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

namespace hosttest {

// Googletest builds the fixture anew for each test, so rows written by one test do not reach the
// next; the helpers share one connection, so Scalar and Query see what Exec wrote.
class ErpDatabase : public testing::Test {
protected:
    ErpDatabase() {
        host::database::InstallPackages();
        database.SetDatabaseName("ERP");
        database.Params().SetValue("SERVER NAME", ":memory:");
        database.Params().SetValue("USER NAME", "valmo");
        database.Open();
        // Runs after Open because it works on the connection's engine.
        host::database::CreateSchema(Session());
    }

    db::Connection& Session() { return database.Engine(); }

    // Returned with its SQL set but not opened; it points at this fixture's database, so it must
    // not outlive the test.
    std::unique_ptr<db::TQuery> Query(const std::string& sql) {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabase(&database);
        q->SQL().SetText(sql);
        return q;
    }

    std::string Scalar(const std::string& sql) { return QueryValue(database, sql); }

    void Exec(const std::string& sql) { ExecSql(database, sql); }

    db::TDatabase database{nullptr};
};

} // namespace hosttest
