// Inserting the demo rows: each statement names the columns it fills, so the tables' column order and the
// order in which the demo parts run do not matter.
#pragma once

#include "platform/db/database.h"

#include <initializer_list>
#include <span>
#include <string>

namespace host {

// One demo row: the table with the columns it fills ("VALMO_FIN.BANCO (CODIGO_BANCO, NOME)") and the values
// in that order.
struct DemoRow {
    const char* into;
    const char* values;
};

// Runs one statement on the database.
void RunDemoStatement(db::TDatabase& database, const std::string& sql);

// Inserts the rows in their order (rows that take a sequence's next value get it in that order).
void InsertDemoRows(db::TDatabase& database, std::span<const DemoRow> rows);

// Inserts rows of one table, `into` naming the table and its columns.
void InsertDemoRows(db::TDatabase& database, const char* into, std::initializer_list<const char*> values);

// One column of a demo row built from parts: its name and its value as an SQL literal or expression.
struct DemoColumn {
    const char* name;
    std::string value;
};

// Inserts one row into `table` with the given columns.
void InsertDemoColumns(db::TDatabase& database, const std::string& table, std::span<const DemoColumn> columns);

} // namespace host
