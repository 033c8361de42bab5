// The base screens through screens derived from them, on a table of the embedded database: Enter as Tab
// per class, Esc running a descendant's own exit handler, and the record editor's modes, including the
// editor opened without a dataset, after which modal screens still work.
#include "test_base_screens.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/user_actions.h"

#include <gtest/gtest.h>

#include <functional>

namespace basetest {

namespace {

// Drives the base screens as a user would, on a one-column table in an in-memory database. Steps
// are queued on the driver first and play when ShowModal or one of the editor's calls opens the
// screen, so a script comes before the call it serves. What the screens did is then read from
// local variables filled inside a step, from screenLog, or from the table through separate
// queries.
constexpr const char* kDatabase = "Base_Forms_Test";

class BaseForms : public testing::Test {
protected:
    BaseForms() {
        database.SetDatabaseName(kDatabase);
        database.LoginPrompt = false;
        database.Params().Add("SERVER NAME=:memory:");
        database.Params().Add("USER NAME=SCOTT");
        database.Open();
        Run("CREATE TABLE registro (nome VARCHAR2(40))");
        Run("INSERT INTO registro VALUES ('Ana')");
        table.SetDatabaseName(kDatabase);
        table.SetTableName("REGISTRO");
        table.SetIndexFieldNames("NOME");
        table.Open();
        // screenLog is not part of the fixture and outlives a single test, so earlier entries are
        // dropped here.
        screenLog.clear();
    }

    void Run(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabaseName(kDatabase);
        q.SQL().Add(sql);
        q.ExecSQL();
    }

    // Reads through a query of its own, so the result shows rows that reached the database and not
    // an edit still pending in table. The names come sorted and joined by commas, such as
    // Ana,Caio.
    std::string Names() {
        db::TQuery q(nullptr);
        q.SetDatabaseName(kDatabase);
        q.SQL().Add("SELECT nome FROM registro ORDER BY nome");
        q.Open();
        std::string names;
        for (; !q.Eof(); q.Next())
            names += (names.empty() ? "" : ",") + q.FieldByName("NOME").AsString();
        return names;
    }

    // A detail editor on the table.
    TF_TestDetail& Detail() {
        TF_TestDetail& form = ui::CreateForm<TF_TestDetail>(ui::Application());
        form.DS_Registro->SetDataSet(&table);
        return form;
    }

