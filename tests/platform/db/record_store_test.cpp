// The flat rows of datasets: values of every kind and length read back as they were stored, rows going back
// to the store and cut again, edits and cached changes undone, and query rows read in turn into one buffer.
#include "db_fixture.h"

#include "platform/db/record_store.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using dbtest::ErrorOf;
using Kind = db::SqlValue::Kind;

// Texts on both sides of the inline bound, numbers of both kinds, a text in a NUMBER column, Null and an
// empty blob, each read back with its kind.
TEST(RecordStore, ValuesReadBackWithTheirKind) {
    const std::string eight(8, 'a'), nine(9, 'b'), long_(5000, 'c');
    const std::vector<db::SqlValue> values = {
        db::SqlValue::Text("x"),       db::SqlValue::Text(eight),  db::SqlValue::Text(nine),
        db::SqlValue::Text(long_),     db::SqlValue::Int(-7),      db::SqlValue::Real(2.5),
        db::SqlValue(),                db::SqlValue::Bytes(""),    db::SqlValue::Bytes(std::string("\0\1", 2)),
        db::SqlValue::Bytes(long_),
    };
    db::RecordStore store;
    store.SetColumns(values.size());
    std::vector<db::TRecord*> rows;
    for (int i = 0; i < 300; ++i) { // past the first block and arena chunk
        db::TRecord& r = store.Append();
        for (size_t c = 0; c < values.size(); ++c) store.Set(r, c, values[c]);
        rows.push_back(&r);
    }
    for (db::TRecord* r : rows)
        for (size_t c = 0; c < values.size(); ++c) EXPECT_EQ(store.Get(*r, c).ToValue(), values[c]) << c;
    store.SetText(*rows[0], 0, "");
    EXPECT_EQ(store.Get(*rows[0], 0).kind, Kind::Null) << "an empty text is Null";
}

// Rows freed and cut again, also after the width changed, start as Null rows and leave the others whole.
TEST(RecordStore, FreedRowsAreCutAgainEmpty) {
    db::RecordStore store;
    store.SetColumns(3);
    db::TRecord& kept = store.Append();
    store.SetText(kept, 2, "fica como estava");
    db::TRecord& freed = store.Allocate();
    store.SetInteger(freed, 0, 5);
    freed.status = db::TUpdateStatus::usInserted;
    freed.original = &store.Copy(freed);
    store.Free(freed);
    db::TRecord& again = store.Allocate();
    db::TRecord& alsoAgain = store.Allocate(); // the freed original
    for (db::TRecord* r : {&again, &alsoAgain}) {
        EXPECT_EQ(r->status, db::TUpdateStatus::usUnmodified);
        EXPECT_EQ(r->original, nullptr);
        for (size_t c = 0; c < 3; ++c) EXPECT_TRUE(store.Get(*r, c).IsNull());
    }
    EXPECT_EQ(store.Get(kept, 2).text, "fica como estava");

    store.Clear();
    store.SetColumns(40);
    db::TRecord& wide = store.Append();
    store.SetText(wide, 39, "última coluna");
    EXPECT_TRUE(store.Get(wide, 0).IsNull());
    EXPECT_EQ(store.Get(wide, 39).text, "última coluna");
}

class FlatRows : public dbtest::DatabaseTest {
protected:
    FlatRows() {
        Exec("CREATE TABLE valmo_fin.linha (id NUMBER(5), nome VARCHAR2(40), valor NUMBER(15,2), foto BLOB)");
        Exec("INSERT INTO valmo_fin.linha VALUES (1, 'curto', 1.5, NULL)");
        Exec("INSERT INTO valmo_fin.linha VALUES (2, NULL, NULL, NULL)");
        Exec("INSERT INTO valmo_fin.linha VALUES (3, 'um nome bem mais longo que a coluna', 3, NULL)");
        Exec("INSERT INTO valmo_fin.linha VALUES (4, NULL, NULL, NULL)");
    }

    std::string Rows(db::TDataSet& q) {
        std::string out;
        for (q.First(); !q.Eof(); q.Next())
            out += q.FieldByName("ID").AsString() + ":" + q.FieldByName("NOME").AsString() + ":" +
                   q.FieldByName("VALOR").AsString() + " ";
        return out;
    }
};

