// The SQL functions through which translated statements keep Oracle's behaviour on SQLite (internal to the
// engine): helpers shared by their sources and the installer called when a connection opens.
#pragma once

#include "platform/db/engine/connection.h"
#include "platform/db/engine/decimal.h"
#include "platform/db/engine/value.h"
#include "platform/rtl/exceptions.h"

#include <sqlite3.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace db::functions {

SqlValue Arg(sqlite3_value* value);
void Result(sqlite3_context* context, const SqlValue& value);
// The connection whose statement calls the function.
Connection& Session(sqlite3_context* context);
// A value as text, the way Oracle turns a number into text (the session's decimal character).
std::string Text(const SqlValue& value, const NlsSettings& nls);
// A number argument, exactly: an integer, a float to 15 significant digits, the wide form, or text read
// under the session's decimal character (ORA-01722 when it is no number); nullopt for NULL. Any other
// blob raises ORA-00932.
std::optional<Decimal> NumberArg(sqlite3_context* context, sqlite3_value* value);
// A number result in the form SQLite keeps it.
void ResultNumber(sqlite3_context* context, const Decimal& number);
// True when any argument is NULL.
bool AnyNull(int argc, sqlite3_value** argv);

// Runs a function's work; its exception becomes the statement's error, kept on the connection to be
// raised unchanged.
template <typename Work>
void Guarded(sqlite3_context* context, Connection& connection, Work work) {
    try {
        work();
    } catch (const rtl::Exception& e) {
        connection.KeepException(std::current_exception());
        sqlite3_result_error(context, e.Message().c_str(), -1);
    } catch (const std::exception& e) {
        connection.KeepException(std::current_exception());
        sqlite3_result_error(context, e.what(), -1);
    }
}

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);
// Registers a function whose exceptions become the statement's error (kept to be raised unchanged).
void Register(sqlite3* db, Connection* connection, const char* name, int argc, Body body, bool deterministic = true);
// Registers an aggregate the same way: step for each row, then final; it also serves as a window function
// whose frame only grows (final gives the running value at each row).
using Final = void (*)(sqlite3_context*);
void RegisterAggregate(sqlite3* db, Connection* connection, const char* name, int argc, Body step, Final final);

void InstallCore(sqlite3* db, Connection* connection);
void InstallText(sqlite3* db, Connection* connection);
void InstallConversions(sqlite3* db, Connection* connection);
void InstallArithmetic(sqlite3* db, Connection* connection);

} // namespace db::functions
