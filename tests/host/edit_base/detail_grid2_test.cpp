// The edit base on the ERP database through "Data_Base", driven as a person would: saves and deletes in
// one transaction with the commit hook, the rights read again when a row is written, read-only mode and
// its restore, and the closing question.
#include "teste_cadastro.h"

#include "host/database/packages.h"
#include "platform/db/update_sql.h"
#include "platform/i18n/translation.h"
#include "platform/ui/application.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "tests/host/database/host_database_fixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using edittest::TF_TesteCadastro;

// Typing then replaces the name the edit shows.
void SelectName(ui::TForm& form) { form.Member<ui::TDBEdit>("DBEdit_NOME").SelectAll(); }

constexpr const char* kSemInclusao = "Usuário sem permissão para incluir registros.";

// The commit hook of the tests: a plain procedure, as the base calls it, writing a history row in the
// save's transaction and failing when asked.
struct Historico {
    // Static, because the hook is a plain function and has no object to ask. The value outlives a
    // test, so the EditBase constructor sets it back to false.
    static inline bool falha = false;
};

// The history row is written before the error is raised. A failing save therefore has a write of
// the hook's own to roll back, which the tests then look for in History().
void GravaHistorico(bool exclusao) {
    db::TQuery query(nullptr);
    // The same database name as the edited query uses, so that the insert takes part in the save's
    // transaction.
    query.SetDatabaseName("Data_Base");
    query.SQL().SetText("INSERT INTO VALMO.TESTE_HISTORICO (EVENTO) VALUES (:EVENTO)");
    query.ParamByName("EVENTO").SetAsString(exclusao ? "exclusao" : "gravacao");
    query.ExecSQL();
    if (Historico::falha) throw rtl::Exception("Falha no histórico");
}

// Holds an edit dialog over a two-column table with cached updates. A test queues the user's steps
// first and then calls the form, because the call shows the dialog and returns only when those
// steps have closed it.
class EditBase : public hosttest::ErpDatabase {
public:
    EditBase() {
        Exec("CREATE TABLE VALMO.TESTE_CADASTRO (ID NUMBER(5) NOT NULL, NOME VARCHAR2(30))");
        Exec("CREATE TABLE VALMO.TESTE_HISTORICO (EVENTO VARCHAR2(10))");
        dataBase.SetDatabaseName("Data_Base");
        // dataBase takes over the handle of the fixture's connection and offers it under the name
        // that the query and the hook look up.
        dataBase.SetHandle(database.Handle());
        update.InsertSQL().SetText("INSERT INTO VALMO.TESTE_CADASTRO (ID, NOME) VALUES (:ID, :NOME)");
        // OLD_ID is the key as it was read, before any edit, so the row is found by its stored
        // value.
        update.ModifySQL().SetText("UPDATE VALMO.TESTE_CADASTRO SET NOME = :NOME WHERE ID = :OLD_ID");
        update.DeleteSQL().SetText("DELETE FROM VALMO.TESTE_CADASTRO WHERE ID = :OLD_ID");
        cadastro.SetDatabaseName("Data_Base");
        cadastro.SQL().SetText("SELECT ID, NOME FROM VALMO.TESTE_CADASTRO ORDER BY ID");
        // Posted rows stay in the query's cache until they are applied. This is why the tests can
        // check UpdatesPending() and drop rows with CancelUpdates().
        cadastro.SetCachedUpdates(true);
        cadastro.SetUpdateObject(&update);
        // The next number is the row count plus one: with Ana as row 1, a new record gets 2. It
        // stays unique only while the rows are numbered from 1 without gaps, as Rows() does.
        cadastro.OnNewRecord = [](db::TDataSet* ds) { ds->FieldByName("ID").SetAsInteger(ds->RecordCount() + 1); };
        // Collects the errors that reach the application's handler. Errors that leave a call such
        // as NovoRegistro go to the test instead, and the tests tell the two ways apart.
        application.OnException = [this](rtl::TComponent*, const rtl::Exception& e) { handled.push_back(e.Message()); };
        Historico::falha = false;
        form = &ui::CreateForm<TF_TesteCadastro>(application);
        form->DS_Cadastro->SetDataSet(&cadastro);
        form->OnCommit = GravaHistorico;
    }

