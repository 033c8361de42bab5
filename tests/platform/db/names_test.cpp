// Names compared without regard to case, and fields found by name in short and long field lists.
#include "db_fixture.h"

#include "platform/rtl/text.h"

namespace {

using dbtest::DatabaseTest;

// Accented letters fold too, but an accent still counts: NÚMERO equals número and not NUMERO. A
// name that only begins another, such as CONTA and CONTA_CORRENTE, is different.
TEST(SameText, ComparesWithoutCaseAndStopsAtTheFirstDifference) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The signs guard against careless folding. In ASCII, @ and ` lie 32 apart, just like A and a,
    // and so do [ and {, so ignoring that bit without checking for a letter would make them equal.
    // Several pairs differ only in their last character, which a comparison of many bytes at a
    // time must not skip.
    const Case cases[] = {
        {"Data_Base", "DATA_BASE", true},   {"ID", "id", true},          {"ID", "IDX", false},
        {"CONTA", "CONTA_CORRENTE", false}, {"A_1", "a_1", true},        {"A@", "a`", false},
        {"", "", true},                     {"NÚMERO", "número", true},  {"NÚMERO", "NUMERO", false},
        {"AÇÃO", "ação", true},             {"ÇA", "ça_mais", false},
        {"sequencial_titulo_pagar", "SEQUENCIAL_TITULO_PAGAR", true},
        {"SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAS", false},
        {"CODIGO_[BANCO]", "codigo_{banco}", false},
        {"DESCRICAO_AÇÃO", "descricao_ação", true},
        {"SEQUENCIAL", "sequencial", true},   {"SEQUENCIAX", "sequencial", false},
        {"ABCDEFGH", "abcdefgh", true},       {"ABCDEFG@", "abcdefg`", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rtl::SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST_F(DatabaseTest, FieldsAreFoundByNameInShortAndLongListsTheFirstOfANameWinning) {
    struct Case {
        const char* sql;
        std::vector<std::pair<const char*, const char*>> found;  // name, value ("-" when not found)
    };
    // With a repeated name the first column wins: A gives 1 and not 3, and c1 gives 1 and not 11.
    // The longer lists hold ten and eleven columns. There, c11 is not found although there is an
    // eleventh column, because that column is also called c1.
    const Case cases[] = {
        {"SELECT 1 a, 2 b, 3 a FROM dual", {{"A", "1"}, {"b", "2"}, {"c", "-"}}},
        {"SELECT 1 c1, 2 c2, 3 c3, 4 c4, 5 c5, 6 c6, 7 c7, 8 c8, 9 c9, 10 c10, 11 c1 FROM dual",
         {{"c1", "1"}, {"C10", "10"}, {"c9", "9"}, {"c11", "-"}, {"Ç1", "-"}}},
        {"SELECT 1 c1, 2 c2, 3 c3, 4 c4, 5 c5, 6 c6, 7 c7, 8 c8, 9 c9, 10 \"Ação\" FROM dual",
         {{"AÇÃO", "10"}, {"ação", "10"}, {"C2", "2"}, {"acao", "-"}}},
    };
    for (const Case& c : cases) {
        auto q = Query(c.sql);
        q->Open();
        for (const auto& [name, value] : c.found) {
            // FindField answers a missing name with a null pointer, shown as "-" in the table.
            const db::TField* field = q->FindField(name);
            EXPECT_EQ(field ? field->AsString() : "-", value) << c.sql << ": " << name;
        }
    }
}

// Guards the memory of the last fields found: a name asked from one place whose text changes, and a name asked
// again after the query was reopened on other columns, find what the list holds now.
TEST_F(DatabaseTest, AFieldFoundBeforeIsNotTakenForAnotherNameAskedFromThePlaceOfTheFirst) {
    // Runs the same steps on a list of three columns and one of ten, so both the short and the
    // long search are covered.
    for (const char* columns : {"1 c1, 2 c2, 3 c3", "1 c1, 2 c2, 3 c3, 4 c4, 5 c5, 6 c6, 7 c7, 8 c8, 9 c9, 10 c10"}) {
        auto q = Query(std::string("SELECT ") + columns + " FROM dual");
        q->Open();
        std::string name = "c1";
        // The address of the text, which has to stay the same while the text changes; the check
        // inside the loop makes sure of it, as otherwise the test would prove nothing.
        const char* const place = name.data();
        const auto value = [&] {
            const db::TField* field = q->FindField(name);
            return field ? field->AsString() : "-";
        };
        EXPECT_EQ(value(), "1") << columns;
        // Asking for C2 right after c2 must give the same field, and c4x must give none even where
        // c4 exists.
        for (const auto& [asked, found] : {std::pair{"c2", "2"}, {"C2", "2"}, {"c4x", "-"}, {"c3", "3"}}) {
            name = asked;
            ASSERT_EQ(name.data(), place);
            EXPECT_EQ(value(), found) << columns << ": " << asked;
        }
        q->Close();
        q->SQL().SetText("SELECT 7 c3, 8 c1 FROM dual");
        q->Open();
        // The name is still c3 from the loop. It was the third column with 3 and is now the first
        // with 7, so a remembered position or field would show.
        EXPECT_EQ(value(), "7") << columns;
        name = "c2";
        EXPECT_EQ(value(), "-") << columns;
    }
}

} // namespace
