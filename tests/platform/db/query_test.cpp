// Queries: parameters found in the SQL text, navigation, typed fields with old and new values, state
// and events.
#include "db_fixture.h"

#include "platform/rtl/format.h"

namespace {

using dbtest::DatabaseTest;
using dbtest::ErrorOf;

// The names in the order of their positions, spelled as the query keeps them.
std::vector<std::string> Names(db::TQuery& q) {
    std::vector<std::string> out;
    for (int i = 0; i < q.ParamCount(); ++i) out.push_back(q.Params()[i].Name());
    return out;
}

// A name counts once without regard to case and keeps its first spelling, so :chave adds nothing
// to :Chave. Colons inside quotes, in the comment and in 10::20 make no parameter, while a number
// such as :1 does.
TEST_F(DatabaseTest, ParametersComeFromTheText) {
    auto q = Query("SELECT :Chave, :1, :chave, '::not' X, 10::20 FROM DUAL /* :commented */ WHERE 'a:b' = :B");
    EXPECT_EQ(Names(*q), (std::vector<std::string>{"Chave", "1", "B"}));
    // Changing the SQL rebuilds the parameters, keeping the values of names that stay.
    q->ParamByName("CHAVE").SetAsInteger(7);
    // Between Clear and Add the text is empty, and the value 7 must outlive that moment. The name
    // then takes the spelling of the new text.
    q->SQL().Clear();
    q->SQL().Add("SELECT :chave K, :novo N FROM DUAL");
    EXPECT_EQ(Names(*q), (std::vector<std::string>{"chave", "novo"}));
    EXPECT_EQ(q->ParamByName("chave").AsInteger(), 7);
    // A parameter that was never given a value stops the query from opening.
    EXPECT_EQ(ErrorOf([&] { q->Open(); }), "No value for parameter 'novo'");
    // Clear counts as giving a value: the parameter becomes null, and the query opens.
    q->ParamByName("novo").Clear();
    q->Open();
    EXPECT_EQ(q->FieldByName("K").AsInteger(), 7);
    EXPECT_TRUE(q->FieldByName("N").IsNull());
    EXPECT_EQ(ErrorOf([&] { q->ParamByName("none"); }), "Parameter 'none' not found");
}

TEST_F(DatabaseTest, ANameUsedTwiceBindsOnce) {
    Exec("CREATE TABLE valmo_fin.m (conta NUMBER(10))");
    Exec("INSERT INTO valmo_fin.m VALUES (1)");
    Exec("INSERT INTO valmo_fin.m VALUES (2)");
    // The parameter stands in two places, and one value must fill both. With 0, DECODE compares
    // each account with itself, so both rows count; with 2, only the row holding 2 does.
    auto q = Query("SELECT COUNT(*) N FROM valmo_fin.m m WHERE m.conta = DECODE(:conta, 0, m.conta, :conta)");
    q->ParamByName("conta").SetAsFloat(0);
    q->Open();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 2);
    q->Close();
    q->ParamByName("conta").SetAsFloat(2);
    q->Open();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 1);
}

TEST_F(DatabaseTest, ParametersCopyByPosition) {
    auto source = Query("SELECT :a A, :b B FROM DUAL");
    source->ParamByName("a").SetAsString("x");
    source->ParamByName("b").SetAsDateTime(rtl::EncodeDate(2024, 1, 2));
    auto copy = Query("SELECT * FROM (SELECT :a A, :b B FROM DUAL) WHERE A = :pChaveUnica");
    // The copy begins with the same :a and :b, so the positions agree. Its third parameter, the
    // last one, has no partner in the source, and the loop stops before it: 3 - 1 = 2 assignments.
    for (int i = 0; i < copy->ParamCount() - 1; ++i) copy->Params()[i].Assign(source->Params()[i]);
    copy->ParamByName("pChaveUnica").SetAsString("x");
    copy->Open();
    // Assign must carry the kind along with the value: a date passed on as a bare number would
    // give a number column here.
    EXPECT_EQ(copy->FieldByName("B").DataType(), db::TFieldType::ftDateTime);
    EXPECT_EQ(copy->FieldByName("B").AsDateTime(), rtl::EncodeDate(2024, 1, 2));
}

