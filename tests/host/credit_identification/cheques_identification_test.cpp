// The cheques tab of the credit detail screen driven by the scripted user on the demo credits: the search
// by its three criteria, the valuation by the settlement type and the interest parameter, the quick
// addition writing the movement and its link together (with its user and creation date), the detailed
// addition through the cheque dialog, the consultation, the undo and the identification date after each.
#include "credit_fixture.h"
#include "host/demo_credits.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/stdctrls.h"

namespace hosttest {

namespace {

using ui::mrNo;
using ui::mrYes;

// The columns come back joined by bars in this order, so
// "8002|600|2,8|0|0|0|602,8||20/12/2026|1|1|1" reads as cheque 8002, gross 600, first addition
// 2,8, net 602,8, no addition account, the movement date, settlement type 1, TIPO 1 and credit 1.
// The outer join keeps a movement that has no link, with an empty last column, so a half-written
// addition still shows up. Changing the column order breaks the expected strings of several tests.
constexpr const char* kMovimento =
    "SELECT m.SEQUENCIAL_CHEQUE_PRE, m.VALOR_BRUTO, m.ACRESCIMO1, m.ACRESCIMO2, m.DESCONTO1, m.DESCONTO2, "
    "m.VALOR_LIQUIDO, m.CONTA_ACRESCIMO1, TO_CHAR(m.DATA, 'DD/MM/YYYY'), m.CODIGO_TIPO_BAIXA, m.TIPO, "
    "l.ID_CREDITO_INDEFINIDO FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE m, VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE l "
    "WHERE l.SEQUENCIAL_MOVIMENTO_BANCARIO (+) = m.SEQUENCIAL_MOVIMENTO_BANCARIO AND l.SEQUENCIAL_CHEQUE_PRE (+) = "
    "m.SEQUENCIAL_CHEQUE_PRE AND m.SEQUENCIAL_MOVIMENTO_BANCARIO IN (80001, 80005) ORDER BY m.SEQUENCIAL_CHEQUE_PRE";

// Counts the links on their own, because a link without its movement would not appear in
// kMovimento, which starts from the movements.
constexpr const char* kLinks = "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE "
                               "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (80001, 80005)";

// The helpers only queue steps on the scripted user; the steps run when the test calls Open().
// What they collect may therefore be checked only after that call, and a database change needed
// between two steps must itself be queued with Do.
class ChequesTest : public CreditTest {
protected:
    // Opens the credit on its cheques tab with the identification date of 20/12/2026.
    ui::ScriptedDriver& OpenCredit(int credito = host::kDemoCreditoPendente) {
        user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
        return Run(true, true, true)
            .Do([credito](ui::TForm& form) { Pick(form, credito); })
            .Click("B_Altera")
            .Select("PageControl1", 1)
            .Do([](ui::TForm& form) {
                // This date becomes the movement's DATA in the expected rows and is the credit
                // date quoted in the question about a later cheque movement.
                Control<ui::TDateTimeEdit>(form, "cxDateEdit2").SetDate(rtl::EncodeDate(2026, 12, 20));
            });
    }

    // Searches the cheque by the criterion and adds it by the button.
    ui::ScriptedDriver& Baixa(const std::string& pesquisa, const char* botao = "b_baixarCh", int criterio = 0) {
        // Stops right after the button, so the caller chains whatever follows it: an error form, a
        // question, a message or the detail dialog.
        return user.Select("ComboBox2", criterio).Type("ePesqCheque", pesquisa).Click(botao);
    }

    // An undated credit gives an empty string, which is why the expected texts of a credit still
    // pending end at their last bar. The [0] needs the credit's row to exist.
    std::string Credito(int credito = host::kDemoCreditoPendente) {
        return Rows("SELECT TO_CHAR(DATA_IDENTIFICACAO, 'DD/MM/YYYY') FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE "
                    "ID_CREDITO_INDEFINIDO = " +
                    std::to_string(credito))[0];
    }

