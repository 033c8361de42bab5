// Tables: rows in index order, a client filter, edits written back by row id, refresh.
#include "db_fixture.h"

#include "platform/db/table.h"
#include "tests/error_of.h"

namespace {

using dbtest::ErrorOf;

// Runs a table component against a small work_cheque table and checks what each change to the view
// or the data does. The fixture creates the table and its index and inserts the rows before the
// component is pointed at them; opening is left to each test, since some set an index or attach
// fields first. Documents() walks the cursor from the first row to the end and joins the keys, so
// one string shows both order and filtering. It leaves the cursor past the last row, so a test
// that edits afterwards has to position it again.
class Table : public dbtest::DatabaseTest {
protected:
    Table() {
        Exec("CREATE table work_cheque (documento VARCHAR2(10) NOT NULL, nominal VARCHAR2(40), imprime NUMBER(1), "
             "sequencial_conta_corrente NUMBER(10))");
        Exec("CREATE INDEX AK_WORK_CHEQUE_DOCUMENTO ON WORK_CHEQUE(DOCUMENTO)");
        const char* rows[] = {"'3', 'C', 1, 5", "'1', 'A', 1, 5", "'2', 'B', 0, 5", "'4', 'D', 1, 6"};
        for (const char* r : rows) Exec(std::string("INSERT INTO work_cheque VALUES (") + r + ")");
        table.SetDatabaseName("Data_Base");
        table.SetTableName("work_cheque");
    }

    std::string Documents() {
        std::string out;
        for (table.First(); !table.Eof(); table.Next()) out += table.FieldByName("DOCUMENTO").AsString();
        return out;
    }

    db::TTable table{nullptr};
};

TEST_F(Table, RowsComeInIndexOrder) {
    table.Open();
    // With no index chosen, the rows come as they were inserted: 3, 1, 2, 4.
    EXPECT_EQ(Documents(), "3124");
    table.SetIndexName("AK_WORK_CHEQUE_DOCUMENTO");
    EXPECT_EQ(Documents(), "1234");
    table.SetIndexFieldNames("NOMINAL");
    // NOMINAL runs A to D in step with documents 1 to 4, so this order gives the same string as
    // the document index.
    EXPECT_EQ(Documents(), "1234");
    EXPECT_EQ(ErrorOf([&] { table.SetIndexName("NO_SUCH_INDEX"); }), ": Index not found: NO_SUCH_INDEX");
}

TEST_F(Table, TheFilterRunsOnTheClient) {
    table.SetIndexFieldNames("DOCUMENTO");
    table.Open();
    table.SetFilter("(imprime = 1) and (sequencial_conta_corrente = 5)");
    table.SetFiltered(true);
    // Document 2 fails on imprime = 0 and document 4 on account 6, which leaves 1 and 3.
    EXPECT_EQ(Documents(), "13");
    EXPECT_EQ(table.RecordCount(), 2);
    // A record edited out of the filter leaves the view.
    table.First();
    table.Edit();
    table.FieldByName("IMPRIME").SetAsInteger(0);
    table.Post();
    EXPECT_EQ(Documents(), "3");
    table.SetFiltered(false);
    // The edited record was only hidden, so it is back once the filter is off.
    EXPECT_EQ(Documents(), "1234");
    // A malformed expression is refused when it is set, even though filtering is off at this
    // point.
    EXPECT_EQ(testsupport::ErrorOf<rtl::EDatabaseError>([&] { table.SetFilter("imprime = = 1"); }),
              "ORA-00936: missing expression");
}

TEST_F(Table, EditsAreWrittenByRowId) {
    table.SetIndexFieldNames("DOCUMENTO");
    table.Open();
    ASSERT_TRUE(table.Locate("DOCUMENTO", rtl::Variant("2")));
    table.Edit();
    table.FieldByName("NOMINAL").SetAsString("Novo Nominal");
    table.Post();
    table.Append();
    table.FieldByName("DOCUMENTO").SetAsString("5");
    table.Post();
    EXPECT_EQ(Scalar("SELECT nominal FROM work_cheque WHERE documento = '2'"), "Novo Nominal");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM work_cheque"), "5");
    // The cursor is still on the row just appended, so this deletes document 5.
    table.Delete();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM work_cheque WHERE documento = '5'"), "0");
    // A field that the column's declaration refuses is refused on Post.
    table.Append();
    EXPECT_EQ(ErrorOf([&] { table.Post(); }), "ORA-01400: cannot insert NULL into (\"VALMO\".\"WORK_CHEQUE\".\"DOCUMENTO\")");
    table.Cancel();
}

TEST_F(Table, RefreshReadsAgainAndStays) {
    table.SetIndexFieldNames("DOCUMENTO");
    table.Open();
    table.Locate("DOCUMENTO", rtl::Variant("3"));
    // These two statements go past the table component, which sees them only after Refresh.
    Exec("UPDATE work_cheque SET nominal = 'Outro' WHERE documento = '3'");
    Exec("DELETE FROM work_cheque WHERE documento = '1'");
    table.Refresh();
    // Document 3 moves from third to second place once document 1 is gone, so the cursor has kept
    // its record and not its row number.
    EXPECT_EQ(table.FieldByName("DOCUMENTO").AsString(), "3");
    EXPECT_EQ(table.FieldByName("NOMINAL").AsString(), "Outro");
    EXPECT_EQ(table.RecordCount(), 3);
}

TEST_F(Table, PersistentFieldsBindByName) {
    db::TStringField documento(nullptr);
    documento.SetFieldName("DOCUMENTO");
    documento.SetDisplayLabel("Nº");
    documento.SetDataSet(&table);
    db::TFloatField valor(nullptr);
    valor.SetFieldName("IMPRIME");
    valor.SetDataSet(&table);
    table.Open();
    // The two attached fields replace the full set: the table has four columns, but only these are
    // exposed.
    EXPECT_EQ(table.FieldCount(), 2);
    EXPECT_EQ(&table.FieldByName("documento"), &documento);
    EXPECT_EQ(documento.Size, 10);
    EXPECT_EQ(table.FieldByName("DOCUMENTO").DisplayLabel(), "Nº");
    table.Close();
    db::TDateTimeField wrong(nullptr);
    wrong.SetFieldName("NOMINAL");
    wrong.SetDataSet(&table);
    EXPECT_EQ(ErrorOf([&] { table.Open(); }), "Type mismatch for field 'NOMINAL', expecting: DateTime actual: String");
    // Detached so that the next Open fails on the missing column and not on this type mismatch
    // again.
    wrong.SetDataSet(nullptr);
    db::TStringField missing(nullptr);
    missing.SetFieldName("NADA");
    missing.SetDataSet(&table);
    EXPECT_EQ(ErrorOf([&] { table.Open(); }), ": Field 'NADA' not found");
}

} // namespace
