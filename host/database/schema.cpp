// Creating the ERP schema.
#include "host/database/schema.h"

#include "platform/db/engine/untranslated.h"
#include "platform/db/errors.h"

namespace host::database {

// Gathers the object lists into one sequence and creates the objects in that order. The result
// holds pointers into the lists, not copies, so those lists must outlive it. CreateSchema walks
// the sequence, running each object's first statement and then its remaining ones through RunDdl.
std::vector<const SchemaObject*> SchemaObjects() {
    std::vector<const SchemaObject*> all;
    for (const auto* list : {&ValmoObjects(), &ValmoFisObjects(), &ValmoFinObjects(), &ValmoMatObjects(),
                             &DocumentObjects(), &PaymentObjects(), &PaymentItemObjects(),
                             &CreditObjects()})
        for (const SchemaObject& o : *list) all.push_back(&o);
    return all;
}

namespace {

// Runs one creating statement: a trigger in the engine's own dialect, the others through the translator.
void RunDdl(db::Connection& connection, const std::string& ddl) {
    if (ddl.starts_with("CREATE TRIGGER")) db::ExecuteUntranslated(connection, ddl);
    else connection.Execute(ddl, {});
}

} // namespace

void CreateSchema(db::Connection& connection) {
    constexpr int kNameInUse = 955;
    for (const SchemaObject* object : SchemaObjects()) {
        try {
            // The first statement decides whether the object is new; ddl must hold at least one,
            // since front() on an empty list is undefined.
            connection.Execute(object->ddl.front(), {});
        } catch (const db::EDBEngineError& e) {
            // ORA-00955 means the name is taken: the object is skipped with its remaining
            // statements, so a repeated run passes over it. Other errors stop the creation.
            if (e.OracleCode() == kNameInUse) continue;
            throw;
        }
        for (size_t i = 1; i < object->ddl.size(); ++i) RunDdl(connection, object->ddl[i]);
    }
}

} // namespace host::database
