// Creating the ERP schema.
#include "host/database/schema.h"

#include "platform/db/errors.h"

#include <sqlite3.h>

namespace host::database {

std::vector<const SchemaObject*> SchemaObjects() {
    std::vector<const SchemaObject*> all;
    for (const auto* list : {&ValmoObjects(), &ValmoFisObjects(), &ValmoFinObjects(), &ValmoMatObjects(), &DocumentObjects(),
                              &PaymentObjects(), &CreditObjects()})
        for (const SchemaObject& o : *list) all.push_back(&o);
    return all;
}

void AddMissingColumns(db::Connection& connection, const std::vector<AddedColumn>& columns) {
    constexpr int kInvalidIdentifier = 904;
    for (const AddedColumn& added : columns) {
        try {
            connection.Execute(std::string("SELECT ") + added.column + " FROM " + added.table + " WHERE 1 = 0", {});
            continue;
        } catch (const db::EDBEngineError& e) {
            if (e.OracleCode() != kInvalidIdentifier) throw;
        }
        const std::string alter = std::string("ALTER TABLE \"") + added.table + "\" ADD COLUMN \"" + added.column +
                                  "\" " + added.type;
        if (sqlite3_exec(connection.Native(), alter.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw rtl::Exception(std::string("Cannot add ") + added.table + "." + added.column + ": " +
                                 sqlite3_errmsg(connection.Native()));
        connection.SchemaChanged();
    }
}

void CreateSchema(db::Connection& connection) {
    constexpr int kNameInUse = 955;
    for (const SchemaObject* object : SchemaObjects()) {
        try {
            connection.Execute(object->ddl.front(), {});
        } catch (const db::EDBEngineError& e) {
            if (e.OracleCode() == kNameInUse) continue;
            throw;
        }
        for (size_t i = 1; i < object->ddl.size(); ++i) connection.Execute(object->ddl[i], {});
    }
}

} // namespace host::database
