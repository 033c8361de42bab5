// Two connections on one database file, as two clerks' sessions: global temporary tables keep each
// session's rows, readers never wait for a writer, a transaction holds the write lock only from its first
// write (or LockForWrite), a session that cannot have the lock is told which database another holds, and a
// statement of its own that reads before it writes is never refused only because another session committed.
#include "platform/db/engine/connection.h"
#include "platform/db/engine/packages.h"
#include "platform/db/errors.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Sessions : public testing::Test {
protected:
    Sessions() {
        std::string pattern = (fs::temp_directory_path() / "valmo-sessions-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        file = (folder / "erp.db").string();
        a = Open();
        a->Execute("CREATE TABLE valmo_fin.titulo (id NUMBER(10), valor NUMBER(15,2))", {});
        a->Execute("INSERT INTO valmo_fin.titulo VALUES (1, 300)", {});
        a->Execute("CREATE GLOBAL TEMPORARY TABLE valmo.clausula_in (chave NUMBER(10) NOT NULL, numero NUMBER) "
                   "ON COMMIT PRESERVE ROWS",
                   {});
        a->Execute("CREATE INDEX valmo.ix_clausula_in ON valmo.clausula_in (chave)", {});
        b = Open();
    }
    ~Sessions() override {
        a.reset();
        b.reset();
        fs::remove_all(folder);
    }

    std::unique_ptr<db::Connection> Open() { return db::Connection::Open(file, "VALMO", "Default"); }

    static std::string Scalar(db::Connection& c, const std::string& sql) {
        db::ResultSet result;
        c.Execute(sql, {}, &result);
        if (result.rows.empty()) return "";
        const db::SqlValue& v = result.rows[0][0];
        return v.kind == db::SqlValue::Kind::Integer ? std::to_string(v.integer) : v.text;
    }

    fs::path folder;
    std::string file;
    std::unique_ptr<db::Connection> a, b;
};

TEST_F(Sessions, AGlobalTemporaryTableKeepsEachSessionsRowsApartAndWritesNothingShared) {
    const uint64_t shared = a->SharedCommits();
    a->Execute("INSERT INTO valmo.clausula_in (chave, numero) VALUES (1, 226)", {});
    b->Execute("INSERT INTO valmo.clausula_in (chave, numero) VALUES (1, 224)", {});
    EXPECT_EQ(Scalar(*a, "SELECT numero FROM valmo.clausula_in WHERE chave = 1"), "226");
    EXPECT_EQ(Scalar(*b, "SELECT numero FROM valmo.clausula_in WHERE chave = 1"), "224");
    // Its rows outlive commits, and a session's writes there wait for no other session's lock.
    b->StartTransaction();
    b->Execute("UPDATE valmo_fin.titulo SET valor = 200", {});
    a->Execute("DELETE valmo.clausula_in WHERE chave = 1", {});
    a->Execute("INSERT INTO valmo.clausula_in (chave, numero) VALUES (2, 7)", {});
    b->Rollback();
    EXPECT_EQ(a->SharedCommits(), shared);
    EXPECT_EQ(Scalar(*a, "SELECT COUNT(*) FROM valmo.clausula_in"), "1");
    // A session opened later gets its own empty copy, index included.
    const auto c = Open();
    EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) FROM valmo.clausula_in"), "0");
    EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) FROM sqlite_temp_schema WHERE type = 'index'"), "1");
}

TEST_F(Sessions, GlobalTemporaryTablesAreDeclaredAsOracleDeclaresThem) {
    EXPECT_EQ(testsupport::ErrorOf([&] {
                  a->Execute("CREATE GLOBAL TEMPORARY TABLE valmo.lista (chave NUMBER) ON COMMIT DELETE ROWS", {});
              }),
              "ORA-14451: unsupported feature with temporary table (only ON COMMIT PRESERVE ROWS)");
    EXPECT_EQ(testsupport::ErrorOf([&] {
                  a->Execute("CREATE GLOBAL TEMPORARY TABLE valmo_fin.titulo (id NUMBER) ON COMMIT PRESERVE ROWS", {});
              }),
              "ORA-00955: name is already used by an existing object");
    a->Execute("DROP TABLE valmo.clausula_in", {});
    EXPECT_EQ(testsupport::ErrorOf([&] { Scalar(*a, "SELECT COUNT(*) FROM valmo.clausula_in"); }),
              "ORA-00942: table or view does not exist");
    EXPECT_EQ(testsupport::ErrorOf([&] { Scalar(*Open(), "SELECT COUNT(*) FROM valmo.clausula_in"); }),
              "ORA-00942: table or view does not exist");
}