    // Starts with the rows named ("Ana", "Bia" ...), numbered from 1, and the browse query open on them.
    void Rows(std::initializer_list<const char*> names) {
        int id = 0;
        for (const char* name : names)
            Exec("INSERT INTO VALMO.TESTE_CADASTRO (ID, NOME) VALUES (" + std::to_string(++id) + ", '" + name + "')");
        // Opened after the inserts so that the result holds them. An empty list still opens the
        // query, and a caller that has it open must close it first to see the new rows.
        cadastro.Open();
    }

    // The table's rows as "1 Ana;2 Bia", and the history as "gravacao;exclusao".
    std::string Saved() { return Joined("SELECT ID || ' ' || NOME FROM VALMO.TESTE_CADASTRO ORDER BY ID"); }
    std::string History() { return Joined("SELECT EVENTO FROM VALMO.TESTE_HISTORICO ORDER BY ROWID"); }

    // Only the first column of each row is read, so a query for several columns joins them in its
    // SQL. No rows give an empty string.
    std::string Joined(const std::string& sql) {
        auto q = Query(sql);
        std::string out;
        for (q->Open(); !q->Eof(); q->Next())
            out += (out.empty() ? "" : ";") + q->Fields()[0].AsString();
        return out;
    }

    // The flags take rights away: (false, true, false) forbids changes and leaves inserting and
    // deleting allowed.
    void Rights(bool noInsert, bool noUpdate, bool noDelete) {
        host::database::SetRights(Session(), noInsert, noUpdate, noDelete);
    }

    // Enabled (1) or not (0) of each button and menu item, and whether the grid is read-only.
    std::string States() const {
        // The tests compare the whole string, so the order of the names here must match the
        // expected texts.
        std::string out;
        for (const char* name : {"B_Novo", "B_Grava", "B_Sair"})
            out += std::string(name) + "=" + (form->Member<ui::TControl>(name).Enabled() ? "1 " : "0 ");
        for (const char* name : {"Novo1", "Grava1", "Sair1", "Adiciona1", "Exclui1"})
            out += std::string(name) + "=" + (form->Member<ui::TMenuItem>(name).Enabled ? "1 " : "0 ");
        return out + "DBGrid1.ReadOnly=" + (form->DBGrid1->ReadOnly ? "1" : "0");
    }

    // Members are destroyed from the last to the first, so the application goes before the query,
    // the update object and the database that the form works on. Keep this order when adding
    // members.
    db::TDatabase dataBase{nullptr};
    db::TUpdateSQL update{nullptr};
    db::TQuery cadastro{nullptr};
    ui::ScriptedDriver user;
    std::vector<std::string> handled;
    ui::TApplication application;
    TF_TesteCadastro* form = nullptr;
};

