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
// The printed documents' objects (titles, customers, banks, accounts, bank movements).
const std::vector<SchemaObject>& DocumentObjects();
// Adds the columns the cheque screen reads to the banks and accounts (VALMO_FIN.BANCO's default account,
// VALMO_FIN.CONTA_CORRENTE's agency key and name) when they lack them; run after rows that list every
// column of those tables by position were inserted.
void AddDocumentColumns(db::Connection& connection);
// The electronic payments' objects, of several schemas, created after the schemas' own.
const std::vector<SchemaObject>& PaymentObjects();

// The credit identification's objects, of several schemas, created after the payments' ones.
const std::vector<SchemaObject>& CreditObjects();
// Adds the columns the credit identification reads to the bank movements and accounts (the documents'
// ones included) and the triggers that keep a manual credit's bank movement; run, as AddDocumentColumns,
// after rows that list every column of those tables by position were inserted.
void CompleteCreditSchema(db::Connection& connection);

// A column added to an existing table.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* type;
};
// Adds each column its table lacks; raises Exception naming the column when the engine refuses one.
void AddMissingColumns(db::Connection& connection, const std::vector<AddedColumn>& columns);

// Every object, schema by schema.
std::vector<const SchemaObject*> SchemaObjects();

// Creates the objects the database lacks (an object that exists is left as it is). DDL commits, as it
// does on Oracle.
void CreateSchema(db::Connection& connection);

} // namespace host::database
