// The detail screen's frame through the list's export and the scripted user: the header locked for a saved
// credit and open for a new one, the tabs' identification dates by the company's setting, the pending
// value recounted on changing tabs, the totals and the type-change date in their formats, and the header's
// exits, lookups (the customer's among them) and F3 keys.
#include "credit_fixture.h"
#include "platform/ui/containers.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"

namespace hosttest {

namespace {

using ui::mrNo;

// The tests here queue steps on user first and call Open() afterwards, because the steps act only
// inside the list's modal loop. Whatever a step captures by reference, such as seen, cases or a
// loop's c, must therefore live until Open() returns, and expectations on collected values belong
// after it. A plain Exec in a test body runs before the screen opens, while an Exec inside Do runs
// at its turn in the script.
class CreditDetailTest : public CreditTest {
protected:
    // The header lock and the tabs' state of the detail screen, as "DBEdit1 | its colour | b_Historico |
    // the titles' date | enabled | the cheques' date | enabled | active tab".
    static std::string Estado(ui::TForm& form);
};

// Builds one comparable line from the live controls. Control throws when a name is absent or has
// another type, so a renamed component stops the step instead of yielding an empty part.
std::string CreditDetailTest::Estado(ui::TForm& form) {
    const auto ligado = [&form](const char* name) {
        return Control<ui::TControl>(form, name).Enabled() ? "on" : "off";
    };
    auto& edit = Control<ui::TControl>(form, "DBEdit1");
    // Any colour other than clWindow is reported as "menu", so that word proves only that the edit
    // lacks the normal window colour.
    const std::string cor = edit.Color == ui::clWindow ? "window" : "menu";
    return std::string(ligado("DBEdit1")) + "|" + cor + "|" + ligado("b_Historico") + "|" +
           Control<ui::TDateTimeEdit>(form, "cxDateEdit1").Text() + "|" + ligado("cxDateEdit1") + "|" +
           Control<ui::TDateTimeEdit>(form, "cxDateEdit2").Text() + "|" + ligado("cxDateEdit2") + "|" +
           Control<ui::TPageControl>(form, "PageControl1").ActivePage()->Name();
}

TEST_F(CreditDetailTest, TheHeaderIsLockedForASavedCreditAndTheTabsDatesFollowTheCompanysSetting) {
    struct Case {
        const char* parametro; // the company's data_identificacao_ci; null for no row
        std::string estado;
    };
    // The movement's date is read from the database before the table of cases, whose 'E' row needs
    // it. The [0] relies on the demo data holding credit 5 with its bank movement.
    const std::string data = Rows("SELECT TO_CHAR(m.DATA, 'DD/MM/YYYY') FROM VALMO_FIN.MOVIMENTO_BANCARIO m, "
                                  "VALMO_FIN.CREDITO_INDEFINIDO ci WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                                  "ci.SEQUENCIAL_MOVIMENTO_BANCARIO AND ci.ID_CREDITO_INDEFINIDO = 5")[0];
    // No row and 'N' must give the same result: both tab dates are today's and can be edited. With
    // 'E' both take the date of the credit's bank movement and are disabled. The header part stays
    // "off|menu|off" throughout, since the credit is already saved whatever the setting.
    const Case cases[] = {
        {nullptr, "off|menu|off|" + Today() + "|on|" + Today() + "|on|TabSheet1"},
        {"N", "off|menu|off|" + Today() + "|on|" + Today() + "|on|TabSheet1"},
        {"E", "off|menu|off|" + data + "|off|" + data + "|off|TabSheet1"},
    };
    std::vector<std::string> seen;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    for (const Case& c : cases) {
        // The parameter is changed within a step so that it takes effect just before its own case
        // opens the credit. Run directly in this loop, the three changes would all happen before
        // Open() and every case would see 'E'. Deleting first leaves the null case with an empty
        // table and the others with a single row.
        user.Do([this, &c](ui::TForm&) {
            Exec("DELETE FROM VALMO_FIN.PARAMETROS");
            if (c.parametro)
                Exec("INSERT INTO VALMO_FIN.PARAMETROS (CODIGO_EMPRESA, DATA_IDENTIFICACAO_CI) VALUES (1, '" +
                     std::string(c.parametro) + "')");
        });
        // The credit is opened twice. The first visit leaves from the tab with index 2, so the
        // TabSheet1 expected from the second visit shows that the detail screen starts on the
        // titles tab again and does not keep the last one used.
        Run(true, true, true)
            .Do([](ui::TForm& form) { Pick(form, 5); })
            .Click("B_Altera")
            .Select("PageControl1", 2)
            .Click("B_Sair")
            .Click("B_Altera")
            .Do([&seen](ui::TForm& form) { seen.push_back(Estado(form)); })
            .Click("B_Sair");
    }
    std::string novo;
    // This runs after the loop, so the 'E' of the last case is still in force. Typing a document
    // number changes the new credit, which is why closing the detail screen asks about saving; the
    // second CloseForm closes the list.
    user.Click("B_Novo")
        .Do([&novo](ui::TForm& form) { novo = Estado(form); })
        .Type("DBEdit2", "DOC1")
        .CloseForm()
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .CloseForm();
    Open();
    // The sizes are compared first because the loop runs over seen: if the script had stopped
    // early, the missing cases would otherwise go unchecked.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].estado) << (cases[i].parametro ? cases[i].parametro : "no row");
    // A new credit is dated today; 'E' still fixes the tabs' dates to it.
    EXPECT_EQ(novo, "on|window|on|" + Today() + "|off|" + Today() + "|off|TabSheet1");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(CreditDetailTest, TheHeaderShowsTheCreditsAccountAndNoNewCreditCanBeStartedThere) {
    std::string textos, novo;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 1); })
        .Click("B_Altera")
        .Do([&](ui::TForm& form) {
            // The captions are read in this order, with 14 between 8 and 10, and the expected text
            // follows it. DBText2, DBText9 and DBText15 are left out; they hold totals, which
            // another test checks. Each caption is followed by a bar, so the empty DBText12
            // appears as "||" between REAL and 100201.
            for (int i : {1, 3, 4, 5, 6, 7, 8, 14, 10, 11, 12, 13})
                textos += Control<ui::TLabel>(form, "DBText" + std::to_string(i)).Caption() + "|";
            const auto& botao = Control<ui::TControl>(form, "B_Novo");
            const auto& item = Control<ui::TMenuItem>(form, "Novo1");
            novo = std::string(botao.Visible() ? "shown" : "hidden") + (botao.Enabled() ? " enabled" : " disabled") +
                   (item.Visible ? " shown" : " hidden") + (item.Enabled ? " enabled" : " disabled");
        })
        .Focus("edPesquisa")
        .Key(ui::VK_INSERT)
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(textos, "12345-6|BB COBRANCA|1|" + Rows("SELECT NOME FROM VALMO_FIN.BANCO WHERE CODIGO_BANCO = 1")[0] +
                          "|3064|PASSO FUNDO CENTRO|DEPOSITO NAO IDENTIFICADO|DEPOSITO EM CONTA|1|REAL||100201|");
    // The first pair describes the button and the second the menu item; visibility and enabling
    // are read separately for both.
    EXPECT_EQ(novo, "hidden disabled hidden disabled");
    // Insert on the detail screen neither saved the credit nor started another.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO"), (std::vector<std::string>{"6"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(CreditDetailTest, ChangingToTheChequesOrDevolutionsTabRecountsThePendingValue) {
    struct Case {
        std::string change; // made in the database before the tab is chosen
        int tab;
        const char* pendente;
    };
    // The condition selects the movements of devolutions of any credit, but only credit 5's
    // pending value is watched.
    const std::string devolucoes = " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT SEQUENCIAL_MOVIMENTO_BANCARIO "
                                   "FROM VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO)";
    // The changes add up. Credit 5 is worth 780,00 with 300,00 returned, so 480,00 is pending at
    // first. Adding 100 gives 780 - 400 = 380,00. The next 50 is not seen on the titles tab, but
    // the last case counts it: 780 - 450,01 = 329,99. The titles tab comes second because the
    // screen opens on it, and choosing it first would change nothing.
    const Case cases[] = {
        {"UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET VALOR = VALOR + 100" + devolucoes, 1, "380,00"},
        // The titles tab recounts nothing.
        {"UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET VALOR = VALOR + 50" + devolucoes, 0, "380,00"},
        {"UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET VALOR = VALOR + 0.01" + devolucoes, 2, "329,99"},
    };
    std::vector<std::string> seen, expected{"480,00"};
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true).Do([](ui::TForm& form) { Pick(form, 5); }).Click("B_Altera");
    user.Do([&seen](ui::TForm& form) { seen.push_back(Control<ui::TLabel>(form, "lValorPendente").Caption()); });
    for (const Case& c : cases)
        expected.push_back(c.pendente);
    for (const Case& c : cases)
        user.Do([this, &c](ui::TForm&) { Exec(c.change); }).Select("PageControl1", c.tab).Do([&seen](ui::TForm& form) {
            seen.push_back(Control<ui::TLabel>(form, "lValorPendente").Caption());
        });
    user.Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(user.Problems(), "");
}

