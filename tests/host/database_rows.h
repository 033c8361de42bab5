// Reading and changing the host's ERP database in the host tests: a statement run, a dataset's rows as text
// lines and a query's first value.
#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"

#include <string>
#include <vector>

namespace hosttest {

// Runs one statement on the database.
inline void ExecSql(db::TDatabase& database, const std::string& sql) {
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.ExecSQL();
}

// The dataset's rows from the first on, one line a row, the fields as text joined by "|"; the dataset is
// left on its first row.
inline std::vector<std::string> DataSetRows(db::TDataSet& data) {
    std::vector<std::string> rows;
    for (data.First(); !data.Eof(); data.Next()) {
        std::string row;
        for (int i = 0; i < data.FieldCount(); ++i)
            row += (i ? "|" : "") + data.Fields()[i].AsString();
        rows.push_back(row);
    }
    data.First();
    return rows;
}

// The rows of a query, as DataSetRows gives them.
inline std::vector<std::string> QueryRows(db::TDatabase& database, const std::string& sql) {
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.Open();
    return DataSetRows(q);
}

// The first column of the query's first row as text; empty when the query has no row.
inline std::string QueryValue(db::TDatabase& database, const std::string& sql) {
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.Open();
    return q.IsEmpty() ? std::string() : q.Fields()[0].AsString();
}

} // namespace hosttest
