// The ERP database's own schema: its tables, indexes and sequences as Oracle DDL, run through the
// database layer. Each schema lists its objects in its own source (schema_valmo.cpp, schema_valmo_fin.cpp
// ...); adding a table is adding one entry there.
#pragma once

#include "platform/db/engine/connection.h"

#include <string>
#include <vector>

namespace host::database {

// One object of the database (a table with its indexes, a sequence): the statements that create it, the
// first of which creates the object itself.
struct SchemaObject {
    std::string name;  // "VALMO_FIN.LOG_REMESSA_PAGFOR"
    std::vector<std::string> ddl;
};

// The objects of each schema, in creation order.
const std::vector<SchemaObject>& ValmoObjects();
const std::vector<SchemaObject>& ValmoFisObjects();
const std::vector<SchemaObject>& ValmoFinObjects();
const std::vector<SchemaObject>& ValmoMatObjects();

// Every object, schema by schema.
std::vector<const SchemaObject*> SchemaObjects();

// Creates the objects the database lacks (an object that exists is left as it is). DDL commits, as it
// does on Oracle.
void CreateSchema(db::Connection& connection);

} // namespace host::database
