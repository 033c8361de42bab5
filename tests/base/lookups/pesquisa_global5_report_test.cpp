// The multi-select lookup on the embedded database, driven as a user would: one row accepted at once,
// ticked rows handed back in query order, the active-flag filter and its colours, cancelling, and a
// failure reported as an error rather than taken for a cancel.
#include "base/lookups/pesquisa_global5_report.h"
#include "tests/base/lookups/lookup_database.h"

#include "platform/grid/views/grid_user.h"
#include "platform/ui/form_loader.h"

#include <memory>

namespace {

using lookuptest::Codes;

// Checks a lookup dialog that takes its request from the parametrosPesquisa record and returns a
// list of values, one for each chosen row. A test queues the user's steps and fills the record, in
// either order, and then calls Open, during which the steps play. The tests expect Open to clear
// the statement however it ends, so the record is filled again before another call. Three outcomes
// are kept apart: a list, which may be empty, no list for a cancel, and an exception when the
// statement cannot be used.
class PesquisaGlobal5Report : public lookuptest::LookupDatabase {
protected:
    PesquisaGlobal5Report() : dialog(ui::CreateForm<base::TF_PesquisaGlobal5Report>(application)) {}
    ~PesquisaGlobal5Report() override { delete &dialog; }

    // The values Open hands back, or "(none)" when it gives no list.
    std::vector<std::string> Open() {
        std::unique_ptr<rtl::TStringList> list = dialog.Open();
        // A cancel gives a null list, while accepting with nothing ticked gives an empty one; the
        // marker text keeps the two distinct in comparisons.
        if (!list) return {"(none)"};
        std::vector<std::string> out;
        for (int i = 0; i < list->Count(); ++i)
            out.push_back((*list)[i]);
        return out;
    }

    grid::TcxGridTableView& View() { return *dialog.cxGrid1DBTableView1; }
    // Reads the rows from the query, so sorting the grid does not change this order.
    std::vector<std::string> Shown() { return Column(*dialog.Query); }
    // The view row that shows the customer.
    int RowOf(const std::string& code) {
        // Searches the rows as the grid shows them, because a customer's position depends on the
        // current sorting and filter.
        for (int row = 0; row < View().RowCount(); ++row)
            if (View().CellText(row, *View().FindColumn("CODIGO")) == code) return row;
        return -1;
    }