// A session table (a screen's scratch table, created and dropped by its own DDL) is each connection's own: no
// other session's create, fill or drop meets it, none of it waits for another session's write or writes the
// file, and its DDL still commits the session's pending work.
TEST_F(Sessions, ASessionTableIsEachConnectionsOwnAndItsDdlMeetsNoOtherSession) {
    db::RegisterSessionTable("LISTA_TRABALHO");
    const auto build = [](db::Connection& c, const std::string& valor) {
        c.Execute("CREATE TABLE lista_trabalho (id NUMBER NOT NULL, valor NUMBER(12,2))", {});
        c.Execute("CREATE INDEX ix_lista_trabalho ON lista_trabalho (id)", {});
        c.Execute("INSERT INTO lista_trabalho (id, valor) SELECT id, " + valor + " FROM valmo_fin.titulo", {});
    };
    const uint64_t sharedA = a->SharedCommits(), sharedB = b->SharedCommits();
    build(*a, "valor");
    EXPECT_EQ(testsupport::ErrorOf([&] { Scalar(*b, "SELECT COUNT(*) FROM lista_trabalho"); }),
              "ORA-00942: table or view does not exist");
    EXPECT_EQ(testsupport::ErrorOf([&] { b->Execute("DROP TABLE lista_trabalho", {}); }),
              "ORA-00942: table or view does not exist");
    {
        // Another session's unsaved write stops none of it.
        const auto c = Open();
        c->StartTransaction();
        c->Execute("UPDATE valmo_fin.titulo SET valor = 100", {});
        build(*b, "7");
        b->Execute("UPDATE lista_trabalho SET valor = valor + 1", {});
        EXPECT_EQ(testsupport::ErrorOf([&] { build(*b, "8"); }),
                  "ORA-00955: name is already used by an existing object");
        c->Rollback();
    }
    EXPECT_EQ(Scalar(*a, "SELECT valor FROM lista_trabalho"), "300");
    EXPECT_EQ(Scalar(*b, "SELECT valor FROM lista_trabalho"), "8");
    EXPECT_EQ(Scalar(*b, "SELECT COUNT(*) FROM sqlite_temp_schema WHERE name = 'IX_LISTA_TRABALHO'"), "1");
    b->Execute("DROP TABLE lista_trabalho", {});
    EXPECT_EQ(Scalar(*a, "SELECT valor FROM lista_trabalho"), "300");
    EXPECT_EQ(a->SharedCommits(), sharedA);
    EXPECT_EQ(b->SharedCommits(), sharedB);
    // Its DDL commits what the session had pending, as Oracle's does.
    a->StartTransaction();
    a->Execute("UPDATE valmo_fin.titulo SET valor = 250", {});
    a->Execute("DROP TABLE lista_trabalho", {});
    EXPECT_EQ(Scalar(*b, "SELECT valor FROM valmo_fin.titulo"), "250");
    a->Rollback();
    EXPECT_EQ(Scalar(*b, "SELECT valor FROM valmo_fin.titulo"), "250");
}

