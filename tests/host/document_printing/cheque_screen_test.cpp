// The cheque printing screen through its export and the scripted user on the demo accounts: the scratch
// table built at opening and dropped at closing, the account choice and its messages, the numbering pass
// with its questions and the rows it changes, deleting and adding list rows.
#include "cheque_fixture.h"

#include "frame/exports.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

namespace hosttest {

namespace {

using ui::mrNo;
using ui::mrYes;

// The table is looked at before, during and after the session. The middle reading has to be a step
// of the script, since Open() returns after the screen has closed and dropped the table.
TEST_F(ChequeScreenTest, TheScratchTableHoldsEveryUnnumberedChequeWhileTheScreenIsOpen) {
    EXPECT_FALSE(WorkChequeExists());
    std::vector<std::string> whileOpen;
    // Starts with the value the test does not expect, so a step that did not run cannot pass for a
    // correct reading.
    bool buttons = true;
    user.Do([&](ui::TForm& form) {
            whileOpen = WorkRows();
            buttons = ListButtonsEnabled(form);
        })
        .CloseForm();
    Open();
    // Columns are key, number and imprime. No account has been chosen yet, so the rows of both
    // demo accounts are there: 7001 to 7003 of bank 756 and 7007 of bank 748. The buttons stay
    // disabled until an account's cheques are listed.
    EXPECT_EQ(whileOpen, (std::vector<std::string>{"7001|-|1", "7002|-|1", "7003|-|1", "7007|-|1"}));
    EXPECT_FALSE(buttons);
    EXPECT_FALSE(WorkChequeExists());
    EXPECT_EQ(user.Problems(), "");
}

// The cases share one session, so their order matters: a field that a choice does not refill keeps
// the text of the case before. Bank 748 without an account still shows "CONTA MOVIMENTO BANCOOB"
// from bank 756, and the unknown agency 9999 keeps "AGENCIA CENTRO". The first number is 0 while
// no account is found, and 1 for an account without numbered cheques.
TEST_F(ChequeScreenTest, AccountChoiceFillsTheNamesAndProposesTheNextNumber) {
    struct Case {
        const char* name;
        const char* bank;
        const char* agency;  // typed after the bank, null: left as the bank's choice filled it
        const char* account; // typed after the agency, null: left as it is
        const char* message; // the error shown, null: none
        std::vector<std::string>
            fields; // Edit2, Edit1, Edit3, AdrockSpinEdit2, Edit4, AdrockSpinEdit3, AdrockSpinEdit4
    };
    const Case cases[] = {
        {"unknown bank", "999", nullptr, nullptr, "Banco Inexistente !", {"", "", "", "0", "", "0", "999999"}},
        // The largest number compared as a number is 1000 ("999" as text).
        {"bank with a default account",
         "756",
         nullptr,
         nullptr,
         nullptr,
         {"BANCOOB", "1234", "AGENCIA CENTRO", "12345", "CONTA MOVIMENTO BANCOOB", "1001", "999999"}},
        {"bank without a default account",
         "748",
         nullptr,
         nullptr,
         nullptr,
         {"BANCO COOPERATIVO SICREDI", "", "AGENCIA CENTRO", "", "CONTA MOVIMENTO BANCOOB", "0", "999999"}},
        {"unknown agency",
         "748",
         "9999",
         nullptr,
         "Agência Inexistente !",
         {"BANCO COOPERATIVO SICREDI", "9999", "AGENCIA CENTRO", "", "CONTA MOVIMENTO BANCOOB", "0", "999999"}},
        {"unknown account",
         "748",
         "0456",
         "11111",
         "Conta Inexistente !",
         {"BANCO COOPERATIVO SICREDI", "0456", "AGENCIA PORTO", "11111", "CONTA MOVIMENTO BANCOOB", "0", "999999"}},
        {"an account without numbered cheques",
         "748",
         "0456",
         "98765",
         nullptr,
         {"BANCO COOPERATIVO SICREDI", "0456", "AGENCIA PORTO", "98765", "CONTA SICREDI", "1", "999999"}},
    };
    std::vector<std::vector<std::string>> seen;
    for (const Case& c : cases) {
        user.Type("AdrockSpinEdit1", c.bank).Focus("Edit1");
        // The message is expected right after the focus leaves the last field typed, so one of the
        // three checks applies to a case with a message: here for bank 999, the next for agency
        // 9999, the last for account 11111.
        if (c.message && !c.agency) user.Expect(c.message);
        if (c.agency) user.Type("Edit1", c.agency).Focus("AdrockSpinEdit2");
        if (c.message && c.agency && !c.account) user.Expect(c.message);
        if (c.account) user.Type("AdrockSpinEdit2", c.account).Focus("AdrockSpinEdit3");
        if (c.message && c.account) user.Expect(c.message);
        // The step runs later, inside Open(), when the loop is over, so it captures `seen` and not
        // the loop's case.
        user.Do([&seen](ui::TForm& form) {
            std::vector<std::string> fields;
            for (const char* name :
                 {"Edit2", "Edit1", "Edit3", "AdrockSpinEdit2", "Edit4", "AdrockSpinEdit3", "AdrockSpinEdit4"})
                fields.push_back(Text(form, name));
            seen.push_back(fields);
        });
    }
    user.CloseForm();
    Open();
    // Must hold before the loop below, which pairs readings and cases by index.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].fields) << cases[i].name;
    EXPECT_EQ(user.Problems(), "");
}

// The range 1001 to 1002 has two numbers for three listed cheques, so 7003 is left over. Declining
// the faces does not stop the pass from asking about backs, copies and list, and cancelling the
// copy dialog does not undo the numbering of the rows.
TEST_F(ChequeScreenTest, TheNumberingPassNumbersTheFirstRowsOfTheRangeAndTakesThemOffTheList) {
    std::vector<std::string> listed, afterPass;
    std::string total, totalAfter;
    bool buttonsAfter = false;
    user.Type("AdrockSpinEdit1", "756")
        .Focus("Edit1")
        .Click("b_executa")
        .Do([&](ui::TForm& form) { total = Text(form, "DBEdit1"); })
        .Type("AdrockSpinEdit3", "0")
        .Click("B_Print")
        .Expect("Número inicial e/ou final não pode ser ZERO !")
        .Type("AdrockSpinEdit3", "1001")
        .Type("AdrockSpinEdit4", "1000")
        .Click("B_Print")
        .Expect("Número inicial não pode ser maior que o final !")
        .Do([&](ui::TForm&) { listed = WorkRows(); })
        .Type("AdrockSpinEdit4", "1002")
        .Click("B_Print")
        .Answer(mrNo, "Deseja imprimir o(s) cheque(s) ?")
        .Answer(mrYes, "Deseja imprimir o(s) verso(s) do(s) cheque(s) ?")
        .AcceptPrint()
        .Answer(mrYes, "Deseja imprimir a(s) cópia(s) de cheque(s) ?")
        .Click("B_Cancela") // the copy-number dialog
        .Answer(mrNo, "Deseja imprimir a relação de cheques emitidos ?")
        .Do([&](ui::TForm& form) {
            afterPass = WorkRows();
            totalAfter = Text(form, "DBEdit1");
            buttonsAfter = ListButtonsEnabled(form);
        })
        .CloseForm();
    Open();
    EXPECT_EQ(total, "1.910,30");
    // Read after both refusals: an invalid range leaves the rows as they were.
    EXPECT_EQ(listed, (std::vector<std::string>{"7001|-|1", "7002|-|1", "7003|-|1", "7007|-|1"}));
    // In the order DOCUMENTO, NOMINAL, key: AGROPECUARIA (7002), METALURGICA (7001), then TRANSPORTES.
    EXPECT_EQ(afterPass, (std::vector<std::string>{"7001|1002|0", "7002|1001|0", "7003|-|1", "7007|-|1"}));
    // 1.910,30 less 320,40 for 7002 and 1.500,00 for 7001. One row is still listed, so the buttons
    // remain enabled.
    EXPECT_EQ(totalAfter, "89,90");
    EXPECT_TRUE(buttonsAfter);
    // The faces were not printed: the movements keep their '-'.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = '-' AND "
                   "CODIGO_ESPECIE_MOVIMENTO = 'CHE'"),
              (std::vector<std::string>{"4"}));
    EXPECT_EQ(user.Problems(), "");
}