    base::TF_PesquisaGlobal5Report& dialog;
};

TEST_F(PesquisaGlobal5Report, AStatementWithOneRowIsAcceptedAtOnce) {
    // Field 2 is NOME in both statements: with multiple selection the count starts after SEL, so
    // SEL, CODIGO, NOME still gives "Carla Dias" and not the code.
    const std::pair<bool, const char*> cases[] = {
        {false, "SELECT CODIGO, NOME FROM CLIENTE WHERE CODIGO = 4"},
        {true, "SELECT 0 SEL, CODIGO, NOME FROM CLIENTE WHERE CODIGO = 4"}, // returned although not ticked
    };
    for (const auto& [multiple, sql] : cases) {
        dialog.parametrosPesquisa.Sql = sql;
        dialog.parametrosPesquisa.ResultField = 2;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = multiple;
        EXPECT_EQ(Open(), std::vector<std::string>{"Carla Dias"}) << sql;
        EXPECT_EQ(dialog.parametrosPesquisa.Sql, "") << sql;
    }
    // The dialog is still shown modally once per case, although no user step was queued to accept
    // the row.
    EXPECT_EQ(user.FormsShown(), (std::vector<std::string>(2, "F_PesquisaGlobal5Report (modal)")));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal5Report, TickedRowsComeBackInQueryOrder) {
    using Script = std::function<void(ui::ScriptedDriver&)>;
    // Adapts an action without arguments to the form-taking step that Do expects. The action is
    // copied in, because the step runs only later, inside Open.
    auto onGrid = [this](std::function<void()> action) { return [action](ui::TForm&) { action(); }; };
    struct Case {
        const char* name;
        Script script;
        std::vector<std::string> result;
    };
    const Case cases[] = {
        {"all ticked, grid sorted by name descending",
         [&](ui::ScriptedDriver& u) {
             // Two header clicks leave the names descending, so the grid shows 5, 2, 4, 3, 1. The
             // expected 1 to 5 shows that the result follows the query and not the grid.
             u.Do(onGrid([this] {
                 grid::TcxGridColumn& nome = *View().Columns(2);
                 grid::user::ClickHeader(View(), nome);
                 grid::user::ClickHeader(View(), nome);
             }));
             u.Click("b_SelecionarTodos").Click("B_OK");
         },
         {"1", "2", "3", "4", "5"}},
        {"none ticked, then a double click on one row",
         [&](ui::ScriptedDriver& u) {
             // Ticking all and then inverting leaves nothing ticked. The double click then returns
             // its own row, whereas B_OK with nothing ticked returns an empty list.
             u.Click("b_SelecionarTodos").Click("b_InverterSelecao");
             u.Do(onGrid([this] { grid::user::DoubleClickRow(View(), RowOf("3")); }));
         },
         {"3"}},
        {"all but one: ticked, unticked, inverted",
         [&](ui::ScriptedDriver& u) {
             u.Click("b_DesmarcarTodos").Do(onGrid([this] {
                 // Edit changes the current record, so the row must be focused first, and Post
                 // stores the tick before the inversion reads it. With only customer 2 ticked,
                 // inverting leaves 1, 3, 4 and 5.
                 View().SetFocusedRow(RowOf("2"));
                 dialog.Query->Edit();
                 dialog.Query->FieldByName("SEL").SetAsInteger(1);
                 dialog.Query->Post();
             }));
             u.Click("b_InverterSelecao").Click("B_OK");
         },
         {"1", "3", "4", "5"}},
        {"nothing ticked", [&](ui::ScriptedDriver& u) { u.Click("B_OK"); }, {}},
    };
    for (const Case& c : cases) {
        dialog.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME FROM CLIENTE";
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        // Only queues the steps; they play in the Open call that follows.
        c.script(user);
        EXPECT_EQ(Open(), c.result) << c.name;
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal5Report, TheMultipleSelectionLayout) {
    dialog.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME FROM CLIENTE";
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    user.Do([this](ui::TForm& form) {
        EXPECT_TRUE(dialog.pnlMultiplasSelecao->Visible());
        // The statement does not mention ATIVO, so the active-flag panel stays hidden.
        EXPECT_FALSE(dialog.pnlAtivo->Visible());
        // SEL is a grid column here but is not offered as a search field.
        EXPECT_EQ(dialog.ComboBox1->Items().Text(), "CODIGO\r\nNOME\r\n");
        EXPECT_EQ(dialog.ComboBox1->Text(), "NOME");
        EXPECT_EQ(dialog.ComboBox2->Text(), "Contendo");
        std::vector<std::string> columns;
        // Joins each field name with its quoted caption, so one comparison covers order,
        // visibility and captions.
        for (grid::TcxGridColumn* column : View().VisibleColumns())
            columns.push_back(column->DataBinding.FieldName + "'" + column->Caption + "'");
        EXPECT_EQ(columns, (std::vector<std::string>{"SEL''", "CODIGO''", "NOME''"}));
        EXPECT_TRUE(View().OptionsView.ColumnAutoWidth);
        EXPECT_EQ(form.ActiveControl(), dialog.Word_Search);
        EXPECT_EQ(Shown(), (Codes{"1", "2", "3", "4", "5"}));
    });
    // Enter in the search line searches once and moves to the grid.
    user.Type("Word_Search", "s\r").Do([this](ui::TForm& form) {
        // Only Souza, Dias and Costa contain an s; Souza matches by its capital, so the search
        // ignores letter case.
        EXPECT_EQ(Shown(), (Codes{"1", "4", "5"}));
        EXPECT_EQ(form.ActiveControl(), dialog.cxGrid1);
    });
    user.Key(ui::VK_ESCAPE);
    EXPECT_EQ(Open(), std::vector<std::string>{"(none)"});
    // A cancel resets the request too, including the multiple-selection flag, so the next caller
    // does not inherit it.
    EXPECT_EQ(dialog.parametrosPesquisa.Sql, "");
    EXPECT_FALSE(dialog.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_FALSE(dialog.Query->Active());
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal5Report, TheActiveFlagFiltersAndColoursTheRows) {
    const char* const kNeither = "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";
    struct Step {
        const char* box; // the box the user clicks
        Codes rows;
        const char* message = nullptr;
    };
    // Each click toggles a box, so a step depends on those before it. After the third step only
    // "Inativos" is ticked; clicking it leaves neither, and the rows stay at 3 and 5. Clicking
    // "Ativos" then gives 1, 2 and 4, which shows that "Inativos" stayed unticked.
    const Step steps[] = {
        {nullptr, {"1", "2", "4"}}, // "Ativos" ticked when the dialog shows
        {"chkInativos", {"1", "2", "3", "4", "5"}},
        {"chkAtivos", {"3", "5"}},
        {"chkInativos", {"3", "5"}, kNeither}, // neither: the message, the list kept
        {"chkAtivos", {"1", "2", "4"}},
        {"chkInativos", {"1", "2", "3", "4", "5"}},
    };
    dialog.parametrosPesquisa.Sql = "SELECT CODIGO, NOME, CIDADE, ATIVO FROM CLIENTE";
    dialog.parametrosPesquisa.ResultField = 2;
    for (const Step& step : steps) {
        if (step.box) user.Click(step.box);
        if (step.message) user.Expect(step.message);
        user.Do([this, step](ui::TForm&) { EXPECT_EQ(Shown(), step.rows) << (step.box ? step.box : "show"); });
    }
    user.Do([this](ui::TForm&) {
        EXPECT_TRUE(dialog.pnlAtivo->Visible());
        EXPECT_EQ(dialog.grdAtivo->DataBinding.FieldName, "ATIVO");
        std::vector<std::string> shown;
        for (grid::TcxGridColumn* column : View().VisibleColumns())
            shown.push_back(column->DataBinding.FieldName);
        // ATIVO drives the filter and the colours but is neither a visible column nor, as the next
        // check shows, a search field.
        EXPECT_EQ(shown, (std::vector<std::string>{"CODIGO", "NOME", "CIDADE"}));
        EXPECT_EQ(dialog.ComboBox1->Items().Text(), "CODIGO\r\nNOME\r\nCIDADE\r\n");
        // Rows 1 and 2 show active customers, row 3 an inactive one; row 1 is selected.
        grid::TcxGridColumn& nome = *View().Columns(2);
        // The row numbers below rely on the last step having both boxes ticked: with "Ativos"
        // alone, row 2 would be customer 4 and not the inactive customer 3.
        View().SetRowSelected(0, true);
        const grid::CellAppearance selected = View().DrawCell(0, nome);
        EXPECT_EQ(selected.brush, 6956042);
        EXPECT_EQ(selected.font, ui::clWhite);
        EXPECT_EQ(View().DrawCell(1, nome).font, ui::clBlack);
        EXPECT_EQ(View().DrawCell(2, nome).font, ui::clRed);
    });
    user.Do([this](ui::TForm&) { grid::user::DoubleClickRow(View(), RowOf("4")); });
    EXPECT_EQ(Open(), std::vector<std::string>{"Carla Dias"});
    // One message for the whole run: only the step that left both boxes unticked raised it.
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{kNeither});
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal5Report, ATIVOAnywhereInTheStatementTurnsTheFilterOn) {
    // The text ATIVO occurs only inside an expression whose result is named INATIVO, so the
    // statement has no output column called ATIVO.
    dialog.parametrosPesquisa.Sql = "SELECT CODIGO, NOME, 1 - ATIVO INATIVO FROM CLIENTE";
    // The search of the show filters on a column the statement lacks; the error dialog tells it.
    user.Expect("ORA-00904: \"ATIVO\": invalid identifier");
    user.Do([this](ui::TForm&) {
        EXPECT_TRUE(dialog.pnlAtivo->Visible());
        EXPECT_EQ(dialog.grdAtivo->DataBinding.FieldName, "ATIVO");
    });
    user.Click("B_Cancela");
    // The failed search leaves the dialog open, so the user can still cancel and Open returns no
    // list instead of throwing.
    EXPECT_EQ(Open(), std::vector<std::string>{"(none)"});
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PesquisaGlobal5Report, AFailureIsRaisedNotTakenForACancel) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT CODIGO, NADA FROM CLIENTE", "ORA-00904: \"NADA\": invalid identifier"},
        {"SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J FROM DUAL",
         "A pesquisa mostra no máximo 9 colunas; a instrução tem 10"},
    };
    for (const auto& [sql, message] : cases) {
        dialog.parametrosPesquisa.Sql = sql;
        try {
            dialog.Open();
            // Reached only if Open returns normally; without it a swallowed error would pass
            // unnoticed.
            ADD_FAILURE() << "no error: " << sql;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
        // The request is cleared and the query closed on the exception path as well, so the same
        // dialog can serve the next case.
        EXPECT_EQ(dialog.parametrosPesquisa.Sql, "") << sql;
        EXPECT_FALSE(dialog.Query->Active()) << sql;
    }
    // Both failures happen before the dialog is shown, which is why no user step is queued here.
    EXPECT_EQ(user.FormsShown(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
