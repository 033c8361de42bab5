// Running Oracle statements on a connection: finding or making their plan, binding, stepping, DDL that
// commits, PL/SQL blocks that keep their work together and commit when told, and SET ROLE.
#include "platform/db/engine/busy_wait.h"
#include "platform/db/engine/catalog.h"
#include "platform/db/engine/connection.h"
#include "platform/db/engine/number_storage.h"
#include "platform/db/engine/packages.h"
#include "platform/db/engine/sequence_draws.h"
#include "platform/db/engine/statement_cache.h"
#include "platform/db/errors.h"
#include "platform/db/sql/ast.h"
#include "platform/rtl/settings.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <vector>

namespace db {

namespace {

using Kind = sql::Translation::Kind;

void Bind(sqlite3_stmt* s, int i, const SqlValue& v) {
    switch (v.kind) {
    case SqlValue::Kind::Null: sqlite3_bind_null(s, i); break;
    case SqlValue::Kind::Integer: sqlite3_bind_int64(s, i, v.integer); break;
    case SqlValue::Kind::Float: sqlite3_bind_double(s, i, v.real); break;
    case SqlValue::Kind::Text:
        sqlite3_bind_text(s, i, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
        break;
    case SqlValue::Kind::Blob: sqlite3_bind_blob(s, i, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC); break;
    }
}

// The column's value in the current row, into a value that may hold the last row's (a sink's row is read
// again for each row). The value object is read at once, on the connection's one thread.
void ReadInto(sqlite3_stmt* s, int i, SqlValue& out) {
    sqlite3_value* value = sqlite3_column_value(s, i);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        out.kind = SqlValue::Kind::Integer;
        out.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        out.kind = SqlValue::Kind::Float;
        out.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        out.text.assign(text, static_cast<size_t>(sqlite3_value_bytes(value)));
        out.SetKindOfText();
        break;
    }
    case SQLITE_BLOB: {
        // An empty blob has no bytes to point at.
        const void* blob = sqlite3_value_blob(value);
        if (blob) out.text.assign(static_cast<const char*>(blob), static_cast<size_t>(sqlite3_value_bytes(value)));
        else out.text.clear();
        out.kind = SqlValue::Kind::Blob;
        ToPlatformForm(out);
        break;
    }
    default: out.kind = SqlValue::Kind::Null; break;
    }
}

// Comparing passwords takes the same time wherever they differ.
bool SameSecret(const std::string& a, const std::string& b) {
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return diff == 0;
}

class Released {
public:
    Released(PlanNode& node, sqlite3_stmt* s) : node_(node), s_(s) {}
    ~Released() { node_.Release(s_, boundStorage); }
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;

    bool boundStorage = false; // a text or blob was bound without a copy

private:
    PlanNode& node_;
    sqlite3_stmt* s_;
};

// Binds, steps and reads the statement.
int64_t Step(Connection& connection, PlanNode& node, const BindLookup& binds, ResultSet* result) {
    const std::vector<std::string>& names = node.translation.binds;
    // Texts are bound without a copy, so the values live until the statement is done; a few on the stack.
    std::array<SqlValue, 4> few;
    std::vector<SqlValue> many(names.size() > few.size() ? names.size() : 0);
    SqlValue* const values = many.empty() ? few.data() : many.data();
    sqlite3_stmt* s = node.Acquire(connection);
    Released released(node, s);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!binds || !binds(names[i], values[i])) RaiseOracle(1008, "not all variables bound");
        Bind(s, static_cast<int>(i) + 1, values[i]);
        released.boundStorage = released.boundStorage || !values[i].text.empty();
    }
    const bool query = node.translation.kind == Kind::Query;
    if (query && result) {
        if (!node.described) {
            const int count = sqlite3_column_count(s);
            for (int i = 0; i < count; ++i) {
                ResultColumn c;
                c.name = sqlite3_column_name(s, i);
                if (const char* declared = sqlite3_column_decltype(s, i)) c.type = sql::ParseOracleType(declared);
                if (!c.type.Known() && static_cast<size_t>(i) < node.translation.columns.size()) {
                    c.type = node.translation.columns[i].type;
                    c.bind = node.translation.columns[i].bind;
                }
                node.columns.push_back(std::move(c));
            }
            node.described = true;
        }
        if (result->describedBy != node.id) {
            result->columns = node.columns;
            result->describedBy = node.id;
        }
        result->ClearRows();
    }
    connection.KeepException(nullptr);
    const int width = sqlite3_column_count(s);
    std::vector<SqlValue> sunk; // the row a sink takes, read again for each row
    int64_t rowNumber = 0;
    for (;;) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) connection.RaiseEngineError(rc);
        if (query && result) {
            ++rowNumber;
            std::vector<SqlValue>& row = result->sink ? sunk : result->NewRow();
            row.resize(width);
            for (int i = 0; i < width; ++i) ReadInto(s, i, row[i]);
            for (const size_t column : node.translation.rownumColumns) row[column] = SqlValue::Int(rowNumber);
            if (result->sink) result->sink->Row(row);
        }
    }
    return node.translation.kind == Kind::Dml ? sqlite3_changes64(connection.Native()) : 0;
}

} // namespace

