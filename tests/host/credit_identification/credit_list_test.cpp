// The credit list through its export and the scripted user on the demo credits: the list for every
// combination of the state boxes, the boxes' last-box rule, the account filter, reversal and its undo with
// the rows they write, the delete of manual credits, the grid's colours and the state boxes on every way
// the list is reopened.
#include "base/browse_base/entry_grid2.h"
#include "credit_fixture.h"
#include "platform/ui/data/dbgrid.h"

#include <algorithm>
#include <functional>

namespace hosttest {

namespace {

using ui::mrNo;
using ui::mrYes;

// The two columns the state tests read. Listed joins the fields of a row with "|", so credit 1,
// which is pending, reads "1|PENDENTE".
const std::vector<std::string> kIdSituacao = {"ID_CREDITO_INDEFINIDO", "SITUACAO"};

// The steps queued on user run inside Open, so seen and amounts are still empty before that call
// and the expectations have to follow it.
TEST_F(CreditTest, EveryCombinationOfTheStateBoxesListsItsCredits) {
    struct Case {
        // The boxes for pending, identified and reversed credits, in the order in which Run takes
        // them.
        bool p, i, e;
        std::vector<std::string> listed;
    };
    // Three boxes give eight combinations; these are the seven with at least one box ticked.
    // Credits 1, 4 and 5 are pending, 2 is identified and 3 is reversed, so ticking pending and
    // reversed lists 1, 3, 4 and 5.
    const Case cases[] = {
        {true, false, false, {"1|PENDENTE", "4|PENDENTE", "5|PENDENTE"}},
        {false, true, false, {"2|IDENTIFICADO"}},
        {false, false, true, {"3|ESTORNADO"}},
        {true, true, false, {"1|PENDENTE", "2|IDENTIFICADO", "4|PENDENTE", "5|PENDENTE"}},
        {true, false, true, {"1|PENDENTE", "3|ESTORNADO", "4|PENDENTE", "5|PENDENTE"}},
        {false, true, true, {"2|IDENTIFICADO", "3|ESTORNADO"}},
        {true, true, true, {"1|PENDENTE", "2|IDENTIFICADO", "3|ESTORNADO", "4|PENDENTE", "5|PENDENTE"}},
    };
    std::vector<std::vector<std::string>> seen;
    // The cases run one after the other on the same open list, and each adds one entry to seen, so
    // that entry i belongs to case i. The steps may hold references to the cases because the array
    // outlives Open.
    for (const Case& c : cases)
        Run(c.p, c.i, c.e).Do([&seen](ui::TForm& form) { seen.push_back(Listed(form, kIdSituacao)); });
    std::vector<std::string> amounts;
    // This step reads the list as the last case leaves it, with all three boxes ticked, which is
    // why all five credits have their amounts compared.
    user.Do([&amounts](ui::TForm& form) {
            amounts = Listed(form, {"ID_CREDITO_INDEFINIDO", "DESCRICAO_ORIGEM", "NUMERO_CONTA", "VALOR",
                                    "VL_TOTAL_REC_TITULO", "VL_TOTAL_CHEQUE", "VL_TOTAL_DEVOLUCAO", "VL_PENDENTE"});
        })
        .CloseForm();
    Open();
    // An assertion that stops the test, because the loop below indexes cases by the size of seen
    // and a surplus entry would read past the array.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].listed) << "case " << i;
    // The last column is the value less titles, cheques and devolutions: credit 2 has 845,5 -
    // 845,5 = 0, credit 4 has 3000 - 2000 = 1000 and credit 5 has 780 - 300 = 480. An amount that
    // is missing leaves nothing between its bars. The reversed credit 3 still shows its full 200
    // as pending.
    EXPECT_EQ(amounts,
              (std::vector<std::string>{"1|Manual|12345-6|1500||||1500", "2|Recebimento|12345-6|845,5|845,5|||0",
                                        "3|Manual|12345-6|200||||200", "4|Recebimento|12345-6|3000||2000||1000",
                                        "5|Manual|12345-6|780|||300|480"}));
    EXPECT_EQ(user.Problems(), "");
}

// Each path starts from a list of pending credits only and ticks the second box without reopening.
// Credit 2 can then appear only if the path under test reads the boxes again instead of repeating
// the previous selection.
TEST_F(CreditTest, TheStateBoxesChooseTheCreditsOfEveryReopeningOfTheList) {
    // With "Pendentes" and "Identificados" ticked the reversed credit 3 is never listed, whichever way the
    // list is reopened; a box changed without reopening takes effect at the next opening.
    struct Path {
        // Printed with a failed comparison, to tell which way of reopening went wrong.
        const char* name;
        std::function<void(ui::TForm&)> reopen;
    };
    // All the demo credits have a value above zero, so the condition "VALOR > 0" removes none of
    // them and the boxes alone decide the result of the third path. The cast to a reference throws
    // if the list is not built on the base grid form.
    const Path paths[] = {
        {"b_executa", [](ui::TForm& form) { Control<ui::TControl>(form, "b_executa").Click(); }},
        {"title sort", [](ui::TForm& form) { ui::user::ClickTitle(Control<ui::TDBGrid>(form, "DBGrid1"), 0); }},
        {"base filter", [](ui::TForm& form) { dynamic_cast<base::TF_EntryGrid2&>(form).AplicaFiltro("VALOR > 0"); }},
    };
    const std::vector<std::string> pendentesIdentificados = {"1|PENDENTE", "2|IDENTIFICADO", "4|PENDENTE",
                                                             "5|PENDENTE"};
    std::vector<std::vector<std::string>> seen;
    for (const Path& path : paths)
        Run(true, false, false).Do([&path, &seen](ui::TForm& form) {
            Control<ui::TCheckBox>(form, "CheckBox2").SetChecked(true);
            path.reopen(form);
            seen.push_back(Listed(form, kIdSituacao));
            // A click on a column title may change the order of the rows. Sorting makes the
            // comparison one of which credits are listed; plain text order is enough because the
            // ids have one digit.
            std::sort(seen.back().begin(), seen.back().end());
        });
    // F9 reopens the list from any control of the form.
    Run(false, false, true)
        .Do([](ui::TForm& form) {
            // The starting list holds only the reversed credit 3, so a stale selection would show
            // up at once. The two new boxes are ticked before the third is cleared, which keeps at
            // least one box ticked throughout.
            Control<ui::TCheckBox>(form, "CheckBox1").SetChecked(true);
            Control<ui::TCheckBox>(form, "CheckBox2").SetChecked(true);
            Control<ui::TCheckBox>(form, "CheckBox3").SetChecked(false);
        })
        .Focus("Edit2")
        .Key(ui::VK_F(9))
        .Do([&seen](ui::TForm& form) {
            seen.push_back(Listed(form, kIdSituacao));
            std::sort(seen.back().begin(), seen.back().end());
        })
        .CloseForm();
    Open();
    // One entry for each path plus the one for F9, which was added last and is compared on its own
    // through seen.back().
    ASSERT_EQ(seen.size(), std::size(paths) + 1);
    for (size_t i = 0; i < std::size(paths); ++i)
        EXPECT_EQ(seen[i], pendentesIdentificados) << paths[i].name;
    EXPECT_EQ(seen.back(), pendentesIdentificados) << "F9";
    EXPECT_EQ(user.Problems(), "");
}

// Both conditions are tried one at a time: a pending credit without an account, then a reversed
// credit with a valid account. Only the third case meets both and opens the detail screen.
TEST_F(CreditTest, AlteringNeedsAValidAccountAndACreditThatIsNotReversed) {
    // The same message answers both reasons for refusal.
    const char* recusa = "Número de Conta Corrente Inválido ou Crédito Estornado !";
    struct Case {
        const char* conta; // typed in the account filter
        int credito;
        bool refused;
    };
    // Credit 5 of the typed account is reversed too.
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET USUARIO_ESTORNO = 'VALMO' WHERE ID_CREDITO_INDEFINIDO = 5");
    const Case cases[] = {{"", 1, true}, {"12345-6", 5, true}, {"12345-6", 1, false}};
    std::vector<std::string> abertos;
    for (const Case& c : cases) {
        // Moving the focus to the date field makes the user leave Edit2, which is when the form
        // checks the typed account. It is typed before Run so that the reopening done by Run
        // already filters by it.
        user.Type("Edit2", c.conta).Focus("AdrockDateTimeEdit1");
        // All three states are listed, otherwise the reversed credit 5 would not be there to be
        // picked.
        Run(true, true, true).Do([&c](ui::TForm& form) { Pick(form, c.credito); }).Click("B_Altera");
        // After an accepted click the next step acts on the detail screen, so it records that
        // form's name. B_Sair then leaves it, and the next case finds the list in front again.
        if (c.refused)
            user.Expect(recusa);
        else
            user.Do([&abertos](ui::TForm& form) { abertos.push_back(form.Name()); }).Click("B_Sair");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(abertos, (std::vector<std::string>{"F_Identificacao_Credito_Detalhe"}));
}

// The colours are read in two passes. The first runs before the grid is made the active control
// and gives the colour of each state; the second gives that of the selected cell in the active
// grid.
TEST_F(CreditTest, TheGridColoursEachCreditByItsState) {
    std::vector<ui::TColor> fonts;
    // Starts with a colour other than the expected white, so the check fails if the step does not
    // set it.
    ui::TColor selectedCell = ui::clBlack;
    Run(true, true, true)
        .Do([&](ui::TForm& form) {
            auto& grid = Control<ui::TDBGrid>(form, "DBGrid1");
            // Rows count from 0, so this is credit 2. Its cell is expected blue in the first pass,
            // and the selected cell of the same row white once the grid is active.
            grid.SetCurrentRow(1);
            for (int row = 0; row < grid.RowCount(); ++row)
                fonts.push_back(grid.DrawCell(row, 1).font);
            form.SetActiveControl(&grid);
            selectedCell = grid.DrawCell(1, grid.SelectedIndex()).font;
        })
        .CloseForm();
    Open();
    // Credits 1, 4 and 5 are pending, 2 identified, 3 reversed.
    EXPECT_EQ(fonts, (std::vector<ui::TColor>{ui::clRed, ui::clBlue, ui::cl3DDkShadow, ui::clRed, ui::clRed}));
    EXPECT_EQ(selectedCell, ui::clWhite);
    EXPECT_EQ(user.Problems(), "");
}

// The list must not be left without a state. Clearing the first box ticks the second, and clearing
// either of the others ticks the first.
TEST_F(CreditTest, UncheckingTheLastStateBoxChecksAnother) {
    struct Case {
        const char* box;     // the only box checked, then clicked
        const char* checked; // the boxes checked afterwards
    };
    const Case cases[] = {{"CheckBox1", "CheckBox2"}, {"CheckBox2", "CheckBox1"}, {"CheckBox3", "CheckBox1"}};
    std::vector<std::string> seen;
    for (const Case& c : cases) {
        user.Do([&c](ui::TForm& form) {
                // Sets all three boxes, so that a case does not depend on what the previous one
                // left ticked.
                for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
                    Control<ui::TCheckBox>(form, box).SetChecked(std::string(box) == c.box);
            })
            .Click(c.box)
            .Do([&seen](ui::TForm& form) {
                std::string checked;
                // Joins the names of all ticked boxes. If two were left ticked the text would be
                // "CheckBox1 CheckBox2", which matches no expected single name.
                for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
                    if (Control<ui::TCheckBox>(form, box).Checked())
                        checked += (checked.empty() ? "" : " ") + std::string(box);
                seen.push_back(checked);
            });
    }
    user.CloseForm();
    Open();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].checked) << cases[i].box;
    EXPECT_EQ(user.Problems(), "");
}

// The list is read three times in one session: with a known account, with an unknown one and with
// the filter emptied. The unknown account is refused twice, on leaving the field and again when
// the list is executed.
TEST_F(CreditTest, TheAccountFilterNarrowsTheListAndRefusesAnUnknownAccount) {
    std::vector<std::string> typed, unknown, cleared;
    std::string labels;
    Run(true, true, true)
        .Type("Edit2", "12345-6")
        .Focus("AdrockDateTimeEdit1")
        .Click("b_executa")
        .Do([&](ui::TForm& form) {
            typed = Listed(form, {"ID_CREDITO_INDEFINIDO", "SEQUENCIAL_CONTA_CORRENTE"});
            // The labels filled in from the account: its name, the bank's number and name, then
            // the branch's number and name. A bar follows each one, hence the bar at the end of
            // the expected text.
            for (const char* label : {"Label14", "Label3", "Label11", "Label4", "Label12"})
                labels += Control<ui::TLabel>(form, label).Caption() + "|";
        })
        .Type("Edit2", "00000")
        .Focus("AdrockDateTimeEdit1")
        .Expect("Número de Conta Corrente Inválido !")
        .Click("b_executa")
        .Expect("Número de Conta Corrente Inválido !")
        .Do([&](ui::TForm& form) { unknown = Listed(form, {"ID_CREDITO_INDEFINIDO"}); })
        .Do([](ui::TForm& form) { Control<ui::TEdit>(form, "Edit2").SetText(""); })
        .Focus("AdrockDateTimeEdit1")
        .Click("b_executa")
        .Do([&](ui::TForm& form) { cleared = Listed(form, {"ID_CREDITO_INDEFINIDO"}); })
        .CloseForm();
    Open();
    // Typed by hand, the first of the two accounts numbered "12345-6" decides.
    EXPECT_EQ(typed, (std::vector<std::string>{"1|31", "2|31", "5|31"}));
    EXPECT_EQ(labels, "BB COBRANCA|1|Banco do Brasil S.A.|3064|PASSO FUNDO CENTRO|");
    // The refused account leaves an empty list, neither the credits of the account before it nor
    // those of all accounts.
    EXPECT_EQ(unknown, std::vector<std::string>{});
    EXPECT_EQ(cleared, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(user.Problems(), "");
}

// Accounts 31 and 32 share the number "12345-6". Typing it selects 31, so 32 is reached here
// through the lookup, and the list has to filter by the chosen account rather than by its number.
TEST_F(CreditTest, AnAccountPickedInTheLookupDecidesBetweenAccountsOfOneNumber) {
    std::vector<std::string> listed;
    std::string labels;
    Run(true, true, true)
        .Click("b_Conta")
        .Do([](ui::TForm& lookup) {
            db::TQuery& contas = Control<db::TQuery>(lookup, "Query");
            // Moves the lookup's own query to account 32, the row that the double click then
            // takes. The test for the end of the query keeps the loop finite should that account
            // be absent.
            for (contas.First(); !contas.Eof() && contas.FieldByName("ID").AsInteger() != 32;)
                contas.Next();
        })
        .DoubleClick("DBGrid1")
        .Click("b_executa")
        .Do([&](ui::TForm& form) {
            listed = Listed(form, {"ID_CREDITO_INDEFINIDO", "SEQUENCIAL_CONTA_CORRENTE"});
            // The field shows the same number as for account 31, so only the labels and the listed
            // credits tell which account is in force.
            labels = Control<ui::TEdit>(form, "Edit2").Text();
            for (const char* label : {"Label14", "Label3", "Label11", "Label4", "Label12"})
                labels += "|" + Control<ui::TLabel>(form, label).Caption();
        })
        .CloseForm();
    Open();
    EXPECT_EQ(listed, (std::vector<std::string>{"3|32", "4|32"}));
    EXPECT_EQ(labels, "12345-6|ITAU COBRANCA|341|Banco Itaú S.A.|0745|PASSO FUNDO");
    EXPECT_EQ(user.Problems(), "");
}

// First the button's caption and state are read on all five credits, then credit 1 is reversed and
// restored with the same button, reading the table after each click.
TEST_F(CreditTest, ReversalAndItsUndoWriteTheReversalColumns) {
    struct Case {
        int credit;
        const char* caption; // bEstornar on the credit before the click
        bool enabled;
    };
    // A reversal needs a pending credit that no title or cheque explains. Credit 4 is pending too,
    // but its cheque disables the button, while the devolution of credit 5 does not. On a reversed
    // credit the button offers the undo instead.
    const Case cases[] = {
        {1, "Estornar", true},         // pending, no links
        {2, "Estornar", false},        // identified
        {3, "Desfazer Estorno", true}, // reversed
        {4, "Estornar", false},        // a cheque explains part of it
        {5, "Estornar", true},         // only a devolution: still reversible
    };
    std::vector<std::string> states;
    Run(true, true, true);
    for (const Case& c : cases)
        user.Do([&states, &c](ui::TForm& form) {
            Pick(form, c.credit);
            auto& b = Control<ui::TControl>(form, "bEstornar");
            states.push_back(b.Caption() + (b.Enabled() ? "|1" : "|0"));
        });
    std::vector<std::string> reversed, undone;
    user.Do([](ui::TForm& form) { Pick(form, 1); })
        .Click("bEstornar")
        .Do([&](ui::TForm& form) {
            // Credit 3 was reversed beforehand and is read along with credit 1, to show that the
            // click changes only the picked row.
            reversed = Rows("SELECT ID_CREDITO_INDEFINIDO, USUARIO_ESTORNO, TO_CHAR(DATA_ESTORNO, 'DD/MM/YYYY') "
                            "FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO IN (1, 3) ORDER BY 1");
            // Credit 1 is picked again so that the second click meets the same credit, whatever
            // row is current after the first.
            Pick(form, 1);
        })
        .Click("bEstornar")
        .Do([&](ui::TForm& form) {
            undone = Rows("SELECT ID_CREDITO_INDEFINIDO, USUARIO_ESTORNO, TO_CHAR(DATA_ESTORNO, 'DD/MM/YYYY') "
                          "FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO IN (1, 3) ORDER BY 1");
            Pick(form, 1);
            // The sixth entry of states, after the five of the table: the undone credit must be
            // offered for reversal again and be back in the pending state.
            states.push_back(Control<ui::TControl>(form, "bEstornar").Caption() + "|" +
                             List(form).FieldByName("SITUACAO").AsString());
        })
        .CloseForm();
    Open();
    ASSERT_EQ(states.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(states[i], std::string(cases[i].caption) + (cases[i].enabled ? "|1" : "|0")) << cases[i].credit;
    EXPECT_EQ(states.back(), "Estornar|PENDENTE");
    // The reversal writes the user and the current date. The undo empties both columns, which
    // reads as "1||", and credit 3 keeps its own date both times.
    EXPECT_EQ(reversed, (std::vector<std::string>{"1|VALMO|" + Today(), "3|VALMO|15/12/2026"}));
    EXPECT_EQ(undone, (std::vector<std::string>{"1||", "3|VALMO|15/12/2026"}));
    EXPECT_EQ(user.Problems(), "");
}

// Guards the mend that only pending credits without title or cheque links are reversed: the row's rule runs
// again once the detail screen has linked a title, and the click looks for links again before reversing.
TEST_F(CreditTest, ACreditWithATitleOrChequeLinkIsNotReversed) {
    std::vector<std::string> estornar;
    // One step used four times, to record whether the button is enabled at each stage.
    const auto botao = [&estornar](ui::TForm& form) {
        estornar.push_back(Control<ui::TControl>(form, "bEstornar").Enabled() ? "enabled" : "disabled");
    };
    // The detail screen opens only with a valid account in the filter, so the account comes first.
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 1); })
        .Do(botao)
        .Click("B_Altera")
        .Do([](ui::TForm& form) {
            // The date, the first choice of the combo box and the title 6002 are what the detail
            // screen gets before it saves. After B_Grava the steps act on the list again.
            Control<ui::TDateTimeEdit>(form, "cxDateEdit1").SetDate(rtl::EncodeDate(2026, 12, 30));
        })
        .Select("ComboBox1", 0)
        .Type("edPesquisa", "6002")
        .Click("b_baixar")
        .Click("B_Grava")
        .Do(botao)
        // A cheque linked to credit 5 after its row was read.
        .Do([this](ui::TForm& form) {
            // The credit is picked before the link is inserted, so the button still follows the
            // row as it was read. The click is then the first chance to notice the cheque.
            Pick(form, 5);
            Exec("INSERT INTO VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE (ID_CREDITO_IDENTIFICADO_CHEQUE, "
                 "ID_CREDITO_INDEFINIDO) VALUES (9001, 5)");
        })
        .Do(botao)
        .Click("bEstornar")
        .Do(botao)
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // In order: credit 1 without links, credit 1 once its title is saved, credit 5 with the cheque
    // not yet noticed, and credit 5 after the click that found it.
    EXPECT_EQ(estornar, (std::vector<std::string>{"enabled", "disabled", "enabled", "disabled"}));
    EXPECT_EQ(Rows("SELECT ID_CREDITO_INDEFINIDO, USUARIO_ESTORNO, DATA_ESTORNO FROM VALMO_FIN.CREDITO_INDEFINIDO "
                   "WHERE ID_CREDITO_INDEFINIDO IN (1, 5) ORDER BY 1"),
              (std::vector<std::string>{"1||", "5||"}));
    // Shows that the title's link was really stored, so the disabled button on credit 1 has its
    // cause.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1"),
              std::vector<std::string>{"1"});
}

