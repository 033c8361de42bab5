// The field-and-operator lookup on the embedded database, driven as a user would: the WHERE line each
// search writes with the rows it finds (the value always a bind, an apostrophe included), a second search
// replacing the first, title clicks ordering, keys, and what Open hands back.
#include "base/lookups/pesquisa_global2.h"
#include "tests/base/lookups/lookup_database.h"

#include "platform/ui/data/dbgrid.h"
#include "platform/ui/form_loader.h"

namespace {

using lookuptest::Codes;

// Drives a modal lookup dialog with scripted user steps and checks the SQL it builds, the rows it
// finds and the value it returns. Steps queued on user play while dialog.Open runs, so a test
// writes its script before the call that consumes it, and checks inside Do see the dialog while it
// is still open. The dialog wraps this SELECT as a subquery and puts the search and ordering lines
// after markers of their own. Checks placed after Open cover the returned value and the state left
// in the query.
const char* const kSql = "SELECT CODIGO, NOME, CIDADE FROM CLIENTE";

class PesquisaGlobal2 : public lookuptest::LookupDatabase {
protected:
    PesquisaGlobal2() : dialog(ui::CreateForm<base::TF_PesquisaGlobal2>(application)) {}
    // The fixture owns the form. Deleting it in this destructor's body makes it go before the
    // application and database members of the base class.
    ~PesquisaGlobal2() override { delete &dialog; }

    // Finds the operator by its text, so the cases do not depend on list positions. It runs while
    // the script is being queued, before Open, so the form needs its operator list as soon as it
    // is created.
    int Operator(const std::string& op) const { return dialog.ComboBox2->Items().IndexOf(op); }

    // Checks the search line after the WHERE marker and the rows at this step.
    void See(const std::string& whereLine, const Codes& rows) {
        // Both arguments are copied into the step because it runs later, inside Open, when the
        // caller's temporary string is gone.
        user.Do([this, whereLine, rows](ui::TForm&) {
            const rtl::TStrings& sql = dialog.Query->SQL();
            EXPECT_EQ(sql.IndexOf("/* Clausula WHERE */"), 3);
            EXPECT_EQ(sql[4], whereLine);
            EXPECT_EQ(Column(*dialog.Query), rows) << whereLine;
        });
    }