    // Members are destroyed in reverse order, so the table goes before the database it is open on.
    ui::ScriptedDriver user;
    db::TDatabase database{nullptr};
    db::TTable table{nullptr};
};

template <typename T> ui::TForm& Make() { return ui::CreateForm<T>(ui::Application()); }

} // namespace

TEST_F(BaseForms, EnterActsAsTabPerClassGridsMoveToTheNextColumnAndSomeMemosKeepIt) {
    struct Move {
        const char* from;
        int column; // the grid's selected column before the key
        const char* to;
        int columnAfter;
    };
    // Enter steps through the grid's columns 0, 1, 2 and back to 0 without leaving the grid, and
    // from Edit2 it goes round to Edit1. A null target is settled per screen below.
    const Move moves[] = {
        {"Edit1", 0, "Memo1", 0},     {"Memo1", 0, nullptr, 0}, // the memo keeps Enter, or it moves to the grid
        {"DBGrid1", 0, "DBGrid1", 1}, {"DBGrid1", 1, "DBGrid1", 2},
        {"DBGrid1", 2, "DBGrid1", 0}, {"Edit2", 0, "Edit1", 0},
    };
    struct Kind {
        const char* name;
        bool memoKeepsEnter;
        std::function<void()> open;
    };
    // Of these screens only TF_Single_Form lets Enter leave the memo. The detail editor is opened
    // through AlteraRegistro, which hands it the dataset to edit.
    const Kind kinds[] = {
        {"TF_Single_Form", false, [] { Make<TF_TestSingle>().ShowModal(); }},
        {"TF_Single_Form5", true, [] { Make<TF_TestSingle5>().ShowModal(); }},
        {"TFilter", true, [] { Make<TF_TestFilter>().ShowModal(); }},
        {"TF_Detail_Grid", true, [this] { Detail().AlteraRegistro(&table); }},
    };
    for (const Kind& kind : kinds)
        for (const Move& move : moves) {
            SCOPED_TRACE(std::string(kind.name) + " from " + move.from + " column " + std::to_string(move.column));
            const bool kept = std::string(move.from) == "Memo1" && kind.memoKeepsEnter;
            const std::string to = move.to ? move.to : kept ? "Memo1" : "DBGrid1";
            std::string focused, memo;
            // Neither -1 nor an empty focused name matches an expected value, so a step that never
            // ran can't pass.
            int column = -1;
            // The step runs while the screen is modal, so its results are copied out to locals and
            // checked after the screen has closed.
            user.Do([&](ui::TForm& form) {
                auto& grid = dynamic_cast<ui::TDBGrid&>(*form.FindComponent("DBGrid1"));
                auto& from = dynamic_cast<ui::TWinControl&>(*form.FindComponent(move.from));
                ui::user::Focus(from);
                grid.SetSelectedIndex(move.column);
                ui::user::PressKey(form, ui::VK_RETURN);
                focused = form.ActiveControl() ? form.ActiveControl()->Name() : "";
                column = grid.SelectedIndex();
                memo = dynamic_cast<ui::TMemo&>(*form.FindComponent("Memo1")).Text();
            });
            user.CloseForm();
            kind.open();
            EXPECT_EQ(focused, to);
            EXPECT_EQ(column, move.columnAfter);
            // A memo that keeps Enter gets a line break; otherwise the key must be used up by the
            // move and leave no trace in the text.
            EXPECT_EQ(memo, kept ? "\r\n" : "");
            EXPECT_EQ(user.Problems(), "");
        }
}

TEST_F(BaseForms, EscRunsTheDescendantsOwnExitHandlerAfterTheBaseOneAndCloses) {
    const struct {
        const char* screen;
        std::function<ui::TForm&()> make;
    } cases[] = {
        {"TF_TestSingle", []() -> ui::TForm& { return Make<TF_TestSingle>(); }},
        {"TF_TestSingle5", []() -> ui::TForm& { return Make<TF_TestSingle5>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        screenLog.clear();
        ui::TForm& form = c.make();
        user.Key(ui::VK_ESCAPE);
        EXPECT_EQ(form.ShowModal(), ui::mrCancel);
        // The log must hold exactly one entry: the descendant's handler ran, and ran once.
        EXPECT_EQ(screenLog, std::vector<std::string>{std::string(c.screen) + " exit"});
        EXPECT_EQ(user.Problems(), "") << "Esc closed the screen by itself";
    }
}

TEST_F(BaseForms, TheRecordEditorPostsCancelsOrOnlyShowsByItsMode) {
    const struct {
        const char* name;
        char mode;
        std::function<void(ui::ScriptedDriver&)> script;
        std::string names;
        // True where the editor closes but leaves the new, unposted record open in the table.
        bool stillInserting;
    } cases[] = {
        {"change, OK posts and closes", 'A', [](ui::ScriptedDriver& u) { u.Type("Edit1", "Bia").Click("B_OK"); }, "Bia",
         false},
        {"change, Cancela discards", 'A', [](ui::ScriptedDriver& u) { u.Type("Edit1", "Bia").Click("B_Cancela"); },
         "Ana", false},
        {"change, the close box discards", 'A', [](ui::ScriptedDriver& u) { u.Type("Edit1", "Bia").CloseForm(); },
         "Ana", false},
        {"new, OK posts and opens the next record, which Cancela discards", 'N',
         [](ui::ScriptedDriver& u) { u.Type("Edit1", "Caio").Click("B_OK").Type("Edit1", "Duda").Click("B_Cancela"); },
         "Ana,Caio", false},
        {"new, the close box after OK leaves the fresh record to the caller", 'N',
         [](ui::ScriptedDriver& u) { u.Type("Edit1", "Caio").Click("B_OK").CloseForm(); }, "Ana,Caio", true},
        {"consult, every field disabled, OK enabled and closing", 'C',
         [](ui::ScriptedDriver& u) {
             u.Do([](ui::TForm& form) {
                  EXPECT_FALSE(dynamic_cast<ui::TControl&>(*form.FindComponent("Edit1")).Enabled());
                  EXPECT_FALSE(dynamic_cast<ui::TControl&>(*form.FindComponent("Memo1")).Enabled());
                  EXPECT_FALSE(dynamic_cast<ui::TControl&>(*form.FindComponent("DBGrid1")).Enabled());
              }).Click("B_OK");
         },
         "Ana", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, so its single row is reset for each. Reopening makes table
        // read the rows that Run changed behind it.
        Run("DELETE FROM registro");
        Run("INSERT INTO registro VALUES ('Ana')");
        table.Close();
        table.Open();
        TF_TestDetail& dialog = Detail();
        c.script(user);
        if (c.mode == 'A') dialog.AlteraRegistro(&table);
        if (c.mode == 'N') dialog.NovoRegistro(&table);
        if (c.mode == 'C') dialog.ConsultaRegistro(&table);
        // Must be read before the Cancel below, which ends the insert state. That Cancel also
        // drops the fresh record, so Names shows what the editor itself had posted.
        EXPECT_EQ(table.State() == db::TDataSetState::dsInsert, c.stillInserting);
        table.Cancel();
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(user.Problems(), "");
        rtl::ComponentDeleter{}(&dialog);
    }
}

TEST_F(BaseForms, TheRecordEditorWithoutADatasetShowsItsErrorClosesAndLaterModalScreensStillWork) {
    // Guards the mend: the editor ends itself instead of terminating the application object.
    TF_TestDetail& dialog = Detail();
    user.Expect("Procedimento inválido de ativação do formulário.");
    // The call has to return by itself: the one queued step answers the message, and no step
    // closes the editor.
    dialog.AlteraRegistro(nullptr);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].type, ui::TMsgDlgType::mtError);
    EXPECT_FALSE(dialog.Application().Terminated());
    EXPECT_EQ(Names(), "Ana");

    // First another screen, then the same editor object with a real dataset: both must still open
    // and take input, and Ana becoming Bia shows that the editor posted.
    user.Type("Edit1", "x").Click("B_OK");
    EXPECT_EQ(Make<TF_TestFilter>().ShowModal(), ui::mrOk);
    user.Type("Edit1", "Bia").Click("B_OK");
    dialog.AlteraRegistro(&table);
    EXPECT_EQ(Names(), "Bia");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace basetest
