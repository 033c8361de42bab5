// Statements in the engine's own dialect, for the schema objects the Oracle dialect has no form for here.
#pragma once

#include "platform/db/engine/connection.h"

#include <string>

namespace db {

// Runs a schema statement untranslated (a trigger) and has the connection forget what the change outdates;
// raises EDBEngineError as Execute does.
void ExecuteUntranslated(Connection& connection, const std::string& sql);

} // namespace db
