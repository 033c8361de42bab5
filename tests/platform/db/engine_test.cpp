// The engine beneath the database components: SET ROLE against the role's setting, errors of package
// functions passed unchanged, the statement cache and its invalidation, live handles.
#include "platform/db/engine/connection.h"
#include "platform/db/engine/packages.h"
#include "platform/db/engine/server_clock.h"
#include "platform/db/engine/untranslated.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Points VALMO_SETTINGS at a file with the given text for the life of the object.
class SettingsFile {
public:
    // The process id in the name keeps test programs running side by side apart. Two objects in
    // one process would share the path, so one must be gone before the next is made. The temporary
    // stream closes at the end of its statement, so the text is on disk before the variable points
    // at it.
    explicit SettingsFile(const std::string& text) {
        path_ = fs::temp_directory_path() / ("valmo_db_settings_" + std::to_string(::getpid()) + ".txt");
        std::ofstream(path_) << text;
        ::setenv("VALMO_SETTINGS", path_.c_str(), 1);
    }
    ~SettingsFile() {
        ::unsetenv("VALMO_SETTINGS");
        // Removing both the variable and the file leaves the next test without any setting.
        fs::remove(path_);
    }

private:
    fs::path path_;
};

// Gives the error's text, or "no error", so that one comparison covers success and refusal.
// Exceptions of other kinds pass through and fail the test. The empty lookup means that no
// variable has a value.
std::string ErrorOf(db::Connection& c, const std::string& sql) {
    try {
        c.Execute(sql, {});
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "no error";
}

// Each test gets a new connection on its own in-memory database, so no table is carried from one
// test to the next.
class Engine : public testing::Test {
protected:
    // The second argument is the name of the setting that holds the password, not the password
    // itself. Registering the pair before each test repeats the same values.
    void SetUp() override { db::RegisterRole("TEST_ROLE", "TEST_ROLE_PASSWORD"); }
    std::unique_ptr<db::Connection> c = db::Connection::Open(":memory:", "scott", "Default");
};

TEST_F(Engine, SetRoleChecksThePasswordAgainstTheSettingAndNeverShowsIt) {
    const std::string refused = "ORA-01979: missing or invalid password for role 'TEST_ROLE'";
    {
        // No setting: every password is refused.
        SettingsFile none("OTHER=1\n");
        EXPECT_EQ(ErrorOf(*c, "SET ROLE TEST_ROLE IDENTIFIED BY ANYTHING"), refused);
    }
    // The object in the block above is already destroyed here, which matters because both use the
    // same path. The blanks around the equals sign must not become part of the password.
    SettingsFile settings("TEST_ROLE_PASSWORD = 7K2QX9ZL4M8RT5VN3WB6YC1HD0JAF\n");
    EXPECT_EQ(ErrorOf(*c, "SET ROLE TEST_ROLE IDENTIFIED BY 7K2QX9ZL4M8RT5VN3WB6YC1HD0JAF"), "no error");
    // In lower case the role is still found, and the message names it in upper case. The word
    // tried does not appear in the message.
    EXPECT_EQ(ErrorOf(*c, "set role test_role identified by WRONGPASSWORD"), refused);
    EXPECT_EQ(ErrorOf(*c, "SET ROLE TEST_ROLE"), refused);
    // An unknown role has an error of its own, distinct from a refused password.
    EXPECT_EQ(ErrorOf(*c, "SET ROLE NO_SUCH_ROLE IDENTIFIED BY X"), "ORA-01919: role 'NO_SUCH_ROLE' does not exist");
}

TEST_F(Engine, PackageErrorsPassUnchanged) {
    db::RegisterPackageFunction({"TEST_ENGINE.ABORTS", 0, 0, {}, [](db::Connection&, const std::vector<rtl::Variant>&) -> rtl::Variant {
                                     rtl::Abort();
                                 }});
    // Checked by type and not by text: EAbort is the exception that callers treat as a silent
    // stop, so it must come out of the engine as itself and not wrapped in a database error.
    EXPECT_THROW(c->Execute("BEGIN TEST_ENGINE.ABORTS; END;", {}), rtl::EAbort);
    // The connection goes on working after the failed statement.
    db::ResultSet r;
    c->Execute("SELECT 1 N FROM DUAL", {}, &r);
    EXPECT_EQ(r.rows.size(), 1u);
}

TEST_F(Engine, PackageFunctionsRunSqlOnTheirSession) {
    c->Execute("CREATE TABLE hits (n NUMBER)", {});
    db::RegisterPackageFunction({"TEST_ENGINE.HIT", 1, 1, db::sql::OracleType::Number(),
                                 [](db::Connection& s, const std::vector<rtl::Variant>& a) {
                                     // The lookup ignores the name it is asked for and gives the
                                     // argument to any variable, which is enough for a statement
                                     // with one.
                                     s.Execute("INSERT INTO hits VALUES (:n)", [&](std::string_view, db::SqlValue& v) {
                                         v = db::SqlValue::Int(a[0].AsInt64());
                                         return true;
                                     });
                                     db::ResultSet r;
                                     // Counts after the insert, on the session that called the
                                     // function. That session owns the table, since another
                                     // in-memory connection would have a database of its own.
                                     s.Execute("SELECT COUNT(*) N FROM hits", {}, &r);
                                     return rtl::Variant(r.rows[0][0].integer);
                                 }});
    db::ResultSet r;
    c->Execute("SELECT TEST_ENGINE.HIT(5) A, TEST_ENGINE.HIT(6) B FROM DUAL", {}, &r);
    // SQL doesn't fix which of the two calls runs first, so the test checks the sum: the counts
    // are 1 and 2 in either order, together 3.
    EXPECT_EQ(r.rows[0][0].integer + r.rows[0][1].integer, 3);
}

TEST_F(Engine, TheServerClockIsReadAtEachRunOfACachedStatement) {
    // The text is the same at each call, so later calls can take the statement from the cache.
    // at() throws when there is no row, instead of reading past the end.
    const auto now = [&] {
        db::ResultSet r;
        c->Execute("SELECT SYSDATE D FROM DUAL", {}, &r);
        return r.rows.at(0).at(0).AsDouble();
    };
    db::SetServerTime(rtl::EncodeDate(2024, 1, 1));
    EXPECT_EQ(now(), rtl::EncodeDate(2024, 1, 1));
    // Had the first run stored its date with the statement, this second run would still give 1
    // January 2024.
    db::SetServerTime(rtl::EncodeDate(2025, 6, 30) + rtl::EncodeTime(12, 0, 0));
    EXPECT_EQ(now(), rtl::EncodeDate(2025, 6, 30) + rtl::EncodeTime(12, 0, 0));
    // Back on the real clock, the result must move away from the last fixed time.
    db::SetServerTime(std::nullopt);
    EXPECT_NE(now(), rtl::EncodeDate(2025, 6, 30) + rtl::EncodeTime(12, 0, 0));
}

TEST_F(Engine, UnboundVariablesAreRefused) {
    EXPECT_EQ(ErrorOf(*c, "SELECT :X FROM DUAL"), "ORA-01008: not all variables bound");
}

// Repeated("ABS(", 3) gives "ABS(ABS(ABS("; zero times gives an empty text.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Nesting that would run the parser's recursion out of stack is refused with a clear error; nesting
// within the limit runs.
TEST_F(Engine, SqlNestedTooDeeplyIsRefused) {
    // One message serves every kind of nesting, so it must be the same whichever construct ran
    // over the limit.
    const std::string refused =
        "SQL nested too deeply: more than 255 levels of parentheses, function calls, operators, sub-selects or blocks";
    // Each text goes deep through another part of the grammar, so a part that forgot to count its
    // level shows up by name. The chains have no parentheses, yet 1 + 1 + 1 builds a tree that
    // grows one level with each operator.
    const struct {
        const char* what;
        std::string sql;
    } deep[] = {
        {"sub-selects", "SELECT " + Repeated("(SELECT ", 5000) + "1" + Repeated(" FROM DUAL)", 5000) + " FROM DUAL"},
        {"parentheses", "SELECT " + Repeated("(", 10000) + "1" + Repeated(")", 10000) + " FROM DUAL"},
        {"function calls", "SELECT " + Repeated("ABS(", 10000) + "1" + Repeated(")", 10000) + " FROM DUAL"},
        {"signs", "SELECT " + Repeated("- ", 10000) + "1 FROM DUAL"},
        {"NOTs", "SELECT 1 FROM DUAL WHERE " + Repeated("NOT ", 10000) + "1 = 1"},
        {"FROM sub-selects", Repeated("SELECT * FROM (", 5000) + "SELECT 1 X FROM DUAL" + Repeated(")", 5000)},
        {"blocks", Repeated("BEGIN ", 5000) + "NULL;" + Repeated(" END;", 5000)},
        {"a chain of operators", "SELECT 1" + Repeated(" + 1", 10000) + " FROM DUAL"},
        {"a chain of conditions", "SELECT 1 FROM DUAL WHERE 1 = 1" + Repeated(" OR 1 = 1", 10000)},
    };
    // All the texts run on one connection, so a refusal must also leave it fit for the next
    // statement.
    for (const auto& d : deep) EXPECT_EQ(ErrorOf(*c, d.sql), refused) << d.what;
    // SQLite's own parser nests less deeply than the dialect's; its refusal says so too.
    EXPECT_EQ(ErrorOf(*c, "SELECT " + Repeated("ABS(", 100) + "1" + Repeated(")", 100) + " FROM DUAL"),
              "SQL nested too deeply for the embedded database (parser stack overflow)");

    // Chains within the limit reach SQLite flat.
    db::ResultSet rows;
    // One statement keeps each construct under the limit. X is 7 through 15 sub-selects, Y is 8
    // through 200 parentheses, Z is 200 times 0.01 less 1, and W is 1.01 to the power 200. In the
    // WHERE, 201 false terms are joined by OR to 1 = 1 with 200 true ANDs. AND binds tighter than
    // OR, so the row stays.
    c->Execute("SELECT " + Repeated("(SELECT ", 15) + "7" + Repeated(" FROM DUAL)", 15) + " X, " + Repeated("(", 200) +
                   "8" + Repeated(")", 200) + " Y, 0" + Repeated(" + 0.01", 200) + " - 1 Z, 1" + Repeated(" * 1.01", 200) +
                   " W FROM DUAL WHERE 1 = 0" + Repeated(" OR 1 = 0", 200) + " OR 1 = 1" + Repeated(" AND 2 = 2", 200),
               {}, &rows);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].integer, 7);
    EXPECT_EQ(rows.rows[0][1].integer, 8);
    // Adding 0.01 two hundred times in plain doubles misses 2 by a rounding error; the total must
    // come out as the whole number 1.
    EXPECT_EQ(rows.rows[0][2].integer, 1);
    EXPECT_NEAR(rows.rows[0][3].real, 7.316, 0.001);
}

