// Title-click sorting of a data grid's query on the embedded database: the statements each click makes
// with the rows they return, parameters kept across the rewrite, a failing rewrite put back, and a grid
// over a table left alone.
#include "base/lookups/ordena_por_coluna.h"
#include "base/lookups/pesquisa_global.h"
#include "tests/base/lookups/lookup_database.h"

#include "platform/db/table.h"
#include "platform/ui/form_loader.h"

namespace {

using lookuptest::Codes;

class OrdenaPorColuna : public lookuptest::LookupDatabase {
protected:
    OrdenaPorColuna() : dialog(ui::CreateForm<base::TF_PesquisaGlobal>(application)) { dialog.WordSearch = false; }
    ~OrdenaPorColuna() override { delete &dialog; }

    // The grid column that shows the field.
    int ColumnOf(const std::string& field) const {
        for (int i = 0; i < dialog.DBGrid1->ColumnCount(); ++i)
            if (dialog.DBGrid1->ColumnField(i) == field) return i;
        return -1;
    }

    struct Click {
        const char* field;
        const char* statement; // the query's SQL text after the click
        Codes rows;
        const char* message = nullptr; // the box the click shows
    };

    // Opens the dialog on the statement and clicks the titles in turn, checking each step.
    void Run(const std::string& sql, const std::vector<Click>& clicks) {
        dialog.Query->SQL().SetText(sql);
        if (dialog.Query->Params().FindParam("CIDADE")) dialog.Query->ParamByName("CIDADE").SetAsString("Campinas");
        for (const Click& click : clicks) {
            user.Do([this, click](ui::TForm&) { ui::user::ClickTitle(*dialog.DBGrid1, ColumnOf(click.field)); });
            if (click.message) user.Expect(click.message);
            user.Do([this, click](ui::TForm&) {
                EXPECT_EQ(dialog.Query->SQL().Text(), click.statement) << click.field;
                EXPECT_EQ(Column(*dialog.Query), click.rows) << click.statement;
            });
        }
        user.CloseForm();
        dialog.Open();
    }

    base::TF_PesquisaGlobal& dialog;
};

TEST_F(OrdenaPorColuna, ClicksOnOneColumnAlternateAndAnotherColumnStartsAscending) {
    Run("SELECT CODIGO, NOME FROM CLIENTE",
        {
            {"NOME",
             "SELECT CODIGO, NOME FROM CLIENTE\r\n order by \"NOME\" ASC /* ORDER ASC */\r\n",
             {"1", "3", "4", "2", "5"}},
            {"NOME",
             "SELECT CODIGO, NOME FROM CLIENTE\r\n  order by \"NOME\" DESC /* ORDER DESC */\r\n",
             {"5", "2", "4", "3", "1"}},
            {"NOME",
             "SELECT CODIGO, NOME FROM CLIENTE\r\n   order by \"NOME\" ASC /* ORDER ASC */\r\n",
             {"1", "3", "4", "2", "5"}},
            {"CODIGO",
             "SELECT CODIGO, NOME FROM CLIENTE\r\n    order by \"CODIGO\" ASC /* ORDER ASC */\r\n",
             {"1", "2", "3", "4", "5"}},
        });
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(OrdenaPorColuna, TheConditionAndItsParametersStay) {
    Run("SELECT CODIGO, NOME FROM CLIENTE\r\nWHERE CIDADE = :CIDADE\r\nORDER BY CODIGO",
        {
            {"NOME",
             "SELECT CODIGO, NOME FROM CLIENTE\r\n where CIDADE = :CIDADE order by \"NOME\" ASC /* ORDER ASC */\r\n",
             {"1", "4"}},
            {"NOME",
             "SELECT CODIGO, NOME FROM CLIENTE\r\n  where CIDADE = :CIDADE order by \"NOME\" DESC /* ORDER DESC */\r\n",
             {"4", "1"}},
        });
    EXPECT_EQ(dialog.Query->ParamByName("CIDADE").AsString(), "Campinas");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(OrdenaPorColuna, AnOrderThatIsJustTheClickedFieldIsDropped) {
    Run("SELECT CODIGO, NOME FROM CLIENTE WHERE CODIGO > 2 ORDER BY \"NOME\"",
        {{"NOME", "SELECT CODIGO, NOME FROM CLIENTE  where CODIGO > 2\r\n", {"3", "4", "5"}}});
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(OrdenaPorColuna, AFailingRewriteShowsTheErrorAndPutsTheStatementBack) {
    // The split finds "where" inside the text literal, so the new statement is broken.
    const std::string sql = "SELECT CODIGO, 'somewhere' LUGAR FROM CLIENTE ORDER BY CODIGO DESC\r\n";
    Run(sql, {{"CODIGO", sql.c_str(), {"5", "4", "3", "2", "1"}, "Erro no filtro!"}});
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{"Erro no filtro!"});
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(OrdenaPorColuna, AGridOverATableIsLeftAlone) {
    ui::TForm form(&application);
    db::TTable table(&form);
    table.SetDatabaseName("Data_Base");
    table.SetTableName("CLIENTE");
    db::TDataSource source(&form);
    source.SetDataSet(&table);
    ui::TDBGrid grid(&form);
    grid.SetParent(&form);
    grid.SetDataSource(&source);
    grid.OnTitleClick = [&grid](rtl::TComponent*, ui::TColumn* column) { base::OrdenaPorColuna(grid, *column); };
    table.Open();
    form.Show();
    ui::user::ClickTitle(grid, 1);
    EXPECT_EQ(Column(table), (Codes{"1", "2", "3", "4", "5"}));
    form.Hide();
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
