// The parsed form of an Oracle statement: expressions, queries, DML, DDL, PL/SQL blocks and SET ROLE.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace db::sql {

// An identifier: upper-cased unless it was quoted.
struct Name {
    std::string text;
    bool quoted = false;
};
using Names = std::vector<Name>;

struct Query;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using QueryPtr = std::unique_ptr<Query>;

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    std::string nulls;  // "", "FIRST" or "LAST"
};

enum class ExprKind {
    Null,       // NULL
    String,     // 'text' (text)
    Number,     // text is the literal
    Bind,       // text is the name
    Column,     // names: [schema.][table.]column, or a pseudo-column (ROWNUM, SYSDATE, USER, ROWID)
    Star,       // names: the qualifier of t.* (empty for *)
    Call,       // names: the function; args; distinct; star (COUNT(*)); over with its window
    Unary,      // text: "-", "+", "NOT"; args[0]
    Binary,     // text: operator (OR AND = <> < > <= >= + - * / ||); args[0], args[1]
    Between,    // args: value, low, high; negated
    InList,     // args: value, then the list; negated
    InQuery,    // args: value (or several for a row); query; negated
    Like,       // args: value, pattern, [escape]; negated
    IsNull,     // args[0]; negated for IS NOT NULL
    Exists,     // query; negated
    Subquery,   // query (a scalar sub-select)
    Case,       // args: [operand] then WHEN/THEN pairs then [ELSE]; hasOperand, hasElse
    Row,        // args: (a, b) on the left of IN
};

struct Expr {
    ExprKind kind = ExprKind::Null;
    std::string text;
    Names names;
    std::vector<ExprPtr> args;
    QueryPtr query;
    bool negated = false;
    bool outerJoin = false;  // a column marked (+)
    bool distinct = false;
    bool star = false;
    bool hasOperand = false;
    bool hasElse = false;
    // An analytic call: OVER ( [PARTITION BY partitionBy] [ORDER BY windowOrder] ).
    bool over = false;
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> windowOrder;
    size_t begin = 0, end = 0;  // span in the source text
    int depth = 1;              // levels of the expression's tree, its own included
};

struct SelectItem {
    ExprPtr expr;
    std::optional<Name> alias;
};

struct TableRef {
    Names table;      // [schema.]table, empty for a sub-select
    QueryPtr query;   // a sub-select in FROM
    std::optional<Name> alias;
    std::string join;  // "" after a comma (or first), else "JOIN", "LEFT JOIN", "CROSS JOIN" ...
    ExprPtr on;
};

struct QueryBlock {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<TableRef> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
};

// A query: blocks joined by set operators, then ORDER BY.
struct Query {
    struct Term {
        std::string op;  // "" for the first, else UNION, UNION ALL, MINUS, INTERSECT
        std::unique_ptr<QueryBlock> block;
        QueryPtr nested;  // a parenthesized query instead of a block
    };
    std::vector<Term> terms;
    std::vector<OrderItem> orderBy;
};

struct Assignment {
    Names column;
    ExprPtr value;
};

struct ColumnDef {
    Name name;
    std::string type;  // as written, for ParseOracleType
    ExprPtr defaultValue;
    bool notNull = false, primaryKey = false, unique = false;
    ExprPtr check;
    Names references;
    Names referencedColumns;
};

struct TableConstraint {
    std::string kind;  // PRIMARY KEY, UNIQUE, FOREIGN KEY, CHECK
    Names columns;
    Names references;
    Names referencedColumns;
    ExprPtr check;
};

struct SequenceOptions {
    long long start = 1, increment = 1;
    bool startGiven = false;
};

struct RoleRequest {
    Name role;
    std::optional<std::string> password;
};

struct Statement;
using StatementPtr = std::unique_ptr<Statement>;

struct Statement {
    enum class Kind {
        Select, Insert, Update, Delete, CreateTable, CreateIndex, CreateSequence, CreateView, Drop,
        Truncate, Commit, Rollback, Savepoint, RollbackToSavepoint, SetRole, Block, Call, Null
    };
    Kind kind = Kind::Select;
    QueryPtr query;                   // Select; Insert ... SELECT; CreateView
    Names target;                     // the table, index, sequence or view named; the savepoint
    std::optional<Name> alias;        // Insert, Update, Delete
    Names columns;                    // Insert, CreateIndex, CreateView
    std::vector<ExprPtr> values;      // Insert VALUES; Call arguments
    std::vector<Assignment> sets;     // Update
    ExprPtr where;                    // Update, Delete
    std::vector<ColumnDef> columnDefs;             // CreateTable
    std::vector<TableConstraint> constraints;      // CreateTable
    bool privateToSession = false;    // CreateTable: GLOBAL TEMPORARY, each session's rows its own
    Names indexTable;                 // CreateIndex
    std::vector<bool> descending;     // CreateIndex, per column
    bool unique = false;              // CreateIndex
    bool orReplace = false;           // CreateView
    std::string objectKind;           // Drop: TABLE, INDEX, SEQUENCE, VIEW
    SequenceOptions sequence;         // CreateSequence
    std::vector<RoleRequest> roles;   // SetRole (empty with allRoles/noRoles)
    bool allRoles = false, noRoles = false;
    std::vector<StatementPtr> body;   // Block
    bool callHasParens = false;       // Call
};

// Parses one Oracle statement (a trailing ';' only after a PL/SQL block); raises EDBEngineError with
// Oracle's text on a syntax fault.
StatementPtr Parse(std::string_view sql);
// Parses a condition on its own, as a dataset filter writes one.
ExprPtr ParseCondition(std::string_view text);

} // namespace db::sql
