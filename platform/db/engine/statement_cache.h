// Translated statements with their prepared SQLite statements, kept by the Oracle text that produced them
// so that running the same text again costs neither a translation nor a prepare.
#pragma once

#include "platform/db/engine/connection.h"
#include "platform/db/sql/translator.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db {

struct PlanNode {
    explicit PlanNode(sqlite3* database);
    ~PlanNode();
    PlanNode(const PlanNode&) = delete;
    PlanNode& operator=(const PlanNode&) = delete;

    // A prepared statement of the node's SQL, idle or new; raises the engine's error when it cannot prepare.
    sqlite3_stmt* Acquire(Connection& connection);
    // Resets the statement and keeps it for the next run; bindings that point at the caller's storage (texts
    // and blobs bound without a copy) are cleared, the others are all bound again by the next run.
    void Release(sqlite3_stmt* statement, bool boundStorage);

    sqlite3* db;
    uint64_t id; // unique among the process's plans
    sql::Translation translation;
    std::vector<std::unique_ptr<PlanNode>> steps;  // a block's statements
    std::vector<sqlite3_stmt*> idle;
    bool described = false;
    bool mayDraw = false; // draws from a sequence, or calls a procedure, which may
    std::vector<ResultColumn> columns;  // a query's columns once a statement was prepared
};

// Builds the plan of a translation (a node per block statement).
std::unique_ptr<PlanNode> MakePlan(sqlite3* db, sql::Translation translation);

class StatementCache {
public:
    std::shared_ptr<PlanNode> Find(std::string_view sql) const;
    void Insert(std::string sql, std::shared_ptr<PlanNode> plan);
    void Clear() {
        plans_.clear();
        last_ = nullptr;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Plans = std::unordered_map<std::string, std::shared_ptr<PlanNode>, Hash, std::equal_to<>>;
    Plans plans_;
    // The entry found last: a text is mostly asked for again at once, and comparing costs less than hashing.
    mutable const Plans::value_type* last_ = nullptr;
};

} // namespace db