    base::TF_PesquisaGlobal2& dialog;
};

TEST_F(PesquisaGlobal2, EachSearchWritesOneWhereLineWithTheValueBound) {
    struct Case {
        // Position in ComboBox1 counted from 0, unlike the result field passed to Open, which
        // counts from 1.
        int field; // CODIGO, NOME, CIDADE
        const char* op;
        const char* caseButton;
        const char* value;
        const char* whereLine;
        const char* bound;
        Codes rows;
    };
    // Wildcards go into the bound value, not the SQL text: "ana" becomes %ANA% and finds Ana and
    // Mariana, while " JOÃO " is trimmed and lowered to joão%. The >= case also finds São Paulo,
    // because ã compares above the n of Santos. The last value finds nothing, as its quotes are
    // just part of the name compared.
    const Case cases[] = {
        {1, "Contendo", "RadioMaiuscula", "ana", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA", "%ANA%", {"1", "5"}},
        {1, "Iniciado", "RadioMinuscula", " JOÃO ", "WHERE Lower(\"NOME\") LIKE :VALOR_PESQUISA", "joão%", {"2"}},
        {1, "Finalizado", "RadioIdentico", "Lima", "WHERE \"NOME\" LIKE :VALOR_PESQUISA", "%Lima", {"3"}},
        {1, "Finalizado", "RadioIdentico", "lima", "WHERE \"NOME\" LIKE :VALOR_PESQUISA", "%lima", {}},
        {1, "Contendo", "RadioMaiuscula", "d'ávila", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA", "%D'ÁVILA%", {"2"}},
        {2, "=", "RadioIdentico", "Campinas", "WHERE \"CIDADE\" = :VALOR_PESQUISA", "Campinas", {"1", "4"}},
        {2,
         "<>",
         "RadioMaiuscula",
         "campinas",
         "WHERE Upper(\"CIDADE\") <> :VALOR_PESQUISA",
         "CAMPINAS",
         {"2", "3", "5"}},
        {2, ">=", "RadioIdentico", "Santos", "WHERE \"CIDADE\" >= :VALOR_PESQUISA", "Santos", {"2", "3", "5"}},
        {1, "=", "RadioIdentico", "x' OR '1'='1", "WHERE \"NOME\" = :VALOR_PESQUISA", "x' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        user.Select("ComboBox1", c.field).Select("ComboBox2", Operator(c.op)).Click(c.caseButton);
        user.Type("Word_Search", c.value).Click("B_Pesquisa");
        See(c.whereLine, c.rows);
        user.Do([this, c](ui::TForm&) { EXPECT_EQ(dialog.Query->ParamByName("VALOR_PESQUISA").AsString(), c.bound); });
    }
    user.CloseForm();
    EXPECT_TRUE(dialog.Open(kSql, 1, 2, 1, base::pgWordSearch).IsNull());
    EXPECT_EQ(dialog.Query->SQL().Count(), 6); // each search replaced the line before it
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal2, TitleClicksOrderAscendingAndKeepTheSearch) {
    user.Type("Word_Search", "a").Click("B_Pesquisa");
    for (int i = 0; i < 2; ++i) // the second click sorts the same way
        user.Do([this](ui::TForm&) { ui::user::ClickTitle(*dialog.DBGrid1, 2); });
    user.Do([this](ui::TForm&) {
        const rtl::TStrings& sql = dialog.Query->SQL();
        EXPECT_EQ(sql.Text(), "SELECT * FROM (\r\n" + std::string(kSql) +
                                  "\r\n)\r\n/* Clausula WHERE */\r\nWHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA\r\n"
                                  "/* Clausula ORDER BY */\r\nORDER BY \"CIDADE\"\r\n");
        // All five names match "a", so the full order shows: São Paulo comes last because ã sorts
        // after the o of Sorocaba.
        EXPECT_EQ(Column(*dialog.Query, "CIDADE"), (Codes{"Campinas", "Campinas", "Santos", "Sorocaba", "São Paulo"}));
    });
    user.Click("B_Cancela");
    dialog.Open(kSql, 1, 2, 1, base::pgWordSearch);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal2, OpenHandsBackTheResultFieldOfTheChosenRow) {
    // Enter in the search panel searches and moves to the grid; Enter there accepts.
    user.Type("Word_Search", "carla\r").Do([this](ui::TForm& form) {
        EXPECT_EQ(form.ActiveControl(), dialog.DBGrid1);
    });
    user.Key(ui::VK_RETURN);
    EXPECT_EQ(dialog.Open(kSql, 3, 2, 1, base::pgWordSearch).AsString(), "Campinas");
    EXPECT_FALSE(dialog.Query->Active());

    // The search line keeps its text; F3 searches again, a double click accepts.
    user.Do([this](ui::TForm&) { EXPECT_EQ(dialog.Word_Search->Text(), "carla"); });
    // The result "4" shows that F3 really searched with the kept text: the unfiltered list would
    // start at customer 1.
    user.Key(ui::VK_F(3)).DoubleClick("DBGrid1");
    EXPECT_EQ(dialog.Open(kSql, 1, 2, 1, base::pgWordSearch).AsString(), "4");

    user.Key(ui::VK_ESCAPE);
    EXPECT_TRUE(dialog.Open(kSql, 1, 2, 1, base::pgWordSearch).IsNull());
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal2, TheSingleStyleHidesTheSearchPanel) {
    user.Do([this](ui::TForm&) {
        EXPECT_FALSE(dialog.Panel1->Visible());
        EXPECT_FALSE(dialog.B_Pesquisa->Visible());
        EXPECT_FALSE(dialog.Pesquisar1->Enabled);
        EXPECT_EQ(Column(*dialog.Query), (Codes{"1", "2", "3", "4", "5"}));
    });
    // Enter accepts the focused first row without a search, and result field 2 is its NOME.
    user.Key(ui::VK_RETURN);
    EXPECT_EQ(dialog.Open(kSql, 2, 1, 1, base::pgSingle).AsString(), "Ana Souza");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal2, PredicadoNamesTheBindParameter) {
    const std::pair<const char*, const char*> cases[] = {{"Contendo", "LIKE :VALOR_PESQUISA"},
                                                         {"Iniciado", "LIKE :VALOR_PESQUISA"},
                                                         {"Finalizado", "LIKE :VALOR_PESQUISA"},
                                                         {"<=", "<= :VALOR_PESQUISA"},
                                                         {"<>", "<> :VALOR_PESQUISA"}};
    // Predicado works without opening the dialog, and the value leaves no trace in its result. The
    // three text operators share LIKE, since they differ only in where the bound value has its
    // wildcards.
    for (const auto& [op, predicate] : cases)
        EXPECT_EQ(dialog.Predicado(op, " a'b "), predicate) << op;
}

} // namespace