// Shows that Eof and Bof are states beside the current row, not places outside the rows. With rows
// present there is a current row even when one of them is true.
TEST_F(DatabaseTest, NavigationKeepsTheLastRowAtEof) {
    Exec("CREATE TABLE t (n NUMBER)");
    for (int i = 1; i <= 3; ++i) Exec("INSERT INTO t VALUES (" + std::to_string(i) + ")");
    auto q = Query("SELECT n FROM t ORDER BY n");
    q->Open();
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->RecordCount(), 3);
    std::vector<int> seen;
    // The third Next finds no further row: it sets Eof and stays on row 3, which is why the fields
    // still read 3 after the loop.
    for (; !q->Eof(); q->Next()) seen.push_back(q->FieldByName("N").AsInteger());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q->FieldByName("n").AsInteger(), 3);
    EXPECT_EQ(q->RecNo(), 3);
    // Prior from Eof goes to row 2, not to row 3, because row 3 was still the current one.
    q->Prior();
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName("n").AsInteger(), 2);
    q->First();
    q->Prior();
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->FieldByName("n").AsInteger(), 1);
    // Last sets Eof at once, although the last row is current, so a loop testing Eof after Last
    // would not run.
    q->Last();
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->Locate("N", rtl::Variant(2)));
    EXPECT_EQ(q->RecNo(), 2);
    // A search that finds nothing leaves the position where it was.
    EXPECT_FALSE(q->Locate("N", rtl::Variant(9)));
    EXPECT_EQ(q->RecNo(), 2);

    // Without rows Bof and Eof are both true. The fields still exist, and read as null or as empty
    // text.
    auto empty = Query("SELECT n FROM t WHERE n > 9");
    empty->Open();
    EXPECT_TRUE(empty->Eof() && empty->Bof() && empty->IsEmpty());
    EXPECT_TRUE(empty->FieldByName("N").IsNull());
    EXPECT_EQ(empty->FieldByName("N").AsString(), "");
}

TEST_F(DatabaseTest, FieldsTakeTypesSizesAndScalesFromTheDeclaration) {
    Exec("CREATE TABLE valmo_fin.p (id NUMBER(18), valor NUMBER(15,2), nome VARCHAR2(40), data DATE, logo BLOB)");
    Exec("INSERT INTO valmo_fin.p VALUES (123456789012345678, 1234.5, 'Ação', TO_DATE('25/12/2024 10:30', 'DD/MM/YYYY HH24:MI'), NULL)");
    // The last two columns are expressions, so their types come from the functions: TO_DATE of a
    // null is still a date, and SUBSTR(nome, 1, 2) has size 2 and not the 40 of its column.
    auto q = Query("SELECT p.*, TO_DATE(NULL) NADA, SUBSTR(nome, 1, 2) CURTO FROM valmo_fin.p p");
    q->Open();
    struct Expect {
        const char* field;
        db::TFieldType type;
        int size, precision, scale;
    };
    // For numbers the declaration goes into precision and scale, and the size stays 0; for text it
    // goes into the size. NUMBER(18) is a float field as well, with scale 0.
    const Expect table[] = {
        {"ID", db::TFieldType::ftFloat, 0, 18, 0},     {"VALOR", db::TFieldType::ftFloat, 0, 15, 2},
        {"NOME", db::TFieldType::ftString, 40, 0, 0},  {"DATA", db::TFieldType::ftDateTime, 0, 0, 0},
        {"LOGO", db::TFieldType::ftBlob, 0, 0, 0},     {"NADA", db::TFieldType::ftDateTime, 0, 0, 0},
        {"CURTO", db::TFieldType::ftString, 2, 0, 0},
    };
    for (const Expect& e : table) {
        const db::TField& f = q->FieldByName(e.field);
        EXPECT_EQ(f.DataType(), e.type) << e.field;
        EXPECT_EQ(f.Size, e.size) << e.field;
        EXPECT_EQ(f.Precision, e.precision) << e.field;
        EXPECT_EQ(f.Scale, e.scale) << e.field;
    }
    // Default settings are the Brazilian ones: comma for decimals, point for thousands, day before
    // month.
    rtl::TFormatSettings br;
    EXPECT_EQ(q->FieldByName("ID").AsString(br), "123456789012345678");
    // The value lies above 2^53, where doubles are 16 apart, so a double could not hold it. The
    // field must keep the integer although its type is ftFloat.
    EXPECT_EQ(q->FieldByName("ID").AsLargeInt(), 123456789012345678);
    EXPECT_EQ(q->FieldByName("VALOR").AsString(br), "1234,5");
    EXPECT_EQ(q->FieldByName("VALOR").Value().Type(), rtl::VarType::Double);
    EXPECT_EQ(q->FieldByName("DATA").AsString(br), "25/12/2024 10:30:00");
    EXPECT_EQ(q->FieldByName("DATA").Value().Type(), rtl::VarType::Date);
    EXPECT_TRUE(q->FieldByName("NADA").IsNull());
    // In the format the comma asks for grouping and the point marks the decimals; the characters
    // written come from the settings. So 1234.5 shows as 1.234,50.
    q->FieldByName("VALOR").DisplayFormat = ",0.00";
    EXPECT_EQ(q->FieldByName("VALOR").DisplayText(br), "1.234,50");
}