std::shared_ptr<PlanNode> Connection::Plan(std::string_view text, bool& cacheable) {
    cacheable = true;
    if (schemaGeneration_ != GlobalSchemaGeneration()) {
        // Another connection changed the schema: what was translated against the old one goes, and a
        // global temporary table it made gets this connection's copy.
        schemaGeneration_ = GlobalSchemaGeneration();
        cache_->Clear();
        catalog_->Clear();
        CreatePrivateTables();
    }
    if (auto plan = cache_->Find(text)) return plan;
    const sql::StatementPtr statement = sql::Parse(text);
    sql::Translation translation = sql::Translate(*statement, text, *catalog_);
    // SET ROLE holds passwords: it is never kept.
    cacheable = translation.kind != Kind::SetRole;
    std::shared_ptr<PlanNode> plan = MakePlan(db_, std::move(translation));
    if (cacheable) cache_->Insert(std::string(text), plan);
    return plan;
}

int64_t Connection::Execute(std::string_view sql, const BindLookup& binds, ResultSet* result) {
    bool cacheable;
    const std::shared_ptr<PlanNode> plan = Plan(sql, cacheable);
    return Run(*plan, binds, result);
}

void Connection::Prepare(std::string_view sql) {
    bool cacheable;
    const std::shared_ptr<PlanNode> plan = Plan(sql, cacheable);
    if (plan->translation.kind == Kind::Query || plan->translation.kind == Kind::Dml)
        plan->Release(plan->Acquire(*this), false);
}

bool Connection::ReturnsRows(std::string_view sql) {
    bool cacheable;
    return Plan(sql, cacheable)->translation.kind == Kind::Query;
}

