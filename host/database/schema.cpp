// Creating the ERP schema.
#include "host/database/schema.h"

#include "platform/db/errors.h"

namespace host::database {

std::vector<const SchemaObject*> SchemaObjects() {
    std::vector<const SchemaObject*> all;
    for (const auto* list : {&ValmoObjects(), &ValmoFisObjects(), &ValmoFinObjects(), &ValmoMatObjects()})
        for (const SchemaObject& o : *list) all.push_back(&o);
    return all;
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