// Account 98765 has the single cheque 7007, so deleting it empties the list and disables the
// buttons. After b_adiciona, b_executa belongs to the dialog for adding: choice 1 demands a valid
// period, while choice 0 ignores the dates, as it goes through with 21/11 to 20/11 still typed in.
TEST_F(ChequeScreenTest, DeletingTheLastRowAndAddingItBack) {
    std::vector<std::string> afterDelete, afterAdd;
    bool buttonsAfterDelete = true, buttonsAfterAdd = false;
    // Bank 748 has no default account, so agency and account must be typed, with a change of focus
    // after each.
    user.Type("AdrockSpinEdit1", "748")
        .Focus("Edit1")
        .Type("Edit1", "0456")
        .Focus("AdrockSpinEdit2")
        .Type("AdrockSpinEdit2", "98765")
        .Focus("AdrockSpinEdit3")
        .Click("b_executa")
        .Click("b_exclui")
        .Answer(mrYes, "Deseja excluir o registro ?")
        .Do([&](ui::TForm& form) {
            afterDelete = WorkRows();
            buttonsAfterDelete = ListButtonsEnabled(form);
        })
        .Click("b_adiciona")
        .Select("AdrockRadioGroup1", 1)
        .Click("b_executa")
        .Expect("Período inicial e/ou final não pode ficar em branco !")
        .Type("AdrockDateTimeEdit1", "21/11/2026")
        .Type("AdrockDateTimeEdit2", "20/11/2026")
        .Click("b_executa")
        .Expect("Período inicial não pode ser maior que o final !")
        .Select("AdrockRadioGroup1", 0)
        .Click("b_executa")
        .Click("B_Sair")
        .Click("b_cancela")
        .Do([&](ui::TForm& form) {
            afterAdd = WorkRows();
            buttonsAfterAdd = ListButtonsEnabled(form);
        })
        .CloseForm();
    Open();
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"7001|-|1", "7002|-|1", "7003|-|1"}));
    EXPECT_FALSE(buttonsAfterDelete);
    // 7007 is back although the script leaves the dialogs through B_Sair and b_cancela, so neither
    // discards the added row.
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"7001|-|1", "7002|-|1", "7003|-|1", "7007|-|1"}));
    EXPECT_TRUE(buttonsAfterAdd);
    EXPECT_EQ(user.Problems(), "");
}

