// Oracle's conversions: TO_CHAR, TO_DATE, TO_NUMBER, TRUNC and ROUND of numbers and dates, the implicit
// conversion of text met by a NUMBER or DATE, and the checks of storing into NUMBER(p,s), VARCHAR2(n),
// CHAR(n) and DATE columns.
#include "platform/db/engine/oracle_date.h"
#include "platform/db/engine/oracle_number.h"
#include "platform/db/engine/server_clock.h"
#include "platform/db/engine/sql_functions.h"
#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <cmath>

namespace db::functions {

namespace {

// Bodies of the SQL functions that convert, round and check values. Each one reads its arguments
// with Arg or NumberArg, works on a Decimal or on a date held as a double, and answers through
// Result or ResultNumber. Since a date and a number look alike to SQLite, the caller has to pick
// the right function or, for ToChar, pass a kind. A NULL value gives NULL, and a value that does
// not fit raises an Oracle error from inside the body. Nls supplies the session's formats wherever
// no model is given.
const NlsSettings& Nls(sqlite3_context* c) { return Session(c).Nls(); }

// Text is parsed with the model, or with the session's date format when the model is empty; a
// number passes through ToSeconds. NULL comes back unchanged, so callers must test the result
// before they use it as a date.
SqlValue AsDate(sqlite3_context* c, const SqlValue& v, const std::string& model = {}) {
    if (v.kind == SqlValue::Kind::Text)
        return SqlValue::Real(ParseDate(v.text, model.empty() ? Nls(c).dateFormat : model, Nls(c), ServerNow()));
    if (v.kind == SqlValue::Kind::Blob) RaiseOracle(932, "inconsistent datatypes: expected DATE got BLOB");
    if (v.IsNumber()) return SqlValue::Real(ToSeconds(v.AsDouble()));
    return v;
}

// A number in the form SQLite keeps it, so that a float compares with the stored number of its 15 digits;
// text is read as a number.
void AsNumberFunction(sqlite3_context* c, int, sqlite3_value** argv) {
    // Integers and NULL go back untouched. Taking NULL out here is what lets the default branch
    // dereference NumberArg, which has no value for NULL alone.
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_NULL: return sqlite3_result_value(c, argv[0]);
    default: ResultNumber(c, *NumberArg(c, argv[0]));
    }
}

void ToChar(sqlite3_context* c, int, sqlite3_value** argv) {
    const SqlValue v = Arg(argv[0]);
    if (v.IsNull()) return sqlite3_result_null(c);
    const SqlValue modelValue = Arg(argv[1]);
    const std::string model = modelValue.text;
    const std::string kind = Arg(argv[2]).text;
    const bool hasModel = !modelValue.IsNull();
    const NlsSettings& nls = Nls(c);
    bool date = kind == "D";
    // Without a kind, a number is taken for a date only when its model is a date model; without a
    // model it stays a number.
    if (kind.empty() && v.IsNumber() && hasModel) date = IsDateModel(model);
    if (date) return Result(c, SqlValue::Text(FormatDate(v.AsDouble(), hasModel ? model : nls.dateFormat, nls)));
    // Text without a model is returned as it stands, while text with one is first read as a number
    // below and then formatted.
    if ((kind == "T" || v.kind == SqlValue::Kind::Text) && !hasModel) return Result(c, v);
    const Decimal number = *NumberArg(c, argv[0]);
    Result(c, SqlValue::Text(hasModel ? FormatNumber(number, model, nls) : NumberText(number, nls)));
}

void ToDate(sqlite3_context* c, int, sqlite3_value** argv) {
    const SqlValue v = Arg(argv[0]);
    if (v.IsNull()) return sqlite3_result_null(c);
    Result(c, AsDate(c, v, Arg(argv[1]).text));
}

void ToNumber(sqlite3_context* c, int, sqlite3_value** argv) {
    // Only text is parsed with the model; a value of another type ignores the second argument.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const SqlValue v = Arg(argv[0]);
        return ResultNumber(c, ParseNumber(v.text, Nls(c), Arg(argv[1]).text));
    }
    AsNumberFunction(c, 1, argv);
}

// ROUND's and TRUNC's decimals, the fraction cut off; text is read as a number.
int Decimals(sqlite3_context* c, sqlite3_value* v) {
    const std::optional<Decimal> d = NumberArg(c, v);
    // Clamping comes before the cast because a double outside int's range has no defined
    // conversion. The fraction is cut towards zero: 2.7 gives 2 and -2.7 gives -2.
    return d ? static_cast<int>(std::trunc(std::clamp(d->AsDouble(), -1000.0, 1000.0))) : 0;
}

void Trunc(sqlite3_context* c, int argc, sqlite3_value** argv) {
    // With NULLs gone, NumberArg is sure to hold a value and can be dereferenced.
    if (AnyNull(argc, argv)) return sqlite3_result_null(c);
    ResultNumber(c, NumberArg(c, argv[0])->Truncated(Decimals(c, argv[1])));
}

void Round(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(c);
    ResultNumber(c, NumberArg(c, argv[0])->Rounded(Decimals(c, argv[1])));
}

void TruncDateFunction(sqlite3_context* c, int, sqlite3_value** argv) {
    const SqlValue v = AsDate(c, Arg(argv[0]));
    if (v.IsNull()) return sqlite3_result_null(c);
    sqlite3_result_double(c, TruncDate(v.AsDouble(), Arg(argv[1]).text));
}