// Each row of a query is read into the buffer the last one used: a Null or an empty blob after a value is
// read as itself.
TEST_F(FlatRows, QueryRowsReadAsTheDatabaseHoldsThem) {
    auto photo = Query("UPDATE valmo_fin.linha SET foto = :foto WHERE id = :id");
    for (const auto& [id, bytes] : {std::pair{1, std::string("foto da linha 1")}, std::pair{2, std::string()}}) {
        photo->ParamByName("id").SetAsInteger(id);
        photo->ParamByName("foto").SetAsBlob(bytes);
        photo->ExecSQL();
    }
    auto q = Query("SELECT id, nome, valor, foto, ROWNUM n FROM valmo_fin.linha ORDER BY id");
    q->Open();
    EXPECT_EQ(Rows(*q), "1:curto:1,5 2:: 3:um nome bem mais longo que a coluna:3 4:: ");
    q->Locate("ID", 2);
    EXPECT_FALSE(q->FieldByName("FOTO").IsNull());
    EXPECT_EQ(q->FieldByName("FOTO").AsBlob(), "");
    q->Last();
    EXPECT_TRUE(q->FieldByName("NOME").IsNull());
    EXPECT_TRUE(q->FieldByName("VALOR").IsNull());
    EXPECT_TRUE(q->FieldByName("FOTO").IsNull());
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 4);
}

// An edit cancelled, a cached edit undone and a cached delete undone give back the values as read, inline
// and long alike, and the old values read as read while the changes stand.
TEST_F(FlatRows, EditsAndCachedChangesAreUndoneWhole) {
    auto q = OpenCached("SELECT id, nome, valor FROM valmo_fin.linha ORDER BY id");
    const std::string before = Rows(*q);
    q->Locate("ID", 3);
    q->Edit();
    q->FieldByName("NOME").SetAsString("novo");
    q->FieldByName("VALOR").SetAsFloat(9);
    q->Cancel();
    EXPECT_EQ(Rows(*q), before);

    q->Locate("ID", 3);
    q->Edit();
    q->FieldByName("NOME").SetAsString("troca");
    q->Post();
    q->Edit();
    q->FieldByName("NOME").SetAsString("outra");
    q->Post();
    EXPECT_EQ(q->FieldByName("NOME").OldValue().AsString(), "um nome bem mais longo que a coluna");
    q->First();
    q->Delete();
    EXPECT_EQ(q->RecordCount(), 3);
    q->CancelUpdates();
    EXPECT_EQ(Rows(*q), before);
    EXPECT_FALSE(q->UpdatesPending());
}

// Rows inserted at the cursor, some cancelled or deleted, keep their order and values as the store cuts
// rows again from those given back.
TEST_F(FlatRows, RowsInsertedAtTheCursorKeepTheirOrder) {
    auto q = OpenCached("SELECT id, nome, valor FROM valmo_fin.linha WHERE id < 0");
    for (int i = 1; i <= 600; ++i) {
        q->Insert();
        q->FieldByName("ID").SetAsInteger(i);
        q->FieldByName("NOME").SetAsString(i % 2 ? "ímpar" : "um par, em texto longo");
        if (i % 3 == 0) {
            q->Cancel();
            continue;
        }
        q->Post();
        if (i % 5 == 0) q->Delete();
    }
    std::string expected;
    for (int i = 600; i >= 1; --i)
        if (i % 3 && i % 5) expected += std::to_string(i) + ":" + (i % 2 ? "ímpar" : "um par, em texto longo") + ": ";
    EXPECT_EQ(Rows(*q), expected);
}

// A refused value leaves the one before it, and a blob's mark goes back with a cancelled edit.
TEST_F(FlatRows, RefusedValuesAndCancelledBlobsLeaveTheRowAsItWas) {
    auto q = OpenCached("SELECT id, nome, foto FROM valmo_fin.linha ORDER BY id");
    q->Locate("ID", 3);
    db::TField& nome = q->FieldByName("NOME");
    db::TField& foto = q->FieldByName("FOTO");
    q->Edit();
    nome.OnValidate = [](db::TField*) { throw rtl::Exception("recusado"); };
    EXPECT_EQ(ErrorOf([&] { nome.SetValue(rtl::Variant(std::string("x"))); }), "recusado");
    EXPECT_EQ(nome.AsString(), "um nome bem mais longo que a coluna");
    nome.OnValidate = nullptr;
    foto.SetAsBlob(std::string(100, '\xff'));
    EXPECT_TRUE(foto.Modified());
    q->Cancel();
    EXPECT_FALSE(foto.Modified());
    EXPECT_TRUE(foto.IsNull());
}

} // namespace
