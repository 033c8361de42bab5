// DBSync through the export as the host calls it: the session rows become Database1's parameters, LANGUAGE
// the active language; a handle of another session is refused before any row is read; no after-connect
// step runs on this path.
#include "plugin_fixture.h"

#include "frame/exports.h"
#include "platform/i18n/translation.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/stdctrls.h"

namespace hosttest {

namespace {

// The tests put rows into VALMO.VALMO_SESSION, load the plugin, call its DBSync and then compare
// Database1, the language dispatcher and the rows left in the table. Rows whose names begin with
// *BDE* are consumed and become name=value parameters; other rows stay. The rows have to be in
// place before DBSync, and the plugin has to be loaded before its components are looked up. The
// last test goes on from DBSync to the way errors raised in library screens are handled.
struct Row {
    std::string name, value;
    // Stored as N_VALUE, which decides the order of the parameters.
    int position;
};

class DBSyncTest : public PluginTest {
protected:
    // Names and values are placed between quotes as they are, so a row must not contain an
    // apostrophe.
    void InsertRows(const std::vector<Row>& rows) {
        for (const Row& r : rows)
            Exec("INSERT INTO VALMO.VALMO_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('" + r.name + "', '" + r.value +
                 "', " + std::to_string(r.position) + ")");
    }
    int RowsLeft() { return host::SessionRowCount(database); }
    // The dispatcher is looked up by its qualified name. A missing component and one of another
    // type both give a null pointer from the cast and end in the exception.
    static int ActiveLanguage() {
        auto* dispatcher = dynamic_cast<i18n::TsiLangDispatcher*>(
            ui::Screen().FindGlobalComponent("DataModule_Library.siLangDispatcher_Main"));
        if (!dispatcher) throw rtl::Exception("no siLangDispatcher_Main");
        return dispatcher->ActiveLanguage();
    }
};

TEST_F(DBSyncTest, SessionRowsBecomeTheParametersInTheirOrderAndLanguageFollows) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::string params;
        int language;
        int rowsLeft;
    };
    // Positions 3, 1, 2 come out as LANGUAGE, DEFAULT COMPANY, USER NAME. The prefix is removed
    // wherever it occurs, so "*BDE*A*BDE*B" becomes "AB". A LANGUAGE that is no number is still
    // passed on as a parameter, but the active language is 1.
    const Case cases[] = {
        {"rows inserted against their order",
         {{"*BDE*USER NAME", "x", 3}, {"*BDE*LANGUAGE", "3", 1}, {"*BDE*DEFAULT COMPANY", "2", 2}},
         "LANGUAGE=3\r\nDEFAULT COMPANY=2\r\nUSER NAME=x\r\n",
         3,
         0},
        {"a name holding the prefix twice", {{"*BDE*A*BDE*B", "v", 1}}, "AB=v\r\n", 1, 0},
        {"no rows", {}, "", 1, 0},
        {"LANGUAGE not a number", {{"*BDE*LANGUAGE", "dois", 1}}, "LANGUAGE=dois\r\n", 1, 0},
        {"LANGUAGE 2 and a row without the prefix, which stays",
         {{"*BDE*LANGUAGE", "2", 1}, {"X*BDE*Y", "z", 2}},
         "LANGUAGE=2\r\n",
         2,
         1},
    };
    // Loaded once for all cases, so each DBSync must also undo the one before: after language 3
    // and three parameters, the next case expects language 1 and its own parameter only.
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("DELETE FROM VALMO.VALMO_SESSION");
        InsertRows(c.rows);
        plugin->DBSync(database);
        EXPECT_EQ(Database1().Params().Text(), c.params);
        // Equal handles show that Database1 uses the host's connection instead of opening one of
        // its own.
        EXPECT_EQ(Database1().Handle(), database.Handle());
        EXPECT_EQ(ActiveLanguage(), c.language);
        EXPECT_EQ(RowsLeft(), c.rowsLeft);
        EXPECT_TRUE(database.Connected()) << "the host's connection is borrowed, never closed";
    }
}

TEST_F(DBSyncTest, AHandleOfAnotherSessionIsRefusedBeforeAnySessionRowIsRead) {
    InsertRows({{"*BDE*LANGUAGE", "3", 1}});
    // An open, working connection, so the refusal is about its session and not about a dead
    // handle.
    const std::unique_ptr<db::Connection> other = db::Connection::Open(":memory:", "VALMO", "Other");
    Load();
    try {
        // The export is called directly because the foreign connection is passed as a raw handle,
        // while the plugin's DBSync helper takes a database object.
        plugin->Library().Procedure<frame::DBSyncProc>("DBSync")(nullptr, other.get(), nullptr);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Database handle owned by a different session");
    }
    // The row is still there and its language 3 was not applied, so the refusal came before the
    // rows were used.
    EXPECT_EQ(RowsLeft(), 1);
    EXPECT_FALSE(Database1().Connected());
    EXPECT_EQ(ActiveLanguage(), 1);
}

TEST_F(DBSyncTest, RunsNoAfterConnectStepOnTheHostsConnection) {
    // Without a role password configured the after-connect step would fail; the company would become 1.
    unsetenv("VALMO_SETTINGS");
    host::database::SetCompany(database.Engine(), rtl::Variant(7));
    InsertRows({{"*BDE*DEFAULT COMPANY", "1", 1}});
    Load();
    plugin->DBSync(database);
    // The 1 in the session row differs from the 7 set by the host, so a company taken over from
    // the row would show here.
    EXPECT_EQ(host::database::State(database.Engine()).company.AsInteger(), 7);
}

TEST_F(DBSyncTest, AfterwardsErrorsOfLibraryScreensGoToTheErrorDialogAndTheSilentAbortIsDropped) {
    Load();
    plugin->DBSync(database);
    rtl::TComponent* screen = ui::Screen().FindGlobalComponent("F_PesquisaGlobal");
    ASSERT_NE(screen, nullptr);
    ui::ScriptedDriver user;
    std::string shown;
    // Scripted before the action runs, as the dialog is answered while RunUserAction is still
    // under way. ASSERT_EQ leaves only the lambda; with another form, shown stays empty and the
    // later comparison fails too.
    user.Do([&shown](ui::TForm& form) {
        ASSERT_EQ(form.Name(), "F_Erro");
        shown = dynamic_cast<ui::TMemo&>(*form.FindComponent("Memo1")).Text();
    });
    user.CloseForm(ui::mrOk);
    ui::RunUserAction(screen, [] { throw rtl::Exception("Falha na tela"); });
    // No answer is scripted for the abort; the checks on messages and problems below are there to
    // notice a dialog it should not open.
    ui::RunUserAction(screen, [] { rtl::Abort(); });
    EXPECT_EQ(shown, "Falha na tela");
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
