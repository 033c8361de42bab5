// A connection to the embedded database: one SQLite database that holds every schema, running Oracle SQL
// through the dialect's translation, with a cache of translated and prepared statements keyed by their
// text, the session's national settings, transactions, sequences and the session state of packages.
// A connection belongs to the session (by name) that opened it; its address is the database handle.
#pragma once

#include "platform/db/engine/nls.h"
#include "platform/db/handle.h"
#include "platform/db/engine/value.h"
#include "platform/db/sql/oracle_type.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace db {

struct PackageFunction;
struct PlanNode;
class ConnectionCatalog;
class StatementCache;

struct ResultColumn {
    std::string name;
    sql::OracleType type;  // Unknown when neither the declaration nor the expression tells
    std::string bind;      // a column that is just a bind: its name, whose value's type is the column's
};

// Takes a query's rows one by one as they are read, in place of ResultSet::rows.
class RowSink {
public:
    // The row's values in column order; the vector is the reader's, used again for the next row.
    virtual void Row(std::vector<SqlValue>& values) = 0;

protected:
    ~RowSink() = default;
};

struct ResultSet {
    std::vector<ResultColumn> columns;
    std::vector<std::vector<SqlValue>> rows;
    uint64_t describedBy = 0; // the statement whose columns these are, so that running it again keeps them
    RowSink* sink = nullptr;  // when set, the rows go there and `rows` stays empty

    // An empty row appended for the statement to fill.
    std::vector<SqlValue>& NewRow() { return rows.emplace_back(); }
    void ClearRows() { rows.clear(); }
};

// Gives the value bound to a name (upper-case); false when the statement's bind has no value.
using BindLookup = std::function<bool(std::string_view name, SqlValue& value)>;

class Connection {
public:
    // Opens (creating when missing) the database file; ":memory:" is a private database of its own.
    // `readOnly` opens a file that exists for reading only. Opening writes only the system tables (DUAL,
    // sequences) that a writable database lacks. Raises EDBEngineError when the file cannot be opened.
    static std::unique_ptr<Connection> Open(const std::string& file, std::string userName, std::string sessionName,
                                            bool readOnly = false);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // True while the pointer names a connection that is open (a handle that can be attached).
    static bool IsLive(const Connection* connection);
    // Rises as connections close: a connection found live stays so while this holds.
    static uint64_t Closings();

    const std::string& SessionName() const { return sessionName_; }
    // The database file as opened.
    const std::string& File() const { return file_; }
    // Commits that wrote the shared database (a connection's global temporary tables are its own).
    uint64_t SharedCommits() const { return sharedCommits_; }
    // Moves the write-ahead log into the database file and empties it, so that the file alone is the whole
    // database; raises what failed.
    void Checkpoint();
    // Errors raised because another session held the database.
    uint64_t BusyErrors() const { return busyErrors_; }
    // A number that changes whenever another connection has committed to the database file since this one
    // last read it (SQLite's data_version); this connection's own commits leave it as it was. Raises what
    // failed.
    int64_t DataVersion();
    // True when the database cannot be written: opened read-only, or a file the process may not write.
    bool ReadOnly() const;
    // The database user (upper-case), which USER returns.
    const std::string& UserName() const { return userName_; }
    void SetUserName(std::string userName);
    NlsSettings& Nls() { return nls_; }

    // Runs one Oracle statement; a query's columns and rows go to result when given. Returns the rows a DML
    // statement changed (0 for anything else). Errors raise EDBEngineError with Oracle's text; an
    // exception raised by a package function passes unchanged.
    int64_t Execute(std::string_view sql, const BindLookup& binds, ResultSet* result = nullptr);
    // Translates and prepares the statement without running it, raising what running it would raise first.
    void Prepare(std::string_view sql);
    // True for a query (a statement that gives rows).
    bool ReturnsRows(std::string_view sql);

