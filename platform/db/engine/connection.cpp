// Opening and closing connections, the live-connection registry behind handle checks, transactions and
// the installation of the dialect's and the packages' SQL functions.
#include "platform/db/engine/connection.h"

#include "platform/db/engine/busy_wait.h"
#include "platform/db/engine/catalog.h"
#include "platform/db/engine/number_storage.h"
#include "platform/db/engine/packages.h"
#include "platform/db/engine/sequence_draws.h"
#include "platform/db/engine/sql_functions.h"
#include "platform/db/engine/statement_cache.h"
#include "platform/db/errors.h"
#include "platform/db/sql/translator.h"
#include "platform/rtl/text.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <unistd.h>

namespace db {

namespace {

// Opens SQLite databases, fits them out for the dialect and runs their transactions and
// savepoints. Open configures the handle, installs the functions and creates the tables before it
// enters the connection in the live set; the destructor takes it out before closing. An explicit
// transaction is at first only a flag: SQLite's own transaction begins later, and
// sqlite3_get_autocommit tells whether one is open. The live set is guarded by liveMutex, while
// the closing count and the schema generation are atomics shared by all connections.
std::mutex liveMutex;
std::atomic<uint64_t> closings{0};
std::set<Connection*>& Live() {
    // Never deleted, so connections destroyed while the process exits still find the set.
    static auto* live = new std::set<Connection*>;
    return *live;
}

// Bumped by every schema change through any connection of the process, so that the others drop what
// they translated against the old schema.
std::atomic<uint64_t> schemaGeneration{1};

// One is made for each function installed in a connection and is owned by SQLite, which deletes it
// through the callback given in InstallFunction. The function it points to must outlive that
// registration.
struct PackageCallData {
    Connection* connection;
    const PackageFunction* function;
};

rtl::Variant ToVariant(const SqlValue& v) {
    switch (v.kind) {
    case SqlValue::Kind::Null: return rtl::Variant::Null();
    case SqlValue::Kind::Integer: return rtl::Variant(v.integer);
    case SqlValue::Kind::Float: return rtl::Variant(v.real);
    default: return rtl::Variant(v.text);
    }
}

SqlValue FromVariant(const rtl::Variant& v) {
    switch (v.Type()) {
    case rtl::VarType::Empty:
    case rtl::VarType::Null: return {};
    // A boolean reaches SQL as a number: true is 1, false is 0.
    case rtl::VarType::Boolean: return SqlValue::Int(v.AsBoolean() ? 1 : 0);
    case rtl::VarType::Smallint:
    case rtl::VarType::Integer:
    case rtl::VarType::Int64:
    case rtl::VarType::Word:
    case rtl::VarType::Byte: return SqlValue::Int(v.AsInt64());
    case rtl::VarType::String:
    case rtl::VarType::OleStr: return SqlValue::Text(v.AsString());
    default: return SqlValue::Real(v.AsDouble());
    }
}

void CallPackage(sqlite3_context* c, int argc, sqlite3_value** argv) {
    auto* data = static_cast<PackageCallData*>(sqlite3_user_data(c));
    const PackageFunction& f = *data->function;
    functions::Guarded(c, *data->connection, [&] {
        // The function is registered for any number of arguments, so the count is checked here:
        // with a minimum of 1 and a maximum of 2, calls with 0 or 3 raise.
        if (argc < f.minArgs || argc > f.maxArgs)
            RaiseOracle(6553, "PLS-306: wrong number or types of arguments in call to '" + f.name + "'");
        std::vector<rtl::Variant> args;
        for (int i = 0; i < argc; ++i) {
            SqlValue arg = functions::Arg(argv[i]);
            ToPlatformForm(arg);
            args.push_back(ToVariant(arg));
        }
        functions::Result(c, FromVariant(f.body(*data->connection, args)));
    });
}

} // namespace

Connection::Connection(std::string userName, std::string sessionName)
    : userName_(rtl::UpperCase(userName)), sessionName_(std::move(sessionName)) {}

std::unique_ptr<Connection> Connection::Open(const std::string& file, std::string userName, std::string sessionName,
                                             bool readOnly) {
    std::unique_ptr<Connection> c(new Connection(std::move(userName), std::move(sessionName)));
    c->file_ = file;
    // A connection is used by one thread at a time: no per-call locking.
    const int mode = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Cleared so that an older error is not taken for the cause of a failed open.
    errno = 0;
    const int rc = sqlite3_open_v2(file.c_str(), &c->db_, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    // Saved at once, because later calls may overwrite errno.
    const int openError = errno;
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the message comes from it;
        // without one only the code can be explained. The handle belongs to c, whose destructor
        // closes it when this throws.
        const std::string message = c->db_ ? sqlite3_errmsg(c->db_) : sqlite3_errstr(rc);
        const int error = c->db_ && sqlite3_system_errno(c->db_) != 0 ? sqlite3_system_errno(c->db_) : openError;
        const std::string reason = error != 0 ? std::string(": ") + std::strerror(error) : std::string();
        throw EDBEngineError(OracleText(12154, "TNS:could not resolve the connect identifier specified (" + file + ": " +
                                                   message + reason + ")"),
                             12154, message);
    }
    // The engine falls back to reading a file it failed to open for writing, whatever the failure: only a file
    // the process may not write is a read-only database.
    if (!readOnly && c->ReadOnly() && access(file.c_str(), W_OK) == 0) {
        // EIO is used when the open left no errno, so that the message still gives a reason.
        const std::string reason = std::strerror(openError != 0 ? openError : EIO);
        throw EDBEngineError("The database file " + file + " could not be opened for writing: " + reason, 0, reason);
    }
    sqlite3_extended_result_codes(c->db_, 1);
    sqlite3_busy_timeout(c->db_, kBusyTimeoutMilliseconds);
    // A double-quoted name that names nothing is an error, never a string.
    sqlite3_db_config(c->db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(c->db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The catalog keeps a reference to userName_, so a later SetUserName shows through it without
    // a new catalog.
    c->catalog_ = std::make_unique<ConnectionCatalog>(c->db_, c->userName_);
    // Must exist before the packages are installed, since InstallFunction clears it.
    c->cache_ = std::make_unique<StatementCache>();
    c->schemaGeneration_ = schemaGeneration.load();
    functions::InstallCore(c->db_, c.get());
    functions::InstallText(c->db_, c.get());
    functions::InstallConversions(c->db_, c.get());
    functions::InstallArithmetic(c->db_, c.get());
    for (const PackageFunction* f : PackageFunctions()) c->InstallFunction(*f);
    // SQLite holds this setting per connection, not in the file, so each open has to make it.
    c->Exec("PRAGMA foreign_keys = ON");
    // The connection's own tables live in memory: they write no file of their own.
    c->Exec("PRAGMA temp_store = MEMORY");
    // Several sessions share a database file: with the write-ahead log readers never wait for a writer.
    if (!readOnly && !c->ReadOnly() && file != ":memory:" && !file.empty()) c->Exec("PRAGMA journal_mode = WAL");
    sqlite3_commit_hook(
        c->db_,
        [](void* self) {
            auto* connection = static_cast<Connection*>(self);
            // Work on temporary tables alone leaves main without a write transaction and is not
            // counted.
            if (sqlite3_txn_state(connection->db_, "main") == SQLITE_TXN_WRITE) ++connection->sharedCommits_;
            // Any other value would turn the commit into a rollback.
            return 0;
        },
        c.get());
    c->EnsureSystemTables();
    c->CreatePrivateTables();
    // Entered last, so that IsLive never reports a half-built connection and an Open that raises
    // leaves no entry.
    std::lock_guard lock(liveMutex);
    Live().insert(c.get());
    return c;
}

Connection::~Connection() {
    {
        std::lock_guard lock(liveMutex);
        Live().erase(this);
        // Raised under the same lock as the removal; the release order pairs with the acquire in
        // Closings.
        closings.fetch_add(1, std::memory_order_release);
    }
    // Prepared statements go before the handle, because sqlite3_close_v2 puts off the real close
    // while any remain.
    cache_.reset();
    if (db_) sqlite3_close_v2(db_);
}

uint64_t Connection::Closings() { return closings.load(std::memory_order_acquire); }

bool Connection::IsLive(const Connection* connection) {
    std::lock_guard lock(liveMutex);
    // The pointer is only compared, never followed, so the handle of a closed connection may be
    // asked about.
    return Live().count(const_cast<Connection*>(connection)) > 0;
}

void Connection::InstallInLiveConnections(const PackageFunction& function) {
    std::lock_guard lock(liveMutex);
    // The lock is held throughout, so a connection being destroyed on another thread waits in its
    // destructor until the loop is done.
    for (Connection* c : Live()) c->InstallFunction(function);
}

void Connection::InstallFunction(const PackageFunction& function) {
    sqlite3_create_function_v2(db_, function.name.c_str(), -1, SQLITE_UTF8, new PackageCallData{this, &function},
                               CallPackage, nullptr, nullptr, [](void* p) { delete static_cast<PackageCallData*>(p); });
    // Cached statements were translated and prepared with the functions known before.
    cache_->Clear();
}

void Connection::SetUserName(std::string userName) {
    userName_ = rtl::UpperCase(userName);
    // Translation can read the user through the catalog, so statements translated for the former
    // user are dropped.
    cache_->Clear();
}

void Connection::Exec(const char* sql) {
    // An exception kept during an earlier statement must not be mistaken for the cause of a
    // failure here.
    pendingException_ = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) RaiseEngineError(rc);
}

bool Connection::ReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

int64_t Connection::DataVersion() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    // Read before the finalize, which ends the row the value belongs to.
    const int64_t version = rc == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) RaiseEngineError(rc);
    return version;
}

