// Statements in the engine's own dialect.
#include "platform/db/engine/untranslated.h"

#include <sqlite3.h>

namespace db {

void ExecuteUntranslated(Connection& connection, const std::string& sql) {
    connection.KeepException(nullptr);
    const int rc = sqlite3_exec(connection.Native(), sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) connection.RaiseEngineError(rc);
    connection.SchemaChanged();
}

} // namespace db
