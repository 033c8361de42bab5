// Core SQL functions: the helpers, case-sensitive LIKE, SYSDATE, USER, sequences, "||" and the ROWNUM bound.
#include "platform/db/engine/number_storage.h"
#include "platform/db/engine/oracle_number.h"
#include "platform/db/engine/server_clock.h"
#include "platform/db/engine/sql_functions.h"
#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <cmath>

namespace db::functions {

// Carries values between SQLite and the SQL functions, and holds the bodies of the core ones.
// Register and RegisterAggregate store a connection and a body in a FunctionData, which SQLite
// hands back on each call; the wrapper finds it with DataOf and runs the body inside Guarded.
// Session reaches the connection the same way, so it works only within a function registered here.
// Bodies read arguments through Arg, Text or NumberArg and answer through Result or ResultNumber.
SqlValue Arg(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return SqlValue::Int(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return SqlValue::Real(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return SqlValue::Text(std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return SqlValue::Bytes(std::string(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default: return {};
    }
}

void Result(sqlite3_context* c, const SqlValue& v) {
    switch (v.kind) {
    case SqlValue::Kind::Null: sqlite3_result_null(c); break;
    case SqlValue::Kind::Integer: sqlite3_result_int64(c, v.integer); break;
    case SqlValue::Kind::Float: sqlite3_result_double(c, v.real); break;
    case SqlValue::Kind::Text:
        // SQLITE_TRANSIENT makes SQLite take its own copy before returning; callers often pass a
        // temporary whose text is gone right afterwards.
        sqlite3_result_text(c, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
        break;
    case SqlValue::Kind::Blob:
        sqlite3_result_blob(c, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
        break;
    }
}

namespace {

// One is allocated for each registration and belongs to SQLite, which deletes it through the
// destructor callback. The connection is only pointed to and must outlive the registration. final
// stays null for scalar functions.
struct FunctionData {
    Connection* connection;
    Body body;
    Final final = nullptr;
};

FunctionData& DataOf(sqlite3_context* c) { return *static_cast<FunctionData*>(sqlite3_user_data(c)); }

} // namespace

Connection& Session(sqlite3_context* c) { return *DataOf(c).connection; }

// Numbers are written by way of Decimal, so a float shows at most 15 significant digits unless it
// is whole. A blob may be a number too wide for SQLite's own types; any other blob gives its
// bytes.
std::string Text(const SqlValue& v, const NlsSettings& nls) {
    switch (v.kind) {
    case SqlValue::Kind::Integer: return NumberText(Decimal(v.integer), nls);
    case SqlValue::Kind::Float: return NumberText(Decimal::OfDouble(v.real), nls);
    case SqlValue::Kind::Blob: return IsWideNumber(v.text) ? NumberText(WideNumber(v.text), nls) : v.text;
    default: return v.text;
    }
}

// No value means NULL and nothing else: unreadable text or a blob that is no number raises an
// error instead. Callers that have ruled out NULL rely on this to dereference the result.
std::optional<Decimal> NumberArg(sqlite3_context* c, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Decimal(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return Decimal::OfDouble(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return ParseNumber(std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)),
                           Session(c).Nls());
    case SQLITE_BLOB: {
        const std::string_view blob(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
        if (!IsWideNumber(blob)) RaiseOracle(932, "inconsistent datatypes: expected NUMBER got BLOB");
        return WideNumber(blob);
    }
    default: return std::nullopt;
    }
}

void ResultNumber(sqlite3_context* c, const Decimal& number) { Result(c, StoredNumber(number)); }

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

void Register(sqlite3* db, Connection* connection, const char* name, int argc, Body body, bool deterministic) {
    // SQLite calls the destructor even when the registration fails, so the new FunctionData must
    // not be deleted here as well.
    sqlite3_create_function_v2(
        db, name, argc, SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0), new FunctionData{connection, body},
        [](sqlite3_context* c, int argc, sqlite3_value** argv) {
            FunctionData& d = DataOf(c);
            // Bodies report errors by throwing, and an exception must not unwind through SQLite's
            // C frames, hence the guard around each call.
            Guarded(c, *d.connection, [&] { d.body(c, argc, argv); });
        },
        nullptr, nullptr, [](void* p) { delete static_cast<FunctionData*>(p); });
}

void RegisterAggregate(sqlite3* db, Connection* connection, const char* name, int argc, Body step, Final final) {
    // Serves as both the final and the current-value callback. In a window it can run many times
    // over one running state, so a Final may read that state but must not use it up.
    const auto finish = [](sqlite3_context* c) {
        FunctionData& d = DataOf(c);
        Guarded(c, *d.connection, [&] { d.final(c); });
    };
    // Registered as a window function too, so that it can run OVER (...); the frames the dialect writes
    // start at the partition's first row, so no row ever leaves one and the inverse step never runs.
    sqlite3_create_window_function(
        db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new FunctionData{connection, step, final},
        [](sqlite3_context* c, int argc, sqlite3_value** argv) {
            FunctionData& d = DataOf(c);
            Guarded(c, *d.connection, [&] { d.body(c, argc, argv); });
        },
        finish, finish,
        [](sqlite3_context* c, int, sqlite3_value**) {
            sqlite3_result_error(c, "a window frame that drops rows is not supported", -1);
        },
        [](void* p) { delete static_cast<FunctionData*>(p); });
}

namespace {

// LIKE on characters, with case: '%' any run, '_' one character, the escape character taking the next
// one as it stands.
bool LikeMatch(const std::u32string& s, size_t i, const std::u32string& p, size_t j, char32_t escape) {
    while (j < p.size()) {
        const char32_t c = p[j];
        // The escaped character is compared literally: with escape '!', the pattern "10!%" matches
        // "10%" but not "100". An escape character at the very end has nothing to take and is
        // treated like any other character.
        if (escape && c == escape && j + 1 < p.size()) {
            if (i >= s.size() || s[i] != p[j + 1]) return false;
            ++i;
            j += 2;
        } else if (c == U'%') {
            while (j < p.size() && p[j] == U'%') ++j;
            // A trailing '%' accepts whatever is left, without trying each position.
            if (j == p.size()) return true;
            // Tries the rest of the pattern at each position, the empty tail included. For "abcc"
            // and "a%c", "c" fails at 1, leaves a character over at 2 and matches at 3.
            for (size_t k = i; k <= s.size(); ++k)
                if (LikeMatch(s, k, p, j, escape)) return true;
            return false;
        } else if (c == U'_') {
            if (i >= s.size()) return false;
            ++i;
            ++j;
        } else {
            if (i >= s.size() || s[i] != c) return false;
            ++i;
            ++j;
        }
    }
    // The pattern must cover the whole value: "a" does not match "ab".
    return i == s.size();
}

void Like(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(c);
    const NlsSettings& nls = Session(c).Nls();
    // SQLite turns X LIKE Y into like(Y, X), so the pattern comes first.
    const std::u32string pattern = rtl::ToChars(Text(Arg(argv[0]), nls));
    const std::u32string value = rtl::ToChars(Text(Arg(argv[1]), nls));
    // 0 stands for no escape character, which LikeMatch tests before comparing.
    char32_t escape = 0;
    if (argc > 2) {
        const std::u32string e = rtl::ToChars(Text(Arg(argv[2]), nls));
        if (e.size() != 1) RaiseOracle(1425, "escape character must be character string of length 1");
        escape = e[0];
    }
    sqlite3_result_int(c, LikeMatch(value, 0, pattern, 0, escape));
}

void SysDate(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_double(c, ServerNow()); }

void User(sqlite3_context* c, int, sqlite3_value**) { Result(c, SqlValue::Text(Session(c).UserName())); }

// Upper case makes sequence names match however the statement spells them.
std::string Name(sqlite3_value* v) { return rtl::UpperCase(Arg(v).text); }

void NextVal(sqlite3_context* c, int, sqlite3_value** argv) { sqlite3_result_int64(c, Session(c).NextValue(Name(argv[0]))); }
void CurrVal(sqlite3_context* c, int, sqlite3_value** argv) { sqlite3_result_int64(c, Session(c).CurrentValue(Name(argv[0]))); }
void CreateSequence(sqlite3_context* c, int, sqlite3_value** argv) {
    Session(c).CreateSequence(Name(argv[0]), sqlite3_value_int64(argv[1]), sqlite3_value_int64(argv[2]));
    sqlite3_result_null(c);
}
void DropSequence(sqlite3_context* c, int, sqlite3_value** argv) {
    Session(c).DropSequence(Name(argv[0]));
    sqlite3_result_null(c);
}

// "||": NULL reads as empty text; the result, when empty, is NULL.
void Concat(sqlite3_context* c, int, sqlite3_value** argv) {
    const NlsSettings& nls = Session(c).Nls();
    Result(c, SqlValue::Text(Text(Arg(argv[0]), nls) + Text(Arg(argv[1]), nls)));
}

// How many rows ROWNUM <= n, < n or = n lets through.
void RownumLimit(sqlite3_context* c, int, sqlite3_value** argv) {
    const std::string op = Arg(argv[0]).text;
    const std::optional<Decimal> bound = NumberArg(c, argv[1]);
    // A NULL bound counts as 0, which lets no row through for any of the operators.
    const double n = bound ? bound->AsDouble() : 0;
    int64_t rows = 0;
    // For a bound of 2.5, both <= and < give 2; for 3, <= gives 3 and < gives 2. Equality can hold
    // only for 1, since ROWNUM counts the rows let through and never reaches 2 if the first is
    // refused.
    if (op == "<=") rows = static_cast<int64_t>(std::floor(n));
    else if (op == "<") rows = static_cast<int64_t>(std::ceil(n)) - 1;
    else rows = n == 1 ? 1 : 0;
    // Negative counts become 0, because SQLite reads a negative LIMIT as no limit at all.
    sqlite3_result_int64(c, rows < 0 ? 0 : rows);
}

} // namespace

void InstallCore(sqlite3* db, Connection* connection) {
    // Registering under SQLite's own name replaces the built-in LIKE operator on this connection;
    // the form with three arguments serves LIKE ... ESCAPE.
    Register(db, connection, "like", 2, Like);
    Register(db, connection, "like", 3, Like);
    Register(db, connection, "ORA_SYSDATE", 0, SysDate);
    Register(db, connection, "ORA_USER", 0, User);
    // The sequence functions are not deterministic: SQLite may evaluate a deterministic call with
    // constant arguments once per statement, and NEXTVAL would then give each row the same number.
    Register(db, connection, "ORA_NEXTVAL", 1, NextVal, false);
    Register(db, connection, "ORA_CURRVAL", 1, CurrVal, false);
    Register(db, connection, "ORA_CREATE_SEQUENCE", 3, CreateSequence, false);
    Register(db, connection, "ORA_DROP_SEQUENCE", 1, DropSequence, false);
    Register(db, connection, "ORA_CONCAT", 2, Concat);
    Register(db, connection, "ORA_ROWNUM_LIMIT", 2, RownumLimit);
}

} // namespace db::functions