TEST_F(Sessions, ATransactionHoldsNothingUntilItWritesAndReadersNeverWait) {
    // A transaction that has only read lets another session write, and its next query sees that write.
    a->StartTransaction();
    EXPECT_EQ(Scalar(*a, "SELECT valor FROM valmo_fin.titulo"), "300");
    b->Execute("UPDATE valmo_fin.titulo SET valor = 250", {});
    EXPECT_EQ(Scalar(*a, "SELECT valor FROM valmo_fin.titulo"), "250");
    // Once it writes, it holds the lock; a reader still reads what was committed, without waiting.
    a->Execute("UPDATE valmo_fin.titulo SET valor = 100", {});
    EXPECT_EQ(Scalar(*b, "SELECT valor FROM valmo_fin.titulo"), "250");
    const std::string busy = testsupport::ErrorOf([&] { b->Execute("UPDATE valmo_fin.titulo SET valor = 1", {}); });
    EXPECT_EQ(busy, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired (the database " +
                        file + " is held by another session's unsaved work)");
    a->Rollback();
    EXPECT_FALSE(a->InTransaction());
    EXPECT_EQ(Scalar(*b, "SELECT valor FROM valmo_fin.titulo"), "250");
}

TEST_F(Sessions, LockForWriteTakesTheLockBeforeTheFirstReadAndEndsWithTheTransaction) {
    a->StartTransaction();
    a->LockForWrite();
    EXPECT_NE(testsupport::ErrorOf([&] { b->Execute("UPDATE valmo_fin.titulo SET valor = 1", {}); }), "");
    EXPECT_EQ(Scalar(*a, "SELECT valor FROM valmo_fin.titulo"), "300");
    a->Rollback();
    b->Execute("UPDATE valmo_fin.titulo SET valor = 1", {});
    // Taken after the transaction has written, it changes nothing; the commit releases it.
    a->StartTransaction();
    a->Execute("UPDATE valmo_fin.titulo SET valor = 2", {});
    a->LockForWrite();
    a->Commit();
    EXPECT_EQ(Scalar(*b, "SELECT valor FROM valmo_fin.titulo"), "2");
    // A transaction that read before another session wrote cannot take the lock: it is told why.
    a->StartTransaction();
    a->Execute("INSERT INTO valmo.clausula_in (chave, numero) VALUES (1, 1)", {});
    Scalar(*a, "SELECT valor FROM valmo_fin.titulo");
    b->Execute("UPDATE valmo_fin.titulo SET valor = 3", {});
    EXPECT_EQ(testsupport::ErrorOf([&] { a->LockForWrite(); }),
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired (another session "
              "changed the database " +
                  file + " after this transaction read it)");
    a->Rollback();
    EXPECT_EQ(Scalar(*a, "SELECT valor FROM valmo_fin.titulo"), "3");
}

// Guards the mend: a sequence draw outside any transaction whose read another session's commit made stale
// (the other session commits while the draw's query runs, before it writes the sequence) is run again and
// draws the next number; inside a transaction the code started the refusal stays.
TEST_F(Sessions, ADrawOfItsOwnWhoseReadWentStaleRunsAgainAndOneInATransactionIsRefused) {
    a->Execute("CREATE SEQUENCE valmo_fin.sq_credito START WITH 10", {});
    static db::Connection* other = nullptr;
    static bool commitPending = false;
    other = b.get();
    db::RegisterPackageFunction({"TEST_SESSIONS.COMMIT_ELSEWHERE", 0, 0, db::sql::OracleType::Number(),
                                 [](db::Connection&, const std::vector<rtl::Variant>&) -> rtl::Variant {
                                     if (std::exchange(commitPending, false))
                                         other->Execute("UPDATE valmo_fin.titulo SET valor = valor + 1", {});
                                     return rtl::Variant(1);
                                 }});
    const auto draw = [&] {
        db::ResultSet result;
        a->Execute("SELECT TEST_SESSIONS.COMMIT_ELSEWHERE() c, valmo_fin.sq_credito.NEXTVAL n FROM DUAL", {},
                   &result);
        return result.rows.at(0).at(1).integer;
    };
    const uint64_t busy = a->BusyErrors();
    commitPending = true;
    EXPECT_EQ(draw(), 10);
    EXPECT_FALSE(commitPending);
    EXPECT_EQ(Scalar(*a, "SELECT valor FROM valmo_fin.titulo"), "301");
    EXPECT_EQ(a->BusyErrors(), busy);
    a->StartTransaction();
    commitPending = true;
    EXPECT_EQ(testsupport::ErrorOf([&] { draw(); }),
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired (another session "
              "changed the database " +
                  file + " after this transaction read it)");
    a->Rollback();
    EXPECT_EQ(draw(), 11);
    EXPECT_EQ(Scalar(*b, "SELECT valor FROM valmo_fin.titulo"), "302");
}

} // namespace