TEST_F(DatabaseTest, OpenNeedsAQueryAndExecSqlCountsRows) {
    Exec("CREATE TABLE t (n NUMBER)");
    auto insert = Query("INSERT INTO t VALUES (1)");
    // Errors of a dataset begin with its name, which is empty here, hence the leading colon.
    EXPECT_EQ(ErrorOf([&] { insert->Open(); }), ": Error creating cursor handle");
    // The refused Open must not have run the insert on its way; a row here would mean that it had.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM t"), "0");
    insert->ExecSQL();
    insert->ExecSQL();
    // Both runs of the insert left a row, and the count returned is the number of rows changed.
    EXPECT_EQ(Exec("UPDATE t SET n = n + 1"), 2);
    auto bad = Query("SELECT * FROM nowhere");
    // Prepare alone already reports the missing table, before any attempt to open.
    EXPECT_EQ(ErrorOf([&] { bad->Prepare(); }), "ORA-00942: table or view does not exist");
}

TEST_F(DatabaseTest, EditingNeedsAnEditableDataset) {
    auto q = Query("SELECT 1 N FROM DUAL");
    q->Open();
    // A plain query, without cached updates, has nowhere to keep a change, so Edit itself is
    // refused.
    EXPECT_EQ(ErrorOf([&] { q->Edit(); }), ": Cannot modify a read-only dataset");
    EXPECT_EQ(ErrorOf([&] { q->FieldByName("N").SetAsInteger(2); }), ": Dataset not in edit or insert mode");
}