// Guards the mend that reversal and its undo need the update right as the list's other changes do.
TEST_F(CreditTest, ReversalWithoutTheUpdateRightIsRefused) {
    // Credit 1 is pending and without links, so its button is enabled and the missing right is the
    // one reason left for the refusal.
    host::database::SetRights(database.Engine(), false, true, false);
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 1); })
        .Click("bEstornar")
        .Expect("Usuário sem permissão para alterar registros.")
        .CloseForm();
    Open();
    EXPECT_EQ(Rows("SELECT USUARIO_ESTORNO FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = 1"),
              std::vector<std::string>{""});
    EXPECT_EQ(user.Problems(), "");
}

// Guards the mend that a manual credit that explains titles, cheques or devolutions cannot be deleted.
TEST_F(CreditTest, OnlyManualCreditsWithoutIdentificationsAreDeleted) {
    std::vector<std::string> enabled;
    Run(true, true, true);
    // The loop variable is captured by value because the steps run in Open, when it no longer
    // exists.
    for (int credit : {1, 2, 4, 5})
        user.Do([&enabled, credit](ui::TForm& form) {
            Pick(form, credit);
            enabled.push_back(std::to_string(credit) +
                              (Control<ui::TControl>(form, "B_Exclui").Enabled() ? "|1" : "|0"));
        });
    // Credit 5 is manual, so its button is enabled, and the refusal because of its devolution
    // comes only at the click. Credit 1 has no identification and is deleted after the
    // confirmation.
    user.Do([](ui::TForm& form) { Pick(form, 5); })
        .Click("B_Exclui")
        .Expect("Crédito com títulos, cheques ou devoluções identificados não pode ser excluído! Desfaça as "
                "identificações antes de excluí-lo.")
        .Do([](ui::TForm& form) { Pick(form, 1); })
        .Click("B_Exclui")
        .Answer(mrYes, "Deseja excluir registro?")
        .CloseForm();
    Open();
    // Credits 2 and 4 came from receipts, not from manual entry, so their delete button is
    // disabled.
    EXPECT_EQ(enabled, (std::vector<std::string>{"1|1", "2|0", "4|0", "5|1"}));
    EXPECT_EQ(Rows("SELECT ID_CREDITO_INDEFINIDO FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO < 6 "
                   "ORDER BY 1"),
              (std::vector<std::string>{"2", "3", "4", "5"}));
    // The manual credit's bank movement went with it.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