int64_t Connection::Run(PlanNode& node, const BindLookup& binds, ResultSet* result) {
    const Kind kind = node.translation.kind;
    const auto dispatch = [&]() -> int64_t {
        // A statement run by a package function inside another belongs to that one's work.
        if (inTransaction_ && (kind == Kind::Dml || kind == Kind::Call || kind == Kind::Block) &&
            SessionState<SequenceDraws>().statementDepth == 0)
            BeginWorkIfIdle();
        switch (kind) {
        case Kind::Query:
        case Kind::Dml:
        case Kind::Call: return RunStatement(node, binds, result);
        case Kind::Ddl: RunDdl(node); return 0;
        case Kind::Block: RunBlock(node, binds); return 0;
        case Kind::Commit: CommitWork(); return 0;
        case Kind::Rollback: RollbackWork(); return 0;
        case Kind::Savepoint: Savepoint(node.translation.sql); return 0;
        case Kind::RollbackToSavepoint: RollbackToSavepoint(node.translation.sql); return 0;
        case Kind::SetRole: RunSetRole(node); return 0;
        case Kind::Nothing: return 0;
        }
        return 0;
    };
    const bool mayWrite = kind == Kind::Query || kind == Kind::Dml || kind == Kind::Call || kind == Kind::Block;
    if (!mayWrite || inTransaction_ || blockDepth_ != 0) return dispatch();
    // A statement of its own (outside any transaction and block) waits for another session's write as every
    // writer does. One that reads before it writes (a query that draws from a sequence, a block) asks for the
    // write lock while it holds a read: the engine refuses that at once when another session writes, since it
    // cannot wait holding a read, and when another session's commit made the read stale. Nothing of the
    // refused statement stands, so it runs again with the write lock taken first, which waits within what is
    // left of the busy timeout and reads what is current.
    const auto start = std::chrono::steady_clock::now();
    const uint64_t busyBefore = busyErrors_;
    try {
        return dispatch();
    } catch (const EDBEngineError& e) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const long long left = kBusyTimeoutMilliseconds - waited.count();
        // A statement run by a package function belongs to the statement that called it, which runs again.
        if (e.OracleCode() != kResourceBusy || left <= 0 || SessionState<SequenceDraws>().statementDepth != 0 ||
            !sqlite3_get_autocommit(db_))
            throw;
        busyErrors_ = busyBefore;
        sqlite3_busy_timeout(db_, static_cast<int>(left));
    }
    try {
        Exec("BEGIN IMMEDIATE");
    } catch (...) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
        throw;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
    SequenceDraws& draws = SessionState<SequenceDraws>();
    draws.rerunUnderLock = true;
    try {
        const int64_t changed = dispatch();
        draws.rerunUnderLock = false;
        Exec("COMMIT");
        return changed;
    } catch (...) {
        draws.rerunUnderLock = false;
        // The failed statement undid its own work; what a block committed before it failed stays.
        if (!sqlite3_get_autocommit(db_) && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int64_t Connection::RunStatement(PlanNode& node, const BindLookup& binds, ResultSet* result) {
    // A statement that fails undoes the draws it made with the rest of its work: they are written back while
    // the write lock is still held. A statement of its own (outside a transaction) that may draw runs under a
    // savepoint for that, since its failure would otherwise end its transaction and let the lock go.
    SequenceDraws& draws = SessionState<SequenceDraws>();
    const bool own =
        node.mayDraw && draws.statementDepth == 0 && (sqlite3_get_autocommit(db_) || draws.rerunUnderLock);
    constexpr const char* savepoint = "$statement";
    if (own) Exec(("SAVEPOINT " + sql::Quote(savepoint)).c_str());
    const uint64_t drawsBefore = draws.count;
    ++draws.statementDepth;
    try {
        const int64_t changed = Step(*this, node, binds, result);
        --draws.statementDepth;
        if (own) Exec(("RELEASE " + sql::Quote(savepoint)).c_str());
        return changed;
    } catch (...) {
        --draws.statementDepth;
        try {
            if (own) UndoWorkTo(savepoint);
            else if (draws.count != drawsBefore) KeepDraws(*this);
        } catch (...) {
            // The statement's own error is the one to report.
        }
        throw;
    }
}

void Connection::RunDdl(PlanNode& node) {
    // Oracle commits the pending work before DDL, and DDL commits itself; an explicit transaction goes on.
    const bool inTransaction = inTransaction_;
    if (inTransaction && !sqlite3_get_autocommit(db_)) Exec("COMMIT");
    savepoints_.clear();
    pendingException_ = nullptr;
    const int rc = sqlite3_exec(db_, node.translation.sql.c_str(), nullptr, nullptr, nullptr);
    SchemaChanged();
    if (rc != SQLITE_OK) RaiseEngineError(rc);
}

void Connection::RunBlock(PlanNode& node, const BindLookup& binds) {
    // The block's work stands or falls together, as Oracle undoes a failed block's statements; a COMMIT
    // inside commits everything pending on the connection, the caller's work too, and a ROLLBACK undoes it.
    const int depth = ++blockDepth_;
    const auto savepoint = [](int d) { return "plsql_" + std::to_string(d); };
    const auto reopen = [&] {
        for (int d = 1; d <= depth; ++d) Exec(("SAVEPOINT " + savepoint(d)).c_str());
    };
    try {
        Exec(("SAVEPOINT " + savepoint(depth)).c_str());
        for (const auto& step : node.steps) {
            const Kind kind = step->translation.kind;
            if (kind == Kind::Commit) {
                Exec(("RELEASE " + savepoint(1)).c_str());
                if (inTransaction_) {
                    if (!sqlite3_get_autocommit(db_)) Exec("COMMIT");
                    BeginWork();
                }
                savepoints_.clear();
                reopen();
            } else if (kind == Kind::Rollback) {
                UndoWorkTo(inTransaction_ ? kTransactionSavepoint : savepoint(1));
                if (inTransaction_) BeginWork();
                savepoints_.clear();
                reopen();
            } else {
                Run(*step, binds, nullptr);
            }
        }
        Exec(("RELEASE " + savepoint(depth)).c_str());
    } catch (...) {
        sqlite3_exec(db_, ("ROLLBACK TO " + savepoint(depth)).c_str(), nullptr, nullptr, nullptr);
        try {
            KeepDraws(*this);
        } catch (...) {
            // The block's own error is the one to report.
        }
        sqlite3_exec(db_, ("RELEASE " + savepoint(depth)).c_str(), nullptr, nullptr, nullptr);
        --blockDepth_;
        throw;
    }
    --blockDepth_;
}

void Connection::RunSetRole(PlanNode& node) {
    const sql::Translation& t = node.translation;
    if (t.allRoles || t.noRoles) return;
    for (const sql::RoleRequest& r : t.roles) {
        const std::optional<std::string> setting = RolePasswordSetting(r.role.text);
        if (!setting) RaiseOracle(1919, "role '" + r.role.text + "' does not exist");
        const rtl::Settings settings = rtl::Settings::FromEnvironment();
        const std::string expected = settings.Value(*setting);
        if (!r.password || expected.empty() || !SameSecret(*r.password, expected))
            RaiseOracle(1979, "missing or invalid password for role '" + r.role.text + "'");
    }
}

} // namespace db