TEST_F(DatabaseTest, StateEventsAndOldValues) {
    auto q = Query("SELECT 1 N, 'a' S FROM DUAL");
    q->SetName("Q");
    q->SetCachedUpdates(true);
    std::vector<std::string> events;
    // Makes a handler that records its own name. The name is captured by value because the handler
    // outlives the call that made it, and the list by reference so that all the handlers write to
    // the same one.
    const auto log = [&](const char* name) { return [&events, name](db::TDataSet*) { events.push_back(name); }; };
    q->BeforeOpen = log("BeforeOpen");
    q->AfterOpen = log("AfterOpen");
    q->BeforeEdit = log("BeforeEdit");
    q->BeforePost = log("BeforePost");
    q->AfterPost = log("AfterPost");
    q->BeforeInsert = log("BeforeInsert");
    q->AfterInsert = log("AfterInsert");
    q->BeforeDelete = log("BeforeDelete");
    q->AfterDelete = log("AfterDelete");
    q->AfterScroll = log("AfterScroll");
    q->Open();
    q->Edit();
    EXPECT_EQ(q->State(), db::TDataSetState::dsEdit);
    q->FieldByName("N").SetAsInteger(5);
    // The write changes the new value only; the old one stays as it was read.
    EXPECT_EQ(q->FieldByName("N").OldValue().AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("N").NewValue().AsInteger(), 5);
    q->Post();
    EXPECT_EQ(q->State(), db::TDataSetState::dsBrowse);
    // Post ends the edit, but with cached updates the row still counts as modified.
    EXPECT_EQ(q->UpdateStatus(), db::TUpdateStatus::usModified);
    q->Insert();
    EXPECT_EQ(q->State(), db::TDataSetState::dsInsert);
    // An inserted row was never read, so its old value is null.
    EXPECT_TRUE(q->FieldByName("N").OldValue().IsNull());
    // Drops the new row and returns to the single row read, which Delete then removes.
    q->Cancel();
    q->Delete();
    EXPECT_TRUE(q->IsEmpty());
    // The order is part of the contract, as handlers depend on it. Post brings no AfterScroll,
    // opening and deleting bring one each, and Insert with its Cancel brings one in all.
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeOpen", "AfterOpen", "AfterScroll", "BeforeEdit", "BeforePost",
                                                "AfterPost", "BeforeInsert", "AfterInsert", "AfterScroll",
                                                "BeforeDelete", "AfterDelete", "AfterScroll"}));
    EXPECT_EQ(q->RecordCount(), 0);
}

// The credit screen sums float-bound receipts in SQL and compares the total with the credit; the
// remessa number reads back as plain text.
TEST_F(DatabaseTest, MoneySummedInSqlReadsAsItsExactTotal) {
    Exec("CREATE TABLE valmo_fin.recebimento (credito NUMBER(10), valor NUMBER(15,2), arquivo VARCHAR2(20))");
    auto insert = Query("INSERT INTO valmo_fin.recebimento VALUES (1, :valor, 'PG150304')");
    // Eighty-two receipts of 0.01 make 0.82. Added up as binary doubles they gather rounding
    // errors, which is just what the comparison with the credit must not see.
    for (int i = 0; i < 82; ++i) {
        insert->ParamByName("valor").SetAsFloat(0.01);
        insert->ExecSQL();
    }
    // REMESSA takes the last two characters of the file name: PG150304 gives 04, read as 4, plus 1
    // gives 5.
    auto q = Query("SELECT SUM(valor) TOTAL, COUNT(*) N, NVL(MAX(TO_NUMBER(SUBSTR(arquivo, LENGTH(arquivo) - 1, 2))) + 1, 0) "
                   "REMESSA FROM valmo_fin.recebimento HAVING SUM(valor) <= :credito");
    q->ParamByName("credito").SetAsFloat(0.82);
    q->Open();
    // A total even slightly above 0.82 would fail the HAVING and return no row, so this is checked
    // before any field is read.
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName("TOTAL").AsFloat(), 0.82);
    EXPECT_EQ(q->FieldByName("TOTAL").AsString(), "0,82");
    EXPECT_EQ(q->FieldByName("REMESSA").AsString(), "5");
}

} // namespace

