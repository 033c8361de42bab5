// Cached updates applied through update SQL (new values and :OLD_ values), committed, cancelled, and
// refused when a statement changes no row.
#include "db_fixture.h"

#include "platform/db/update_sql.h"

namespace {

using dbtest::ErrorOf;

// Edits a two-row table through a query with cached updates and checks which changes reach the
// table, and when. The fixture's update object holds the SQL that turns a cached insert, change or
// delete into a statement. Post puts a change in the cache, ApplyUpdates runs the statements, and
// then CommitUpdates ends the round or CancelUpdates takes the query back to the rows it read.
// Table reads the stored rows through a second query, so that a test can tell them from what the
// cached query shows.
class CachedUpdates : public dbtest::DatabaseTest {
protected:
    CachedUpdates() {
        Exec("CREATE TABLE valmo_fin.credito (id NUMBER(10) PRIMARY KEY, valor NUMBER(15,2), tipo VARCHAR2(1))");
        Exec("INSERT INTO valmo_fin.credito VALUES (1, 10, 'I')");
        Exec("INSERT INTO valmo_fin.credito VALUES (2, 20, 'I')");
        update.InsertSQL().SetText("INSERT INTO valmo_fin.credito (id, valor, tipo) VALUES (:ID, :VALOR, :TIPO)");
        // The row is found by the key it was read with, :OLD_ID, while :ID carries the new one, so
        // an edit of the key itself still finds its row.
        update.ModifySQL().SetText("UPDATE valmo_fin.credito SET id = :ID, valor = :VALOR, tipo = :TIPO\r\n"
                                   "WHERE id = :OLD_ID");
        update.DeleteSQL().SetText("DELETE FROM valmo_fin.credito WHERE id = :OLD_ID");
        query = Query("SELECT id, valor, tipo FROM valmo_fin.credito ORDER BY id");
        query->SetCachedUpdates(true);
        query->SetUpdateObject(&update);
        query->Open();
    }

    // Gives each row as id:valor:tipo and a blank, in order of id; a null shows as nothing, so a
    // row with only its id reads "10:: ".
    std::string Table() {
        auto q = Query("SELECT id, valor, tipo FROM valmo_fin.credito ORDER BY id");
        q->Open();
        std::string out;
        for (; !q->Eof(); q->Next())
            out += q->FieldByName("ID").AsString() + ":" + q->FieldByName("VALOR").AsString() + ":" +
                   q->FieldByName("TIPO").AsString() + " ";
        return out;
    }