bool Connection::HasTable(const char* name) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &statement,
                                nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    // A row means the table exists and SQLITE_DONE that it does not; any other code is a failure
    // and must not pass for a missing table.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseEngineError(rc);
    return rc == SQLITE_ROW;
}

void Connection::EnsureSystemTables() {
    // Looked for first, so that opening a database that has them (or cannot be written) writes nothing.
    // DUAL has exactly one row; sequences live in a table of their own.
    const bool dual = HasTable("DUAL");
    const bool sequences = HasTable("$SEQUENCES");
    // A read-only database that lacks the tables still opens, just without them.
    if ((dual && sequences) || ReadOnly()) return;
    if (!dual) {
        Exec("CREATE TABLE \"DUAL\" (\"DUMMY\" VARCHAR2(1))");
        Exec("INSERT INTO \"DUAL\" VALUES ('X')");
    }
    if (!sequences)
        Exec("CREATE TABLE \"$SEQUENCES\" (NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL, "
             "INCREMENT INTEGER NOT NULL)");
}

void Connection::CreatePrivateTables() {
    if (!HasTable("$PRIVATE_TABLES")) return;
    // The statements are collected first, so that the query is finished before the schema changes.
    // They run in rowid order.
    std::vector<std::string> statements;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT DDL FROM \"$PRIVATE_TABLES\" ORDER BY rowid", -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            statements.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) RaiseEngineError(rc);
    for (const std::string& create : statements) Exec(create.c_str());
}