namespace {

// Field settings belong to one opening. The test changes three of them, reopens on the same
// columns and expects the defaults, even if the description of the columns is reused.
TEST_F(DatabaseTest, AReopenWithTheSameColumnsStartsFromFreshFieldSettings) {
    auto q = Query("SELECT :v VALOR, 'x' NOME FROM DUAL");
    q->SetCachedUpdates(true);
    q->ParamByName("v").SetAsFloat(1.5);
    q->Open();
    db::TField& valor = q->FieldByName("VALOR");
    valor.DisplayFormat = "0.000";
    valor.ReadOnly = true;
    int changes = 0;
    valor.OnChange = [&changes](db::TField*) { ++changes; };
    q->Close();
    // A closed query has no fields to find, so a field must be fetched again after each Open.
    EXPECT_EQ(q->FindField("VALOR"), nullptr);
    q->ParamByName("v").SetAsFloat(2.25);
    q->Open();
    db::TField& again = q->FieldByName("VALOR");
    EXPECT_EQ(again.AsFloat(), 2.25);
    EXPECT_EQ(again.DisplayFormat, "");
    EXPECT_FALSE(again.ReadOnly);
    q->Edit();
    // The write passes only because ReadOnly was reset, and the count stays 0 only because the old
    // OnChange is gone.
    again.SetAsFloat(3);
    EXPECT_EQ(changes, 0);
    q->Cancel();
    // Other columns give fields of their own.
    q->Close();
    q->SQL().SetText("SELECT 'y' NOME, 7 CODIGO FROM DUAL");
    q->Open();
    EXPECT_EQ(q->FieldCount(), 2);
    EXPECT_EQ(q->FindField("VALOR"), nullptr);
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 7);
}

} // namespace

