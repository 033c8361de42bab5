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

} // namespace host