    // The tab's listed cheques (key|net), its total as DBText9's field shows it, and the pending value.
    static std::string Aba(ui::TForm& form) {
        // Walks the screen's own query and leaves it at its end, so a later step can't count on
        // the current cheque being the one it was before. With no cheques the text starts directly
        // at "total 0,00".
        db::TQuery& q = Control<db::TQuery>(form, "Q_Cheque");
        std::string s;
        for (q.First(); !q.Eof(); q.Next())
            s += q.FieldByName("SEQUENCIAL_CHEQUE_PRE").AsString() + "|" +
                 q.FieldByName("VALOR_LIQUIDO").DisplayText() + " ";
        return s + "total " + Control<db::TQuery>(form, "Q_Total_Cheque").FieldByName("VALOR_TOTAL").DisplayText() +
               " pendente " + Control<ui::TLabel>(form, "lValorPendente").Caption();
    }
};

// Repeats one addition under four configurations in a single session of the list. At 1% a month,
// 600,00 for 14 days gives 600 x 0,01 x 14 / 30 = 2,80. The stored movement date is still the
// 20/12 typed on the screen, not the 15/12 used for the interest.
TEST_F(ChequesTest, TheSettlementTypeAndTheInterestParameterValueALateCheque) {
    // 8002 (600,00, due 01/12) valued at credit 1's date 15/12: 14 days late, interest 2,80.
    struct Case {
        int tipoBaixa;
        // Chooses the column that receives the interest: 1 puts the 2,8 in ACRESCIMO1, 0 puts it
        // in ACRESCIMO2. The net value is 602,8 either way.
        int moraNoAcrescimo1;
        const char* movimento; // empty when the addition fails
    };
    const Case cases[] = {
        {1, 1, "8002|600|2,8|0|0|0|602,8||20/12/2026|1|1|1"},
        {1, 0, "8002|600|0|2,8|0|0|602,8||20/12/2026|1|1|1"},
        {2, 1, "8002|600|0|0|0|0|600||20/12/2026|2|1|1"},
        // A settlement type without CALCULAR_JURO fails the conversion and leaves no row.
        {3, 1, ""},
    };
    std::vector<std::string> movimentos, abas, erros;
    for (const Case& c : cases) {
        // The reset is a queued step so that it runs between the rounds. Called directly in the
        // loop, the four resets would all run before the first screen opens and only the last
        // configuration would be tested.
        user.Do([this, &c](ui::TForm&) {
            Exec("DELETE FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
            Exec("DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
            Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET CODIGO_TIPO_BAIXA = " + std::to_string(c.tipoBaixa) +
                 " WHERE ID_CREDITO_INDEFINIDO = 1");
            Exec("UPDATE VALMO_FIN.PARAMETROS SET REC_ACRESCIMO1_MORA = " + std::to_string(c.moraNoAcrescimo1));
        });
        // Comparing addresses finds the first round, which works because c is a reference into the
        // array. Only that round types the list's filter; the list stays open afterwards, so the
        // later rounds start again from Run.
        if (&c == cases) {
            OpenCredit();
        } else {
            Run(true, true, true)
                .Do([](ui::TForm& form) { Pick(form, 1); })
                .Click("B_Altera")
                .Select("PageControl1", 1)
                .Do([](ui::TForm& form) {
                    Control<ui::TDateTimeEdit>(form, "cxDateEdit2").SetDate(rtl::EncodeDate(2026, 12, 20));
                });
        }
        Baixa("8002");
        // An empty expected movement means an error form is on top. Its text has to be read before
        // it closes, and it has to close before the next steps can reach the credit screen.
        if (!*c.movimento)
            user.Do([&erros](ui::TForm& form) { erros.push_back(Control<ui::TMemo>(form, "Memo1").Text()); })
                .CloseForm(ui::mrOk);
        user.Do([this, &movimentos, &abas](ui::TForm& form) {
                // No row is recorded as an empty string, the same value the failing case expects,
                // so each round adds exactly one entry.
                const std::vector<std::string> linhas = Rows(kMovimento);
                movimentos.push_back(linhas.empty() ? "" : linhas[0]);
                abas.push_back(Aba(form) + "|" + Credito());
            })
            .Click("B_Sair");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // Stops here if a round recorded nothing, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(movimentos.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(movimentos[i], cases[i].movimento) << i;
    // The pending value is the credit's 1.500,00 less the cheque's net: 1.500,00 - 602,80 = 897,20
    // and 1.500,00 - 600,00 = 900,00. The failed round keeps the full 1.500,00. No round reaches
    // zero, so the identification date stays empty in all four.
    EXPECT_EQ(abas, (std::vector<std::string>{
                        "8002|602,80 total 602,80 pendente 897,20|", "8002|602,80 total 602,80 pendente 897,20|",
                        "8002|600,00 total 600,00 pendente 900,00|", "total 0,00 pendente 1.500,00|"}));
    // A single entry shows that only the fourth round failed. The text after the line break tells
    // the user that the credit's own data were saved even though the cheque's settlement was not.
    EXPECT_EQ(erros, (std::vector<std::string>{"Could not convert variant of type (Null) into type (Int64)\rOs dados do "
                                               "crédito foram gravados; a baixa do cheque não: faça-a de novo depois "
                                               "de corrigir a causa do erro."}));
}

TEST_F(ChequesTest, TheSearchFindsAnOpenChequeOfTheCompanyInTheAccountsCurrencyByItsCriterion) {
    struct Case {
        int criterio;
        const char* pesquisa;
        // Null leaves the three bank fields untouched; only the searches by cheque number fill
        // them.
        const char* banco; // bank, agency and account for the cheque number
        // Null when the cheque is found and added without a message.
        const char* mensagem;
    };
    // The two refusals by number and by company share one message. The second and third cases
    // differ only in the account's last digit, which shows that the number 611 alone is not enough
    // to find the cheque.
    const Case cases[] = {
        {0, "8002", nullptr, nullptr},
        {1, "611", "341|0745|30011-9", nullptr},
        {1, "611", "341|0745|30011-8", "Cheque Inexistente nesta empresa!"},
        {2, "34190611", nullptr, nullptr},
        // In dollars, of the second company, settled.
        {0, "8003", nullptr, "Moeda do Cheque e da Conta Corrente devem ser iguais !"},
        {0, "8004", nullptr, "Cheque Inexistente nesta empresa!"},
        {0, "8001", nullptr, "Cheque Inexistente nesta empresa!"},
    };
    std::vector<std::string> seen;
    OpenCredit();
    for (const Case& c : cases) {
        user.Select("ComboBox2", c.criterio).Type("ePesqCheque", c.pesquisa);
        if (c.banco) {
            const std::string b = c.banco;
            // For "341|0745|30011-9" the bars are at 3 and 8, so the agency is the 4 characters
            // from position 4, "0745", and the account starts at 9.
            const size_t p1 = b.find('|'), p2 = b.rfind('|');
            user.Type("edBanco", b.substr(0, p1))
                .Type("edAgencia", b.substr(p1 + 1, p2 - p1 - 1))
                .Type("edConta", b.substr(p2 + 1));
        }
        user.Click("b_baixarCh");
        if (c.mensagem) user.Expect(c.mensagem);
        user.Do([this, &seen](ui::TForm& form) {
            // Joins the link count, the text left in the search field and the key found. A search
            // for 611 giving "1 8002" therefore also proves that the field was emptied, or 611
            // would stand before the key.
            seen.push_back(Rows(kLinks)[0] + " " + Control<ui::TEdit>(form, "ePesqCheque").Text() +
                           form.GetClassInfo().FindProperty("ChequeEncontrado")->get(form).AsString());
            // Removes what this round added, so that 8002 is open again for the later rounds that
            // look for it by another criterion.
            Exec("DELETE FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
            Exec("DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
        });
    }
    user.Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"1 8002", "1 8002", "0 0", "1 8002", "0 8003", "0 0", "0 0"}));
}

// Guards the host database's defaults: a cheque movement the screen writes records the database user and the
// moment of its insert.
TEST_F(ChequesTest, AChequeMovementRecordsItsUserAndCreationDate) {
    OpenCredit();
    Baixa("8002").Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // The movement is dated 20/12/2026 on the screen, so finding today's date here shows that
    // DATA_CRIACAO comes from the moment of the insert and not from the movement's date.
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_CHEQUE_PRE, USUARIO, TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY') FROM "
                   "VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001"),
              (std::vector<std::string>{"8002|VALMO|" + Today()}));
}

TEST_F(ChequesTest, AFailingLinkLeavesNoMovementAndADeclinedDateWritesNothing) {
    // Runs at once, before any queued step, so the sequence is already gone when the screen tries
    // to write the link.
    Exec("DROP SEQUENCE VALMO_FIN.SQ_CREDITO_IDENTIFICADO_CHEQUE");
    std::string erro;
    std::vector<std::string> abas;
    OpenCredit();
    Baixa("8002")
        .Do([&erro](ui::TForm& form) { erro = Control<ui::TMemo>(form, "Memo1").Text(); })
        .CloseForm(ui::mrOk)
        .Do([&abas](ui::TForm& form) { abas.push_back(Aba(form)); })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // The header's save before the addition stands.
    EXPECT_EQ(erro, "ORA-02289: sequence does not exist\rOs dados do crédito foram gravados; a baixa do cheque não: "
                    "faça-a de novo depois de corrigir a causa do erro.");
    // The outer join in kMovimento would still list a movement left behind without its link, so an
    // empty result proves that the movement was undone too.
    EXPECT_EQ(Rows(kMovimento), std::vector<std::string>{});
    EXPECT_EQ(abas, (std::vector<std::string>{"total 0,00 pendente 1.500,00"}));
}

// The inserted movement belongs to 80003, which kMovimento and kLinks don't select, so both can
// still be expected empty. Its 25/12 is later than the 20/12 typed on the screen, which raises the
// question.
TEST_F(ChequesTest, AMovementDateBeforeTheChequesLastMovementAnsweredNoWritesNothing) {
    // 8002 already moved on 25/12 by credit 3's movement.
    Exec("INSERT INTO VALMO_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, "
         "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (8002, 80003, TO_DATE('25/12/2026', 'DD/MM/YYYY'), 0, 0)");
    std::vector<std::string> abas;
    OpenCredit();
    // The No answer has to be queued before the message, as the refusal appears only after the
    // question is answered.
    Baixa("8002")
        .Answer(mrNo, "A última data de movimentação deste cheque (25/12/2026)\ré maior do que a data do crédito "
                      "(20/12/2026)\rDeseja informar uma data válida ?")
        .Expect("Data do movimento inválida. Baixa não efetuada.")
        .Do([&abas](ui::TForm& form) { abas.push_back(Aba(form)); })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows(kMovimento), std::vector<std::string>{});
    EXPECT_EQ(Rows(kLinks), (std::vector<std::string>{"0"}));
    EXPECT_EQ(abas, (std::vector<std::string>{"total 0,00 pendente 1.500,00"}));
}

