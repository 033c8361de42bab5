// SQLite's errors in Oracle's words, where Oracle has words for them.
#include "platform/db/engine/connection.h"
#include "platform/db/errors.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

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

// A failure of the file under the database rather than of the statement.
bool FileFailure(int code) {
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return true;
    default: return false;
    }
}

// The system's error of the failed call: the engine keeps it for a failed statement, but not for a
// checkpoint or a page read that it reports as a malformed page; the database file keeps its own last one,
// and the error of a write to the write-ahead log may be found only in errno.
int SystemError(sqlite3* db, int code, int lastError) {
    const int error = (code & 0xff) == SQLITE_CORRUPT ? 0 : sqlite3_system_errno(db);
    if (error != 0) return error;
    int last = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &last) == SQLITE_OK && last != 0) return last;
    return (code & 0xff) == SQLITE_IOERR && (lastError == EIO || lastError == ENOSPC || lastError == EFBIG ||
                                             lastError == EDQUOT)
               ? lastError
               : 0;
}

// A read that failed, which leaves the database as it was.
bool ReadFailure(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ;
}

// The engine's message for a failure of the database file, naming the file and the system's reason.
std::string FileFailureText(sqlite3* db, int primary, const std::string& message, int lastError) {
    const int extended = sqlite3_extended_errcode(db);
    const int code = (extended & 0xff) == (primary & 0xff) ? extended : primary;
    const char* file = sqlite3_db_filename(db, "main");
    const std::string name = file && *file ? file : "(in memory)";
    const int error = SystemError(db, code, lastError);
    // A page that could not be read whole reads back as a malformed one: the disk failed, not the file's
    // format.
    const bool ioError = (code & 0xff) == SQLITE_IOERR || ((code & 0xff) == SQLITE_CORRUPT && error != 0);
    const std::string what = ioError ? "disk I/O error" : message;
    const std::string kept = ioError && ReadFailure(code) ? kNothingChanged : "";
    if ((code & 0xff) == SQLITE_FULL) return what + " (database file " + name + ": " + std::strerror(ENOSPC) + ")";
    if (ioError && error != 0) return what + " (database file " + name + ": " + std::strerror(error) + kept + ")";
    // A file that may be written is read-only to a connection whose write-ahead log could not be opened for
    // writing; the engine keeps no reason of its own then, so the files are asked again.
    if ((code & 0xff) == SQLITE_READONLY && sqlite3_db_readonly(db, "main") == 0) {
        std::string reason = "could not be opened for writing";
        for (const char* part : {"-wal", "-shm"})
            if (access((name + part).c_str(), W_OK) != 0 && errno != ENOENT)
                reason += std::string(" (") + name + part + ": " + std::strerror(errno) + ")";
        return what + " (database file " + name + ": its write-ahead log " + name + "-wal or its shared memory " +
               name + "-shm " + reason + ")";
    }
    return what + " (database file " + name + kept + ")";
}

} // namespace

void Connection::RaiseEngineError(int code) {
    // The failed call's error, for a failure whose error the engine did not keep.
    const int lastError = errno;
    if (pendingException_) {
        std::exception_ptr e = std::move(pendingException_);
        pendingException_ = nullptr;
        std::rethrow_exception(e);
    }
    // The connection's message is the error's only while nothing (a reset, a rollback) has replaced it.
    const bool current = (sqlite3_extended_errcode(db_) & 0xff) == (code & 0xff);
    const std::string message = current ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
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
        ++busyErrors_;
        oracle = kResourceBusy, text = "resource busy and acquire with NOWAIT specified or timeout expired (" +
                            (code == SQLITE_BUSY_SNAPSHOT
                                 ? "another session changed the database " + file_ +
                                       " after this transaction read it"
                                 : "the database " + file_ + " is held by another session's unsaved work") +
                            ")";
    } else if (message.find("syntax error") != std::string::npos) {
        oracle = 900, text = "invalid SQL statement";
    }
    if (message == "parser stack overflow" || message.rfind("Expression tree is too large", 0) == 0)
        throw EDBEngineError("SQL nested too deeply for the embedded database (" + message + ")", 0, message);
    if (oracle) throw EDBEngineError(OracleText(oracle, text), oracle, message);
    if (FileFailure(code)) throw EDBEngineError(FileFailureText(db_, code, message, lastError), 0, message);
    throw EDBEngineError(message, 0, message);
}

} // namespace db
