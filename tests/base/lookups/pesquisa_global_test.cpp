// The word-search lookup on the embedded database, driven as a user would: the search modes, the row
// handed back, cancelling, and the keys of its search panel and grid.
#include "base/lookups/pesquisa_global.h"
#include "tests/base/lookups/lookup_database.h"

#include "platform/ui/form_loader.h"

namespace {

using lookuptest::Codes;

// Plays a user's session on the dialog. Clicks, typing, keys and Do blocks are queued on user
// first; dialog.Open() then shows the dialog, runs them and returns the chosen field, or null
// without a choice. Expectations therefore stand after Open or inside a Do block. The rows are
// told apart by their codes.
class PesquisaGlobal : public lookuptest::LookupDatabase {
protected:
    PesquisaGlobal() : dialog(ui::CreateForm<base::TF_PesquisaGlobal>(application)) {
        dialog.Query->SQL().SetText("SELECT CODIGO, NOME \"Nome\" FROM CLIENTE WHERE UPPER(NOME) LIKE :WordSearch "
                                    "ORDER BY CODIGO");
        // Fields count from 1 in the order of the SELECT, so 2 hands back the name and 1 would
        // hand back the code.
        dialog.ResultField = 2;
        dialog.WordSearch = true;
    }
    // The dialog is held by reference and freed here, before the base fixture is torn down.
    ~PesquisaGlobal() override { delete &dialog; }

    // Records the rows and the search parameter the dialog shows at this step.
    void See() {
        // Queued, not run at once: the lambda reads the query when its turn comes, between the
        // steps queued around it.
        user.Do([this](ui::TForm&) {
            seen.push_back(Column(*dialog.Query));
            parameters.push_back(dialog.Query->ParamByName("WordSearch").AsString());
        });
    }

    base::TF_PesquisaGlobal& dialog;
    std::vector<Codes> seen;
    std::vector<std::string> parameters;
};

TEST_F(PesquisaGlobal, SearchModesFillTheWordSearchParameter) {
    struct Case {
        const char* mode;
        const char* typed;
        const char* parameter;
        Codes rows;
    };
    // The mode decides where the percent signs go: both ends, the end or the start. The typed text
    // is trimmed and upper-cased first, so " ana " gives %ANA%. The quote in d'á needs no doubling
    // because the text travels as a parameter.
    const Case cases[] = {
        {"RadioButton1", " ana ", "%ANA%", {"1", "5"}},
        {"RadioButton2", "  bru ", "BRU%", {"3"}},
        {"RadioButton3", "costa", "%COSTA", {"5"}},
        {"RadioButton1", "d'á", "%D'Á%", {"2"}},
    };
    See(); // the first list, before any search
    for (const Case& c : cases) {
        user.Click(c.mode).Type("Word_Search", c.typed).Click("B_Pesquisa");
        See();
    }
    user.CloseForm();
    EXPECT_TRUE(dialog.Open().IsNull());
    EXPECT_EQ(seen.front(), (Codes{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(parameters.front(), "%%");
    // Entry 0 holds the list before any search, so case i was recorded at i + 1.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(parameters[i + 1], cases[i].parameter) << cases[i].typed;
        EXPECT_EQ(seen[i + 1], cases[i].rows) << cases[i].typed;
    }
    EXPECT_FALSE(dialog.Query->Active());
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal, OkHandsBackTheFieldAndKeepsTheRowCancelKeepsTheFormerRow) {
    user.Type("Word_Search", "carla").Click("B_Pesquisa").Click("B_OK");
    EXPECT_EQ(dialog.Open().AsString(), "Carla Dias");
    EXPECT_EQ(dialog.GetResults(1).AsString(), "4");
    EXPECT_EQ(dialog.GetResults(2).AsString(), "Carla Dias");

    // The search moves the query to another row, yet cancelling must leave the row kept from the
    // first showing.
    user.Type("Word_Search", "bruno").Click("B_Pesquisa").Click("B_Cancela");
    EXPECT_TRUE(dialog.Open().IsNull());
    EXPECT_EQ(dialog.GetResults(2).AsString(), "Carla Dias");
    EXPECT_FALSE(dialog.Query->Active());
    try {
        dialog.GetResults(3);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (3)");
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal, EnterSearchesInThePanelAndAcceptsOnTheGrid) {
    // Enter in the search line searches and moves to the grid; Enter there accepts the current row.
    user.Type("Word_Search", "lima\r").Do([this](ui::TForm& form) {
        EXPECT_EQ(Column(*dialog.Query), (Codes{"3"}));
        EXPECT_EQ(form.ActiveControl(), dialog.DBGrid1);
    });
    user.Key(ui::VK_RETURN);
    EXPECT_EQ(dialog.Open().AsString(), "Bruno Lima");

    user.Focus("DBGrid1").Key(ui::VK_ESCAPE); // Esc belongs to the grid's menu
    EXPECT_TRUE(dialog.Open().IsNull());
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal, WithoutWordSearchThePanelIsHidden) {
    // This text has no WordSearch parameter, so the search has to be switched off below. CIDADE
    // exists as a parameter once the text is set, hence the order.
    dialog.Query->SQL().SetText("SELECT CODIGO, NOME FROM CLIENTE WHERE CIDADE = :CIDADE ORDER BY CODIGO");
    dialog.Query->ParamByName("CIDADE").SetAsString("Campinas");
    dialog.WordSearch = false;
    dialog.ResultField = 1;
    user.Do([this](ui::TForm&) {
        EXPECT_FALSE(dialog.Panel1->Visible());
        EXPECT_FALSE(dialog.Pesquisar1->Enabled);
        EXPECT_EQ(Column(*dialog.Query), (Codes{"1", "4"}));
    });
    // A double click accepts the current row, here the first of the two, code 1.
    user.DoubleClick("DBGrid1");
    EXPECT_EQ(dialog.Open().AsString(), "1");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