TEST_F(Engine, HandlesAreLiveWhileTheConnectionIsOpen) {
    // Kept only as an address. After the reset it points at nothing, so it may be passed to IsLive
    // but not used.
    db::Connection* handle = c.get();
    EXPECT_TRUE(db::Connection::IsLive(handle));
    c.reset();
    EXPECT_FALSE(db::Connection::IsLive(handle));
}

TEST_F(Engine, SchemaChangesOfAnotherConnectionReachTheCache) {
    // Two connections can share tables only through a file, as each in-memory database is private.
    // A file left behind by a broken run is removed first, or CREATE TABLE would fail.
    const std::string file = (fs::temp_directory_path() / ("valmo_db_cache_" + std::to_string(::getpid()) + ".db")).string();
    fs::remove(file);
    {
        auto a = db::Connection::Open(file, "scott", "Default");
        auto b = db::Connection::Open(file, "scott", "Default");
        a->Execute("CREATE TABLE t (x NUMBER)", {});
        db::ResultSet r;
        b->Execute("SELECT * FROM t", {}, &r);
        EXPECT_EQ(r.columns.size(), 1u);
        a->Execute("DROP TABLE t", {});
        a->Execute("CREATE TABLE t (x NUMBER, y DATE)", {});
        // The same text as the first SELECT of this connection, while the table was made again by
        // the other one. A description kept from the first run would still show one column without
        // the date.
        b->Execute("SELECT * FROM t", {}, &r);
        ASSERT_EQ(r.columns.size(), 2u);
        EXPECT_TRUE(r.columns[1].type.IsDate());
    }
    // Comes after the inner block, so both connections are closed before the file goes.
    fs::remove(file);
}

// Triggers go to the engine as written; a fault in one reads as the engine's error, as a translated
// statement's does.
TEST_F(Engine, UntranslatedStatementsRaiseTheEnginesError) {
    try {
        // FAIL leaves the function by a return, so the handler below doesn't catch it. Only the
        // engine's error type is accepted, and the text is SQLite's own, without a prefix.
        db::ExecuteUntranslated(*c, "CREATE TRIGGER broken");
        FAIL() << "no error";
    } catch (const db::EDBEngineError& e) {
        EXPECT_EQ(e.Message(), "incomplete input");
    }
}

} // namespace
