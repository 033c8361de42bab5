// Database components: handles and sessions, own connections and after-connect, parameters, datasets
// open on a database, transactions.
#include "db_fixture.h"

#include "platform/db/session.h"

namespace {

using dbtest::DatabaseTest;
using dbtest::ErrorOf;

// Checks how a database component gets its connection, shares it and gives it up. The connection
// is either its own, opened from the SERVER NAME parameter, or borrowed from another component
// through SetHandle, and what closing it does and whether AfterConnect runs depend on which it is.
// Queries look their database up by alias in the session, without regard to case. In several tests
// the fixture's database plays the host and a second component the library that borrows its
// handle, so work done through either falls into the same transaction.
TEST_F(DatabaseTest, AliasesMatchWithoutCase) {
    EXPECT_EQ(db::Session().FindDatabase("DATA_BASE"), &database);
    EXPECT_EQ(Scalar("select 1 from dual"), "1");
    db::TDatabase twin(nullptr);
    EXPECT_EQ(ErrorOf([&] { twin.SetDatabaseName("data_base"); }), "Duplicate database name 'data_base'");
    EXPECT_EQ(ErrorOf([] { db::Session().OpenDatabase("Other"); }), "Unknown database: Other");
}

TEST_F(DatabaseTest, AQueryFindsTheDatabaseThatHoldsItsAliasNow) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Moving");
    q.SQL().Add("select 1 from dual");
    EXPECT_EQ(ErrorOf([&] { q.Open(); }), "Unknown database: Moving");
    // Gives the holder the alias and the fixture's connection, then checks that the query opens on
    // that very component.
    const auto opensOn = [&](db::TDatabase& holder) {
        holder.SetDatabaseName("Moving");
        holder.SetHandle(database.Handle());
        q.Open();
        EXPECT_EQ(&q.Database(), &holder);
        q.Close();
    };
    {
        db::TDatabase first(nullptr);
        opensOn(first);
        first.SetHandle(nullptr);
        // Renaming is enough to take the alias away, although the component still exists and the
        // query has already opened on it once.
        first.SetDatabaseName("Moved");
        EXPECT_EQ(ErrorOf([&] { q.Open(); }), "Unknown database: Moving");
    }
    // The first holder is destroyed by now; a query that had kept its address would reach a dead
    // object here.
    db::TDatabase second(nullptr);
    opensOn(second);
}

TEST_F(DatabaseTest, HandleRules) {
    db::TDatabase library(nullptr);
    library.SetDatabaseName("Library");
    library.SetHandle(database.Handle());
    EXPECT_TRUE(library.Connected());
    EXPECT_EQ(library.Handle(), database.Handle());

    // Detaching or closing never closes the borrowed connection.
    library.SetHandle(nullptr);
    EXPECT_FALSE(library.Connected());
    library.SetHandle(database.Handle());
    library.Close();
    EXPECT_TRUE(db::Connection::IsLive(database.Handle()));
    EXPECT_EQ(Scalar("SELECT 'alive' FROM DUAL"), "alive");

    // A handle of another session and a handle that names no connection are refused.
    db::TSession other(nullptr);
    other.SetSessionName("Other");
    db::TDatabase foreign(nullptr);
    foreign.SetSessionName("Other");
    foreign.SetDatabaseName("Foreign");
    foreign.Params().SetValue("SERVER NAME", ":memory:");
    foreign.Open();
    EXPECT_EQ(ErrorOf([&] { library.SetHandle(foreign.Handle()); }), "Database handle owned by a different session");
    int notAConnection = 0;
    // The handle points to an int, so it has to be refused without being read as a connection.
    EXPECT_EQ(ErrorOf([&] { library.SetHandle(reinterpret_cast<db::HDBIDb>(&notAConnection)); }), "Invalid database handle");
    // An attached database refuses another handle until detached.
    library.SetHandle(database.Handle());
    db::TDatabase third(nullptr);
    third.SetDatabaseName("Third");
    third.Params().SetValue("SERVER NAME", ":memory:");
    third.Open();
    // This handle is live and of the right session, so the refusal comes only from the library
    // still being attached.
    EXPECT_EQ(ErrorOf([&] { library.SetHandle(third.Handle()); }), "Library: Cannot perform this operation on an open database");
}

TEST_F(DatabaseTest, ABorrowedConnectionThatItsOwnerClosedIsNoticedAfterUse) {
    db::TDatabase owner(nullptr);
    owner.SetDatabaseName("Owner");
    owner.Params().SetValue("SERVER NAME", ":memory:");
    owner.Open();
    db::TDatabase library(nullptr);
    library.SetDatabaseName("Library");
    library.SetHandle(owner.Handle());
    db::TQuery q(nullptr);
    q.SetDatabaseName("Library");
    q.SQL().Add("select 1 from dual");
    q.Open();
    q.Close();
    owner.Close();
    // The library still holds the handle of a connection its owner has closed. The first use finds
    // that out and lets the handle go, which is why the next open fails for want of a file and not
    // for a bad handle.
    EXPECT_EQ(ErrorOf([&] { library.Engine(); }), "Library: Invalid database handle");
    // Opening again would need a connection of its own.
    EXPECT_EQ(ErrorOf([&] { q.Open(); }), "Library: the parameter SERVER NAME names no database file");
}

