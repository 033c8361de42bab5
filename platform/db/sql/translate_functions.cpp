// Translating Oracle's built-in functions (NVL, DECODE, TO_CHAR, TO_DATE, TO_NUMBER, TRUNC, ROUND, LPAD,
// RPAD, SUBSTR, INSTR, LTRIM, RTRIM, REPLACE, UPPER, LOWER, aggregates and their analytic form ...) into the
// dialect's SQL functions.
#include "platform/db/errors.h"
#include "platform/db/sql/translator_internal.h"
#include "platform/rtl/text.h"

#include <cstdint>
#include <cstdlib>

namespace db::sql {

namespace {

int LiteralInt(const sql::Expr& e) { return e.kind == ExprKind::Number ? std::atoi(e.text.c_str()) : 0; }

// A call of a built-in function: its name, its expression and its arguments, translated.
struct BuiltinCall {
    Translator& translator;
    const std::string& name;
    const sql::Expr& e;
    std::vector<Typed> a;

    size_t Count() const { return a.size(); }
    // The arguments from the from-th on, separated by commas.
    std::string List(size_t from = 0) const {
        std::string s;
        for (size_t i = from; i < a.size(); ++i) s += (i > from ? ", " : "") + a[i].sql;
        return s;
    }
    // The i-th argument, or what stands for it when the call leaves it out.
    std::string ArgOr(size_t i, const char* absent) const { return i < a.size() ? a[i].sql : absent; }
};

Typed Nvl(BuiltinCall& c) {
    c.translator.Coerce(c.a[0].type, *c.e.args[1], c.a[1]);
    return {"coalesce(" + c.List() + ")", c.a[0].type.Known() ? c.a[0].type : c.a[1].type};
}

Typed Coalesce(BuiltinCall& c) {
    return {"coalesce(" + c.List() + (c.Count() == 1 ? ", NULL" : "") + ")", c.a[0].type};
}

// The value and the searched values compare as the type of the first searched value; NULL finds NULL.
Typed Decode(BuiltinCall& c) {
    const OracleType target = c.a[1].type.Known() ? c.a[1].type : c.a[0].type;
    c.translator.Coerce(target, *c.e.args[0], c.a[0]);
    std::string sql = "CASE";
    size_t i = 1;
    for (; i + 1 < c.Count(); i += 2) {
        c.translator.Coerce(target, *c.e.args[i], c.a[i]);
        sql += " WHEN " + c.a[0].sql + " IS " + c.a[i].sql + " THEN " + c.a[i + 1].sql;
    }
    if (i < c.Count()) sql += " ELSE " + c.a[i].sql;
    return {sql + " END", c.a[2].type};
}

// TO_CHAR of a text without a model is the text itself; SQLite's own CAST also reads a text stored as a
// blob of its bytes (as a program that binds bytes stores it) as that text, and needs no function of the
// engine's, so that a view of it reads on a bare connection too.
Typed ToChar(BuiltinCall& c) {
    const OracleType& type = c.a[0].type;
    if (type.IsText() && c.Count() == 1) return {"CAST(" + c.a[0].sql + " AS TEXT)", OracleType::Varchar(type.length)};
    const char* kind = type.IsDate() ? "'D'" : type.IsNumber() ? "'N'" : type.IsText() ? "'T'" : "''";
    const bool literalModel = c.Count() > 1 && c.e.args[1]->kind == ExprKind::String;
    const int length = literalModel ? rtl::Length(c.e.args[1]->text) + 1 : 40;
    return {"ORA_TO_CHAR(" + c.a[0].sql + ", " + c.ArgOr(1, "NULL") + ", " + kind + ")", OracleType::Varchar(length)};
}

Typed ToDate(BuiltinCall& c) {
    return {"ORA_TO_DATE(" + c.a[0].sql + ", " + c.ArgOr(1, "NULL") + ")", OracleType::Date()};
}

Typed ToNumber(BuiltinCall& c) {
    return {"ORA_TO_NUMBER(" + c.a[0].sql + ", " + c.ArgOr(1, "NULL") + ")", OracleType::Number()};
}

// TRUNC and ROUND of a date (or with a date format) and of a number.
Typed TruncOrRound(BuiltinCall& c) {
    const bool date = c.a[0].type.IsDate() || (c.Count() > 1 && c.a[1].type.IsText());
    if (date)
        return {"ORA_" + c.name + "_DATE(" + c.List() + (c.Count() == 1 ? ", NULL" : "") + ")", OracleType::Date()};
    if (Convertible(*c.e.args[0], c.a[0])) c.a[0].sql = Wrap("ORA_AS_NUMBER", c.a[0].sql);
    return {"ORA_" + c.name + "(" + c.List() + (c.Count() == 1 ? ", 0" : "") + ")", OracleType::Number()};
}

Typed Pad(BuiltinCall& c) {
    return {"ORA_" + c.name + "(" + AsText(c.a[0]) + ", " + c.a[1].sql + ", " + c.ArgOr(2, "' '") + ")",
            OracleType::Varchar(LiteralInt(*c.e.args[1]))};
}

Typed Substr(BuiltinCall& c) {
    const int length = c.Count() > 2 ? LiteralInt(*c.e.args[2]) : c.a[0].type.length;
    return {"ORA_SUBSTR(" + AsText(c.a[0]) + ", " + c.List(1) + ")", OracleType::Varchar(length)};
}

Typed Instr(BuiltinCall& c) { return {"ORA_INSTR(" + AsText(c.a[0]) + ", " + c.List(1) + ")", OracleType::Number()}; }

// LTRIM, RTRIM, TRIM, UPPER and LOWER: text as long as their first argument.
Typed TextOf(BuiltinCall& c) {
    return {"ORA_" + c.name + "(" + AsText(c.a[0]) + (c.Count() > 1 ? ", " + c.a[1].sql : "") + ")",
            OracleType::Varchar(c.a[0].type.length)};
}

Typed Length(BuiltinCall& c) { return {"length(" + AsText(c.a[0]) + ")", OracleType::Number()}; }

Typed Replace(BuiltinCall& c) {
    // Removing (no replacement) never lengthens the text.
    const int length = c.Count() == 2 ? c.a[0].type.length : 4000;
    return {"ORA_REPLACE(" + AsText(c.a[0]) + ", " + c.List(1) + ")", OracleType::Varchar(length)};
}

Typed Abs(BuiltinCall& c) { return {"ORA_ABS(" + c.a[0].sql + ")", OracleType::Number()}; }

Typed Mod(BuiltinCall& c) { return {"ORA_MOD(" + c.List() + ")", OracleType::Number()}; }

constexpr size_t kAny = SIZE_MAX;

// A built-in function: its name, how many arguments it takes and its translation.
struct Builtin {
    const char* name;
    size_t fewest, most;
    Typed (*translate)(BuiltinCall&);
};
const Builtin kBuiltins[] = {
    // name      fewest most  translation
    {"NVL",       2, 2,    Nvl},
    {"COALESCE",  1, kAny, Coalesce},
    {"DECODE",    3, kAny, Decode},
    {"TO_CHAR",   1, 3,    ToChar},
    {"TO_DATE",   1, 3,    ToDate},
    {"TO_NUMBER", 1, 3,    ToNumber},
    {"TRUNC",     1, 2,    TruncOrRound},
    {"ROUND",     1, 2,    TruncOrRound},
    {"LPAD",      2, 3,    Pad},
    {"RPAD",      2, 3,    Pad},
    {"SUBSTR",    2, 3,    Substr},
    {"INSTR",     2, 4,    Instr},
    {"LTRIM",     1, 2,    TextOf},
    {"RTRIM",     1, 2,    TextOf},
    {"TRIM",      1, 1,    TextOf},
    {"UPPER",     1, 1,    TextOf},
    {"LOWER",     1, 1,    TextOf},
    {"REPLACE",   2, 3,    Replace},
    {"LENGTH",    1, 1,    Length},
    {"ABS",       1, 1,    Abs},
    {"MOD",       2, 2,    Mod},
};

void CheckCount(size_t n, size_t fewest, size_t most) {
    if (n < fewest || n > most) RaiseOracle(909, "invalid number of arguments");
}

} // namespace

Typed Translator::Aggregate(const std::string& f, const sql::Expr& e, Scope& scope) {
    if (e.star) {
        if (f != "COUNT") RaiseOracle(936, "missing expression");
        return {"count(*)", OracleType::Number()};
    }
    CheckCount(e.args.size(), 1, 1);
    const Typed arg = Expr(*e.args[0], scope);
    const OracleType type = f == "MIN" || f == "MAX" ? arg.type : OracleType::Number();
    // SUM and AVG add exactly; MIN and MAX of numbers that may be wide compare exactly; COUNT, and MIN
    // and MAX of anything else, are SQLite's (which an index serves).
    const bool exact = f == "SUM" || f == "AVG" || (f != "COUNT" && MayBeWide(*e.args[0], arg));
    const std::string function = exact ? "ORA_" + f : rtl::LowerCase(f);
    return {function + "(" + (e.distinct ? "DISTINCT " : "") + arg.sql + ")", type};
}

// An aggregate over a window of the rows: the partition's rows, or those up to the current row's peers when
// the window is ordered.
Typed Translator::Analytic(const std::string& f, const sql::Expr& e, Scope& scope) {
    if (e.names.size() != 1 || e.names[0].quoted || !IsAggregate(f))
        RaiseOracle(904, "\"" + f + "\": only COUNT, SUM, AVG, MIN and MAX take OVER (...) in the embedded database");
    Typed t = Aggregate(f, e, scope);
    std::string window;
    for (const ExprPtr& p : e.partitionBy) window += (window.empty() ? "PARTITION BY " : ", ") + Expr(*p, scope).sql;
    for (size_t i = 0; i < e.windowOrder.size(); ++i) {
        const OrderItem& o = e.windowOrder[i];
        window += (i ? ", " : window.empty() ? "ORDER BY " : " ORDER BY ") + SortTerm(*o.expr, scope, {}) +
                  OrderSuffix(o);
    }
    t.sql += " OVER (" + window + ")";
    return t;
}

Typed Translator::Builtin(const std::string& f, const sql::Expr& e, Scope& scope) {
    if (IsAggregate(f)) return Aggregate(f, e, scope);
    for (const auto& builtin : kBuiltins) {
        if (f != builtin.name) continue;
        CheckCount(e.args.size(), builtin.fewest, builtin.most);
        BuiltinCall call{*this, f, e, {}};
        for (const auto& arg : e.args)
            call.a.push_back(Expr(*arg, scope));
        return builtin.translate(call);
    }
    return {};
}

} // namespace db::sql