// 780,00 - 300,00 leaves 480,00 pending, so the cheque brings it to 0,00 and the credit gets its
// identification date, which is today's and not the 20/12 of the screen. Undoing the addition
// brings back the 480,00 and empties the date.
TEST_F(ChequesTest, TheDetailedAdditionTheConsultationAndTheUndoDateTheCreditAndClearItAgain) {
    // Credit 5 (780,00 of 10/12, a devolution of 300,00): a cheque of 480,00 identifies the rest.
    Exec("INSERT INTO VALMO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_ESPECIE, "
         "NUMERO_CHEQUE, VALOR, VENCIMENTO, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE) VALUES (8005, 1, 303, 'CHP', "
         "700, 480, TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1, 1)");
    std::vector<std::string> seen;
    // Records the tab and the credit's date together after each operation. The later steps copy
    // this lambda, but the copies still write to the same list.
    const auto anota = [this, &seen](ui::TForm& form) { seen.push_back(Aba(form) + "|" + Credito(5)); };
    OpenCredit(host::kDemoCreditoDevolucao);
    Baixa("8005", "b_baixardetalheCh")
        .Do([&seen](ui::TForm& form) { seen.push_back(form.Caption()); })
        .Click("Radio_Bruto")
        .Type("DBEdit1", "470")
        .Focus("DBEdit7")
        .Type("DBEdit7", "10")
        .Focus("DBEdit1")
        .Click("B_Grava")
        .Do([this, &seen, anota](ui::TForm& form) {
            seen.push_back(Rows(kMovimento)[0]);
            anota(form);
        })
        // The consultation changes the addition's account only.
        .Click("b_ModificaCh")
        .Do([](ui::TForm& form) { Control<ui::TDBEdit>(form, "DBEdit11").SetText("4102"); })
        .Focus("DBEdit12")
        .Click("B_Grava")
        .Do([this, &seen, anota](ui::TForm& form) {
            seen.push_back(Rows("SELECT CONTA_ACRESCIMO1, VALOR_LIQUIDO FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE "
                                "SEQUENCIAL_MOVIMENTO_BANCARIO = 80005")[0]);
            anota(form);
            // Disabled by hand so that the undo has something to change: the " Sair" recorded in
            // the next step can appear only if the undo enabled the button again.
            Control<ui::TControl>(form, "B_Sair").SetEnabled(false);
        })
        .Click("b_ExcluiCh")
        .Answer(mrYes, "Deseja excluir registro?")
        .Do([this, &seen, anota](ui::TForm& form) {
            // Counts links and movements separately, so "0 0" shows that the undo removed both
            // rows.
            seen.push_back(Rows(kLinks)[0] + " " +
                           Rows("SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE "
                                "SEQUENCIAL_MOVIMENTO_BANCARIO = 80005")[0] +
                           (Control<ui::TControl>(form, "B_Sair").Enabled() ? " Sair" : ""));
            anota(form);
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // Gross 470,00 and an addition of 10,00 into the default account 3101 (key 501); the consultation moves
    // it to 4102 (key 502).
    EXPECT_EQ(seen, (std::vector<std::string>{"Detalhes Identificação Crédito Cheques",
                                              "8005|470|10|0|0|0|480|501|20/12/2026|2|1|5",
                                              "8005|480,00 total 480,00 pendente 0,00|" + Today(), "502|480",
                                              "8005|480,00 total 480,00 pendente 0,00|" + Today(), "0 0 Sair",
                                              "total 0,00 pendente 480,00|"}));
}

} // namespace

} // namespace hosttest