namespace {

// The size of a text field counts characters, not bytes: çãoéí has 5 characters but takes 9 bytes
// in UTF-8 and is stored whole, while a sixth character is cut.
TEST_F(DatabaseTest, TextWritesAreCutToTheFieldAndReadBackAppended) {
    Exec("CREATE TABLE valmo_fin.nota (nome VARCHAR2(5), valor NUMBER(15,2))");
    Exec("INSERT INTO valmo_fin.nota VALUES ('velho', 2.5)");
    auto q = OpenCached("SELECT nome, valor FROM valmo_fin.nota");
    db::TField& nome = q->FieldByName("NOME");
    q->Edit();
    const struct {
        std::string_view written;
        const char* stored;
    } writes[] = {{"abc", "abc"}, {"abcdefgh", "abcde"}, {"çãoéí", "çãoéí"}, {"çãoéíú", "çãoéí"}, {"", ""}};
    for (const auto& w : writes) {
        nome.SetAsString(w.written);
        EXPECT_EQ(nome.AsString(), w.stored) << w.written;
        // Empty text is null, as in Oracle.
        EXPECT_EQ(nome.IsNull(), w.written.empty()) << w.written;
    }
    nome.SetAsString("novo");
    // A handler that throws refuses the write: the exception reaches the caller, and the field
    // keeps "novo".
    nome.OnValidate = [](db::TField*) { throw rtl::Exception("recusado"); };
    EXPECT_EQ(ErrorOf([&] { nome.SetAsString(std::string_view("outro")); }), "recusado");
    EXPECT_EQ(nome.AsString(), "novo");
    nome.OnValidate = nullptr;

    // Appending adds to what the text already holds. The bracket stays in front, novo and 2,5
    // follow, and the null field at the end adds nothing.
    std::string out = "[";
    nome.AppendAsString(out);
    q->FieldByName("VALOR").AppendAsString(out);
    nome.Clear();
    nome.AppendAsString(out);
    EXPECT_EQ(out, "[novo2,5");
}

TEST_F(DatabaseTest, NumberWritesKeepTheirKindAndCanBeRefused) {
    Exec("CREATE TABLE valmo_fin.nota (valor NUMBER(15,2), vezes NUMBER(5))");
    Exec("INSERT INTO valmo_fin.nota VALUES (2.5, 1)");
    auto q = OpenCached("SELECT valor, vezes FROM valmo_fin.nota");
    db::TField& valor = q->FieldByName("VALOR");
    db::TField& vezes = q->FieldByName("VEZES");
    // A field can be written only while its dataset is editing or inserting, so the write before
    // Edit is refused.
    EXPECT_EQ(ErrorOf([&] { vezes.SetAsInteger(3); }), q->Name() + ": Dataset not in edit or insert mode");
    q->Edit();
    valor.SetAsFloat(1.25);
    EXPECT_EQ(valor.AsString(), "1,25");
    // Text written to a number field is stored as a number, so the leading zero is lost.
    vezes.SetAsString("042");
    EXPECT_EQ(vezes.AsString(), "42");
    valor.SetAsString("7");
    valor.OnValidate = [](db::TField*) { throw rtl::Exception("recusado"); };
    // The refused 9 must not replace the 7 written before it.
    EXPECT_EQ(ErrorOf([&] { valor.SetAsFloat(9); }), "recusado");
    EXPECT_EQ(valor.AsString(), "7");
    valor.OnValidate = nullptr;
    // Writing over a null must work like writing over a value.
    vezes.Clear();
    vezes.SetAsInteger(5);
    q->Post();
    EXPECT_EQ(q->FieldByName("VALOR").AsFloat(), 7);
    EXPECT_EQ(q->FieldByName("VEZES").AsInteger(), 5);
    // Post has left the edit state, so the same write is refused again.
    EXPECT_EQ(ErrorOf([&] { vezes.SetAsInteger(3); }), q->Name() + ": Dataset not in edit or insert mode");
}

// Text written into a number field reads as StrToFloat reads it.
TEST_F(DatabaseTest, TextWrittenIntoANumberFieldIsConverted) {
    Exec("CREATE TABLE valmo_fin.nota (valor NUMBER(15,2))");
    Exec("INSERT INTO valmo_fin.nota VALUES (0)");
    auto q = OpenCached("SELECT valor FROM valmo_fin.nota");
    db::TField& valor = q->FieldByName("VALOR");
    q->Edit();
    // Blanks around a number and a plus sign are accepted, and the comma is the decimal separator.
    // The last number is compared as a double, since both sides round to the same one.
    const std::pair<const char*, double> writes[] = {
        {"042", 42}, {" 7 ", 7}, {"+5", 5}, {"-12", -12}, {"0", 0}, {"1,5", 1.5},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& [text, expected] : writes) {
        valor.SetAsString(text);
        EXPECT_EQ(valor.AsFloat(), expected) << text;
    }
    // A point is not the decimal separator here, hexadecimal is not read, and a blank inside the
    // number is an error. The message quotes the text as it was written.
    for (const char* bad : {"1.5", "$1F", "1 2"})
        EXPECT_EQ(ErrorOf([&] { valor.SetAsString(bad); }), "'" + std::string(bad) + "' is not a valid floating point value");
    // Nothing but blanks clears the field, as empty text does, instead of raising the error.
    valor.SetAsString("  ");
    EXPECT_TRUE(valor.IsNull());
}

TEST_F(DatabaseTest, AFloatReadsAsTextAsAWholeNumberOnlyWhenItIsOne) {
    Exec("CREATE TABLE valmo_fin.nota (valor NUMBER(15,2))");
    Exec("INSERT INTO valmo_fin.nota VALUES (0)");
    auto q = OpenCached("SELECT valor FROM valmo_fin.nota");
    q->Edit();
    db::TField& valor = q->FieldByName("VALOR");
    // Minus zero loses its sign. Whole numbers are written out up to 15 digits, so 999999999999999
    // appears in full, while 1e15 would need 16 and turns to the exponent form.
    const struct {
        double value;
        const char* text;
    } reads[] = {{-0.0, "0"},    {-3, "-3"},       {0.5, "0,5"}, {-2.25, "-2,25"},
                 {1e15, "1E15"}, {-1e15, "-1E15"}, {999999999999999, "999999999999999"}};
    for (const auto& r : reads) {
        valor.SetAsFloat(r.value);
        // Starts empty at each turn, so the appended text can be compared directly with AsString;
        // the two ways of reading must agree.
        std::string appended;
        valor.AppendAsString(appended);
        EXPECT_EQ(valor.AsString(), r.text) << r.value;
        EXPECT_EQ(appended, r.text) << r.value;
    }
}

} // namespace

