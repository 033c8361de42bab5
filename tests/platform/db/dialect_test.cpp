// Runs the dialect's case files (dialect/*.case): each holds Oracle statements with the rows or the
// error that the embedded database must give for them. The format is described in dialect/README.
#include "platform/db/engine/connection.h"
#include "platform/db/engine/oracle_date.h"
#include "platform/db/engine/packages.h"
#include "platform/db/engine/server_clock.h"
#include "platform/db/errors.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using db::SqlValue;

// VALMO_TEST_DATA comes from the build, so the cases are read from the data folder and not from
// the working directory of the test program.
fs::path CaseFolder() { return fs::path(VALMO_TEST_DATA) / "platform" / "db" / "dialect"; }

// Gives the stems of the case files, which become both the parameters and the names of the tests.
// A directory iterator yields entries in no fixed order, so the stems are sorted to keep the order
// of the tests the same from run to run.
std::vector<std::string> CaseFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(CaseFolder()))
        if (entry.path().extension() == ".case") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Writes a value the way the expected rows spell it. The column's type is needed beside the value
// because a date arrives as a plain number. Quotes keep the text '1' apart from the number 1, and
// the text 'NULL' apart from a null.
std::string Show(const SqlValue& v, const db::sql::OracleType& type) {
    switch (v.kind) {
    case SqlValue::Kind::Null: return "NULL";
    case SqlValue::Kind::Integer:
        // A date without a time can arrive as an integer. It goes through the Float case, so that
        // both kinds print the same date.
        if (type.IsDate()) return Show(SqlValue::Real(static_cast<double>(v.integer)), type);
        return std::to_string(v.integer);
    case SqlValue::Kind::Float: {
        if (type.IsDate()) {
            const double d = db::ToSeconds(v.real);
            // Midnight drops the time: 15 March 2024 shows as 2024-03-15, and half past ten that
            // day as 2024-03-15 10:30:00. Minutes are nn here, as mm is the month.
            return rtl::FormatDateTime(rtl::TimeOf(d) == 0 ? "yyyy-mm-dd" : "yyyy-mm-dd hh:nn:ss", d);
        }
        char buffer[32];
        // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 prints 0.3. A
        // whole float prints without a point, so a case can't tell 3.0 from the integer 3.
        std::snprintf(buffer, sizeof buffer, "%.15g", v.real);
        return buffer;
    }
    case SqlValue::Kind::Text: return "'" + v.text + "'";
    // Just the size is shown, so a case checks the length of a blob and not its bytes.
    case SqlValue::Kind::Blob: return "blob(" + std::to_string(v.text.size()) + ")";
    }
    return {};
}

// Turns the kind and value of a bind line into a value. Numbers go through atoll and atof, which
// read text that is no number as 0. An unknown kind marks the test as failed but still gives a
// null, so the rest of the file runs.
SqlValue ParseBind(const std::string& kind, const std::string& value, int line) {
    if (kind == "int") return SqlValue::Int(std::atoll(value.c_str()));
    if (kind == "float") return SqlValue::Real(std::atof(value.c_str()));
    if (kind == "text") return SqlValue::Text(value);
    if (kind == "null") return {};
    if (kind == "date") {
        int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
        // sscanf stops at the first part that is missing and leaves the others at 0, so 2024-03-15
        // alone means midnight and 2024-03-15 10:30 means 10:30:00.
        std::sscanf(value.c_str(), "%d-%d-%d %d:%d:%d", &y, &m, &d, &hh, &mi, &ss);
        return SqlValue::Real(rtl::EncodeDate(y, m, d) + rtl::EncodeTime(hh, mi, ss));
    }
    ADD_FAILURE() << "line " << line << ": unknown bind kind " << kind;
    return {};
}

// Functions of a test package: TEST_PKG.ADD_ONE(x), TEST_PKG.GET_VALUE and TEST_PKG.SET_VALUE(x) (a
// procedure keeping a value per session) and TEST_PKG.FAIL(text) raising an application error.
struct TestPackageState {
    // Starts as null, so GET_VALUE gives NULL in a session that has not called SET_VALUE.
    rtl::Variant value = rtl::Variant::Null();
};

// Runs at the start of each case file, so the same names are registered again for every file. The
// handlers read a[0] without looking at the size of the list, so the counts registered with them
// must go on asking for one argument.
void RegisterTestPackage() {
    db::RegisterPackageFunction({"TEST_PKG.ADD_ONE", 1, 1, db::sql::OracleType::Number(),
                                 [](db::Connection&, const std::vector<rtl::Variant>& a) {
                                     // A null argument gives null, as arithmetic does in Oracle; 4
                                     // gives 5.
                                     return a[0].IsNull() ? rtl::Variant::Null() : rtl::Variant(a[0].AsDouble() + 1);
                                 }});
    db::RegisterPackageFunction({"TEST_PKG.GET_VALUE", 0, 0, db::sql::OracleType::Number(),
                                 [](db::Connection& c, const std::vector<rtl::Variant>&) {
                                     return c.SessionState<TestPackageState>().value;
                                 }});
    db::RegisterPackageFunction({"TEST_PKG.SET_VALUE", 1, 1, {},
                                 [](db::Connection& c, const std::vector<rtl::Variant>& a) {
                                     c.SessionState<TestPackageState>().value = a[0];
                                     // The procedure has nothing to return, but the handler's type
                                     // still wants a Variant.
                                     return rtl::Variant::Null();
                                 }});
    // The return type is written out because the body only raises: left to deduction it would be
    // void, which doesn't fit a handler. Oracle keeps the codes from -20999 to -20000 for
    // application errors.
    db::RegisterPackageFunction({"TEST_PKG.FAIL", 1, 1, {}, [](db::Connection&, const std::vector<rtl::Variant>& a) -> rtl::Variant {
                                     db::RaiseApplicationError(-20001, a[0].AsString());
                                 }});
}