// Every case starts again from the single row Ana and an empty history, and must leave no open
// transaction and no cached change behind, even when the user answers No.
TEST_F(EditBase, SavesAndDeletesWithTheCommitHookInOneTransaction) {
    struct Case {
        const char* what;
        std::function<void(EditBase&)> run;
        const char* saved;
        const char* history;
    };
    const Case cases[] = {
        {"new record",
         [](EditBase& t) {
             t.user.Type("DBEdit_NOME", "Carla").Click("B_Grava");
             t.form->NovoRegistro(t.cadastro);
         },
         "1 Ana;2 Carla", "gravacao"},
        {"change",
         [](EditBase& t) {
             t.user.Do(SelectName).Type("DBEdit_NOME", "Bianca").Click("B_Grava");
             t.form->AlteraRegistro(t.cadastro);
         },
         "1 Bianca", "gravacao"},
        {"delete",
         [](EditBase& t) {
             t.user.Answer(ui::mrYes, "Deseja excluir registro?");
             t.form->ExcluiRegistro(t.cadastro);
         },
         "", "exclusao"},
        {"delete answered No",
         [](EditBase& t) {
             // After a No the hook must not run either, so the history stays empty.
             t.user.Answer(ui::mrNo, "Deseja excluir registro?");
             t.form->ExcluiRegistro(t.cadastro);
         },
         "1 Ana", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec("DELETE FROM VALMO.TESTE_CADASTRO");
        Exec("DELETE FROM VALMO.TESTE_HISTORICO");
        // Rows() opens the query, so it is closed here to read the fresh row instead of the
        // previous case's result.
        cadastro.Close();
        Rows({"Ana"});
        c.run(*this);
        EXPECT_EQ(Saved(), c.saved);
        EXPECT_EQ(History(), c.history);
        EXPECT_FALSE(dataBase.InTransaction());
        EXPECT_FALSE(cadastro.UpdatesPending());
        EXPECT_EQ(cadastro.State(), db::TDataSetState::dsBrowse);
        EXPECT_EQ(user.Problems(), "");
        EXPECT_EQ(handled, std::vector<std::string>{});
    }
}

// The checks between the two clicks run while the dialog is still open, after the first save was
// rolled back. The flag is then cleared, and the second click saves the same record without
// retyping.
TEST_F(EditBase, FailingCommitHookRollsBackTheRowAndItsOwnWritesAndKeepsTheDialogEditing) {
    Rows({});
    Historico::falha = true;
    user.Type("DBEdit_NOME", "Ana")
        .Click("B_Grava")
        .Do([&](ui::TForm& shown) {
            EXPECT_TRUE(shown.Visible());
            // The record is new, yet it is in dsEdit and not dsInsert after the failed save. The
            // second save must still insert it, as the final row "1 Ana" shows.
            EXPECT_EQ(cadastro.State(), db::TDataSetState::dsEdit);
            EXPECT_EQ(cadastro.FieldByName("NOME").AsString(), "Ana");
            EXPECT_EQ(Saved(), "");
            EXPECT_EQ(History(), "");
            EXPECT_FALSE(dataBase.InTransaction());
            Historico::falha = false;
        })
        .Click("B_Grava");
    form->NovoRegistro(cadastro);
    // The error of a button click goes to the application's handler, once, and does not leave
    // NovoRegistro.
    EXPECT_EQ(handled, std::vector<std::string>{"Falha no histórico"});
    EXPECT_EQ(Saved(), "1 Ana");
    EXPECT_EQ(History(), "gravacao");
    EXPECT_EQ(user.Problems(), "");
}

// Here the save is started by the closing question and not by a click on the button, so the error
// passes through NovoRegistro to its caller.
TEST_F(EditBase, FailedSaveChosenWhileClosingReachesTheOpeningsCaller) {
    Rows({});
    Historico::falha = true;
    user.Type("DBEdit_NOME", "Ana").CloseForm().Answer(ui::mrYes, "Dados alterados. Deseja gravar o registro?");
    try {
        form->NovoRegistro(cadastro);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Falha no histórico");
    }
    // The dialog is closed, but the query still holds the unsaved record in dsEdit, with neither
    // the row nor the history in the database.
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(cadastro.State(), db::TDataSetState::dsEdit);
    EXPECT_EQ(Saved(), "");
    EXPECT_EQ(History(), "");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(EditBase, ReadOnlyForAUserWithoutTheChangeRightAndRestoredByTheNextNewRecord) {
    Rows({"Ana"});
    const std::string all = "B_Novo=1 B_Grava=1 B_Sair=1 Novo1=1 Grava1=1 Sair1=1 Adiciona1=1 Exclui1=1 "
                            "DBGrid1.ReadOnly=0";
    const std::string readOnly = "B_Novo=0 B_Grava=0 B_Sair=1 Novo1=0 Grava1=0 Sair1=1 Adiciona1=0 Exclui1=0 "
                                 "DBGrid1.ReadOnly=1";
    EXPECT_EQ(States(), all);
    Rights(false, true, false);
    // The typing has no effect in read-only mode, so Escape closes the dialog without the question
    // about changed data. The empty list of messages below confirms that.
    user.Do([&](ui::TForm&) { EXPECT_EQ(States(), readOnly); })
        .Do(SelectName)
        .Type("DBEdit_NOME", "Bia")
        .Key(ui::VK_ESCAPE);
    form->AlteraRegistro(cadastro);
    // Closing the dialog does not lift the read-only mode. It lasts until NovoRegistro runs with
    // the right given back.
    EXPECT_EQ(States(), readOnly);
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(cadastro.FieldByName("NOME").AsString(), "Ana");
    EXPECT_EQ(Saved(), "1 Ana");

    Rights(false, false, false);
    // Leaving a new record asks about changes even when nothing was typed. The answer No drops the
    // inserted row, so the record count is back to 1.
    user.Do([&](ui::TForm&) { EXPECT_EQ(States(), all); }).Click("B_Sair").Answer(ui::mrNo, "Dados alterados");
    form->NovoRegistro(cadastro);
    EXPECT_EQ(States(), all);
    EXPECT_EQ(cadastro.RecordCount(), 1);
    EXPECT_EQ(user.Problems(), "");
}

// A refused write shows a warning and raises EAbort, the silent exception, so nothing reaches the
// application's handler. After each case the row, the history and the cache must be as before,
// because the next case goes on with the same data.
TEST_F(EditBase, WritesNeedTheirRightReadWhenTheRowIsWritten) {
    struct Case {
        const char* what;
        bool noInsert, noUpdate, noDelete;
        std::function<void(EditBase&, ui::ScriptedDriver&)> run;
        const char* message;
    };
    const Case cases[] = {
        {"new record without the insert right", true, false, false,
         [](EditBase& t, ui::ScriptedDriver& user) {
             // Refused before the dialog is shown, so the script holds no step for a form.
             user.Expect(kSemInclusao);
             EXPECT_THROW(t.form->NovoRegistro(t.cadastro), rtl::EAbort);
         },
         kSemInclusao},
        {"save and insert a new record without the insert right", true, false, false,
         [](EditBase& t, ui::ScriptedDriver& user) {
             // B_Novo would save the change and then start a new record. The user may change rows
             // but not insert them, and the refusal comes before the save: the table still holds
             // Ana, not Bia.
             user.Do(SelectName)
                 .Type("DBEdit_NOME", "Bia")
                 .Click("B_Novo")
                 .Expect(kSemInclusao)
                 .Do([&](ui::TForm&) { EXPECT_EQ(t.Saved(), "1 Ana"); })
                 .CloseForm()
                 .Answer(ui::mrNo, "Dados alterados");
             t.form->AlteraRegistro(t.cadastro);
         },
         kSemInclusao},
        {"save without showing the dialog, without the insert right", true, false, false,
         [](EditBase& t, ui::ScriptedDriver& user) {
             user.Expect(kSemInclusao);
             // NovoRegistro is not called here, so the test starts the insert itself and names the
             // table that the save works on.
             t.cadastro.Insert();
             t.cadastro.FieldByName("NOME").SetAsString("Bia");
             t.form->MainTable = &t.cadastro;
             EXPECT_THROW(t.form->B_GravaClick(nullptr), rtl::EAbort);
             // The refused row is still in the cache, and the checks after the case expect no
             // pending updates.
             t.cadastro.CancelUpdates();
         },
         kSemInclusao},
        {"change right taken away while the dialog is open", false, false, false,
         [](EditBase& t, ui::ScriptedDriver& user) {
             // The right is still there when the dialog opens, so the name can be typed. It is
             // removed before the click, which shows that the save reads the rights again.
             user.Do(SelectName)
                 .Type("DBEdit_NOME", "Bia")
                 .Do([&](ui::TForm&) { t.Rights(false, true, false); })
                 .Click("B_Grava")
                 .Expect("Usuário sem permissão para alterar registros.")
                 .Click("B_Sair")
                 .Answer(ui::mrNo, "Dados alterados");
             t.form->AlteraRegistro(t.cadastro);
         },
         "Usuário sem permissão para alterar registros."},
        {"delete without the delete right", false, false, true,
         [](EditBase& t, ui::ScriptedDriver& user) {
             // The question comes first and the right is checked only after a Yes.
             user.Answer(ui::mrYes, "Deseja excluir registro?").Expect("Usuário sem permissão para excluir registros.");
             EXPECT_THROW(t.form->ExcluiRegistro(t.cadastro), rtl::EAbort);
         },
         "Usuário sem permissão para excluir registros."},
    };
    Rows({"Ana"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rights(c.noInsert, c.noUpdate, c.noDelete);
        // A script for each case, so that its messages and problems are those of this case alone.
        ui::ScriptedDriver script;
        c.run(*this, script);
        const auto& shown = script.Messages();
        // The script also records questions, so the refusal is looked for by type and exact text
        // among all the messages.
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& m) {
            return m.type == ui::TMsgDlgType::mtWarning && m.text == c.message;
        }));
        EXPECT_EQ(Saved(), "1 Ana");
        EXPECT_EQ(History(), "");
        EXPECT_FALSE(cadastro.UpdatesPending());
        EXPECT_EQ(script.Problems(), "");
        EXPECT_EQ(handled, std::vector<std::string>{});
    }
}

