// SQLite's errors in Oracle's words, where Oracle has words for them.
#include "platform/db/engine/connection.h"
#include "platform/db/errors.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace db {

namespace {

bool After(const std::string& message, const char* prefix, std::string& rest) {
    const std::string p(prefix);
    if (message.compare(0, p.size(), p) != 0) return false;
    rest = message.substr(p.size());
    return true;
}

// "VALMO_FIN.T.C" as Oracle names a column: "VALMO_FIN"."T"."C"; a table of the user's own schema has no
// schema part.
std::string QuotedPath(const std::string& path) {
    std::string out = "\"";
    for (char c : path) out += c == '.' ? std::string("\".\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

void Connection::RaiseEngineError(int code) {
    if (pendingException_) {
        std::exception_ptr e = std::move(pendingException_);
        pendingException_ = nullptr;
        std::rethrow_exception(e);
    }
    const std::string message = sqlite3_errmsg(db_);
    std::string rest;
    int oracle = 0;
    std::string text;
    if (After(message, "no such table: ", rest) || After(message, "no such view: ", rest)) {
        oracle = 942, text = "table or view does not exist";
    } else if (After(message, "no such column: ", rest)) {
        oracle = 904, text = QuotedPath(rest) + ": invalid identifier";
    } else if (After(message, "no such function: ", rest)) {
        oracle = 904, text = "\"" + rest + "\": invalid identifier";
    } else if (After(message, "no such index: ", rest)) {
        oracle = 1418, text = "specified index does not exist";
    } else if (After(message, "ambiguous column name: ", rest)) {
        oracle = 918, text = "column ambiguously defined";
    } else if (message.find(" already exists") != std::string::npos) {
        oracle = 955, text = "name is already used by an existing object";
    } else if (After(message, "UNIQUE constraint failed: ", rest) || After(message, "PRIMARY KEY constraint failed: ", rest)) {
        const size_t dot = rest.rfind('.');
        oracle = 1, text = "unique constraint (" + rest.substr(0, dot) + ") violated";
    } else if (After(message, "NOT NULL constraint failed: ", rest)) {
        // A table of the user's own schema is named with the user, as Oracle names it.
        const bool own = std::count(rest.begin(), rest.end(), '.') == 1;
        oracle = 1400, text = "cannot insert NULL into (" + QuotedPath(own ? userName_ + "." + rest : rest) + ")";
    } else if (After(message, "CHECK constraint failed: ", rest)) {
        oracle = 2290, text = "check constraint (" + rest + ") violated";
    } else if (message == "FOREIGN KEY constraint failed") {
        oracle = 2291, text = "integrity constraint violated - parent key not found";
    } else if (message == "integer overflow") {
        oracle = 1426, text = "numeric overflow";
    } else if (message == "database is locked" || (code & 0xff) == SQLITE_BUSY) {
        oracle = 54, text = "resource busy and acquire with NOWAIT specified or timeout expired";
    } else if (message.find("syntax error") != std::string::npos) {
        oracle = 900, text = "invalid SQL statement";
    }
    if (message == "parser stack overflow" || message.rfind("Expression tree is too large", 0) == 0)
        throw EDBEngineError("SQL nested too deeply for the embedded database (" + message + ")", 0, message);
    if (oracle) throw EDBEngineError(OracleText(oracle, text), oracle, message);
    throw EDBEngineError(message, 0, message);
}

} // namespace db
