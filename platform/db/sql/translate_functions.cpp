// Translating Oracle's built-in functions (NVL, DECODE, TO_CHAR, TO_DATE, TO_NUMBER, TRUNC, ROUND, LPAD,
// RPAD, SUBSTR, INSTR, LTRIM, RTRIM, UPPER, LOWER, aggregates ...) into the dialect's SQL functions.
#include "platform/db/errors.h"
#include "platform/db/sql/translator_internal.h"
#include "platform/rtl/text.h"

#include <cstdlib>

namespace db::sql {

namespace {

int LiteralInt(const sql::Expr& e) { return e.kind == ExprKind::Number ? std::atoi(e.text.c_str()) : 0; }

} // namespace

Typed Translator::Builtin(const std::string& f, const sql::Expr& e, Scope& scope) {
    const size_t n = e.args.size();
    const auto count = [&](size_t low, size_t high) {
        if (n < low || n > high) RaiseOracle(909, "invalid number of arguments");
    };
    std::vector<Typed> a;
    const auto args = [&] {
        for (const auto& arg : e.args) a.push_back(Expr(*arg, scope));
    };
    const auto list = [&](size_t from = 0) {
        std::string s;
        for (size_t i = from; i < a.size(); ++i) s += (i > from ? ", " : "") + a[i].sql;
        return s;
    };
    if (IsAggregate(f)) {
        if (e.star) {
            if (f != "COUNT") RaiseOracle(936, "missing expression");
            return {"count(*)", OracleType::Number()};
        }
        count(1, 1);
        args();
        const OracleType type = f == "MIN" || f == "MAX" ? a[0].type : OracleType::Number();
        // SUM and AVG add exactly; MIN and MAX of numbers that may be wide compare exactly; COUNT, and MIN
        // and MAX of anything else, are SQLite's (which an index serves).
        const bool exact = f == "SUM" || f == "AVG" || (f != "COUNT" && MayBeWide(*e.args[0], a[0]));
        const std::string function = exact ? "ORA_" + f : rtl::LowerCase(f);
        return {function + "(" + (e.distinct ? "DISTINCT " : "") + a[0].sql + ")", type};
    }
    if (f == "NVL") {
        count(2, 2);
        args();
        Coerce(a[0].type, *e.args[1], a[1]);
        return {"coalesce(" + a[0].sql + ", " + a[1].sql + ")", a[0].type.Known() ? a[0].type : a[1].type};
    }
    if (f == "COALESCE") {
        if (n < 1) RaiseOracle(909, "invalid number of arguments");
        args();
        return {"coalesce(" + list() + (n == 1 ? ", NULL" : "") + ")", a[0].type};
    }
    if (f == "DECODE") {
        if (n < 3) RaiseOracle(909, "invalid number of arguments");
        args();
        // The value and the searched values compare as the type of the first searched value; NULL finds NULL.
        const OracleType target = a[1].type.Known() ? a[1].type : a[0].type;
        Coerce(target, *e.args[0], a[0]);
        std::string sql = "CASE";
        size_t i = 1;
        for (; i + 1 < n; i += 2) {
            Coerce(target, *e.args[i], a[i]);
            sql += " WHEN " + a[0].sql + " IS " + a[i].sql + " THEN " + a[i + 1].sql;
        }
        if (i < n) sql += " ELSE " + a[i].sql;
        return {sql + " END", a[2].type};
    }
    if (f == "TO_CHAR") {
        count(1, 3);
        args();
        const std::string model = n > 1 ? a[1].sql : "NULL";
        const char* kind = a[0].type.IsDate() ? "'D'" : a[0].type.IsNumber() ? "'N'" : a[0].type.IsText() ? "'T'" : "''";
        const int length = n > 1 && e.args[1]->kind == ExprKind::String ? rtl::Length(e.args[1]->text) + 1 : 40;
        return {"ORA_TO_CHAR(" + a[0].sql + ", " + model + ", " + kind + ")", OracleType::Varchar(length)};
    }
    if (f == "TO_DATE") {
        count(1, 3);
        args();
        return {"ORA_TO_DATE(" + a[0].sql + ", " + (n > 1 ? a[1].sql : "NULL") + ")", OracleType::Date()};
    }
    if (f == "TO_NUMBER") {
        count(1, 3);
        args();
        return {"ORA_TO_NUMBER(" + a[0].sql + ", " + (n > 1 ? a[1].sql : "NULL") + ")", OracleType::Number()};
    }
    if (f == "TRUNC" || f == "ROUND") {
        count(1, 2);
        args();
        const bool date = a[0].type.IsDate() || (n > 1 && a[1].type.IsText());
        if (date) return {"ORA_" + f + "_DATE(" + list() + (n == 1 ? ", NULL" : "") + ")", OracleType::Date()};
        if (Convertible(*e.args[0], a[0])) a[0].sql = Wrap("ORA_AS_NUMBER", a[0].sql);
        return {"ORA_" + f + "(" + list() + (n == 1 ? ", 0" : "") + ")", OracleType::Number()};
    }
    if (f == "LPAD" || f == "RPAD") {
        count(2, 3);
        args();
        return {"ORA_" + f + "(" + AsText(a[0]) + ", " + a[1].sql + ", " + (n > 2 ? a[2].sql : "' '") + ")",
                OracleType::Varchar(LiteralInt(*e.args[1]))};
    }
    if (f == "SUBSTR") {
        count(2, 3);
        args();
        const int length = n > 2 ? LiteralInt(*e.args[2]) : a[0].type.length;
        return {"ORA_SUBSTR(" + AsText(a[0]) + ", " + list(1) + ")", OracleType::Varchar(length)};
    }
    if (f == "INSTR") {
        count(2, 4);
        args();
        return {"ORA_INSTR(" + AsText(a[0]) + ", " + list(1) + ")", OracleType::Number()};
    }
    if (f == "LTRIM" || f == "RTRIM" || f == "TRIM" || f == "UPPER" || f == "LOWER") {
        if (f == "LTRIM" || f == "RTRIM") count(1, 2);
        else count(1, 1);
        args();
        OracleType type = OracleType::Varchar(a[0].type.length);
        return {"ORA_" + f + "(" + AsText(a[0]) + (n > 1 ? ", " + a[1].sql : "") + ")", type};
    }
    if (f == "LENGTH") {
        count(1, 1);
        args();
        return {"length(" + AsText(a[0]) + ")", OracleType::Number()};
    }
    if (f == "ABS") {
        count(1, 1);
        args();
        return {"ORA_ABS(" + a[0].sql + ")", OracleType::Number()};
    }
    if (f == "MOD") {
        count(2, 2);
        args();
        return {"ORA_MOD(" + list() + ")", OracleType::Number()};
    }
    return {};
}

} // namespace db::sql