// The new payee goes to the scratch table, and the movement itself keeps its name.
TEST_F(ChequeScreenTest, ModifyChangesThePayeeOfTheListedRowOnly) {
    std::vector<std::string> payees;
    user.Type("AdrockSpinEdit1", "748")
        .Focus("Edit1")
        .Type("Edit1", "0456")
        .Focus("AdrockSpinEdit2")
        .Type("AdrockSpinEdit2", "98765")
        .Focus("AdrockSpinEdit3")
        .Click("b_executa")
        .Click("b_modifica")
        .Type("DBEdit2", "COOPERATIVA SAO JOAO")
        .Click("B_OK")
        .Do([&](ui::TForm&) {
            // Joins both tables on the key, so one line shows the scratch name on the left and the
            // movement's on the right.
            payees = Rows("SELECT w.nominal, m.nominal FROM work_cheque w, VALMO_FIN.MOVIMENTO_BANCARIO m "
                          "WHERE m.sequencial_movimento_bancario = w.sequencial_movimento_bancario "
                          "AND w.sequencial_movimento_bancario = 7007");
        })
        .CloseForm();
    Open();
    EXPECT_EQ(payees, (std::vector<std::string>{"COOPERATIVA SAO JOAO|COOPERATIVA MISTA SÃO JOÃO"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeScreenTest, TheListShowsAmountsInItsFormatAndTheBankLookupItsColumnTitles) {
    std::vector<std::string> lookupTitles, listed;
    user.Click("b_conta")
        .Do([&](ui::TForm& lookup) {
            // Both forms name their grid DBGrid1. A step receives the form in front, here the
            // lookup, so it must be closed before the script types on the screen.
            auto& grid = Control<ui::TDBGrid>(lookup, "DBGrid1");
            for (int i = 0; i < grid.ColumnCount(); ++i)
                lookupTitles.push_back(grid.ColumnTitle(i));
        })
        .CloseForm()
        .Type("AdrockSpinEdit1", "748")
        .Focus("Edit1")
        .Type("Edit1", "0456")
        .Focus("AdrockSpinEdit2")
        .Type("AdrockSpinEdit2", "98765")
        .Focus("AdrockSpinEdit3")
        .Click("b_executa")
        .Do([&](ui::TForm& form) {
            auto& grid = Control<ui::TDBGrid>(form, "DBGrid1");
            for (int row = 0; row < grid.RowCount(); ++row)
                listed.push_back(grid.CellText(row, 2));
        })
        .CloseForm();
    Open();
    EXPECT_EQ(lookupTitles, (std::vector<std::string>{"Código", "Nome do Banco"}));
    EXPECT_EQ(listed, (std::vector<std::string>{"410,00"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeScreenTest, AnErrorWhileBuildingTheTableIsShownAndTheScreenOpensAllTheSame) {
    // Tables and views share one namespace in Oracle, so the view blocks the name and makes the
    // screen's own CREATE TABLE fail.
    Exec("CREATE VIEW work_cheque AS SELECT 1 X FROM DUAL");
    // One closing for each form shown: the first error, the screen and the second error.
    user.CloseForm().CloseForm().CloseForm();
    Open();
    // The create step's error, the screen, then the closing drop's error (the view is no table).
    EXPECT_EQ(user.FormsShown(),
              (std::vector<std::string>{"F_Erro (modal)", "F_Impressao_Cheque_Ferlane (modal)", "F_Erro (modal)"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(ChequeScreenTest, AScreenLeftOpenGoesWithTheLibraryAfterLibExitWithoutThrowing) {
    // Opened without a modal loop, the call returns at once and leaves the screen and its table
    // standing, with no script needed.
    Open(false);
    EXPECT_TRUE(WorkChequeExists());
    plugin->LibExit();
    // Database1 went with LibExit: the drop's error is shown, and the next opening drops the table.
    user.Expect("Unknown database: Data_Base");
    // Releasing the library destroys the open screen, whose drop fails. The message must already
    // be expected at this point, and the failure must not escape as an exception.
    EXPECT_NO_THROW(plugin.reset());
    // The drop did not succeed, so the table outlives the library.
    EXPECT_TRUE(WorkChequeExists());
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
