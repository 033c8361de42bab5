// The SQL functions through which translated statements keep Oracle's behaviour on SQLite (internal to the
// engine): helpers shared by their sources and the installer called when a connection opens.
#pragma once

#include "platform/db/engine/connection.h"
#include "platform/db/engine/value.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace db::functions {

SqlValue Arg(sqlite3_value* value);
void Result(sqlite3_context* context, const SqlValue& value);
// The connection whose statement calls the function.
Connection& Session(sqlite3_context* context);
// A value as text, the way Oracle turns a number into text (the session's decimal character).
std::string Text(const SqlValue& value, const NlsSettings& nls);
// True when any argument is NULL.
bool AnyNull(int argc, sqlite3_value** argv);

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);
// Registers a function whose exceptions become the statement's error (kept to be raised unchanged).
void Register(sqlite3* db, Connection* connection, const char* name, int argc, Body body, bool deterministic = true);

void InstallCore(sqlite3* db, Connection* connection);
void InstallText(sqlite3* db, Connection* connection);
void InstallConversions(sqlite3* db, Connection* connection);

} // namespace db::functions
