// A database of the session "Default" named "Data_Base" on a new in-memory database, for the tests of the
// database components.
#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dbtest {

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() {
        database.SetDatabaseName("Data_Base");
        database.Params().SetValue("SERVER NAME", ":memory:");
        database.Params().SetValue("USER NAME", "valmo");
        database.Open();
    }

    // Runs a statement on "Data_Base" through a query made for it, as the system's code does.
    int64_t Exec(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("data_base");
        q.SQL().Add(sql);
        q.ExecSQL();
        return q.RowsAffected();
    }

    // The first column of the first row of a query, as text ("" when there is none).
    std::string Scalar(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(sql);
        q.Open();
        return q.IsEmpty() ? std::string() : q.Fields()[0].AsString();
    }

    std::unique_ptr<db::TQuery> Query(const std::string& sql) {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
        return q;
    }

    // The query opened with cached updates, so that its rows can be written without an update object.
    std::unique_ptr<db::TQuery> OpenCached(const std::string& sql) {
        auto q = Query(sql);
        q->SetCachedUpdates(true);
        q->Open();
        return q;
    }

    db::TDatabase database{nullptr};
};

using testsupport::ErrorOf;

} // namespace dbtest
