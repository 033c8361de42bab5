// The report dialog base on the ERP database: the re-entry guard of its two buttons, an error of a
// report passing on after the guard resets, the buttons enabled by the database's right, Enter in a memo.
#include "platform/ui/form_loader.h"
#include "platform/ui/scripted_driver.h"
#include "tests/host/database/host_database_fixture.h"
#include "tests/host/reports/teste_print_form.h"

#include <gtest/gtest.h>

namespace {

using reporttest::TF_Teste_Print;

// Adds a database object named Data_Base on the handle the fixture already holds, so what SetRight
// changes and what the dialog reads go through one connection. It is destroyed before the base
// class's database, whose handle it uses.
class PrintForm : public hosttest::ErpDatabase {
protected:
    PrintForm() {
        dataBase.SetDatabaseName("Data_Base");
        dataBase.SetHandle(database.Handle());
    }

    // Changes the right through a function called in a SELECT. A granted of 0 refuses and 1
    // grants, and the setting stays until it is set again. The form name is pasted into the SQL,
    // so it must not contain a quote.
    void SetRight(const std::string& form, int granted) {
        Exec("SELECT VALMO.PKG_VALMO.SET_PERMISSAO('print', '" + form + "', " + std::to_string(granted) +
             ") X FROM DUAL");
    }

    db::TDatabase dataBase{nullptr};
    ui::ScriptedDriver user;
};

// With clicaImprime on, the click on B_Visualiza must leave impressoes at 0. The next step turns
// the flag off, so the final count of 1 comes from the later click on B_Imprime, which also shows
// that the guard was released. The steps are queued first and run inside ShowModal.
TEST_F(PrintForm, ASecondClickWhileAReportIsBuiltIsIgnored) {
    auto form = ui::CreateForm<TF_Teste_Print>();
    form->clicaImprime = true;
    user.Click("B_Visualiza").Do([](ui::TForm& f) {
        auto& dialog = dynamic_cast<TF_Teste_Print&>(f);
        EXPECT_EQ(dialog.impressoes, 0);
        dialog.clicaImprime = false;
    });
    user.Click("B_Imprime").Click("B_Sair");
    form->ShowModal();
    EXPECT_EQ(form->visualizacoes, 1);
    EXPECT_EQ(form->impressoes, 1);
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(user.Problems(), "");
}

// falha is set once per expected error and the next click succeeds without clearing it, so one
// report uses it up. The failed click counts as well, hence visualizacoes is 2.
TEST_F(PrintForm, AReportErrorPassesOnAndBothButtonsWorkAgain) {
    auto form = ui::CreateForm<TF_Teste_Print>();
    // A person's click: the error reaches the application's handler, which shows it.
    form->falha = "Relatório sem dados";
    user.Click("B_Visualiza").Expect("Relatório sem dados");
    user.Click("B_Visualiza").Click("B_Imprime").Click("B_Sair");
    form->ShowModal();
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{"Relatório sem dados"});
    EXPECT_EQ(form->visualizacoes, 2);
    EXPECT_EQ(form->impressoes, 1);
    EXPECT_EQ(user.Problems(), "");
    // Code that clicks directly gets the error itself.
    form->falha = "Impressora ocupada";
    try {
        form->B_Visualiza->Click();
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Impressora ocupada");
    }
    // Works only if the guard was also reset when the error left through a direct call.
    form->B_Imprime->Click();
    EXPECT_EQ(form->impressoes, 2);
}

TEST_F(PrintForm, TheButtonsFollowTheRightToPrint) {
    const struct {
        const char* refusedFor; // "" grants
        bool enabled;
    } cases[] = {{"", true}, {"F_Teste_Print", false}, {"F_Outro", true}};
    // The right is set before the form is created and given back after each case. Otherwise
    // F_Teste_Print would still be refused in the F_Outro case, which expects enabled buttons.
    for (const auto& c : cases) {
        if (*c.refusedFor) SetRight(c.refusedFor, 0);
        auto form = ui::CreateForm<TF_Teste_Print>();
        user.Do([&](ui::TForm&) {
                EXPECT_EQ(form->B_Visualiza->Enabled(), c.enabled) << c.refusedFor;
                EXPECT_EQ(form->B_Imprime->Enabled(), c.enabled) << c.refusedFor;
            })
            .Click("B_Sair");
        form->ShowModal();
        if (*c.refusedFor) SetRight(c.refusedFor, 1);
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PrintForm, TheMenuShortcutsDoNothingUnlessADescendantBindsThem) {
    auto form = ui::CreateForm<TF_Teste_Print>();
    user.Key('L', ui::ssCtrl).Key('P', ui::ssCtrl).Key(ui::VK_ESCAPE).Do([](ui::TForm& f) {
        auto& dialog = dynamic_cast<TF_Teste_Print&>(f);
        // Neither counter goes below zero, so a sum of 0 means that neither report ran.
        // ModalResult shows that Escape did not close the dialog, which is why B_Sair is still
        // needed.
        EXPECT_EQ(dialog.visualizacoes + dialog.impressoes, 0);
        EXPECT_EQ(dialog.ModalResult(), ui::mrNone);
    });
    user.Click("B_Sair");
    form->ShowModal();
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(PrintForm, EnterInAMemoMovesToTheNextControl) {
    auto form = ui::CreateForm<TF_Teste_Print>();
    // The carriage return moves the focus instead of adding a line, so "b" is typed into Edit1 and
    // the memo keeps only "a".
    user.Type("Memo1", "a\rb").Do([](ui::TForm& f) {
        auto& dialog = dynamic_cast<TF_Teste_Print&>(f);
        EXPECT_EQ(dialog.Memo1->Text(), "a");
        EXPECT_EQ(dialog.ActiveControl(), dialog.Edit1);
        EXPECT_EQ(dialog.Edit1->Text(), "b");
    });
    user.Click("B_Sair");
    form->ShowModal();
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
