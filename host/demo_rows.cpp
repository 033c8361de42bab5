// Inserting the demo rows through the database component.
#include "host/demo_rows.h"

#include "platform/db/query.h"

namespace host {

void RunDemoStatement(db::TDatabase& database, const std::string& sql) {
    db::TQuery query(nullptr);
    query.SetDatabase(&database);
    query.SQL().SetText(sql);
    query.ExecSQL();
}

namespace {

// Both texts go into the statement as they stand, so string values must already carry their SQL
// quotes: "T (A, B)" with "1, 'X'" runs INSERT INTO T (A, B) VALUES (1, 'X').
void Insert(db::TDatabase& database, const DemoRow& row) {
    RunDemoStatement(database, std::string("INSERT INTO ") + row.into + " VALUES (" + row.values + ")");
}

} // namespace

void InsertDemoRows(db::TDatabase& database, std::span<const DemoRow> rows) {
    for (const DemoRow& row : rows)
        Insert(database, row);
}

void InsertDemoRows(db::TDatabase& database, const char* into, std::initializer_list<const char*> values) {
    for (const char* v : values)
        Insert(database, {into, v});
}

void InsertDemoColumns(db::TDatabase& database, const std::string& table, std::span<const DemoColumn> columns) {
    std::string names, values;
    for (const DemoColumn& c : columns) {
        // An empty list marks the first column, which gets no comma: "A", then "A, B". The span
        // needs at least one column, and no name or value may be empty text.
        names += (names.empty() ? "" : ", ") + std::string(c.name);
        values += (values.empty() ? "" : ", ") + c.value;
    }
    RunDemoStatement(database, "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")");
}

} // namespace host
