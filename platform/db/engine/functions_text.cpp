// Oracle's text functions on characters (never UTF-8 bytes): LPAD, RPAD, SUBSTR, INSTR, LTRIM, RTRIM, TRIM,
// REPLACE, UPPER and LOWER on every letter. An empty result is NULL, as Oracle has no empty text.
#include "platform/db/engine/sql_functions.h"
#include "platform/rtl/text.h"

#include <cmath>

namespace db::functions {

namespace {

// Turns SQL arguments into 32-bit characters, works on them by position and hands the result back
// to SQLite. Arguments enter through one Chars overload, which renders a value as text under the
// session's national settings, and character results leave through the other; Replace, Upper and
// Lower pass strings straight through instead. Pad and Trim hold the work their thin wrappers
// share, the wrappers only choosing the side. Each SQL function tests for NULL before it converts
// an argument, and InstallText registers them all on a connection.
std::u32string Chars(sqlite3_context* c, sqlite3_value* v) { return rtl::ToChars(Text(Arg(v), Session(c).Nls())); }

void Chars(sqlite3_context* c, const std::u32string& s) { Result(c, SqlValue::Text(rtl::FromChars(s))); }

// An integer argument as Oracle takes it: the fraction cut off.
int64_t Whole(sqlite3_value* v) {
    const SqlValue a = Arg(v);
    if (a.kind == SqlValue::Kind::Integer) return a.integer;
    // The cut is toward zero, so 2.7 gives 2 and -2.7 gives -2. atof reads a leading number from
    // text and gives 0 when there is none.
    double d = a.kind == SqlValue::Kind::Float ? a.real : std::atof(a.text.c_str());
    return static_cast<int64_t>(std::trunc(d));
}

void Pad(sqlite3_context* c, sqlite3_value** argv, bool left) {
    if (AnyNull(3, argv)) return sqlite3_result_null(c);
    const std::u32string s = Chars(c, argv[0]), pad = Chars(c, argv[2]);
    const int64_t n = Whole(argv[1]);
    // An empty pad has to leave here, because the fill loop below would never grow and so never
    // end.
    if (n <= 0 || pad.empty()) return sqlite3_result_null(c);
    const size_t width = static_cast<size_t>(n);
    // Text that is already wide enough keeps its first characters for both sides: 'abcd' to width
    // 2 is 'ab' in LPAD and in RPAD.
    if (s.size() >= width) return Chars(c, s.substr(0, width));
    std::u32string fill;
    while (fill.size() < width - s.size()) fill += pad;
    // Whole copies of the pad may overshoot, so the last one is cut: 'x' to width 6 with 'ab'
    // needs 5 characters, builds 'ababab' and keeps 'ababa'.
    fill.resize(width - s.size());
    Chars(c, left ? fill + s : s + fill);
}

void Lpad(sqlite3_context* c, int, sqlite3_value** argv) { Pad(c, argv, true); }
void Rpad(sqlite3_context* c, int, sqlite3_value** argv) { Pad(c, argv, false); }

void Substr(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(c);
    const std::u32string s = Chars(c, argv[0]);
    int64_t start = Whole(argv[1]);
    const int64_t size = static_cast<int64_t>(s.size());
    if (start == 0) start = 1;
    // A negative start counts back from the end: in 'hello', -2 becomes 5 - 2 + 1 = 4, which gives
    // 'lo'. One that reaches before the first character stays below 1 and gives NULL.
    if (start < 0) start = size + start + 1;
    if (start < 1 || start > size) return sqlite3_result_null(c);
    // Without a count the whole size is asked for; substr stops at the end of the text, so a count
    // that is too large does no harm.
    int64_t count = argc > 2 ? Whole(argv[2]) : size;
    if (count < 1) return sqlite3_result_null(c);
    Chars(c, s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

void Instr(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(c);
    const std::u32string s = Chars(c, argv[0]), sub = Chars(c, argv[1]);
    const int64_t start = argc > 2 ? Whole(argv[2]) : 1;
    const int64_t occurrence = argc > 3 ? Whole(argv[3]) : 1;
    if (start == 0 || occurrence < 1) return sqlite3_result_int(c, 0);
    const int64_t size = static_cast<int64_t>(s.size()), length = static_cast<int64_t>(sub.size());
    int64_t found = 0;
    if (start > 0) {
        // The search moves one character at a time, so overlapping matches count: 'aa' occurs
        // twice in 'aaa', at 1 and 2.
        for (int64_t i = start - 1; i + length <= size; ++i)
            if (s.compare(i, length, sub) == 0 && ++found == occurrence) return sqlite3_result_int64(c, i + 1);
    } else {
        // A negative start searches backwards, and the first candidate is the one that ends at
        // that position from the end. With 5 characters, start -1 and a 2-character search, i
        // begins at 3, the last place where a match fits.
        for (int64_t i = size + start + 1 - length; i >= 0; --i)
            if (i + length <= size && s.compare(i, length, sub) == 0 && ++found == occurrence)
                return sqlite3_result_int64(c, i + 1);
    }
    sqlite3_result_int(c, 0);
}

void Trim(sqlite3_context* c, int argc, sqlite3_value** argv, bool left, bool right) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(c);
    const std::u32string s = Chars(c, argv[0]);
    // The second argument is a set of single characters, not a string to match: LTRIM of 'xyxabc'
    // with 'xy' leaves 'abc'.
    const std::u32string set = argc > 1 ? Chars(c, argv[1]) : U" ";
    size_t begin = 0, end = s.size();
    if (left)
        while (begin < end && set.find(s[begin]) != std::u32string::npos) ++begin;
    if (right)
        while (end > begin && set.find(s[end - 1]) != std::u32string::npos) --end;
    Chars(c, s.substr(begin, end - begin));
}

void Ltrim(sqlite3_context* c, int argc, sqlite3_value** argv) { Trim(c, argc, argv, true, false); }
void Rtrim(sqlite3_context* c, int argc, sqlite3_value** argv) { Trim(c, argc, argv, false, true); }
void BothTrim(sqlite3_context* c, int argc, sqlite3_value** argv) { Trim(c, argc, argv, true, true); }

// REPLACE(text, search[, replacement]): a Null search leaves the text as it is, a Null replacement removes it.
void Replace(sqlite3_context* c, int argc, sqlite3_value** argv) {
    if (AnyNull(1, argv)) return sqlite3_result_null(c);
    const NlsSettings& nls = Session(c).Nls();
    const std::string text = Text(Arg(argv[0]), nls);
    if (AnyNull(1, argv + 1)) return Result(c, SqlValue::Text(text));
    const std::string replacement = argc > 2 && !AnyNull(1, argv + 2) ? Text(Arg(argv[2]), nls) : "";
    // Working on bytes is enough here: in UTF-8 no character's bytes begin inside another's, so a
    // match of valid text falls on character boundaries.
    Result(c, SqlValue::Text(rtl::StringReplaceAll(text, Text(Arg(argv[1]), nls), replacement)));
}

void Upper(sqlite3_context* c, int, sqlite3_value** argv) {
    if (AnyNull(1, argv)) return sqlite3_result_null(c);
    Result(c, SqlValue::Text(rtl::AnsiUpperCase(Text(Arg(argv[0]), Session(c).Nls()))));
}

void Lower(sqlite3_context* c, int, sqlite3_value** argv) {
    if (AnyNull(1, argv)) return sqlite3_result_null(c);
    Result(c, SqlValue::Text(rtl::AnsiLowerCase(Text(Arg(argv[0]), Session(c).Nls()))));
}

} // namespace

void InstallText(sqlite3* db, Connection* connection) {
    Register(db, connection, "ORA_LPAD", 3, Lpad);
    Register(db, connection, "ORA_RPAD", 3, Rpad);
    // -1 lets SQLite pass any number of arguments, which is why these functions look at argc for
    // their optional ones.
    Register(db, connection, "ORA_SUBSTR", -1, Substr);
    Register(db, connection, "ORA_INSTR", -1, Instr);
    Register(db, connection, "ORA_LTRIM", -1, Ltrim);
    Register(db, connection, "ORA_RTRIM", -1, Rtrim);
    Register(db, connection, "ORA_TRIM", 1, BothTrim);
    Register(db, connection, "ORA_REPLACE", -1, Replace);
    Register(db, connection, "ORA_UPPER", 1, Upper);
    Register(db, connection, "ORA_LOWER", 1, Lower);
}

} // namespace db::functions
