// The ERP database's own schema: its tables, indexes, views and sequences as Oracle DDL, run through the
// database layer. Each table is declared once, with every column its users read, in the source of its
// topic (schema_valmo.cpp, schema_payments.cpp ...); adding a table is adding one entry there.
#pragma once

#include "platform/db/engine/connection.h"

#include <string>
#include <vector>

namespace host::database {

// One object of the database (a table with its indexes and triggers, a view, a sequence): the statements
// that create it, the first of which creates the object itself. A trigger is written in the embedded engine's
// own dialect ("CREATE TRIGGER ..." on the quoted "SCHEMA.TABLE" names), the others in Oracle's.
struct SchemaObject {
    std::string name;  // "VALMO_FIN.LOG_REMESSA_PAGFOR"
    std::vector<std::string> ddl;
};

// The objects of each schema, in creation order.
const std::vector<SchemaObject>& ValmoObjects();
const std::vector<SchemaObject>& ValmoFisObjects();
const std::vector<SchemaObject>& ValmoFinObjects();
const std::vector<SchemaObject>& ValmoMatObjects();
// The printed documents' objects (receivable titles, agencies, bank movements).
const std::vector<SchemaObject>& DocumentObjects();
// The electronic payments' objects, of several schemas, created after the schemas' own.
const std::vector<SchemaObject>& PaymentObjects();
// The view of the payments' items, created after the payments' objects.
const std::vector<SchemaObject>& PaymentItemObjects();

// The credit identification's objects, of several schemas, created after the payments' ones.
const std::vector<SchemaObject>& CreditObjects();

// Every object, schema by schema.
std::vector<const SchemaObject*> SchemaObjects();

// Creates the objects the database lacks (an object that exists is left as it is). DDL commits, as it
// does on Oracle.
void CreateSchema(db::Connection& connection);

} // namespace host::database