uint64_t Connection::GlobalSchemaGeneration() { return schemaGeneration.load(); }

void Connection::SchemaChanged() {
    // Taking the raised number as its own marks this connection as up to date: if the count goes
    // from 4 to 5, it holds 5 and the others still hold 4.
    schemaGeneration_ = ++schemaGeneration;
    cache_->Clear();
    catalog_->Clear();
}

// With no transaction open, SQLite begins one for the savepoint; after BEGIN IMMEDIATE it nests
// inside that one.
void Connection::BeginWork() { Exec(("SAVEPOINT " + sql::Quote(kTransactionSavepoint)).c_str()); }

void Connection::UndoWorkTo(const std::string& savepoint) {
    Exec(("ROLLBACK TO " + sql::Quote(savepoint)).c_str());
    // ROLLBACK TO leaves the savepoint and its transaction open, so the draws can still be kept
    // here. The release comes last, as it commits when the savepoint itself began the transaction.
    KeepDraws(*this);
    Exec(("RELEASE " + sql::Quote(savepoint)).c_str());
}

void Connection::Checkpoint() {
    int logged = 0, moved = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logged, &moved);
    if (rc != SQLITE_OK) RaiseEngineError(rc);
    // A checkpoint can succeed without moving everything: 10 logged pages with 7 moved count as
    // busy. A database without a write-ahead log reports -1 and passes.
    if (logged > 0 && moved != logged) RaiseEngineError(SQLITE_BUSY);
}