// Guards the mend that the totals show in their formats from the first opening and the type-change date
// shows as a date only.
TEST_F(CreditDetailTest, TheTotalsAndTheTypeChangeDateShowInTheirFormats) {
    // Credit 5 (movement 80005, devolutions of 300,00) raised to 5000,00, with a receipt and a cheque movement.
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET VALOR = 5000, TIPO = 'I', TIPO_CRIACAO = 'I' "
         "WHERE ID_CREDITO_INDEFINIDO = 5");
    Exec("INSERT INTO VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
         "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (19001, 6002, 80005, 1200, 1200)");
    // The receipt reaches credit 5 through this linking row, whereas the cheque movement below has
    // none and shares only the bank movement 80005 with the credit.
    Exec("INSERT INTO VALMO_FIN.CREDITO_IDENTIFICADO (ID_CREDITO_IDENTIFICADO, ID_CREDITO_INDEFINIDO, "
         "ID_RECEBIMENTO_TITULO) VALUES (19001, 5, 19001)");
    Exec("INSERT INTO VALMO_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_MOVIMENTO_BANCARIO, "
         "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (8001, 80005, 49.7, 49.7)");
    std::vector<std::string> seen;
    // Reads the totals of titles, cheques and devolutions, then the pending value. With the rows
    // above that is 5000 - 1200 - 49,70 - 300 = 3450,30, large enough to show the thousands
    // separator as well as the two decimals.
    const auto totais = [&seen](ui::TForm& form) {
        std::string s;
        for (const char* total : {"DBText2", "DBText9", "DBText15", "lValorPendente"})
            s += (s.empty() ? "" : " ") + Control<ui::TLabel>(form, total).Caption();
        seen.push_back(s);
    };
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 5); })
        .Click("B_Altera")
        .Do(totais)
        .Select("AdrockDBRadioGroup1", 1)
        .Do([&seen](ui::TForm& form) { seen.push_back(Control<ui::TCustomEdit>(form, "edtDataAlteracaoTipo").Text()); })
        .Click("B_Sair")
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // The server clock is fixed at a moment that includes the time of day, so a type-change date
    // shown with its time would differ from Today(), which is formatted as day, month and year
    // only.
    EXPECT_EQ(seen, (std::vector<std::string>{"1.200,00 49,70 300,00 3.450,30", Today()}));
}

