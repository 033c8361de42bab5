// Translating expressions: names and pseudo-columns, sequences, package functions, Oracle functions,
// operators with Oracle's NULL and conversion rules, and the types they have.
#include "platform/db/errors.h"
#include "platform/db/sql/translator_internal.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <cctype>

namespace db::sql {

using K = OracleType::Kind;

// Translates expression trees into SQL text for SQLite. Translator::Expr switches on the kind of
// node and returns a Typed, the SQL together with its Oracle type, from which the enclosing node
// chooses conversions and the way to compare. Column and Call resolve names through the chain of
// scopes and the catalog, while Chain and Arithmetic flatten long operator chains. BindRef adds to
// binds_ as binds are met, so the order of translation fixes the parameter numbers. Source::Find
// returns a pointer into the source's own columns, or null.
const ColumnInfo* Source::Find(const std::string& column) const {
    for (const ColumnInfo& c : columns)
        if (rtl::SameText(c.name, column)) return &c;
    return nullptr;
}

// Doubles quotes inside the name, so a"b becomes "a""b". Literal does the same with single quotes.
std::string Quote(const std::string& name) { return "\"" + rtl::StringReplaceAll(name, "\"", "\"\"") + "\""; }

std::string Literal(std::string_view text) { return "'" + rtl::StringReplaceAll(text, "'", "''") + "'"; }

// Joins the parts with points and adds no quotes; callers that put the result into SQL pass it
// through Quote or Literal.
std::string Dotted(const Names& names) {
    std::string out;
    for (const Name& n : names) out += (out.empty() ? "" : ".") + n.text;
    return out;
}

// The user's own objects go by their bare name, others by the dotted one. For user HR, both EMP
// and HR.EMP give EMP, while OE.EMP stays OE.EMP.
std::string StorageName(const Names& name, const std::string& user) {
    if (name.size() == 1) return name[0].text;
    if (name.size() == 2 && name[0].text == user) return name[1].text;
    return Dotted(name);
}

bool IsAggregate(const std::string& f) { return f == "COUNT" || f == "SUM" || f == "AVG" || f == "MIN" || f == "MAX"; }

// Splits a condition at its top-level ANDs, left to right: a AND b AND (c OR d) gives three
// entries, the OR staying whole. The pointers lead into the tree, so it must outlive the list.
void Conjuncts(const sql::Expr& e, std::vector<const sql::Expr*>& out) {
    if (e.kind == ExprKind::Binary && e.text == "AND") {
        Conjuncts(*e.args[0], out);
        Conjuncts(*e.args[1], out);
    } else {
        out.push_back(&e);
    }
}

namespace {

// A quoted name fails this test, so "SYSDATE" in quotes is looked up as a column and not as the
// pseudo-column.
bool IsPlain(const Name& n, std::string_view text) { return !n.quoted && n.text == text; }

// A numeric literal as SQLite holds it exactly (an integer of up to 18 digits, or up to 15 significant
// digits), else read by the engine's own function.
std::string NumberLiteral(const std::string& text) {
    std::string digits;
    bool point = false, exponent = false;
    for (char c : text) {
        if (c == '.') point = true;
        else if (c == 'E' || c == 'e') exponent = true;
        else if (!exponent && c >= '0' && c <= '9') digits += c;
    }
    // For a literal of zeros find_first_not_of returns npos, which min cuts to the size, so the
    // digits become empty and the literal passes as it is.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (!point && !exponent && digits.size() <= 18) return text;
    // Trailing zeros are not significant: 1.50 has the digits 150, then 15, and passes unchanged.
    // 0.1234567890123456 still has 16 digits and goes to ORA_NUMBER. Digits of the exponent were
    // not collected.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.size() <= 15) return text;
    return "ORA_NUMBER(" + Literal(text) + ")";
}

bool IsOrdering(const std::string& op) { return op == "<" || op == ">" || op == "<=" || op == ">="; }

[[noreturn]] void InvalidIdentifier(const std::string& name) { RaiseOracle(904, "\"" + name + "\": invalid identifier"); }

} // namespace

// Says whether a value may have to be converted when it meets a number or a date. A bind is
// recognized by its node, because its type is unknown during translation.
bool Convertible(const sql::Expr& e, const Typed& t) {
    return e.kind == ExprKind::Bind || e.kind == ExprKind::String || t.type.IsText();
}

// A number that may be in the engine's wide form, which SQLite's own ordering does not know: one the
// engine computed, a literal too wide for SQLite, or a column whose type holds more than 15 digits with
// decimals or more than 18 without. Plain columns of narrower types, binds and SQLite's own literals keep
// SQLite's comparison, and with it the use of an index.
bool MayBeWide(const sql::Expr& e, const Typed& t) {
    if (!t.type.IsNumber()) return false;
    switch (e.kind) {
    case ExprKind::Column: {
        const OracleType& c = t.type;
        // By these tests NUMBER(16,2) and NUMBER(19) are wide and NUMBER(16) is not. A precision
        // of 0 sets no limit on the digits, so it counts as wide.
        return c.kind == OracleType::Kind::Float || c.precision == 0 || c.precision > 18 ||
               (c.precision > 15 && c.scale > 0);
    }
    case ExprKind::Bind:
    case ExprKind::Null:
    case ExprKind::String: return false;
    // NumberLiteral returns the source text when SQLite can hold the value, so a difference means
    // that it was wrapped in ORA_NUMBER.
    case ExprKind::Number: return t.sql != e.text;
    default: return true;
    }
}

std::string Wrap(const char* function, const std::string& sql) { return std::string(function) + "(" + sql + ")"; }

// Used where a value is needed as text. Dates go through ORA_TO_CHAR; other types are passed on
// unchanged.
std::string AsText(const Typed& t) {
    if (t.type.IsDate()) return "ORA_TO_CHAR(" + t.sql + ", NULL, 'D')";
    return t.sql;
}

// SQLite numbers parameters from 1, and names match without regard to case, so :a, :b, :A give ?1,
// ?2, ?1. Entries must keep their places in binds_, since SQL already built refers to them by
// number.
std::string Translator::BindRef(const std::string& name) {
    const std::string upper = rtl::UpperCase(name);
    for (size_t i = 0; i < binds_.size(); ++i)
        if (binds_[i] == upper) return "?" + std::to_string(i + 1);
    binds_.push_back(upper);
    return "?" + std::to_string(binds_.size());
}

// Names an expression by its source text without blanks and in upper case, leaving quoted parts
// alone: sum(x) + 'a b' gives SUM(X)+'a b'. The result is cut at 30 bytes.
std::string Translator::DefaultName(const sql::Expr& e) const {
    const std::string_view text = source_.substr(e.begin, e.end - e.begin);
    std::string out;
    char quote = 0;
    for (char c : text) {
        if (quote) {
            out += c;
            // A doubled quote closes the quoted part and the next character opens it again, so the
            // text between stays untouched either way.
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (!std::isspace((unsigned char)c)) {
            out += static_cast<char>(std::toupper((unsigned char)c));
        }
    }
    return out.substr(0, 30);
}

// Converts a value toward the type of what it meets. Only the SQL changes; value.type keeps the
// original type, which callers rely on when they then coerce in the other direction. A text or
// unknown target changes nothing.
void Translator::Coerce(const OracleType& target, const sql::Expr& valueExpr, Typed& value) {
    if (!Convertible(valueExpr, value)) return;
    if (target.IsNumber()) value.sql = Wrap("ORA_AS_NUMBER", value.sql);
    else if (target.IsDate()) value.sql = Wrap("ORA_AS_DATE", value.sql);
}

// Wraps a value for storing in a column, so that the engine's functions get the column's limits.
// The label goes along as a string literal.
std::string Translator::Store(const ColumnInfo& column, const Typed& value, const std::string& label) {
    const OracleType& t = column.type;
    switch (t.kind) {
    case K::Number: {
        // NUMBER(5,2) passes 5 and 2. With neither precision nor scale, NULL goes in place of the
        // scale, which keeps a plain NUMBER apart from one with scale 0.
        const std::string scale = t.hasScale || t.precision ? std::to_string(t.scale) : "NULL";
        return "ORA_STORE_NUMBER(" + value.sql + ", " + std::to_string(t.precision) + ", " + scale + ", " +
               Literal(label) + ")";
    }
    case K::Float: return "ORA_STORE_NUMBER(" + value.sql + ", 0, NULL, " + Literal(label) + ")";
    case K::Varchar:
    case K::Char:
        return "ORA_STORE_TEXT(" + AsText(value) + ", " + std::to_string(t.length) + ", " +
               (t.kind == K::Char ? "1" : "0") + ", " + Literal(label) + ")";
    case K::Date: return "ORA_STORE_DATE(" + value.sql + ")";
    case K::Clob: return AsText(value);
    default: return value.sql;
    }
}

Typed Translator::Expr(const sql::Expr& e, Scope& scope) {
    switch (e.kind) {
    case ExprKind::Null: return {"NULL", {}};
    case ExprKind::String: {
        // Oracle treats an empty string as NULL; the type still says text.
        if (e.text.empty()) return {"NULL", OracleType::Varchar()};
        OracleType t;
        t.kind = K::Char;
        t.length = rtl::Length(e.text);
        return {Literal(e.text), t};
    }
    case ExprKind::Number: return {NumberLiteral(e.text), OracleType::Number()};
    case ExprKind::Bind: return {BindRef(e.text), {}};
    case ExprKind::Column: return Column(e, scope);
    case ExprKind::Star: RaiseOracle(936, "missing expression");
    case ExprKind::Call: return Call(e, scope);
    case ExprKind::Unary: {
        Typed a = Expr(*e.args[0], scope);
        if (e.text == "NOT") return {"(NOT " + a.sql + ")", {}};
        if (e.text == "+") return a;
        const bool plainLiteral = e.args[0]->kind == ExprKind::Number && a.sql == e.args[0]->text;
        // Oracle has no negative zero: a literal with no digit but zeros before its exponent stays 0.
        const bool zero = a.sql.find_first_of("123456789") >= a.sql.find_first_of("Ee");
        // Both searches give npos when they find nothing, and the comparison counts on it. 0.0
        // compares npos with npos and is zero, 0E5 compares 2 with 1 and is zero, 0.5 compares 2
        // with npos and is not.
        if (plainLiteral && zero) return {"0", OracleType::Number()};
        if (a.type.IsDate() || plainLiteral) return {"(-" + a.sql + ")", OracleType::Number()};
        return {Wrap("ORA_NEG", a.sql), a.type.IsNumber() ? a.type : OracleType::Number()};
    }
    case ExprKind::Binary: return BinaryExpr(e, scope);
    case ExprKind::Between: {
        Typed v = Expr(*e.args[0], scope), lo = Expr(*e.args[1], scope), hi = Expr(*e.args[2], scope);
        Coerce(v.type, *e.args[1], lo);
        Coerce(v.type, *e.args[2], hi);
        // The bounds were brought to the type of the tested value; this covers the reverse. In :b
        // BETWEEN 1 AND 10 the bind has no type, lo is a number, and the bind becomes
        // ORA_AS_NUMBER(?1). When lo has no type either, hi decides.
        Coerce(lo.type.Known() ? lo.type : hi.type, *e.args[0], v);
        // One wide operand is enough to move both bounds to ORA_CMP, whose result is compared with
        // 0. The tested value's SQL then stands in the text twice.
        if (MayBeWide(*e.args[0], v) || MayBeWide(*e.args[1], lo) || MayBeWide(*e.args[2], hi))
            return {std::string(e.negated ? "(NOT " : "(") + "(ORA_CMP(" + v.sql + ", " + lo.sql + ") >= 0 AND ORA_CMP(" +
                        v.sql + ", " + hi.sql + ") <= 0))",
                    {}};
        return {"(" + v.sql + (e.negated ? " NOT" : "") + " BETWEEN " + lo.sql + " AND " + hi.sql + ")", {}};
    }
    case ExprKind::InList: {
        Typed v = Expr(*e.args[0], scope);
        std::string list;
        for (size_t i = 1; i < e.args.size(); ++i) {
            Typed item = Expr(*e.args[i], scope);
            // Items take the type of the left operand. Membership is a matter of equality, so
            // MayBeWide plays no part here.
            Coerce(v.type, *e.args[i], item);
            list += (i > 1 ? ", " : "") + item.sql;
        }
        return {"(" + v.sql + (e.negated ? " NOT IN (" : " IN (") + list + "))", {}};
    }
    case ExprKind::InQuery: {
        Typed v = Expr(*e.args[0], scope);
        // Passing this scope as the parent lets the subquery refer to outer columns. Its column
        // types are not needed, hence the null pointer.
        return {"(" + v.sql + (e.negated ? " NOT IN (" : " IN (") + Query(*e.query, &scope, nullptr) + "))", {}};
    }
    case ExprKind::Like: {
        const Typed v = Expr(*e.args[0], scope), p = Expr(*e.args[1], scope);
        std::string sql = "(" + AsText(v) + (e.negated ? " NOT LIKE " : " LIKE ") + p.sql;
        if (e.args.size() > 2) sql += " ESCAPE " + Expr(*e.args[2], scope).sql;
        return {sql + ")", {}};
    }
    case ExprKind::IsNull:
        return {"(" + Expr(*e.args[0], scope).sql + (e.negated ? " IS NOT NULL)" : " IS NULL)"), {}};
    case ExprKind::Exists:
        return {std::string(e.negated ? "NOT " : "") + "EXISTS (" + Query(*e.query, &scope, nullptr) + ")", {}};
    case ExprKind::Subquery: {
        std::vector<ColumnInfo> columns;
        const std::string sql = Query(*e.query, &scope, &columns);
        // A scalar subquery has the type of its first column, or none when no columns were
        // reported.
        return {"(" + sql + ")", columns.empty() ? OracleType() : columns[0].type};
    }
    case ExprKind::Case: {
        std::string sql = "CASE";
        size_t i = 0;
        Typed operand;
        if (e.hasOperand) {
            operand = Expr(*e.args[0], scope);
            sql += " " + operand.sql;
            i = 1;
        }
        OracleType result;
        // The arguments are an optional operand, pairs of WHEN and THEN, and an optional ELSE.
        // CASE x WHEN 1 THEN 'a' ELSE 'b' END has 4: the operand at 0, one pair from 1, and
        // pairsEnd 3, where the ELSE stands.
        const size_t pairsEnd = e.args.size() - (e.hasElse ? 1 : 0);
        for (; i < pairsEnd; i += 2) {
            Typed when = Expr(*e.args[i], scope);
            if (e.hasOperand) Coerce(operand.type, *e.args[i], when);
            const Typed then = Expr(*e.args[i + 1], scope);
            // The first branch with a known type sets the type of the whole, so CASE WHEN c THEN
            // NULL ELSE 5 END is a number.
            if (!result.Known()) result = then.type;
            sql += " WHEN " + when.sql + " THEN " + then.sql;
        }
        if (e.hasElse) {
            const Typed otherwise = Expr(*e.args.back(), scope);
            if (!result.Known()) result = otherwise.type;
            sql += " ELSE " + otherwise.sql;
        }
        return {sql + " END", result};
    }
    case ExprKind::Row: {
        std::string sql;
        for (const auto& a : e.args) sql += (sql.empty() ? "" : ", ") + Expr(*a, scope).sql;
        return {"(" + sql + ")", {}};
    }
    }
    RaiseOracle(936, "missing expression");
}

Typed Translator::BinaryExpr(const sql::Expr& e, Scope& scope) {
    const std::string& op = e.text;
    if (op == "AND" || op == "OR") return Chain(e, scope);
    if (op == "+" || op == "-" || op == "*") return Arithmetic(e, scope);
    // Chain and Arithmetic translate their own operands, so those operators must have left by now.
    // The left side comes first, which numbers new binds in reading order.
    Typed a = Expr(*e.args[0], scope), b = Expr(*e.args[1], scope);
    if (op == "||") return {"ORA_CONCAT(" + AsText(a) + ", " + AsText(b) + ")", OracleType::Varchar()};
    if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
        // At most one of the two calls has an effect, since a value that can be converted is not
        // itself a number or a date. In n = '5' the first wraps the string, in '5' = n the second
        // does.
        Coerce(a.type, *e.args[1], b);
        Coerce(b.type, *e.args[0], a);
        // Equality stays SQLite's, exact since each number has one stored form; ordering a wide number
        // needs the engine's.
        if (IsOrdering(op) && (MayBeWide(*e.args[0], a) || MayBeWide(*e.args[1], b)))
            return {"(ORA_CMP(" + a.sql + ", " + b.sql + ") " + op + " 0)", {}};
        return {"(" + a.sql + " " + op + " " + b.sql + ")", {}};
    }
    // An operator not matched above is taken as division.
    return {"ORA_DIV(" + a.sql + ", " + b.sql + ")", OracleType::Number()};
}

// An AND or OR chain as one flat list, so that SQLite's parser need not nest it.
Typed Translator::Chain(const sql::Expr& e, Scope& scope) {
    std::vector<const sql::Expr*> pending{&e}, terms;
    while (!pending.empty()) {
        const sql::Expr* n = pending.back();
        pending.pop_back();
        if (n->kind == ExprKind::Binary && n->text == e.text) {
            // The right side is pushed first so that the left one is popped first, which keeps the
            // terms in source order. The explicit stack spares recursion on long chains.
            pending.push_back(n->args[1].get());
            pending.push_back(n->args[0].get());
        } else {
            terms.push_back(n);
        }
    }
    std::string sql;
    // A term with the other operator goes through Expr and comes back in its own parentheses: a
    // AND (b OR c) keeps its grouping.
    for (const sql::Expr* t : terms) sql += (sql.empty() ? "(" : " " + e.text + " ") + Expr(*t, scope).sql;
    return {sql + ")", {}};
}

// A chain of + and - (or of *), exact to 38 digits in one call of the engine's function, so that SQLite's
// parser need not nest it: a + b - c is ORA_ADD(a, b, ORA_NEG(c)). Text and binds read as numbers. Dates
// keep their float: plus or minus days is a date, two dates subtract to days.
Typed Translator::Arithmetic(const sql::Expr& e, Scope& scope) {
    const bool additive = e.text != "*";
    const auto sameLevel = [&](const sql::Expr& n) {
        return n.kind == ExprKind::Binary && (additive ? n.text == "+" || n.text == "-" : n.text == "*");
    };
    std::vector<const sql::Expr*> spine;  // a + b - c is ((a + b) - c): the operators from the innermost
    const sql::Expr* first = &e;
    // The walk follows left operands from the outermost operator inward, so inserting at the front
    // puts the innermost first. For a + b - c, spine is +, - and first ends at a. A group on the
    // right is left to its own Expr call.
    for (; sameLevel(*first); first = first->args[0].get()) spine.insert(spine.begin(), first);

    Typed result = Expr(*first, scope);
    bool single = true;  // result is still the first operand, which may be text or a bind
    std::vector<std::string> terms;
    // Turns the waiting terms into one call and makes it the result. With none waiting, result
    // already holds the value and stays as it is.
    const auto fold = [&] {
        if (terms.size() > 1) {
            std::string sql = additive ? "ORA_ADD(" : "ORA_MUL(";
            for (size_t i = 0; i < terms.size(); ++i) sql += (i ? ", " : "") + terms[i];
            result = {sql + ")", OracleType::Number()};
        }
        terms.clear();
    };
    for (const sql::Expr* node : spine) {
        Typed b = Expr(*node->args[1], scope);
        // While terms wait, result still describes the first of them, which is not a date, or this
        // branch would have taken it.
        if (additive && (result.type.IsDate() || b.type.IsDate())) {
            // The numbers gathered so far must become one value before a date joins: in 1 + 2 + d,
            // result turns into ORA_ADD(1, 2) and the date is added to that.
            fold();
            if (!result.type.IsDate() && single && Convertible(*first, result)) result.sql = Wrap("ORA_AS_NUMBER", result.sql);
            if (!b.type.IsDate() && Convertible(*node->args[1], b)) b.sql = Wrap("ORA_AS_NUMBER", b.sql);
            // Exactly one date gives a date; two dates give a number of days.
            const bool date = result.type.IsDate() != b.type.IsDate();
            result = {"(" + result.sql + " " + node->text + " " + b.sql + ")", date ? OracleType::Date() : OracleType::Number()};
        } else {
            // Starts a run with the value so far. After a fold, the finished call becomes the
            // first argument of the next one, so a long chain nests one level per fold and not one
            // per operator.
            if (terms.empty()) terms.push_back(result.sql);
            // Equal text means that the literal was not wrapped, so a minus sign can stand
            // directly before it: a - 5 becomes ORA_ADD(a, -5).
            const bool plainLiteral = node->args[1]->kind == ExprKind::Number && b.sql == node->args[1]->text;
            if (node->text != "-") terms.push_back(b.sql);
            else terms.push_back(plainLiteral ? "-" + b.sql : Wrap("ORA_NEG", b.sql));
            // SQLite takes at most 127 arguments in a call.
            if (terms.size() == 100) fold();
        }
        single = false;
    }
    fold();
    return result;
}

Typed Translator::Column(const sql::Expr& e, Scope& scope) {
    const Names& n = e.names;
    const Name& last = n.back();
    // At least two parts are needed, because the name before NEXTVAL or CURRVAL is the sequence.
    // It is passed to the engine as a string, by its storage name.
    if (n.size() >= 2 && (IsPlain(last, "NEXTVAL") || IsPlain(last, "CURRVAL"))) {
        const Names sequence(n.begin(), n.end() - 1);
        const char* function = last.text == "NEXTVAL" ? "ORA_NEXTVAL" : "ORA_CURRVAL";
        return {std::string(function) + "(" + Literal(StorageName(sequence, catalog_.UserName())) + ")",
                OracleType::Number(38, 0, true)};
    }
    // Unquoted pseudo-columns are tried before the sources, so they win over a column of the same
    // name.
    if (n.size() == 1) {
        if (IsPlain(last, "SYSDATE")) return {"ORA_SYSDATE()", OracleType::Date()};
        if (IsPlain(last, "USER")) return {"ORA_USER()", OracleType::Varchar(30)};
        if (IsPlain(last, "ROWID")) return {"rowid", OracleType::Number()};
        if (IsPlain(last, "ROWNUM")) {
            if (!scope.rownumAllowed)
                RaiseOracle(904, "\"ROWNUM\": only a select-list item or a WHERE bound (ROWNUM <= n) can use it here");
            // The window function numbers the result rows. SQLite does not accept one in WHERE, so
            // the scope has to say where this is allowed.
            return {"row_number() OVER ()", OracleType::Number()};
        }
        // Inner scopes are searched before outer ones, so a column of the subquery hides one of
        // the same name outside. The match supplies just the type; the SQL stays unqualified.
        for (const Scope* s = &scope; s; s = s->parent)
            for (const Source& src : s->sources)
                if (const ColumnInfo* c = src.Find(last.text)) return {Quote(last.text), c->type};
        return {Quote(last.text), {}};
    }
    OracleType result;
    // A dotted name may be a package function called without parentheses or an alias with a
    // column. An alias in scope wins, and only a name of two parts can have one.
    if (catalog_.FindFunction(Dotted(n), result) && n.size() >= 2) {
        bool isAlias = false;
        if (n.size() == 2)
            for (const Scope* s = &scope; s && !isAlias; s = s->parent)
                for (const Source& src : s->sources) isAlias = isAlias || src.alias == n[0].text;
        if (!isAlias) return PackageCall(Dotted(n), result, e, scope);
    }
    std::string qualifier = n[n.size() - 2].text;
    if (n.size() == 3) {
        // Finds the source by its stored table and goes on with that source's alias. For user HR
        // and FROM EMP E, HR.EMP.NAME has the storage name EMP and ends as "E"."NAME".
        const std::string storage = StorageName(Names(n.begin(), n.end() - 1), catalog_.UserName());
        bool found = false;
        for (const Scope* s = &scope; s && !found; s = s->parent)
            for (const Source& src : s->sources)
                if (src.storage == storage) {
                    qualifier = src.alias;
                    found = true;
                    break;
                }
        if (!found) InvalidIdentifier(Dotted(n));
    } else if (n.size() > 3) {
        InvalidIdentifier(Dotted(n));
    }
    for (const Scope* s = &scope; s; s = s->parent)
        for (const Source& src : s->sources)
            if (src.alias == qualifier) {
                if (IsPlain(last, "ROWID")) return {Quote(qualifier) + ".rowid", OracleType::Number()};
                const ColumnInfo* c = src.Find(last.text);
                // A missing column is an error only when the source's columns are known; otherwise
                // the name passes without a type. InvalidIdentifier adds the outer quotes, so the
                // message reads "T"."X".
                if (src.known && !c) InvalidIdentifier(qualifier + "\".\"" + last.text);
                return {Quote(qualifier) + "." + Quote(last.text), c ? c->type : OracleType()};
            }
    return {Quote(qualifier) + "." + Quote(last.text), {}};
}

Typed Translator::Call(const sql::Expr& e, Scope& scope) {
    const std::string name = Dotted(e.names);
    // Tested first, because a function with an OVER clause may share its name with a plain
    // built-in.
    if (e.over) return Analytic(name, e, scope);
    if (e.names.size() == 1 && !e.names[0].quoted) {
        Typed t = Builtin(name, e, scope);
        // Empty SQL means that Builtin does not handle the name, and the catalog is asked next. A
        // built-in thus takes precedence over a catalog function of the same name.
        if (!t.sql.empty()) return t;
    }
    OracleType result;
    if (catalog_.FindFunction(name, result)) return PackageCall(name, result, e, scope);
    InvalidIdentifier(name);
}

Typed Translator::PackageCall(const std::string& name, const OracleType& result, const sql::Expr& e, Scope& scope) {
    // The dotted name is quoted as a single identifier, so PKG.F is called as "PKG.F"(...).
    // Arguments go in as translated, with no conversion to parameter types.
    std::string sql = Quote(name) + "(";
    for (size_t i = 0; i < e.args.size(); ++i) sql += (i ? ", " : "") + Expr(*e.args[i], scope).sql;
    return {sql + ")", result};
}

} // namespace db::sql
