// What the dialect's translation learns of a connection's schema: tables and views with their declared
// column types, package functions and the user; table descriptions are kept until the schema changes.
#pragma once

#include "platform/db/sql/translator.h"

#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace db {

class ConnectionCatalog : public sql::Catalog {
public:
    ConnectionCatalog(sqlite3* db, const std::string& user) : db_(db), user_(user) {}
    const sql::TableInfo* FindTable(const std::string& storageName) override;
    bool FindFunction(const std::string& name, sql::OracleType& result) override;
    bool IsSessionTable(const std::string& storageName) override;
    const std::string& UserName() const override { return user_; }
    void Clear() { tables_.clear(); }

private:
    sqlite3* db_;
    const std::string& user_;
    std::map<std::string, std::optional<sql::TableInfo>> tables_;  // by upper-case storage name
};

} // namespace db