TEST_F(CreditDetailTest, TheHistoryAndCustomerExitsFillTheirDescriptions) {
    struct Case {
        const char* edit;
        const char* code;
        const char* filled; // the row's description (and movement kind) afterwards
    };
    // The cases share one unsaved row, so their order matters: a valid code fills the description
    // before a refused one has to empty it. History 11 gives "CREDITO DO EXTRATO|TED" and 13 must
    // then clear both fields, leaving just the bar; likewise type 3 follows 2 and customer 999
    // follows 302.
    const Case cases[] = {
        {"DBEdit4", "11", "CREDITO DO EXTRATO|TED"},
        // A transfer history counts as none.
        {"DBEdit4", "13", "|"},
        {"DBEdit4", "99", "|"},
        {"DBEdit3", "2", "DEPOSITO EM CONTA"},
        // A settlement type that receives nothing counts as none.
        {"DBEdit3", "3", ""},
        {"DbCliente", "302", "AGROPECUARIA BOA VISTA LTDA - FILIAL"},
        {"DbCliente", "999", ""},
    };
    std::vector<std::string> seen;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true).Click("B_Novo").Select("AdrockDBRadioGroup1", 1);
    // Moving the focus to DBEdit8 makes the typed edit lose it, which is what triggers the exit
    // under test.
    for (const Case& c : cases)
        user.Type(c.edit, c.code).Focus("DBEdit8").Do([&seen, &c](ui::TForm& form) {
            // The detail screen is owned by the list and edits the current row of the list's
            // query, so the filled fields are read from there.
            const db::TQuery& credito = List(*dynamic_cast<ui::TForm*>(form.Owner()));
            const std::string edit = c.edit;
            seen.push_back(edit == "DbCliente" ? credito.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString()
                           : edit == "DBEdit3" ? credito.FieldByName("DESCRICAO_TIPO_BAIXA").AsString()
                                               : credito.FieldByName("DESCRICAO_HISTORICO").AsString() + "|" +
                                                     credito.FieldByName("CODIGO_ESPECIE_MOVIMENTO").AsString());
        });
    user.CloseForm().Answer(mrNo, "Dados alterados. Deseja gravar o registro?").CloseForm();
    Open();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].filled) << cases[i].edit << " " << cases[i].code;
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(CreditDetailTest, TheHeaderLookupsOfferTheCreditOnesAndFillTheRow) {
    std::vector<std::string> offered, filled;
    const auto oferta = [&offered](ui::TForm& lookup) {
        db::TQuery& linhas = Control<db::TQuery>(lookup, "Query");
        std::string codigos;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            codigos +=
                (codigos.empty() ? "" : " ") + linhas.Fields()[0].AsString() + "=" + linhas.Fields()[1].AsString();
        offered.push_back(codigos);
        // The cursor is left on the last row so that the double click which follows chooses it:
        // TED out of "DEP=C TED=C", and 2 out of the two settlement types.
        linhas.Last();
    };
    const auto linha = [&filled](ui::TForm& form) {
        const db::TQuery& credito = List(*dynamic_cast<ui::TForm*>(form.Owner()));
        filled.push_back(credito.FieldByName("CODIGO_HISTORICO").AsString() + "|" +
                         credito.FieldByName("DESCRICAO_HISTORICO").AsString() + "|" +
                         credito.FieldByName("CODIGO_ESPECIE_MOVIMENTO").AsString());
    };
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    // The history goes first because choosing it also fills the movement kind with DEP. The kind's
    // own lookup then replaces DEP with TED, and the second line of filled shows that the history
    // itself was left alone.
    Run(true, true, true)
        .Click("B_Novo")
        .Focus("DBEdit4")
        .Key(ui::VK_F(3))
        .Do(oferta)
        .DoubleClick("DBGrid1")
        .Do(linha)
        .Focus("DBEdit1")
        .Key(ui::VK_F(3))
        .Do(oferta)
        .DoubleClick("DBGrid1")
        .Do(linha)
        .Focus("DBEdit3")
        .Key(ui::VK_F(3))
        .Do(oferta)
        .DoubleClick("DBGrid1")
        .Do([&filled](ui::TForm& form) {
            const db::TQuery& credito = List(*dynamic_cast<ui::TForm*>(form.Owner()));
            filled.push_back(credito.FieldByName("CODIGO_TIPO_BAIXA").AsString() + "|" +
                             credito.FieldByName("DESCRICAO_TIPO_BAIXA").AsString());
        })
        .CloseForm()
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .CloseForm();
    Open();
    // Histories that make credits or transfers, kinds of debit and settlement types that receive nothing are
    // not offered.
    EXPECT_EQ(offered, (std::vector<std::string>{"DEPOSITO NAO IDENTIFICADO=10", "DEP=C TED=C",
                                                 "BAIXA NORMAL=1 DEPOSITO EM CONTA=2"}));
    EXPECT_EQ(filled, (std::vector<std::string>{"10|DEPOSITO NAO IDENTIFICADO|DEP", "10|DEPOSITO NAO IDENTIFICADO|TED",
                                                "2|DEPOSITO EM CONTA"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(CreditDetailTest, TheCustomerLookupSearchesByNameAndFillsTheCustomer) {
    struct Case {
        const char* busca;     // typed in the lookup's search, which opens on the name and "Contendo"
        bool escolhe;          // the last row offered chosen, otherwise the lookup cancelled
        const char* oferecido; // the customers offered
        const char* cliente;   // the credit's customer afterwards
    };
    // Cancelling comes after a successful choice so that keeping 302 can be told from never having
    // had a customer. The same search is then repeated and accepted, which replaces 302 with 303.
    const Case cases[] = {
        {"BOA VISTA", true, "201 301 302", "302|AGROPECUARIA BOA VISTA LTDA - FILIAL"},
        {"MISTA SAO", false, "303", "302|AGROPECUARIA BOA VISTA LTDA - FILIAL"},
        {"MISTA SAO", true, "303", "303|COOPERATIVA MISTA SAO JOAO"},
    };
    std::vector<std::string> offered, filled;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true).Click("B_Novo").Select("AdrockDBRadioGroup1", 1);
    for (const Case& c : cases) {
        // The two combo boxes are read before anything is typed, to catch the lookup's initial
        // field and condition. The rows found are appended to the same entry later, giving for
        // example "Razão Social/Contendo 201 301 302".
        user.Focus("DbCliente").Key(ui::VK_F(3)).Do([&offered](ui::TForm& lookup) {
            const std::string campo = Control<ui::TComboBox>(lookup, "ComboBox1").Text();
            offered.push_back(campo + "/" + Control<ui::TComboBox>(lookup, "ComboBox2").Text());
        });
        // Oferecidos also leaves the cursor on the last row, so the double click below takes 302
        // from the first search.
        user.Type("Word_Search", c.busca).Click("B_Pesquisa").Do([&offered](ui::TForm& lookup) {
            offered.back() += " " + Oferecidos(lookup, 1);
        });
        if (c.escolhe)
            user.DoubleClick("DBGrid1");
        else
            user.CloseForm();
        // By now the lookup has closed either way, so form is the detail screen again and its
        // owner is the list.
        user.Do([&filled](ui::TForm& form) {
            const db::TQuery& credito = List(*dynamic_cast<ui::TForm*>(form.Owner()));
            filled.push_back(credito.FieldByName("CODIGO_CLIENTE").AsString() + "|" +
                             credito.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString());
        });
    }
    user.CloseForm().Answer(mrNo, "Dados alterados. Deseja gravar o registro?").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(filled.size(), std::size(cases));
    for (size_t i = 0; i < filled.size(); ++i) {
        EXPECT_EQ(offered[i], std::string("Razão Social/Contendo ") + cases[i].oferecido) << cases[i].busca;
        EXPECT_EQ(filled[i], cases[i].cliente) << cases[i].busca;
    }
}

} // namespace

} // namespace hosttest
