// Translating statements: INSERT, UPDATE and DELETE with typed storing, DDL, PL/SQL blocks and calls,
// transaction control and SET ROLE.
#include "platform/db/errors.h"
#include "platform/db/sql/translator_internal.h"
#include "platform/rtl/text.h"

namespace db::sql {

namespace {

using SK = Statement::Kind;

// The register of global temporary tables and their indexes, from which every connection makes its own.
constexpr const char* kPrivateTables = "\"$PRIVATE_TABLES\"";

// Runs the statement and registers it, as made again by each connection, under the object's name.
std::string Registered(const std::string& object, const std::string& table, const std::string& create,
                       const std::string& again) {
    // Three statements joined by "; ": the create itself, the register if it is not there yet,
    // then the register's row. Literal turns the repeatable DDL into one text value, so the quotes
    // inside it stay data. NAME is the primary key, so an object has one row at most, and
    // TABLE_NAME ties an index to its table so that dropping the table can find both rows.
    return create + "; CREATE TABLE IF NOT EXISTS " + kPrivateTables +
           " (NAME TEXT PRIMARY KEY, TABLE_NAME TEXT NOT NULL, DDL TEXT NOT NULL); INSERT INTO " + kPrivateTables +
           " VALUES (" + Literal(object) + ", " + Literal(table) + ", " + Literal(again) + ")";
}

// Returns a reference into the table's own column list, so it lives no longer than that table.
// Callers write the returned name into the SQL rather than the one in the statement, so SQLite
// gets the stored spelling. A name without a match raises ORA-00904.
const ColumnInfo& FindColumn(const TableInfo& table, const Name& column) {
    for (const ColumnInfo& c : table.columns)
        if (rtl::SameText(c.name, column.text)) return c;
    RaiseOracle(904, "\"" + column.text + "\": invalid identifier");
}

} // namespace

// Turns a missing table into Oracle's ORA-00942 at translation time, before SQLite is given any
// SQL. INSERT, UPDATE, DELETE and TRUNCATE go through here.
const TableInfo& Translator::ExistingTable(const std::string& storage) {
    const TableInfo* table = catalog_.FindTable(storage);
    if (!table) RaiseOracle(942, "table or view does not exist");
    return *table;
}

// Names the column for the errors of Store. A table written without a schema gets the connected
// user's, so BANCO in the session of user U reads "U"."BANCO"."COL".
std::string Translator::Label(const Names& table, const std::string& column) const {
    const std::string schema = table.size() > 1 ? table[0].text : catalog_.UserName();
    return Quote(schema) + "." + Quote(table.back().text) + "." + Quote(column);
}

Translation Translator::Insert(const sql::Statement& s) {
    const std::string storage = StorageName(s.target, catalog_.UserName());
    const TableInfo& table = ExistingTable(storage);
    std::vector<ColumnInfo> targets;
    // Without a column list the targets are all the table's columns in catalog order, and the loop
    // below adds nothing. With a list, its order decides which value goes where.
    if (s.columns.empty()) targets = table.columns;
    for (const Name& c : s.columns) targets.push_back(FindColumn(table, c));
    std::string sql = "INSERT INTO " + Quote(storage) + " (";
    for (size_t i = 0; i < targets.size(); ++i) sql += (i ? ", " : "") + Quote(targets[i].name);
    sql += ") ";
    if (s.query) {
        // Query calls this with the position of each select item, so the conversion to the target
        // column's type happens inside the SELECT itself. Positions count from 0: with two
        // targets, a third item has index 2 and raises ORA-00913.
        const auto wrap = [&](size_t index, const Typed& item) {
            if (index >= targets.size()) RaiseOracle(913, "too many values");
            return Store(targets[index], item, Label(s.target, targets[index].name));
        };
        std::vector<ColumnInfo> columns;
        sql += Query(*s.query, nullptr, &columns, wrap);
        // Too many items were already refused in wrap, so only too few are left to check. An empty
        // list means that the query's columns are not known here, and then no count can be
        // compared.
        if (!columns.empty() && columns.size() < targets.size()) RaiseOracle(947, "not enough values");
    } else {
        // Both counts are checked before the loop, which indexes targets by the position of the
        // value and would otherwise read past its end.
        if (s.values.size() > targets.size()) RaiseOracle(913, "too many values");
        if (s.values.size() < targets.size()) RaiseOracle(947, "not enough values");
        // The scope has no sources, as a VALUES list has no row whose columns it could name.
        Scope scope;
        sql += "VALUES (";
        for (size_t i = 0; i < s.values.size(); ++i)
            sql += (i ? ", " : "") + Store(targets[i], Expr(*s.values[i], scope), Label(s.target, targets[i].name));
        sql += ")";
    }
    Translation t;
    t.kind = Translation::Kind::Dml;
    t.sql = std::move(sql);
    return t;
}

Translation Translator::Update(const sql::Statement& s) {
    Scope scope;
    // The target is the only source in the scope, so the SET values and the WHERE clause can both
    // read the row's columns, with or without the alias.
    scope.sources.push_back(TableSource(s.target, s.alias));
    const Source& target = scope.sources.back();
    const TableInfo& table = ExistingTable(target.storage);
    std::string sql = "UPDATE " + Quote(target.storage) + " AS " + Quote(target.alias) + " SET ";
    for (size_t i = 0; i < s.sets.size(); ++i) {
        // Takes only the last part of the assigned name: T.VALOR becomes "VALOR", because SQLite
        // accepts no table qualifier on the left side of SET.
        const ColumnInfo& column = FindColumn(table, s.sets[i].column.back());
        sql += (i ? ", " : "") + Quote(column.name) + " = " +
               Store(column, Expr(*s.sets[i].value, scope), Label(s.target, column.name));
    }
    if (s.where) sql += " WHERE " + Expr(*s.where, scope).sql;
    Translation t;
    t.kind = Translation::Kind::Dml;
    t.sql = std::move(sql);
    return t;
}

Translation Translator::Delete(const sql::Statement& s) {
    Scope scope;
    scope.sources.push_back(TableSource(s.target, s.alias));
    const Source& target = scope.sources.back();
    // Called only for its error on an unknown table; the result is not needed, as nothing is
    // stored.
    ExistingTable(target.storage);
    std::string sql = "DELETE FROM " + Quote(target.storage) + " AS " + Quote(target.alias);
    if (s.where) sql += " WHERE " + Expr(*s.where, scope).sql;
    Translation t;
    t.kind = Translation::Kind::Dml;
    t.sql = std::move(sql);
    return t;
}

Translation Translator::CreateTable(const sql::Statement& s) {
    const std::string storage = StorageName(s.target, catalog_.UserName());
    // CHECK conditions may name the table's own columns, which the catalog cannot give before the
    // table exists. The scope is therefore built from the definitions, under the table's plain
    // name.
    Scope scope;
    Source self;
    self.alias = s.target.back().text;
    for (const ColumnDef& c : s.columnDefs) self.columns.push_back({c.name.text, ParseOracleType(c.type), {}});
    self.known = true;
    scope.sources.push_back(self);
    // Without a column list the clause ends after the table name, which SQLite reads as that
    // table's primary key.
    const auto references = [&](const Names& table, const Names& columns) {
        std::string sql = " REFERENCES " + Quote(StorageName(table, catalog_.UserName()));
        if (!columns.empty()) {
            sql += " (";
            for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + Quote(columns[i].text);
            sql += ")";
        }
        return sql;
    };
    std::string sql = " (";
    for (size_t i = 0; i < s.columnDefs.size(); ++i) {
        const ColumnDef& c = s.columnDefs[i];
        const OracleType type = ParseOracleType(c.type);
        // An unknown type is refused here with ORA-00902, since SQLite itself accepts nearly any
        // word as a column type.
        if (!type.Known()) RaiseOracle(902, "invalid datatype");
        sql += (i ? ", " : "") + Quote(c.name.text) + " " + type.Declared();
        if (c.defaultValue) {
            // A default is evaluated without a row, so it gets an empty scope instead of the one
            // that knows the columns. The parentheses are required by SQLite for a default that is
            // an expression.
            Scope none;
            sql += " DEFAULT (" + Expr(*c.defaultValue, none).sql + ")";
        }
        if (c.notNull) sql += " NOT NULL";
        if (c.primaryKey) sql += " PRIMARY KEY";
        if (c.unique) sql += " UNIQUE";
        if (c.check) sql += " CHECK (" + Expr(*c.check, scope).sql + ")";
        if (!c.references.empty()) sql += references(c.references, c.referencedColumns);
    }
    for (const TableConstraint& c : s.constraints) {
        // The kind is written out as SQL text, so it must hold the constraint's keywords. Only
        // CHECK carries a condition; other kinds take a column list, followed by REFERENCES when a
        // table is named.
        sql += ", " + c.kind;
        if (c.kind == "CHECK") {
            sql += " (" + Expr(*c.check, scope).sql + ")";
            continue;
        }
        sql += " (";
        for (size_t i = 0; i < c.columns.size(); ++i) sql += (i ? ", " : "") + Quote(c.columns[i].text);
        sql += ")";
        if (!c.references.empty()) sql += references(c.references, c.referencedColumns);
    }
    sql += ")";
    Translation t;
    t.kind = Translation::Kind::Ddl;
    // Not entered in the register: each session creates such a table for itself, so no other
    // connection has to make it again.
    if (!s.privateToSession && catalog_.IsSessionTable(storage)) {
        // This connection's own table: another session's of that name is none of its business.
        if (catalog_.FindTable(storage)) RaiseOracle(955, "name is already used by an existing object");
        t.sql = "CREATE TEMP TABLE " + Quote(storage) + sql;
        return t;
    }
    if (!s.privateToSession) {
        t.sql = "CREATE TABLE " + Quote(storage) + sql;
        return t;
    }
    // A permanent table of that name would hide nothing: Oracle refuses the name.
    if (catalog_.FindTable(storage)) RaiseOracle(955, "name is already used by an existing object");
    // The first text creates the table for this connection and must fail on a duplicate. The
    // registered text has IF NOT EXISTS, so that running it where the table is already present
    // does no harm.
    t.sql = Registered(storage, storage, "CREATE TEMP TABLE " + Quote(storage) + sql,
                       "CREATE TEMP TABLE IF NOT EXISTS " + Quote(storage) + sql);
    return t;
}

Translation Translator::Ddl(const sql::Statement& s) {
    Translation t;
    t.kind = Translation::Kind::Ddl;
    const std::string storage = StorageName(s.target, catalog_.UserName());
    switch (s.kind) {
    case SK::CreateTable: return CreateTable(s);
    case SK::CreateIndex: {
        // The index and its table are resolved separately, as each name can carry its own schema.
        // The descending flags run parallel to the columns and must be as many.
        const std::string table = StorageName(s.indexTable, catalog_.UserName());
        std::string on = " ON " + Quote(table) + " (";
        for (size_t i = 0; i < s.columns.size(); ++i)
            on += (i ? ", " : "") + Quote(s.columns[i].text) + (s.descending[i] ? " DESC" : "");
        on += ")";
        const std::string kind = std::string("CREATE ") + (s.unique ? "UNIQUE " : "") + "INDEX ";
        const TableInfo* indexed = catalog_.FindTable(table);
        // An index has to live in the same SQLite database as its table, so one on a private table
        // gets the temp prefix. SQLite wants that prefix on the index name, not after ON. For a
        // session table that is all; for a global temporary table the index is registered too,
        // under the table's name, so that each connection makes it again.
        if (indexed && indexed->privateToSession && catalog_.IsSessionTable(table))
            t.sql = kind + "temp." + Quote(storage) + on;
        else if (indexed && indexed->privateToSession)
            t.sql = Registered(storage, table, kind + "temp." + Quote(storage) + on,
                               kind + "IF NOT EXISTS temp." + Quote(storage) + on);
        else
            t.sql = kind + Quote(storage) + on;
        break;
    }
    case SK::CreateSequence:
        // Sequences are kept by an SQL function, which a SELECT runs. The name is therefore passed
        // as a text literal and not as a quoted identifier.
        t.sql = "SELECT ORA_CREATE_SEQUENCE(" + Literal(storage) + ", " + std::to_string(s.sequence.start) + ", " +
                std::to_string(s.sequence.increment) + ")";
        break;
    case SK::CreateView: {
        std::string columns;
        for (size_t i = 0; i < s.columns.size(); ++i) columns += (i ? ", " : "") + Quote(s.columns[i].text);
        // SQLite has no CREATE OR REPLACE VIEW, so the old view is dropped first. The query is
        // translated before any of this SQL runs, so one that the translator refuses leaves the
        // old view in place.
        if (s.orReplace) t.sql = "DROP VIEW IF EXISTS " + Quote(storage) + "; ";
        t.sql += "CREATE VIEW " + Quote(storage) + (columns.empty() ? "" : " (" + columns + ")") + " AS " +
                 Query(*s.query, nullptr, nullptr);
        break;
    }
    case SK::Drop:
        if (s.objectKind == "SEQUENCE") {
            t.sql = "SELECT ORA_DROP_SEQUENCE(" + Literal(storage) + ")";
        } else if (const TableInfo* table = s.objectKind == "TABLE" ? catalog_.FindTable(storage) : nullptr;
                   table && table->privateToSession) {
            t.sql = "DROP TABLE temp." + Quote(storage);
            if (!catalog_.IsSessionTable(storage))
                t.sql += "; DELETE FROM " + std::string(kPrivateTables) + " WHERE TABLE_NAME = " + Literal(storage);
        } else {
            t.sql = "DROP " + s.objectKind + " " + Quote(storage);
        }
        break;
    case SK::Truncate:
        ExistingTable(storage);
        // SQLite has no TRUNCATE; a DELETE without WHERE empties the table.
        t.sql = "DELETE FROM " + Quote(storage);
        break;
    default: break;
    }
    return t;
}

Translation Translator::Call(const sql::Statement& s) {
    const std::string name = Dotted(s.target);
    OracleType result;
    // The lookup serves to refuse an undeclared name with Oracle's text; the result type is not
    // used. The call then runs as a SELECT of the function: PKG.RUN with two values gives SELECT
    // "PKG.RUN"(a, b).
    if (!catalog_.FindFunction(name, result))
        RaiseOracle(6550, "PLS-00201: identifier '" + name + "' must be declared");
    Scope scope;
    std::string sql = "SELECT " + Quote(name) + "(";
    for (size_t i = 0; i < s.values.size(); ++i) sql += (i ? ", " : "") + Expr(*s.values[i], scope).sql;
    Translation t;
    t.kind = Translation::Kind::Call;
    t.sql = sql + ")";
    return t;
}

Translation Translator::Statement(const sql::Statement& s) {
    Translation t;
    switch (s.kind) {
    case SK::Select:
        t.kind = Translation::Kind::Query;
        // Must be set before Query runs, which looks at it for ROWNUM. With several terms, as in a
        // UNION, no single block supplies the rows as they come, so it stays null.
        if (s.query->terms.size() == 1) outerBlock_ = s.query->terms[0].block.get();
        t.sql = Query(*s.query, nullptr, &t.columns);
        t.rownumColumns = std::move(rownumColumns_);
        break;
    case SK::Insert: t = Insert(s); break;
    case SK::Update: t = Update(s); break;
    case SK::Delete: t = Delete(s); break;
    case SK::CreateTable:
    case SK::CreateIndex:
    case SK::CreateSequence:
    case SK::CreateView:
    case SK::Drop:
    case SK::Truncate: t = Ddl(s); break;
    case SK::Commit: t.kind = Translation::Kind::Commit; break;
    case SK::Rollback: t.kind = Translation::Kind::Rollback; break;
    case SK::Savepoint:
    case SK::RollbackToSavepoint:
        t.kind = s.kind == SK::Savepoint ? Translation::Kind::Savepoint : Translation::Kind::RollbackToSavepoint;
        // An unquoted name is upper-cased and a quoted one kept, so SAVEPOINT sp1 and ROLLBACK TO
        // SP1 meet. Both statements share this line so that they cannot differ.
        t.sql = s.target[0].quoted ? s.target[0].text : rtl::UpperCase(s.target[0].text);
        break;
    case SK::SetRole:
        t.kind = Translation::Kind::SetRole;
        for (const RoleRequest& r : s.roles) t.roles.push_back(r);
        t.allRoles = s.allRoles;
        t.noRoles = s.noRoles;
        break;
    case SK::Block:
        t.kind = Translation::Kind::Block;
        for (const auto& step : s.body) {
            // Each step gets a translator of its own, so its binds are numbered from ?1 and are
            // stored with the step, not with the block. Nested blocks recurse the same way.
            Translator inner(catalog_, source_);
            t.steps.push_back(inner.Statement(*step));
        }
        break;
    case SK::Call: t = Call(s); break;
    case SK::Null: t.kind = Translation::Kind::Nothing; break;
    }
    // Comes last because the translations above collect the binds as they go, and because t =
    // Insert(s) and its like replace the whole of t.
    t.binds = binds_;
    return t;
}

Translation Translate(const Statement& statement, std::string_view source, Catalog& catalog) {
    // A translator holds the state of one statement, so a new one is made per call. It keeps only
    // a view of the source text and a reference to the catalog; both must outlive the call.
    Translator translator(catalog, source);
    return translator.Statement(statement);
}

} // namespace db::sql
