// The statement cache.
#include "platform/db/engine/statement_cache.h"

#include <sqlite3.h>

#include <atomic>

namespace db {

namespace {

// Texts built with literals could grow the cache without end; past this many it starts again.
constexpr size_t kMaxPlans = 2000;
constexpr size_t kMaxIdlePerPlan = 4;

} // namespace

PlanNode::PlanNode(sqlite3* database) : db(database) {
    // Atomic, so plans built on different threads still get different numbers, from 1 up.
    static std::atomic<uint64_t> plans{0};
    id = ++plans;
}

PlanNode::~PlanNode() {
    // A statement still out with a caller is not in this list, so it has to be released before the
    // plan goes.
    for (sqlite3_stmt* s : idle) sqlite3_finalize(s);
}

sqlite3_stmt* PlanNode::Acquire(Connection& connection) {
    if (!idle.empty()) {
        sqlite3_stmt* s = idle.back();
        idle.pop_back();
        return s;
    }
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db, translation.sql.c_str(), static_cast<int>(translation.sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        connection.RaiseEngineError(rc);
    }
    return s;
}

void PlanNode::Release(sqlite3_stmt* statement, bool boundStorage) {
    // Reset comes first: it ends the run, so that an idle statement holds no read open.
    sqlite3_reset(statement);
    if (boundStorage) sqlite3_clear_bindings(statement);
    if (idle.size() < kMaxIdlePerPlan) idle.push_back(statement);
    else sqlite3_finalize(statement);
}

std::unique_ptr<PlanNode> MakePlan(sqlite3* db, sql::Translation translation) {
    auto node = std::make_unique<PlanNode>(db);
    for (sql::Translation& step : translation.steps) node->steps.push_back(MakePlan(db, std::move(step)));
    // The steps now live in nodes of their own; what is left here are moved-from shells.
    translation.steps.clear();
    // Read before the translation is moved away below. It looks at this node's own SQL; a block's
    // steps carry their own flags.
    node->mayDraw = translation.kind == sql::Translation::Kind::Call ||
                    translation.sql.find("ORA_NEXTVAL(") != std::string::npos;
    node->translation = std::move(translation);
    return node;
}

std::shared_ptr<PlanNode> StatementCache::Find(std::string_view sql) const {
    if (last_ && last_->first == sql) return last_->second;
    const auto found = plans_.find(sql);
    if (found == plans_.end()) return nullptr;
    // A pointer into the map stays good, as unordered_map does not move its entries on a rehash,
    // and Clear resets it.
    last_ = &*found;
    return found->second;
}

void StatementCache::Insert(std::string sql, std::shared_ptr<PlanNode> plan) {
    // A plan that a caller still holds lives on through its shared_ptr.
    if (plans_.size() >= kMaxPlans) Clear();
    plans_.emplace(std::move(sql), std::move(plan));
}

} // namespace db