    // An explicit transaction: work stays pending until Commit or Rollback. Outside one every statement
    // commits by itself. Until its first write a transaction holds nothing: each query reads what is
    // committed when it runs (Oracle's read committed), so a transaction waiting for a person stops no other
    // session until it writes; its first write takes the database's write lock, which it keeps to its end.
    void StartTransaction();
    // Inside an explicit transaction: takes the write lock now (waiting as any writer does), so that what is
    // read next stays current until the commit. Raises ORA-00054 naming the database when another session
    // keeps it; work of the transaction that read the database before and wrote nothing may be refused so.
    void LockForWrite();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }
    // What a COMMIT or ROLLBACK statement (or DDL, which commits) does: ends the pending work and, inside
    // an explicit transaction, goes on in a new one.
    void CommitWork();
    void RollbackWork();
    // SAVEPOINT and ROLLBACK TO SAVEPOINT: inside an explicit transaction the work done after the savepoint
    // can be undone while the transaction goes on; a savepoint taken again under its name replaces the
    // earlier one. Outside one every statement has committed itself and no savepoint is kept; rolling back to
    // a savepoint the transaction does not hold raises ORA-01086.
    void Savepoint(const std::string& name);
    void RollbackToSavepoint(const std::string& name);

    // The state a package keeps for this session, made on first use.
    template <typename T> T& SessionState() {
        auto& slot = state_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Sequences (the SQL functions behind NEXTVAL, CURRVAL and CREATE/DROP SEQUENCE).
    int64_t NextValue(const std::string& sequence);
    int64_t CurrentValue(const std::string& sequence) const;
    void CreateSequence(const std::string& sequence, int64_t start, int64_t increment);
    void DropSequence(const std::string& sequence);

    // Engine internals for the dialect's SQL functions and the statement runner.
    sqlite3* Native() const { return db_; }
    void KeepException(std::exception_ptr e) { pendingException_ = std::move(e); }
    [[noreturn]] void RaiseEngineError(int code);
    void InstallFunction(const PackageFunction& function);
    static void InstallInLiveConnections(const PackageFunction& function);
    // Forgets translations and table descriptions after the schema changed.
    void SchemaChanged();

private:
    Connection(std::string userName, std::string sessionName);
    static uint64_t GlobalSchemaGeneration();
    void Exec(const char* sql);
    // Opens an explicit transaction's work under its savepoint, so that undoing it keeps the write lock.
    void BeginWork();
    // Undoes the work done since the savepoint, keeps the sequence draws and releases the savepoint.
    void UndoWorkTo(const std::string& savepoint);
    void EnsureSystemTables();
    // Makes the connection's own copies of the global temporary tables the database registers.
    void CreatePrivateTables();
    // Inside an explicit transaction, opens its work before its first write.
    void BeginWorkIfIdle();
    bool HasTable(const char* name);
    std::shared_ptr<PlanNode> Plan(std::string_view sql, bool& cacheable);
    int64_t Run(PlanNode& node, const BindLookup& binds, ResultSet* result);
    int64_t RunStatement(PlanNode& node, const BindLookup& binds, ResultSet* result);
    void RunDdl(PlanNode& node);
    void RunBlock(PlanNode& node, const BindLookup& binds);
    void RunSetRole(PlanNode& node);

    std::string userName_;
    std::string sessionName_;
    std::string file_;
    sqlite3* db_ = nullptr;
    uint64_t sharedCommits_ = 0;
    uint64_t busyErrors_ = 0;
    NlsSettings nls_;
    bool inTransaction_ = false;
    std::unique_ptr<ConnectionCatalog> catalog_;
    std::unique_ptr<StatementCache> cache_;
    uint64_t schemaGeneration_ = 0;
    std::map<std::string, int64_t> currentValues_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> state_;
    std::exception_ptr pendingException_;
    int blockDepth_ = 0;
    // The savepoints the explicit transaction holds.
    std::set<std::string> savepoints_;
};

} // namespace db