class Dialect : public testing::TestWithParam<std::string> {};

// Reads the whole file, then walks its lines with the single index i, one block a turn: directive,
// binds, SQL, expected lines. One connection serves the file, so tables, open transactions, number
// formats and package values pass from block to block, and the order of the blocks matters. Checks
// inside the loop don't stop it, so one run shows the failures of several blocks.
TEST_P(Dialect, Case) {
    RegisterTestPackage();
    // A fixed clock lets a case write the result of SYSDATE as a constant.
    db::SetServerTime(rtl::EncodeDate(2024, 3, 15) + rtl::EncodeTime(10, 30, 0));
    const fs::path file = CaseFolder() / (GetParam() + ".case");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    auto connection = db::Connection::Open(":memory:", "SCOTT", "Default");
    size_t i = 0;
    // Joins lines from i up to an empty line or the end of the file, and leaves i on the line that
    // stopped it. The dashes end the SQL only for queries and expected errors; in the other
    // statements such a line stays part of the SQL.
    const auto blockUntil = [&](bool stopAtDashes) {
        std::string text;
        while (i < lines.size() && !lines[i].empty() && !(stopAtDashes && lines[i] == "----"))
            text += (text.empty() ? "" : "\n") + lines[i++];
        return text;
    };
    while (i < lines.size()) {
        const std::string directive = lines[i];
        const int line = static_cast<int>(++i);
        if (directive.empty() || directive[0] == '#') continue;
        const std::string where = file.filename().string() + ":" + std::to_string(line);
        std::map<std::string, SqlValue> binds;
        while (i < lines.size() && lines[i].rfind("bind ", 0) == 0) {
            // After "bind " come the name with its colon, the kind, and the rest of the line as
            // the value, so a value may hold blanks: in "bind :d date 2024-03-15 10:30" the time
            // stays with the date.
            std::istringstream b(lines[i].substr(5));
            std::string name, kind, value;
            b >> name >> kind;
            std::getline(b, value);
            // The key loses its colon and is put in upper case. The lookup below compares exactly,
            // so a name is found only when the engine asks for it in upper case.
            binds[rtl::UpperCase(name.substr(1))] = ParseBind(kind, rtl::Trim(value), static_cast<int>(i + 1));
            ++i;
        }
        const db::BindLookup lookup = [&](std::string_view name, SqlValue& v) {
            const auto found = binds.find(std::string(name));
            // Returning false says that the variable has no value, which lets an error block
            // expect the refusal of an unbound variable.
            if (found == binds.end()) return false;
            v = found->second;
            return true;
        };
        // Changes the formats of this connection for the rest of the file; there is no directive
        // that sets them back.
        if (directive == "nls brazil") {
            connection->Nls().decimal = ',';
            connection->Nls().group = '.';
            connection->Nls().dateFormat = "DD/MM/YYYY";
            continue;
        }
        if (directive == "begin") { connection->StartTransaction(); continue; }
        if (directive == "commit") { connection->Commit(); continue; }
        if (directive == "rollback") { connection->Rollback(); continue; }
        // Matched by its beginning, so that "query" and "query types" both count as queries.
        const bool isQuery = directive.rfind("query", 0) == 0;
        const bool isError = directive == "error";
        const bool isCount = directive.rfind("statement count ", 0) == 0;
        if (!isQuery && !isError && !isCount && directive != "statement ok") {
            ADD_FAILURE() << where << ": unknown directive " << directive;
            return;
        }
        const std::string sql = blockUntil(isQuery || isError);
        std::vector<std::string> expected;
        // Expected lines end at the first empty line. For a query the first one is the header with
        // the column names; for an error only the first one is compared.
        if (i < lines.size() && lines[i] == "----") {
            ++i;
            while (i < lines.size() && !lines[i].empty()) expected.push_back(lines[i++]);
        }
        try {
            db::ResultSet result;
            const int64_t rows = connection->Execute(sql, lookup, &result);
            if (isError) {
                ADD_FAILURE() << where << ": expected the error " << (expected.empty() ? "" : expected[0]) << "\n" << sql;
            } else if (isCount) {
                // The count starts after the 16 characters of "statement count ".
                EXPECT_EQ(rows, std::atoll(directive.substr(16).c_str())) << where << "\n" << sql;
            } else if (isQuery) {
                std::vector<std::string> got;
                std::string header;
                const bool types = directive == "query types";
                for (const auto& c : result.columns)
                    header += (header.empty() ? "" : "|") + c.name + (types ? ":" + c.type.Declared() : "");
                // The header goes in front of the rows, so a query that returns nothing still has
                // its column names checked.
                got.push_back(header);
                for (const auto& row : result.rows) {
                    std::string text;
                    for (size_t k = 0; k < row.size(); ++k)
                        text += (k ? "|" : "") + Show(row[k], result.columns[k].type);
                    got.push_back(text);
                }
                // The lists are compared whole, so a missing row, an extra row or another order
                // fails.
                EXPECT_EQ(got, expected) << where << "\n" << sql;
            }
        } catch (const rtl::Exception& e) {
            if (isError) EXPECT_EQ(e.Message(), expected.empty() ? "" : expected[0]) << where << "\n" << sql;
            else ADD_FAILURE() << where << ": " << e.Message() << "\n" << sql;
        }
    }
    // Gives the real clock back, as the tests that follow in the same program share it.
    db::SetServerTime(std::nullopt);
}

// The stem becomes the test's name, and GoogleTest accepts only letters, digits and underscores
// there, so case files must be named within that set.
INSTANTIATE_TEST_SUITE_P(CaseFiles, Dialect, testing::ValuesIn(CaseFiles()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
