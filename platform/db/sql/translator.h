// Translation of a parsed Oracle statement into SQLite SQL that keeps Oracle's meaning: schema-qualified
// names, DUAL, pseudo-columns, Oracle functions, sequences, package functions, "(+)" outer joins, ROWNUM,
// Oracle's NULL and text rules, typed storing into NUMBER(p,s), VARCHAR2(n) and DATE columns, and DDL.
#pragma once

#include "platform/db/sql/ast.h"
#include "platform/db/sql/oracle_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace db::sql {

struct ColumnInfo {
    std::string name;
    OracleType type;
    std::string bind;  // for a column that is just a bind: its name (upper-case), which types it
};

struct TableInfo {
    std::vector<ColumnInfo> columns;
    bool privateToSession = false;  // the connection's own: a global temporary table's rows, a session table
};

// What the translation asks of the database it translates for.
class Catalog {
public:
    // The table or view of that storage name ("VALMO_FIN.LOG_REMESSA_PAGFOR", "WORK_CHEQUE"); null when none.
    virtual const TableInfo* FindTable(const std::string& storageName) = 0;
    // The result type of the package function of that upper-case dotted name; false when none exists.
    virtual bool FindFunction(const std::string& name, OracleType& result) = 0;
    // A table that each session creates and drops for itself (db::RegisterSessionTable).
    virtual bool IsSessionTable(const std::string& storageName) = 0;
    // The connected user (whose own objects need no schema).
    virtual const std::string& UserName() const = 0;

protected:
    ~Catalog() = default;
};

struct Translation {
    enum class Kind { Query, Dml, Ddl, Block, Call, Commit, Rollback, Savepoint, RollbackToSavepoint, SetRole, Nothing };
    Kind kind = Kind::Nothing;
    std::string sql;                  // SQLite text; DDL may hold several statements; a savepoint's name
    std::vector<std::string> binds;   // the bind names (upper-case) of ?1, ?2 ...
    std::vector<ColumnInfo> columns;  // a query's columns; a type may be Unknown
    std::vector<size_t> rownumColumns;  // a query's ROWNUM columns that the runner numbers as it reads rows
    std::vector<Translation> steps;   // a block's statements
    std::vector<RoleRequest> roles;   // SET ROLE (holds passwords: never cached nor shown)
    bool allRoles = false, noRoles = false;
};

// Raises EDBEngineError with Oracle's text for what Oracle would refuse (an unknown table on INSERT,
// two tables outer-joined to each other, an unknown procedure ...). The source text gives the default
// names of unnamed select-list expressions.
Translation Translate(const Statement& statement, std::string_view source, Catalog& catalog);

// The name SQLite stores an object under: "SCHEMA.NAME", or "NAME" in the connected user's own schema.
std::string StorageName(const Names& name, const std::string& user);
// "name" quoted for SQLite.
std::string Quote(const std::string& name);

} // namespace db::sql