TEST_F(DatabaseTest, AfterConnectRunsOnlyOnAnOwnConnection) {
    int runs = 0;
    db::TDatabase library(nullptr);
    library.SetDatabaseName("Library");
    library.AfterConnect = [&](rtl::TComponent* sender) {
        EXPECT_EQ(sender, &library);
        ++runs;
    };
    library.SetHandle(database.Handle());
    // A borrowed connection was already set up by its owner, so attaching it must not run the step
    // again.
    EXPECT_EQ(runs, 0);
    library.SetHandle(nullptr);
    library.Params().SetValue("SERVER NAME", ":memory:");
    library.Open();
    EXPECT_EQ(runs, 1);

    // A failing after-connect step fails the connection attempt.
    library.Close();
    library.AfterConnect = [](rtl::TComponent*) { throw rtl::EDatabaseError("ORA-01979: missing or invalid password for role 'VALMO_USER'"); };
    // The exception reaches the caller of Open unchanged, and the component ends up closed, not
    // connected with its setup half done.
    EXPECT_EQ(ErrorOf([&] { library.Open(); }), "ORA-01979: missing or invalid password for role 'VALMO_USER'");
    EXPECT_FALSE(library.Connected());
}

TEST_F(DatabaseTest, ParametersChangeOnlyWhileClosedOrDetached) {
    EXPECT_EQ(ErrorOf([&] { database.Params().SetValue("LANGUAGE", "2"); }),
              "Data_Base: Cannot change the parameters of a connected database");
    // The refused change left nothing behind in the list.
    EXPECT_EQ(database.Params().Values("LANGUAGE"), "");
    db::TDatabase library(nullptr);
    library.SetDatabaseName("Library");
    library.SetHandle(database.Handle());
    library.SetHandle(nullptr);
    // The list is set while detached, one NAME=value to a line, and is kept when a handle is
    // attached again; names are looked up without regard to case.
    library.Params().SetText("LANGUAGE=2\r\nDEFAULT COMPANY=3");
    library.SetHandle(database.Handle());
    EXPECT_EQ(library.Params().Values("default company"), "3");
}

TEST_F(DatabaseTest, OwnConnectionNeedsItsFile) {
    db::TDatabase library(nullptr);
    library.SetDatabaseName("Library");
    EXPECT_EQ(ErrorOf([&] { library.Open(); }), "Library: the parameter SERVER NAME names no database file");
}

TEST_F(DatabaseTest, DatasetsOpenOnTheDatabaseAndCloseWithIt) {
    auto a = Query("SELECT 1 A FROM DUAL");
    auto b = Query("SELECT 2 B FROM DUAL");
    a->Open();
    b->Open();
    EXPECT_EQ(database.DataSetCount(), 2);
    b->Close();
    EXPECT_EQ(database.DataSetCount(), 1);
    database.CloseDataSets();
    EXPECT_FALSE(a->Active());
    a->Open();
    // Closing the database closes the datasets open on it, so none is left active without a
    // connection.
    database.Close();
    EXPECT_FALSE(a->Active());
    // A query on a closed database opens it again with its parameters.
    a->Open();
    EXPECT_TRUE(database.Connected());
}

TEST_F(DatabaseTest, RollbackLeavesNothingAndCommitKeeps) {
    Exec("CREATE TABLE valmo.t (n NUMBER)");
    database.StartTransaction();
    EXPECT_TRUE(database.InTransaction());
    Exec("INSERT INTO valmo.t VALUES (1)");
    database.Rollback();
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM valmo.t"), "0");
    database.StartTransaction();
    Exec("INSERT INTO valmo.t VALUES (2)");
    database.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM valmo.t"), "1");
    // The commit above ended the transaction, and a second one is an error instead of passing
    // silently.
    EXPECT_EQ(ErrorOf([&] { database.Commit(); }), "No transaction is active");
}

TEST_F(DatabaseTest, CommitInsideABlockAndDdlCommitTheConnectionsPendingWork) {
    Exec("CREATE TABLE valmo.t (n NUMBER)");
    // The host's pending work and the library's block share the connection.
    db::TDatabase library(nullptr);
    library.SetDatabaseName("Library");
    library.SetHandle(database.Handle());
    database.StartTransaction();
    Exec("INSERT INTO valmo.t VALUES (1)");
    {
        db::TQuery block(nullptr);
        block.SetDatabaseName("Library");
        block.SQL().Add("Begin ");
        block.SQL().Add("INSERT INTO VALMO.T (N) VALUES (:N); ");
        block.SQL().Add(" COMMIT; ");
        block.SQL().Add("End; ");
        block.ParamByName("n").SetAsFloat(2);
        block.ExecSQL();
    }
    Exec("INSERT INTO valmo.t VALUES (3)");
    // The block's COMMIT saved rows 1 and 2, yet the host still counts itself inside its
    // transaction. The rollback that follows can undo only what came after the block, row 3, which
    // leaves 2 rows.
    EXPECT_TRUE(database.InTransaction());
    database.Rollback();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM valmo.t"), "2");

    database.StartTransaction();
    Exec("INSERT INTO valmo.t VALUES (4)");
    // Creating a table commits first, as in Oracle, so row 4 is saved although the host never
    // asked for it; the rollback takes back row 5 alone, and the count goes from 2 to 3.
    Exec("CREATE TABLE work_cheque (documento VARCHAR2(10))");
    Exec("INSERT INTO valmo.t VALUES (5)");
    database.Rollback();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM valmo.t"), "3");
}

} // namespace