TEST_F(EditBase, ClosingWithUnsavedChangesAsksYesNoOrCancel) {
    struct Case {
        ui::TModalResult answer;
        const char* saved;
    };
    const Case cases[] = {{ui::mrYes, "1 Bia"}, {ui::mrNo, "1 Ana"}, {ui::mrCancel, "1 Ana"}};
    Rows({"Ana"});
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::ModalResultName(c.answer));
        user.Do(SelectName)
            .Type("DBEdit_NOME", "Bia")
            .CloseForm()
            .Answer(c.answer, "Dados alterados. Deseja gravar o registro?");
        // Cancel keeps the dialog open with the typed name, so the script has to close it a second
        // time, now with No, before AlteraRegistro can return.
        if (c.answer == ui::mrCancel)
            user.Do([&](ui::TForm& shown) {
                    EXPECT_TRUE(shown.Visible());
                    EXPECT_EQ(cadastro.FieldByName("NOME").AsString(), "Bia");
                })
                .CloseForm()
                .Answer(ui::mrNo, "Dados alterados");
        form->AlteraRegistro(cadastro);
        EXPECT_EQ(Saved(), c.saved);
        // Skips the number and the blank: "1 Bia" gives "Bia". The query must show the same name
        // as the table, also after the edit was dropped.
        EXPECT_EQ(cadastro.FieldByName("NOME").AsString(), c.saved + 2);
        EXPECT_EQ(cadastro.State(), db::TDataSetState::dsBrowse);
        EXPECT_EQ(user.Problems(), "");
        // The Yes case has changed the row, so the name is put back and the query reopened for the
        // next answer.
        Exec("UPDATE VALMO.TESTE_CADASTRO SET NOME = 'Ana'");
        cadastro.Close();
        cadastro.Open();
    }
}

