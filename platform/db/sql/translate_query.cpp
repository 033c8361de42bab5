// Translating queries: FROM items and their names, "(+)" outer joins turned into LEFT JOINs, ROWNUM bounds
// turned into LIMIT before ORDER BY, select lists with Oracle's column names, set operators and ORDER BY.
#include "platform/db/errors.h"
#include "platform/db/sql/translator_internal.h"
#include "platform/rtl/text.h"

#include <algorithm>

namespace db::sql {

namespace {

// A quoted "ROWNUM" or a qualified T.ROWNUM fails this test and is treated as an ordinary column
// name.
bool IsRownum(const sql::Expr& e) {
    return e.kind == ExprKind::Column && e.names.size() == 1 && !e.names[0].quoted && e.names[0].text == "ROWNUM";
}

// Walks the expression depth first and stops at the first hit. Only args is followed, so what an
// expression holds elsewhere, such as partitionBy or windowOrder, is not searched.
bool Mentions(const sql::Expr& e, bool (*test)(const sql::Expr&)) {
    if (test(e)) return true;
    for (const auto& a : e.args)
        if (Mentions(*a, test)) return true;
    return false;
}

bool HasOuterMark(const sql::Expr& e) { return e.kind == ExprKind::Column && e.outerJoin; }

// Appends in reading order and keeps repeats; out is not cleared first, so the caller passes an
// empty vector.
void ColumnsOf(const sql::Expr& e, std::vector<const sql::Expr*>& out) {
    if (e.kind == ExprKind::Column) out.push_back(&e);
    for (const auto& a : e.args) ColumnsOf(*a, out);
}

// An aggregate that groups the rows; one with OVER (...) keeps them.
bool UsesAggregate(const sql::Expr& e) {
    // A call with OVER does not count itself, but its arguments are still searched: SUM(COUNT(*))
    // OVER () groups because of the inner COUNT.
    if (e.kind == ExprKind::Call && !e.over && e.names.size() == 1 && IsAggregate(e.names[0].text)) return true;
    for (const auto& a : e.args)
        if (UsesAggregate(*a)) return true;
    return false;
}

} // namespace

// The NULLS clause is always written out because SQLite's default is the opposite of Oracle's: it
// takes NULL as the smallest value. A plain item gives " NULLS LAST", a descending one " DESC
// NULLS FIRST".
std::string OrderSuffix(const OrderItem& item) {
    // Oracle puts NULLs last going up and first going down.
    std::string nulls = item.nulls.empty() ? (item.descending ? "FIRST" : "LAST") : item.nulls;
    return std::string(item.descending ? " DESC" : "") + " NULLS " + nulls;
}

// Without an alias the last part of the name serves as one, so columns of SCOTT.EMP can be
// qualified with EMP.
Source Translator::TableSource(const Names& table, const std::optional<Name>& alias) {
    Source s;
    s.storage = StorageName(table, catalog_.UserName());
    s.alias = alias ? alias->text : table.back().text;
    // A table the catalog does not have is no error here: the source keeps an empty column list
    // and known stays as Source sets it, which SelectList consults when a "*" reads it.
    if (const TableInfo* info = catalog_.FindTable(s.storage)) {
        s.columns = info->columns;
        s.known = true;
    }
    return s;
}

// An ORDER BY expression; a number that may be wide sorts by the engine's key. A name of a select-list
// item stays as it is, since SQLite reads it as the item only when it stands alone.
std::string Translator::SortTerm(const sql::Expr& e, Scope& scope, const std::vector<ColumnInfo>& items) {
    const Typed t = Expr(e, scope);
    // Analytic passes an empty items list, so inside a window no name is taken for a select-list
    // item and a wide number there gets its sort key.
    const bool itemName = e.kind == ExprKind::Column && e.names.size() == 1 &&
                          std::any_of(items.begin(), items.end(), [&](const ColumnInfo& c) { return rtl::SameText(c.name, e.names[0].text); });
    return !itemName && MayBeWide(e, t) ? Wrap("ORA_SORT_KEY", t.sql) : t.sql;
}

// Returns the index in scope.sources, or -1. Parent scopes are not searched, so a correlated
// column also gives -1. The first source that fits wins. With three parts the last is the column
// and the first two name the table, compared by storage name.
int Translator::SourceOf(const sql::Expr& column, const Scope& scope) const {
    const Names& n = column.names;
    for (size_t i = 0; i < scope.sources.size(); ++i) {
        const Source& s = scope.sources[i];
        if (n.size() == 1 && s.Find(n[0].text)) return static_cast<int>(i);
        if (n.size() == 2 && s.alias == n[0].text) return static_cast<int>(i);
        if (n.size() == 3 && s.storage == StorageName(Names(n.begin(), n.end() - 1), catalog_.UserName()))
            return static_cast<int>(i);
    }
    return -1;
}

// Adds exactly one source per FROM item, in FROM order. OuterJoins and JoinedFrom rely on this:
// index i means the same table in the item texts, in scope.sources and in the joined list.
std::string Translator::FromItem(const TableRef& ref, Scope& scope) {
    Source s;
    std::string sql;
    if (ref.query) {
        // The null parent means that a query in FROM sees neither its sibling tables nor the
        // enclosing query's columns.
        sql = "(" + Query(*ref.query, nullptr, &s.columns) + ")";
        // An empty list is how Block reports that a "*" read a source with unknown columns.
        s.known = !s.columns.empty();
        if (ref.alias) {
            s.alias = ref.alias->text;
            sql += " AS " + Quote(s.alias);
        }
    } else {
        s = TableSource(ref.table, ref.alias);
        sql = Quote(s.storage);
        if (s.alias != s.storage) sql += " AS " + Quote(s.alias);
    }
    scope.sources.push_back(std::move(s));
    return sql;
}

// Conjuncts with "(+)" columns become the ON conditions of the table those columns belong to; the others
// stay in conjuncts. Returns whether any table is outer-joined.
bool Translator::OuterJoins(const Scope& scope, bool ansi, std::vector<const sql::Expr*>& conjuncts,
                            std::vector<OuterJoin>& joined) const {
    std::vector<const sql::Expr*> rest;
    // Conditions that read only the marked table wait here until the loop ends, since a later
    // conjunct may still make that table optional.
    std::vector<std::pair<int, const sql::Expr*>> constantOnly;
    bool anyOuter = false;
    for (const sql::Expr* c : conjuncts) {
        if (!Mentions(*c, HasOuterMark)) {
            rest.push_back(c);
            continue;
        }
        if (ansi) RaiseOracle(25156, "old style outer join (+) cannot be used with ANSI joins");
        // For FROM A, B WHERE A.ID = B.ID(+) AND B.KIND(+) = 1, A is 0 and B is 1. The first
        // condition gives inner 1 and others {0}, so it goes to joined[1].on, with 0 in
        // joined[1].after. The second has no others and waits in constantOnly, then joins the same
        // ON list. Left in WHERE, it would drop the rows of A that have no match in B.
        std::vector<const sql::Expr*> columns;
        ColumnsOf(*c, columns);
        int inner = -1;
        std::vector<int> others;
        for (const sql::Expr* col : columns) {
            const int s = SourceOf(*col, scope);
            // A column that belongs to no source of this block, such as one of an enclosing query,
            // counts as a constant.
            if (s < 0) continue;
            if (col->outerJoin) {
                if (inner >= 0 && inner != s) RaiseOracle(1468, "a predicate may reference only one outer-joined table");
                inner = s;
            } else if (std::find(others.begin(), others.end(), s) == others.end()) {
                others.push_back(s);
            }
        }
        // None of the marked columns was found in this block. The list cannot be empty, because
        // Mentions found a marked column by walking the same args.
        if (inner < 0) RaiseOracle(904, "\"" + columns.front()->names.back().text + "\": invalid identifier");
        // The same table is both marked and unmarked in one condition, as in A.X(+) = A.Y.
        if (std::find(others.begin(), others.end(), inner) != others.end())
            RaiseOracle(1416, "two tables cannot be outer-joined to each other");
        if (others.empty()) {
            constantOnly.emplace_back(inner, c);
            continue;
        }
        // Set only when a marked table is tied to another one, so a "(+)" against constants alone
        // leaves From on its ordinary path.
        anyOuter = true;
        joined[inner].optional = true;
        joined[inner].on.push_back(c);
        for (int o : others)
            if (std::find(joined[inner].after.begin(), joined[inner].after.end(), o) == joined[inner].after.end())
                joined[inner].after.push_back(o);
    }
    // A "(+)" against constants joins with the table's other ON conditions, or only filters when the
    // table is not outer-joined at all.
    for (const auto& [inner, c] : constantOnly) {
        if (joined[inner].optional) joined[inner].on.push_back(c);
        else rest.push_back(c);
    }
    // The caller's list is replaced, so a condition moved into an ON list is not written again in
    // WHERE.
    conjuncts = rest;
    return anyOuter;
}

// Each table comes after the tables its ON conditions read; optional ones as LEFT JOINs.
std::string Translator::JoinedFrom(const std::vector<std::string>& items, const std::vector<OuterJoin>& joined,
                                   Scope& scope) {
    // Passes over the items until all are placed. For FROM B, A WHERE A.ID = B.ID(+), B is 0 and
    // waits for 1: the first pass skips B and places A, the second adds B, giving A LEFT JOIN B ON
    // the condition. LEFT JOIN needs this order because its ON may read only tables already to its
    // left.
    std::string sql;
    std::vector<bool> placed(items.size(), false);
    for (size_t done = 0; done < items.size();) {
        bool progress = false;
        for (size_t i = 0; i < items.size(); ++i) {
            if (placed[i]) continue;
            const bool ready = std::all_of(joined[i].after.begin(), joined[i].after.end(), [&](int o) { return placed[o]; });
            if (!ready) continue;
            // A table that is not optional has an empty after list, so it is placed in the first
            // pass. An optional one has at least one entry, so something always stands to the left
            // of its LEFT JOIN.
            if (!joined[i].optional) {
                sql += (sql.empty() ? "" : ", ") + items[i];
            } else {
                std::string on;
                for (const sql::Expr* c : joined[i].on) on += (on.empty() ? "" : " AND ") + Expr(*c, scope).sql;
                sql += (sql.empty() ? "" : " LEFT JOIN ") + items[i] + " ON " + on;
            }
            placed[i] = progress = true;
            ++done;
        }
        // A full pass that places nothing means a cycle, such as A.X = B.X(+) AND B.Y = A.Y(+),
        // where each table waits for the other. Without this check the loop would not end.
        if (!progress) RaiseOracle(1416, "two tables cannot be outer-joined to each other");
    }
    return sql;
}

// Translates every item before any condition, since a condition may read any table in the list.
// conjuncts is both input and output: on return it holds what is left for WHERE.
std::string Translator::From(const QueryBlock& b, Scope& scope, std::vector<const sql::Expr*>& conjuncts) {
    std::vector<std::string> items;
    bool ansi = false;
    for (const TableRef& ref : b.from) {
        items.push_back(FromItem(ref, scope));
        ansi = ansi || !ref.join.empty();
    }
    std::vector<OuterJoin> joined(b.from.size());
    // JoinedFrom ignores join keywords, which loses nothing: a "(+)" beside an item with a join
    // keyword has already raised an error in OuterJoins.
    if (OuterJoins(scope, ansi, conjuncts, joined)) return JoinedFrom(items, joined, scope);
    std::string sql;
    for (size_t i = 0; i < items.size(); ++i) {
        const TableRef& ref = b.from[i];
        if (i > 0) sql += ref.join.empty() ? ", " : " " + ref.join + " ";
        sql += items[i];
        if (ref.on) sql += " ON " + Expr(*ref.on, scope).sql;
    }
    return sql;
}

// ROWNUM <= n (or < n, = n) numbers the rows that pass the other conditions before anything sorts them: the
// bound leaves conjuncts and comes back as the block's LIMIT ("" when there is none).
std::string Translator::RownumLimit(std::vector<const sql::Expr*>& conjuncts, Scope& scope) {
    std::string limit;
    std::vector<const sql::Expr*> where;
    for (const sql::Expr* c : conjuncts) {
        if (!Mentions(*c, IsRownum)) {
            where.push_back(c);
            continue;
        }
        const bool binary = c->kind == ExprKind::Binary && c->args.size() == 2;
        // Exactly one side must be ROWNUM itself and the other must not mention it. ROWNUM + 1 <=
        // 5 is therefore refused, and so is ROWNUM <= 5 OR X = 1, whose top operator has no bare
        // ROWNUM beside it.
        const bool left = binary && IsRownum(*c->args[0]) && !Mentions(*c->args[1], IsRownum);
        const bool right = binary && IsRownum(*c->args[1]) && !Mentions(*c->args[0], IsRownum);
        std::string op = binary ? c->text : "";
        // With ROWNUM on the right the operator is mirrored, so that 10 >= ROWNUM reads as ROWNUM
        // <= 10; "=" stays as it is.
        if (right) op = op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
        if ((!left && !right) || !limit.empty() || (op != "<=" && op != "<" && op != "="))
            RaiseOracle(904, "\"ROWNUM\": only a select-list item or a WHERE bound (ROWNUM <= n) can use it here");
        // The bound may be any expression, so its value need not be known here. The operator goes
        // along as a text literal for the SQL function to tell "<" from "<=".
        const Typed bound = Expr(*c->args[left ? 1 : 0], scope);
        limit = "ORA_ROWNUM_LIMIT(" + Literal(op) + ", " + bound.sql + ")";
    }
    conjuncts = where;
    return limit;
}

// The select list, with Oracle's column names; columnsKnown turns false when a "*" reads a source whose
// columns are not known.
std::string Translator::SelectList(const QueryBlock& b, Scope& scope, bool numberedByRunner, const ItemWrap& wrap,
                                   std::vector<ColumnInfo>& columns, bool& columnsKnown) {
    std::string items;
    // Holds only while the items are translated. It is cleared before returning, so Conditions and
    // the ORDER BY terms that Block translates next run with it off.
    scope.rownumAllowed = true;
    for (size_t i = 0; i < b.items.size(); ++i) {
        const SelectItem& item = b.items[i];
        if (i) items += ", ";
        if (item.expr->kind == ExprKind::Star) {
            const Names& q = item.expr->names;
            bool matched = false;
            for (const Source& s : scope.sources) {
                const bool all = q.empty();
                const bool byAlias = q.size() == 1 && s.alias == q[0].text;
                const bool byName = q.size() == 2 && s.storage == StorageName(q, catalog_.UserName());
                if (!all && !byAlias && !byName) continue;
                matched = true;
                // A bare "*" is written once after the loop, which then only gathers the columns
                // of every source; a qualified one is written for each source it matches.
                if (!all) items += Quote(s.alias) + ".*";
                // One unknown source is enough to make the whole column list unreliable.
                columnsKnown = columnsKnown && s.known;
                columns.insert(columns.end(), s.columns.begin(), s.columns.end());
            }
            if (q.empty()) items += "*";
            else if (!matched) RaiseOracle(904, "\"" + q.back().text + "\": invalid identifier");
            continue;
        }
        Typed t;
        if (numberedByRunner && IsRownum(*item.expr)) {
            t = {"NULL", OracleType::Number()};
            // NULL holds the place and the item's index is recorded for the runner. The index
            // equals the result column's position because Block allows this only when no item is a
            // "*", which could expand to several columns.
            rownumColumns_.push_back(i);
        } else {
            t = Expr(*item.expr, scope);
        }
        std::string name;
        if (item.alias) name = item.alias->text;
        else if (item.expr->kind == ExprKind::Column) name = item.expr->names.back().text;
        else name = DefaultName(*item.expr);
        // The wrapper changes only the SQL text: the name stays, and the type recorded below is
        // the one from before wrapping.
        items += (wrap ? wrap(i, t) : t.sql) + " AS " + Quote(name);
        columns.push_back({name, t.type, item.expr->kind == ExprKind::Bind ? rtl::UpperCase(item.expr->text) : ""});
    }
    scope.rownumAllowed = false;
    return items;
}

// WHERE, GROUP BY and HAVING.
std::string Translator::Conditions(const QueryBlock& b, const std::vector<const sql::Expr*>& where, Scope& scope) {
    // By now where has lost its outer-join conditions to the ON lists and its ROWNUM bound to
    // LIMIT, so what remains can be joined with plain AND.
    std::string sql;
    std::string whereSql;
    for (const sql::Expr* c : where) whereSql += (whereSql.empty() ? "" : " AND ") + Expr(*c, scope).sql;
    if (!whereSql.empty()) sql += " WHERE " + whereSql;
    if (!b.groupBy.empty()) {
        sql += " GROUP BY ";
        for (size_t i = 0; i < b.groupBy.size(); ++i) sql += (i ? ", " : "") + Expr(*b.groupBy[i], scope).sql;
    }
    if (b.having) sql += " HAVING " + Expr(*b.having, scope).sql;
    return sql;
}

// A ROWNUM bound with ORDER BY: the rows are numbered first, then what the bound kept is sorted.
std::string Translator::BoundThenOrdered(const std::string& sql, const std::string& limit,
                                         const std::vector<OrderItem>& orderBy,
                                         const std::vector<ColumnInfo>& columns) {
    // ORDER BY NAME with ROWNUM <= 3 becomes SELECT * FROM (... LIMIT bound OFFSET 0) ORDER BY
    // "NAME" NULLS LAST. The outer SELECT sees only result columns, so a term must be a position
    // or the name of a known column. A qualifier is ignored: E.NAME is looked up as NAME.
    std::string order;
    for (const OrderItem& o : orderBy) {
        std::string term;
        if (o.expr->kind == ExprKind::Number) {
            term = o.expr->text;
        } else if (o.expr->kind == ExprKind::Column) {
            for (const ColumnInfo& c : columns)
                if (rtl::SameText(c.name, o.expr->names.back().text)) term = Quote(c.name);
        }
        if (term.empty()) RaiseOracle(904, "\"ROWNUM\": with ORDER BY, order by columns of the select list");
        order += (order.empty() ? "" : ", ") + term + OrderSuffix(o);
    }
    // The OFFSET keeps SQLite from flattening the bounded rows into the outer sort, which would sort first.
    return "SELECT * FROM (" + sql + " LIMIT " + limit + " OFFSET 0) ORDER BY " + order;
}

// Builds one SELECT, and the order of the steps matters. From fills scope.sources and takes the
// "(+)" conditions out of conjuncts, RownumLimit then takes out the ROWNUM bound, SelectList
// yields the columns that ORDER BY needs, and Conditions writes what is left. orderBy is null for
// a term of a set operation, whose ordering Query adds to the whole.
std::string Translator::Block(const QueryBlock& b, const std::vector<OrderItem>* orderBy, const Scope* parent,
                              std::vector<ColumnInfo>* columnsOut, const ItemWrap& wrap) {
    Scope scope;
    scope.parent = parent;
    std::vector<const sql::Expr*> conjuncts;
    if (b.where) Conjuncts(*b.where, conjuncts);
    const std::string from = From(b, scope, conjuncts);
    const std::string limit = RownumLimit(conjuncts, scope);

    // DISTINCT counts as grouping because it too merges rows after Oracle would have numbered
    // them.
    bool grouped = b.distinct || !b.groupBy.empty() || b.having;
    for (const SelectItem& item : b.items)
        grouped = grouped || UsesAggregate(*item.expr);
    const bool ordered = orderBy && !orderBy->empty();
    // Rows that come out in the order the condition passes them: the runner numbers their ROWNUM items.
    const bool numberedByRunner = &b == outerBlock_ && !grouped && !ordered && !wrap &&
                                  std::none_of(b.items.begin(), b.items.end(),
                                               [](const SelectItem& i) { return i.expr->kind == ExprKind::Star; });

    std::vector<ColumnInfo> columns;
    bool columnsKnown = true;
    // A statement of its own, since C++ does not fix the order of calls within the long expression
    // below, and SelectList switches scope.rownumAllowed while Conditions uses the same scope.
    const std::string items = SelectList(b, scope, numberedByRunner, wrap, columns, columnsKnown);
    std::string sql = std::string("SELECT ") + (b.distinct ? "DISTINCT " : "") + items + " FROM " + from +
                      Conditions(b, conjuncts, scope);

    // LIMIT cuts result rows, while ROWNUM counts the rows going in. For COUNT(*) with ROWNUM <=
    // 10, Oracle counts at most 10 rows, but a LIMIT would count them all and then keep the single
    // result row.
    if (!limit.empty() && grouped)
        RaiseOracle(904, "\"ROWNUM\": a bound before grouping or DISTINCT is not supported by the embedded database");
    if (!limit.empty() && ordered) {
        sql = BoundThenOrdered(sql, limit, *orderBy, columns);
    } else {
        if (ordered) {
            sql += " ORDER BY ";
            for (size_t i = 0; i < orderBy->size(); ++i) {
                const OrderItem& o = (*orderBy)[i];
                // A number is a position in the select list. It must stay bare, because inside a
                // function call SQLite would sort by a constant.
                sql += (i ? ", " : "") + (o.expr->kind == ExprKind::Number ? o.expr->text : SortTerm(*o.expr, scope, columns)) +
                       OrderSuffix(o);
            }
        }
        if (!limit.empty()) sql += " LIMIT " + limit;
    }
    if (columnsOut) *columnsOut = columnsKnown ? columns : std::vector<ColumnInfo>{};
    return sql;
}

// A single block goes straight to Block with its ORDER BY. Set operations and a lone nested query
// are assembled here, and their ORDER BY is added around the finished text. wrap, when given, is
// applied to each result column, inside the block if possible and otherwise in an outer SELECT.
std::string Translator::Query(const sql::Query& q, const Scope* parent, std::vector<ColumnInfo>* columns,
                              const ItemWrap& wrap) {
    if (q.terms.size() == 1 && q.terms[0].block) {
        const auto& items = q.terms[0].block->items;
        // With a "*" the item index no longer matches the column position that wrap expects, so
        // such a block is converted from outside, once its columns are known.
        const bool stars = std::any_of(items.begin(), items.end(), [](const SelectItem& i) { return i.expr->kind == ExprKind::Star; });
        // Converting each item for storing happens inside the block, which keeps its ORDER BY the insert's order.
        if (!wrap || !stars) return Block(*q.terms[0].block, &q.orderBy, parent, columns, wrap);
    }
    std::string sql;
    std::vector<ColumnInfo> first;
    if (q.terms.size() == 1) {
        sql = q.terms[0].block ? Block(*q.terms[0].block, &q.orderBy, parent, &first, {})
                               : Query(*q.terms[0].nested, parent, &first);
    } else {
        for (size_t i = 0; i < q.terms.size(); ++i) {
            const Query::Term& term = q.terms[i];
            std::vector<ColumnInfo> termColumns;
            std::string part = term.block ? Block(*term.block, nullptr, parent, &termColumns, {})
                                          : Query(*term.nested, parent, &termColumns);
            // A term with its own LIMIT (a ROWNUM bound) or set operation reads as a sub-select.
            if (!term.block || part.find(" LIMIT ") != std::string::npos) part = "SELECT * FROM (" + part + ")";
            // Names come from the first term, and later terms only fill in types it left unknown:
            // in SELECT NULL ... UNION ALL SELECT 5 ... the column takes the second term's type. A
            // term with unknown columns has an empty list and adds nothing.
            if (i == 0) first = termColumns;
            else
                for (size_t c = 0; c < first.size() && c < termColumns.size(); ++c)
                    if (!first[c].type.Known()) first[c].type = termColumns[c].type;
            // SQLite spells Oracle's MINUS as EXCEPT; other operators pass unchanged.
            const std::string op = term.op == "MINUS" ? "EXCEPT" : term.op;
            sql += (i ? " " + op + " " : "") + part;
        }
    }
    // A lone block is left out because Block has already written its ORDER BY.
    if (!q.orderBy.empty() && !(q.terms.size() == 1 && q.terms[0].block)) {
        std::string order;
        for (const OrderItem& o : q.orderBy) {
            if (o.expr->kind != ExprKind::Number && o.expr->kind != ExprKind::Column)
                RaiseOracle(1785, "ORDER BY item must be the number of a SELECT-list expression");
            order += (order.empty() ? "" : ", ") +
                     (o.expr->kind == ExprKind::Number ? o.expr->text : Quote(o.expr->names.back().text)) + OrderSuffix(o);
        }
        // A lone nested query may already end in its own ORDER BY or LIMIT, after which a second
        // ORDER BY would not parse, so it becomes a sub-select first.
        sql = (q.terms.size() == 1 ? "SELECT * FROM (" + sql + ")" : sql) + " ORDER BY " + order;
    }
    if (columns) *columns = first;
    if (wrap) {
        // The outer SELECT names each column in order to wrap it, which is impossible when the
        // list is unknown.
        if (first.empty()) RaiseOracle(904, "the columns of the inserted query are unknown");
        std::string items;
        for (size_t c = 0; c < first.size(); ++c)
            items += (c ? ", " : "") + wrap(c, Typed{Quote(first[c].name), first[c].type});
        sql = "SELECT " + items + " FROM (" + sql + ")";
    }
    return sql;
}

} // namespace db::sql