namespace {

// What a statement run again from the cache must still do: a reopen binds the new values and reads the rows
// of the moment, new SQL runs its own statement, and a table made again is read and written as it now is.
TEST_F(DatabaseTest, AReopenRunsItsStatementAgainUntilTheTextOrTheTableChanges) {
    Exec("CREATE TABLE valmo_fin.banco (codigo NUMBER(5), nome VARCHAR2(10))");
    Exec("INSERT INTO valmo_fin.banco VALUES (1, 'um')");
    auto q = Query("SELECT nome FROM valmo_fin.banco WHERE codigo = :codigo");
    // Closes, binds and opens again with whatever text the query holds at the moment, so the same
    // helper serves before and after the SQL changes.
    const auto nameOf = [&](int codigo) {
        q->Close();
        q->ParamByName("CODIGO").SetAsInteger(codigo);
        q->Open();
        return q->IsEmpty() ? std::string("none") : q->FieldByName("NOME").AsString();
    };
    EXPECT_EQ(nameOf(1), "um");
    // The row with code 2 doesn't exist yet. The same call finds it after the insert, which shows
    // that a reopen reads the table again and not the rows of an earlier run.
    EXPECT_EQ(nameOf(2), "none");
    auto insert = Query("INSERT INTO valmo_fin.banco VALUES (:codigo, :nome)");
    // One query runs twice with other values, so the second row must not repeat the first.
    for (const auto& [codigo, nome] : {std::pair{2, "dois"}, std::pair{3, "tres"}}) {
        insert->ParamByName("codigo").SetAsInteger(codigo);
        insert->ParamByName("nome").SetAsString(nome);
        insert->ExecSQL();
    }
    EXPECT_EQ(nameOf(2), "dois");
    EXPECT_EQ(nameOf(3), "tres");

    // The column keeps its name and the parameter stays; only the exclamation mark shows that the
    // new text ran.
    q->SQL().SetText("SELECT nome || '!' nome FROM valmo_fin.banco WHERE codigo = :codigo");
    EXPECT_EQ(nameOf(3), "tres!");

    Exec("DROP TABLE valmo_fin.banco");
    Exec("CREATE TABLE valmo_fin.banco (codigo NUMBER(5), nome VARCHAR2(10), agencia NUMBER(5))");
    Exec("INSERT INTO valmo_fin.banco VALUES (4, 'quatro', 1)");
    // The query names its column, so the added agencia doesn't disturb it.
    EXPECT_EQ(nameOf(4), "quatro!");
    // The insert lists no columns. Its two values fitted the old table and are too few for the
    // three columns of the new one, so it has to be checked against the table as it is now.
    EXPECT_EQ(ErrorOf([&] { insert->ExecSQL(); }), "ORA-00947: not enough values");
}

TEST_F(DatabaseTest, AReopenDescribesAgainWhatMayHaveChanged) {
    Exec("CREATE TABLE valmo_fin.conta (codigo NUMBER(5), nome VARCHAR2(10))");
    Exec("INSERT INTO valmo_fin.conta VALUES (1, 'caixa')");
    auto table = Query("SELECT * FROM valmo_fin.conta");
    table->Open();
    table->Close();
    Exec("DROP TABLE valmo_fin.conta");
    // The same number of columns, another type.
    Exec("CREATE TABLE valmo_fin.conta (codigo NUMBER(5), nome DATE)");
    // Both tables have two columns with the same names, so a check of the count or the names alone
    // would miss the change; the type must be read again.
    table->Open();
    EXPECT_EQ(table->FieldByName("NOME").DataType(), db::TFieldType::ftDateTime);

    // A column that is only a bind takes the type of the value bound at each open.
    auto bound = Query("SELECT :v VALOR FROM DUAL");
    bound->ParamByName("v").SetAsFloat(1.5);
    bound->Open();
    EXPECT_EQ(bound->FieldByName("VALOR").DataType(), db::TFieldType::ftFloat);
    bound->Close();
    // The text of the query stays the same and only the kind of the bound value changes, so the
    // field's type can't be kept from the first opening.
    bound->ParamByName("v").SetAsString("um");
    bound->Open();
    EXPECT_EQ(bound->FieldByName("VALOR").DataType(), db::TFieldType::ftString);
    EXPECT_EQ(bound->FieldByName("VALOR").AsString(), "um");
}

} // namespace