// The focus is moved to the memo before the click, so that its return to the name field is the
// form's doing. The second record is numbered 2 because one row is already there, and each save
// runs the hook once.
TEST_F(EditBase, SaveAndNewOffersTheNextRecordAtTheFirstField) {
    Rows({});
    user.Type("DBEdit_NOME", "Ana")
        .Focus("Memo1")
        .Click("B_Novo")
        .Do([&](ui::TForm& shown) {
            EXPECT_EQ(Saved(), "1 Ana");
            EXPECT_EQ(cadastro.State(), db::TDataSetState::dsInsert);
            EXPECT_EQ(shown.ActiveControl(), form->DBEdit_NOME);
        })
        .Type("DBEdit_NOME", "Bia")
        .Click("B_Grava");
    form->NovoRegistro(cadastro);
    EXPECT_EQ(Saved(), "1 Ana;2 Bia");
    EXPECT_EQ(History(), "gravacao;gravacao");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(EditBase, LookDisablesSavingAndEnablesItAfterwards) {
    Rows({"Ana"});
    // Disabled beforehand to show that ConsultaRegistro enables saving at the end rather than
    // restoring the state it found.
    form->B_Grava->SetEnabled(false);
    user.Do([&](ui::TForm&) {
            // Unlike read-only mode, looking leaves the grid and its menu items Adiciona1 and
            // Exclui1 usable.
            EXPECT_EQ(States(), "B_Novo=0 B_Grava=0 B_Sair=1 Novo1=0 Grava1=0 Sair1=1 Adiciona1=1 Exclui1=1 "
                                "DBGrid1.ReadOnly=0");
        })
        .Click("B_Sair");
    form->ConsultaRegistro(cadastro);
    EXPECT_EQ(States(), "B_Novo=1 B_Grava=1 B_Sair=1 Novo1=1 Grava1=1 Sair1=1 Adiciona1=1 Exclui1=1 "
                        "DBGrid1.ReadOnly=0");
    EXPECT_EQ(user.Problems(), "");
}

// With 9 components of the form's own, 503 of the 600 extra buttons fit below the limit of 512.
// The other 97 stay enabled, and restoring must bring the disabled count back to 0.
TEST_F(EditBase, ReadOnlyModeRemembersAtMost512ComponentsAndLeavesTheRestAlone) {
    Rows({"Ana"});
    std::vector<ui::TSpeedButton*> extra;
    // The form owns the buttons and frees them. They are created after its own components and so
    // come behind them.
    for (int i = 0; i < 600; ++i)
        extra.push_back(new ui::TSpeedButton(form));
    const auto disabled = [&] {
        return std::count_if(extra.begin(), extra.end(), [](const ui::TSpeedButton* b) { return !b->Enabled(); });
    };
    Rights(false, true, false);
    // The form's own two buttons, six menu items and grid come first.
    user.Do([&](ui::TForm&) { EXPECT_EQ(disabled(), 512 - 9); }).Click("B_Sair");
    form->AlteraRegistro(cadastro);
    Rights(false, false, false);
    user.Do([&](ui::TForm&) { EXPECT_EQ(disabled(), 0); }).Click("B_Sair").Answer(ui::mrNo, "Dados alterados");
    form->NovoRegistro(cadastro);
    EXPECT_EQ(user.Problems(), "");
}

// The fixture's form was created before the dispatcher existed, so the test creates a second
// dialog once the module and the dispatcher have their names.
TEST_F(EditBase, MenuCaptionsFollowTheLibrarysLanguage) {
    ui::TDataModule module(nullptr);
    module.SetName("DataModule_Library");
    auto* dispatcher = new i18n::TsiLangDispatcher(&module);
    dispatcher->SetName("siLangDispatcher_Main");
    dispatcher->SetActiveLanguage(2);
    auto& dialog = ui::CreateForm<TF_TesteCadastro>(application);
    const std::pair<const char*, const char*> captions[] = {{"Novo1", "&Nuevo"},     {"Sair1", "&Salir"},
                                                            {"Adiciona1", "&Añade"}, {"Exclui1", "&Borra"},
                                                            {"Grava1", "&Grava"},    {"Modifica1", "&Modifica"}};
    for (const auto& [item, caption] : captions)
        EXPECT_EQ(dialog.Member<ui::TMenuItem>(item).Caption, caption) << item;
    // A dialog that already exists takes the new captions when the language changes.
    dispatcher->SetActiveLanguage(3);
    EXPECT_EQ(dialog.Member<ui::TMenuItem>("Sair1").Caption, "E&xit");
}

// The grid has the columns ID and NOME, so the first Enter goes from index 0 to 1 and the second
// wraps to 0, with the focus still in the grid. The memo's text is no change to the record, so
// B_Sair closes without a question.
TEST_F(EditBase, EnterAddsALineInAMemoAndMovesToTheNextColumnInAGrid) {
    Rows({"Ana"});
    user.Type("Memo1", "a\rb")
        .Focus("DBGrid1")
        .Do([&](ui::TForm&) {
            EXPECT_EQ(form->Memo1->Lines().Count(), 2);
            EXPECT_EQ(form->DBGrid1->SelectedIndex(), 0);
        })
        .Key(ui::VK_RETURN)
        .Do([&](ui::TForm&) { EXPECT_EQ(form->DBGrid1->SelectedIndex(), 1); })
        .Key(ui::VK_RETURN)
        .Do([&](ui::TForm& shown) {
            EXPECT_EQ(form->DBGrid1->SelectedIndex(), 0);
            EXPECT_EQ(shown.ActiveControl(), form->DBGrid1);
        })
        .Click("B_Sair");
    form->AlteraRegistro(cadastro);
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