void RoundDateFunction(sqlite3_context* c, int, sqlite3_value** argv) {
    const SqlValue v = AsDate(c, Arg(argv[0]));
    if (v.IsNull()) return sqlite3_result_null(c);
    const std::string model = rtl::UpperCase(Arg(argv[1]).text);
    const double d = v.AsDouble();
    // The fraction of d is the time of day, so noon moves on to the next day: 100.5 gives 101,
    // 100.49 gives 100.
    if (model.empty() || model == "DD") return sqlite3_result_double(c, std::floor(d + 0.5));
    const rtl::DateParts p = rtl::DecodeDate(d);
    // Day 16 and later go to the first of the next month. In December 12 % 12 + 1 gives month 1,
    // and the comparison adds 1 to the year.
    if (model == "MM" || model == "MON" || model == "MONTH")
        return sqlite3_result_double(c, p.day >= 16 ? rtl::EncodeDate(p.year + (p.month == 12), p.month % 12 + 1, 1)
                                                    : rtl::EncodeDate(p.year, p.month, 1));
    // July and later go to 1 January of the next year.
    if (model == "YYYY" || model == "YEAR" || model == "YY")
        return sqlite3_result_double(c, rtl::EncodeDate(p.year + (p.month >= 7), 1, 1));
    sqlite3_result_double(c, TruncDate(d, model));
}

void AsDateFunction(sqlite3_context* c, int, sqlite3_value** argv) { Result(c, AsDate(c, Arg(argv[0]))); }

// NUMBER(p,s): rounded to s decimals; more than p - s integer digits is refused.
void StoreNumber(sqlite3_context* c, int, sqlite3_value** argv) {
    std::optional<Decimal> v = NumberArg(c, argv[0]);
    if (!v) return sqlite3_result_null(c);
    const int64_t precision = sqlite3_value_int64(argv[1]);
    // A NULL scale skips both the rounding and the precision check, so the number is kept as it
    // came.
    if (sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        const int scale = static_cast<int>(sqlite3_value_int64(argv[2]));
        v = v->Rounded(scale);
        // Zero has no digits to count and is let through, as is any number when the precision is 0
        // or NULL, which SQLite reads as 0.
        if (precision > 0 && !v->IsZero()) {
            const Decimal::Parts p = v->Canonical();
            // Digits plus exponent is the count of integer digits, taken after rounding. For
            // NUMBER(4,2), 99.995 becomes 100, digits "1" and exponent 2: 3 > 2 is refused. 99.994
            // becomes 99.99, 4 - 2 = 2, and fits.
            if (static_cast<int64_t>(p.digits.size()) + p.exponent > precision - scale)
                RaiseOracle(1438, "value larger than specified precision allowed for this column");
        }
    }
    ResultNumber(c, *v);
}

// VARCHAR2(n) and CHAR(n): longer text is refused; CHAR is filled with blanks.
void StoreText(sqlite3_context* c, int, sqlite3_value** argv) {
    const SqlValue v = Arg(argv[0]);
    if (v.IsNull()) return sqlite3_result_null(c);
    std::string text = Text(v, Nls(c));
    const int64_t maximum = sqlite3_value_int64(argv[1]);
    const int64_t actual = rtl::Length(text);
    // A maximum of 0 turns the check off, and then the padding below adds nothing either.
    if (maximum > 0 && actual > maximum)
        RaiseOracle(12899, "value too large for column " + Arg(argv[3]).text + " (actual: " + std::to_string(actual) +
                               ", maximum: " + std::to_string(maximum) + ")");
    // A nonzero third argument marks CHAR: "AB" in CHAR(5) gets three blanks. The length check
    // above has already refused anything longer.
    if (sqlite3_value_int(argv[2]) && actual < maximum) text.append(static_cast<size_t>(maximum - actual), ' ');
    Result(c, SqlValue::Text(std::move(text)));
}

void StoreDate(sqlite3_context* c, int, sqlite3_value** argv) { Result(c, AsDate(c, Arg(argv[0]))); }

} // namespace

// The argument counts given here are a contract: SQLite refuses a call with another count, so the
// bodies index argv without checking argc.
void InstallConversions(sqlite3* db, Connection* connection) {
    Register(db, connection, "ORA_TO_CHAR", 3, ToChar);
    Register(db, connection, "ORA_TO_DATE", 2, ToDate);
    Register(db, connection, "ORA_TO_NUMBER", 2, ToNumber);
    Register(db, connection, "ORA_TRUNC", 2, Trunc);
    Register(db, connection, "ORA_ROUND", 2, Round);
    Register(db, connection, "ORA_TRUNC_DATE", 2, TruncDateFunction);
    Register(db, connection, "ORA_ROUND_DATE", 2, RoundDateFunction);
    Register(db, connection, "ORA_AS_NUMBER", 1, AsNumberFunction);
    Register(db, connection, "ORA_AS_DATE", 1, AsDateFunction);
    Register(db, connection, "ORA_STORE_NUMBER", 4, StoreNumber);
    Register(db, connection, "ORA_STORE_TEXT", 4, StoreText);
    Register(db, connection, "ORA_STORE_DATE", 1, StoreDate);
}

} // namespace db::functions