    // Declared before the query because the query is given its address: members are destroyed in
    // reverse order, so the query goes first.
    db::TUpdateSQL update{nullptr};
    std::unique_ptr<db::TQuery> query;
};

TEST_F(CachedUpdates, ChangesWaitForApplyAndCommit) {
    query->Edit();
    query->FieldByName("VALOR").SetAsFloat(15);
    query->Post();
    query->Append();
    query->FieldByName("ID").SetAsInteger(3);
    query->FieldByName("VALOR").SetAsFloat(30);
    query->FieldByName("TIPO").SetAsString("A");
    query->Post();
    // From the appended row 3 back to row 1 and on to row 2, which is the one deleted.
    query->First();
    query->Next();
    query->Delete();
    EXPECT_TRUE(query->UpdatesPending());
    EXPECT_EQ(Table(), "1:10:I 2:20:I ");
    query->ApplyUpdates();
    EXPECT_EQ(Table(), "1:15:I 3:30:A ");
    // Applying writes the rows but keeps the changes pending; only the commit clears them, so a
    // caller whose transaction fails in between can still cancel.
    EXPECT_TRUE(query->UpdatesPending());
    query->CommitUpdates();
    EXPECT_FALSE(query->UpdatesPending());
    EXPECT_EQ(query->RecordCount(), 2);
}

TEST_F(CachedUpdates, CancelUndoesEverything) {
    query->Edit();
    query->FieldByName("TIPO").SetAsString("V");
    query->Post();
    // The new row takes only an id and goes in before row 1, so Last below still finds row 2.
    // Cancelling has to undo a change, an insert and a delete together and show the deleted row
    // again in its place.
    query->Insert();
    query->FieldByName("ID").SetAsInteger(9);
    query->Post();
    query->Last();
    query->Delete();
    query->CancelUpdates();
    EXPECT_FALSE(query->UpdatesPending());
    std::string seen;
    for (query->First(); !query->Eof(); query->Next())
        seen += query->FieldByName("ID").AsString() + query->FieldByName("TIPO").AsString() + " ";
    EXPECT_EQ(seen, "1I 2I ");
    EXPECT_EQ(Table(), "1:10:I 2:20:I ");
}

TEST_F(CachedUpdates, AppliedInsideATransactionRolledBackLeavesNothing) {
    query->Edit();
    query->FieldByName("VALOR").SetAsFloat(99);
    query->Post();
    database.StartTransaction();
    query->ApplyUpdates();
    database.Rollback();
    // The rollback undoes the table but not the query's own copy, which would go on showing 99;
    // cancelling brings back the 10 it read.
    query->CancelUpdates();
    EXPECT_EQ(Table(), "1:10:I 2:20:I ");
    EXPECT_EQ(query->FieldByName("VALOR").AsFloat(), 10);
}

TEST_F(CachedUpdates, AStatementThatChangesNoRowFails) {
    // The row vanishes behind the query's back, so the UPDATE by :OLD_ID matches nothing. Without
    // the error the edit would be lost unnoticed.
    Exec("DELETE FROM valmo_fin.credito WHERE id = 1");
    query->Edit();
    query->FieldByName("VALOR").SetAsFloat(11);
    query->Post();
    EXPECT_EQ(ErrorOf([&] { query->ApplyUpdates(); }), "Update failed");
    // A modify statement on DUAL changes its one row, and so passes (a refresh that writes nothing).
    update.ModifySQL().SetText("UPDATE DUAL SET DUMMY = DUMMY");
    query->ApplyUpdates();
    query->CommitUpdates();
}

TEST_F(CachedUpdates, WithoutCachedUpdatesPostWritesAtOnce) {
    query->Close();
    query->SetCachedUpdates(false);
    query->Open();
    query->Edit();
    query->FieldByName("TIPO").SetAsString("V");
    query->Post();
    EXPECT_EQ(Table(), "1:10:V 2:20:I ");
    query->Insert();
    query->FieldByName("ID").SetAsInteger(2);
    EXPECT_EQ(ErrorOf([&] { query->Post(); }), "ORA-00001: unique constraint (VALMO_FIN.CREDITO) violated");
    // A refused Post leaves the insert open, so the values can be corrected or, as here,
    // cancelled. Cancel returns to row 1, which is the row then deleted.
    EXPECT_EQ(query->State(), db::TDataSetState::dsInsert);
    query->Cancel();
    query->Delete();
    EXPECT_EQ(Table(), "2:20:I ");
}

TEST_F(CachedUpdates, RowsInsertedAfterAReopenStartEmptyWhateverTheLastOpenHeld) {
    query->Edit();
    query->FieldByName("TIPO").SetAsString("V");
    query->Post();
    for (int id = 3; id <= 4; ++id) {
        query->Insert();
        query->FieldByName("ID").SetAsInteger(id);
        query->FieldByName("VALOR").SetAsFloat(id * 1.5);
        query->FieldByName("TIPO").SetAsString("X");
        query->Post();
    }
    // Closing drops the posted changes without applying them: at the end row 1 still has its I,
    // and 3 and 4 never reached the table.
    query->Close();
    query->Open();
    // Three inserts, one more than before the reopen, so that rows which could take over earlier
    // storage and one beyond it are both checked for leftover values, old values included.
    for (int row = 0; row < 3; ++row) {
        query->Insert();
        for (const char* name : {"ID", "VALOR", "TIPO"}) {
            EXPECT_TRUE(query->FieldByName(name).IsNull()) << name;
            EXPECT_TRUE(query->FieldByName(name).OldValue().IsNull()) << name;
        }
        EXPECT_EQ(query->UpdateStatus(), db::TUpdateStatus::usInserted);
        query->FieldByName("ID").SetAsInteger(10 + row);
        query->Post();
    }
    EXPECT_EQ(query->RecordCount(), 5);
    query->ApplyUpdates();
    query->CommitUpdates();
    EXPECT_EQ(Table(), "1:10:I 2:20:I 10:: 11:: 12:: ");
}

TEST_F(CachedUpdates, BlobsKnowWhenTheyWereSet) {
    Exec("CREATE TABLE valmo_fis.empresa (codigo_empresa NUMBER(5), logotipo BLOB)");
    Exec("INSERT INTO valmo_fis.empresa (codigo_empresa) VALUES (1)");
    auto q = OpenCached("SELECT * FROM valmo_fis.empresa");
    q->Edit();
    EXPECT_FALSE(q->FieldByName("LOGOTIPO").Modified());
    // The length is given because the data holds a zero byte: built from the literal alone, the
    // string would stop after 4 of its 6 bytes.
    q->FieldByName("LOGOTIPO").SetAsBlob(std::string("\x89PNG\0x", 6));
    EXPECT_TRUE(q->FieldByName("LOGOTIPO").Modified());
    EXPECT_EQ(q->FieldByName("LOGOTIPO").AsBlob().size(), 6u);
    q->Cancel();
    EXPECT_FALSE(q->FieldByName("LOGOTIPO").Modified());
}

} // namespace