void Connection::BeginWorkIfIdle() {
    // Autocommit is on only while SQLite has no transaction open, so later writes join the work
    // already begun.
    if (inTransaction_ && sqlite3_get_autocommit(db_)) BeginWork();
}

void Connection::StartTransaction() {
    savepoints_.clear();
    if (inTransaction_) DatabaseError("A transaction is already active");
    inTransaction_ = true;
}

void Connection::LockForWrite() {
    if (!inTransaction_) DatabaseError("No transaction is active");
    // The lock is already held and stays so until the transaction ends.
    if (sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE) return;
    if (sqlite3_get_autocommit(db_)) {
        // The lock is taken before the savepoint, so that undoing to the savepoint later does not
        // give it up.
        Exec("BEGIN IMMEDIATE");
        BeginWork();
        return;
    }
    // A statement that writes nothing still takes the lock.
    Exec("DELETE FROM main.\"DUAL\" WHERE 0");
}

void Connection::Commit() {
    savepoints_.clear();
    if (!inTransaction_) DatabaseError("No transaction is active");
    // Cleared before the commit is tried: the transaction is over even when COMMIT raises.
    inTransaction_ = false;
    // Autocommit still on means that no work was ever opened, so there is nothing to commit.
    if (sqlite3_get_autocommit(db_)) return;
    try {
        Exec("COMMIT");
    } catch (...) {
        // A commit that failed (a full disk) leaves nothing pending.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Connection::Rollback() {
    savepoints_.clear();
    if (!inTransaction_) DatabaseError("No transaction is active");
    inTransaction_ = false;
    if (sqlite3_get_autocommit(db_)) return;
    // Only the work is undone; sequence numbers drawn in it stay drawn.
    UndoWorkTo(kTransactionSavepoint);
    // A transaction that took the write lock first began before its savepoint: it ends here.
    if (!sqlite3_get_autocommit(db_)) Exec("COMMIT");
}

void Connection::Savepoint(const std::string& name) {
    if (!inTransaction_) return;
    // The transaction's own savepoint has to lie beneath the named one, because Rollback undoes
    // everything back to it.
    BeginWorkIfIdle();
    Exec(("SAVEPOINT " + sql::Quote("sp_" + name)).c_str());
    savepoints_.insert(name);
}

void Connection::RollbackToSavepoint(const std::string& name) {
    if (!inTransaction_ || !savepoints_.count(name))
        RaiseOracle(1086, "savepoint '" + name + "' never established in this session or is invalid");
    // The savepoint survives this, so the same name can be rolled back to again.
    Exec(("ROLLBACK TO " + sql::Quote("sp_" + name)).c_str());
    KeepDraws(*this);
}

void Connection::CommitWork() {
    savepoints_.clear();
    // Unlike Commit, this leaves inTransaction_ set, so the next write opens new work in the same
    // explicit transaction.
    if (!inTransaction_) return;
    if (!sqlite3_get_autocommit(db_)) Exec("COMMIT");
}

void Connection::RollbackWork() {
    savepoints_.clear();
    // With autocommit on no work is pending and the transaction's savepoint does not exist, so
    // ROLLBACK TO would fail.
    if (!inTransaction_ || sqlite3_get_autocommit(db_)) return;
    UndoWorkTo(kTransactionSavepoint);
    if (!sqlite3_get_autocommit(db_)) Exec("COMMIT");
}

} // namespace db
