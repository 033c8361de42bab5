// The translator's own state and helpers, shared by its expression, query and statement parts.
#pragma once

#include "platform/db/sql/translator.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db::sql {

struct Typed {
    std::string sql;
    OracleType type;
};

// One FROM item as expressions see it.
struct Source {
    std::string alias;    // the name expressions qualify columns with
    std::string storage;  // the table's storage name; empty for a sub-select
    std::vector<ColumnInfo> columns;
    bool known = false;   // columns are known
    const ColumnInfo* Find(const std::string& column) const;
};

struct Scope {
    std::vector<Source> sources;
    const Scope* parent = nullptr;
    bool rownumAllowed = false;  // in a select list, ROWNUM numbers the rows
};

class Translator {
public:
    Translator(Catalog& catalog, std::string_view source) : catalog_(catalog), source_(source) {}

    Translation Statement(const sql::Statement& s);

    // Expressions (translate_expr.cpp)
    Typed Expr(const sql::Expr& e, Scope& scope);
    // Makes `value` of `target`'s type where Oracle would convert it implicitly (text or a bind against a
    // NUMBER or DATE).
    void Coerce(const OracleType& target, const sql::Expr& valueExpr, Typed& value);
    // The value converted for storing into a column of that type; label names the column in errors.
    std::string Store(const ColumnInfo& column, const Typed& value, const std::string& label);
    // Oracle's heading for an unnamed expression: its text upper-cased, blanks dropped.
    std::string DefaultName(const sql::Expr& e) const;

    // Queries (translate_query.cpp)
    using ItemWrap = std::function<std::string(size_t index, const Typed& item)>;
    std::string Query(const sql::Query& q, const Scope* parent, std::vector<ColumnInfo>* columns,
                      const ItemWrap& wrap = {});

private:
    Typed Column(const sql::Expr& e, Scope& scope);
    Typed Call(const sql::Expr& e, Scope& scope);
    Typed Builtin(const std::string& name, const sql::Expr& e, Scope& scope);
    Typed Aggregate(const std::string& name, const sql::Expr& e, Scope& scope);
    Typed Analytic(const std::string& name, const sql::Expr& e, Scope& scope);
    Typed PackageCall(const std::string& name, const OracleType& result, const sql::Expr& e, Scope& scope);
    Typed BinaryExpr(const sql::Expr& e, Scope& scope);
    Typed Chain(const sql::Expr& e, Scope& scope);
    Typed Arithmetic(const sql::Expr& e, Scope& scope);
    std::string BindRef(const std::string& name);

    std::string Block(const QueryBlock& b, const std::vector<OrderItem>* orderBy, const Scope* parent,
                      std::vector<ColumnInfo>* columns, const ItemWrap& wrap);
    // The steps of a query block: its FROM items and joins, its ROWNUM bound, select list and conditions.
    struct OuterJoin {
        bool optional = false;
        std::vector<int> after; // tables that must come first
        std::vector<const sql::Expr*> on;
    };
    std::string From(const QueryBlock& b, Scope& scope, std::vector<const sql::Expr*>& conjuncts);
    std::string FromItem(const TableRef& ref, Scope& scope);
    bool OuterJoins(const Scope& scope, bool ansi, std::vector<const sql::Expr*>& conjuncts,
                    std::vector<OuterJoin>& joined) const;
    std::string JoinedFrom(const std::vector<std::string>& items, const std::vector<OuterJoin>& joined, Scope& scope);
    std::string RownumLimit(std::vector<const sql::Expr*>& conjuncts, Scope& scope);
    std::string SelectList(const QueryBlock& b, Scope& scope, bool numberedByRunner, const ItemWrap& wrap,
                           std::vector<ColumnInfo>& columns, bool& columnsKnown);
    std::string Conditions(const QueryBlock& b, const std::vector<const sql::Expr*>& where, Scope& scope);
    std::string BoundThenOrdered(const std::string& sql, const std::string& limit,
                                 const std::vector<OrderItem>& orderBy, const std::vector<ColumnInfo>& columns);
    Source TableSource(const Names& table, const std::optional<Name>& alias);
    int SourceOf(const sql::Expr& column, const Scope& scope) const;
    std::string SortTerm(const sql::Expr& e, Scope& scope, const std::vector<ColumnInfo>& items);

    Translation Dml(const sql::Statement& s);
    Translation Insert(const sql::Statement& s);
    Translation Update(const sql::Statement& s);
    Translation Delete(const sql::Statement& s);
    Translation Ddl(const sql::Statement& s);
    Translation CreateTable(const sql::Statement& s);
    Translation Call(const sql::Statement& s);
    const TableInfo& ExistingTable(const std::string& storage);
    std::string Label(const Names& table, const std::string& column) const;

    Catalog& catalog_;
    std::string_view source_;
    std::vector<std::string> binds_;
    // The block whose rows the statement returns as they come; its plain ROWNUM items are numbered by the
    // runner rather than by a window, which costs a temporary table per run.
    const QueryBlock* outerBlock_ = nullptr;
    std::vector<size_t> rownumColumns_;
};

// Flattens the ANDs of a condition into its conjuncts.
void Conjuncts(const sql::Expr& e, std::vector<const sql::Expr*>& out);
// "A.B.C" of a dotted name.
std::string Dotted(const Names& names);
// A string literal for SQLite.
std::string Literal(std::string_view text);
bool IsAggregate(const std::string& function);
// A bind, a text literal or text, which Oracle converts to the type it meets.
bool Convertible(const sql::Expr& e, const Typed& t);
// A number that may be in the engine's wide form, which SQLite's own ordering does not know.
bool MayBeWide(const sql::Expr& e, const Typed& t);
// " DESC NULLS FIRST" and the like of a sort item, with Oracle's place for NULLs when it names none.
std::string OrderSuffix(const OrderItem& item);
// "function(sql)".
std::string Wrap(const char* function, const std::string& sql);
// A date where Oracle expects text reads through the session's date format.
std::string AsText(const Typed& t);

} // namespace db::sql
