// The settlement of one title or cheque by several pending credits, opened from the credit list: the credits offered
// and the working set, the split of the additions and discounts into one receipt a credit with its link and
// identification date, the refusals, and a failure part-way undoing the whole settlement, inside the host's transaction
// too.
#include "platform/db/engine/connection.h"
#include "settlement_fixture.h"

#include <sqlite3.h>

namespace hosttest {

namespace {

// Shown when the working set's sum differs from a title's net value. The cheque tab words its
// refusal differently, so the cheque test spells out its own text.
constexpr const char* kDiferente = "A soma dos créditos excede ou é inferior "
                                   "ao valor líquido do título. Verifique!";

// The last credit takes what rounding leaves over. 10,00 over three credits gives 3,33, 3,33 and
// 3,34, and each gross value is the credit less its share: 21,67 + 31,67 + 36,66 = 90,00, the open
// value. A discount is added back instead: half of 0,01 rounds to 0,01 on the first credit, 49,99
// net against 50 gross, and nothing is left for the second.
TEST_F(SettlementTest, TheAdditionsAndDiscountsAreSplitIntoOneReceiptACreditAndTheCreditsIdentified) {
    struct Case {
        const char* what;
        int titulo;
        // Goes into the INSERT as it stands, so it takes a decimal point, as the credits' amounts
        // do.
        const char* valorTitulo;
        std::vector<std::pair<int, const char*>> creditos;
        const char* edit; // the value dialog's amount typed
        // Typed into the dialog, so it takes a decimal comma.
        const char* valor;
        // One row a credit, by ascending credit key, in the column order of Recebimentos.
        std::vector<std::string> recebimentos;
    };
    const Case cases[] = {
        {"additions of 10,00 over 25,00, 35,00 and 40,00 on a title open at "
         "90,00",
         6101,
         "90",
         {{101, "25"}, {102, "35"}, {103, "40"}},
         "Edit3",
         "10",
         {"25|21,67|3,33|0|0|0|101", "35|31,67|3,33|0|0|0|102", "40|36,66|3,34|0|0|0|103"}},
        {"additions of 2000,00 over three credits of 1.000,00 on a title open at "
         "1.000,00",
         6102,
         "1000",
         {{111, "1000"}, {112, "1000"}, {113, "1000"}},
         "Edit3",
         "2000",
         {"1000|333,33|666,67|0|0|0|111", "1000|333,33|666,67|0|0|0|112", "1000|333,34|666,66|0|0|0|113"}},
        {"a discount of 0,01 over two credits",
         6103,
         "100",
         {{121, "49.99"}, {122, "50"}},
         "Edit7",
         "0,01",
         {"49,99|50|0|0|0,01|0|121", "50|50|0|0|0|0|122"}},
    };
    // The rows of all the cases are stored before the screen is opened, since they are settled in
    // one visit to it.
    for (const Case& c : cases) {
        Titulo(c.titulo, c.valorTitulo);
        for (const auto& [id, valor] : c.creditos) Credito(id, valor);
    }
    AbreBaixa();
    // The cases follow one another in the same open screen, so a credit left in the working set by
    // one settlement would put the next sum out and bring up a refusal that nobody expects.
    for (const Case& c : cases) {
        std::set<int> ids;
        for (const auto& credito : c.creditos) ids.insert(credito.first);
        Adiciona(ids);
        Valoriza(std::to_string(c.titulo), c.edit, c.valor).Click("SpeedButton3");
    }
    user.Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    for (const Case& c : cases) EXPECT_EQ(Recebimentos(c.titulo), c.recebimentos) << c.what;
    // A sample from each case. These credits were used up to the last cent, which is what gives
    // them today's date.
    EXPECT_EQ(Identificacao("101, 103, 113, 121"),
              (std::vector<std::string>{"101|" + Today(), "103|" + Today(), "113|" + Today(), "121|" + Today()}));
}

// The comparison is made on amounts rounded to the cent. 100,01 against 100,00 is refused, then
// 100,004 rounds to 100,00 and passes.
TEST_F(SettlementTest, ATotalEqualToTheCentIsAcceptedAndOneCentOffRefused) {
    // A credit of 100,01 pays 100,004 of a title of 100,00.
    Titulo(6104, "100");
    Credito(131, "100.01");
    std::vector<std::string> vistos;
    AbreBaixa();
    // Leaving the search for Edit1 loads the title without its dialog, so the net value is the
    // plain open value of 100,00.
    Adiciona({131})
        .Type("edPesquisa", "6104")
        .Focus("Edit1")
        .Click("SpeedButton3")
        .Expect(kDiferente)
        .Do([](ui::TForm& form) {
            db::TQuery& q = Control<db::TQuery>(form, "qryCredito");
            // A field can be assigned only while the dataset is editing, and Post then hands the
            // changed row over, so the three calls keep this order.
            q.Edit();
            q.FieldByName("VALOR_ABERTO").SetAsFloat(100.004);
            q.Post();
        })
        .Do([&vistos](ui::TForm& form) { vistos.push_back(Control<ui::TLabel>(form, "lblTotalCreditos").Caption()); })
        .Click("SpeedButton3")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"100,00"}));
    // The receipt carries the rounded 100, not the 100,004 set in the working set.
    EXPECT_EQ(Recebimentos(6104), (std::vector<std::string>{"100|100|0|0|0|0|131"}));
    // It paid 100,00 of its 100,01: it stays pending.
    EXPECT_EQ(Identificacao("131"), (std::vector<std::string>{"131|-"}));
}

// 2,50 of additions on the open 50,00 make the net value 52,50. The second visit types a gross
// value of 60 against the same 50,00, is refused and is closed without B_Grava, so the 52,50 of
// the first visit must still stand.
TEST_F(SettlementTest, TheTitleDialogHandsItsValuesBackAndRefusesAGrossValueAboveTheOpenValueOfTheDay) {
    Titulo(6401, "50");
    std::vector<std::string> vistos;
    // Reads the form's property and its label together, so that one changing without the other
    // shows up.
    const auto valores = [&vistos](ui::TForm& form) {
        vistos.push_back(Campo(form, "valor_liquido_titulo") + " " +
                         Control<ui::TLabel>(form, "lblValorLiquido").Caption());
    };
    AbreBaixa()
        .Type("edPesquisa", "6401")
        .Click("b_baixardetalhe")
        .Do([&vistos](ui::TForm& form) { vistos.push_back(form.Caption()); })
        .Type("Edit3", "2,5")
        .Focus("Edit10")
        .Click("B_Grava")
        .Do(valores)
        .Click("b_baixardetalhe")
        .Type("Edit1", "60")
        .Focus("Edit3")
        .Expect("O valor bruto não pode ser maior que o valor em aberto do título.")
        .CloseForm()
        .Do(valores)
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"Detalhes Título", "52,5 52,50", "52,5 52,50"}));
}

// Makes the third receipt of the title fail, after two have been written.
void FalhaNoTerceiroRecebimento(db::TDatabase& database, int titulo) {
    // The count is taken before each insert: at 0 and 1 the receipt goes in, at 2 the trigger
    // fires. RAISE(ABORT) undoes only the statement that failed, so the two earlier receipts
    // disappear only if the settlement itself is rolled back.
    const std::string sql = "CREATE TRIGGER falha_injetada BEFORE INSERT ON "
                            "\"VALMO_FIN.RECEBIMENTO_TITULO\" "
                            "WHEN (SELECT COUNT(*) FROM \"VALMO_FIN.RECEBIMENTO_TITULO\" WHERE "
                            "SEQUENCIAL_TITULO_RECEBER = " +
                            std::to_string(titulo) + ") >= 2 BEGIN SELECT RAISE(ABORT, 'falha injetada'); END";
    // The statement goes straight to SQLite, where the quoted schema and table form one single
    // name. ASSERT_EQ needs a function returning void, and it leaves this helper, not the calling
    // test.
    ASSERT_EQ(sqlite3_exec(database.Engine().Native(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST_F(SettlementTest, AFailureAfterTheSecondReceiptLeavesNothingOfTheSettlementWritten) {
    for (bool transacaoDoHost : {false, true}) {
        SCOPED_TRACE(transacaoDoHost ? "inside the host's transaction" : "without a transaction");
        // Each round has its own title and credits (201 to 203, then 211 to 213), because the rows
        // of the first round are still stored when the second begins.
        const int titulo = transacaoDoHost ? 6202 : 6201, base = transacaoDoHost ? 210 : 200;
        Titulo(titulo, "90");
        Credito(base + 1, "25");
        Credito(base + 2, "35");
        Credito(base + 3, "40");
        // Created before the host's transaction starts. SQLite rolls back schema changes too, so a
        // trigger made inside it would be gone before the DROP below.
        FalhaNoTerceiroRecebimento(database, titulo);
        if (transacaoDoHost) {
            database.StartTransaction();
            // The host's own pending work stays when the settlement is undone.
            Exec("UPDATE VALMO_FIN.CLIENTE SET NOME_FANTASIA = 'PENDENTE DO HOST' "
                 "WHERE CODIGO_CLIENTE = 303");
        }
        std::string erro;
        AbreBaixa();
        Adiciona({base + 1, base + 2, base + 3});
        Valoriza(std::to_string(titulo), "Edit3", "10")
            .Click("SpeedButton3")
            .Do([&erro](ui::TForm& form) { erro = Control<ui::TMemo>(form, "Memo1").Text(); })
            .CloseForm(ui::mrOk)
            .Click("B_Sair")
            .CloseForm();
        Open();
        EXPECT_EQ(user.Problems(), "");
        // Shows that the settlement got as far as the injected failure. Without this, a settlement
        // refused at the start would also leave no rows and pass the checks below.
        EXPECT_NE(erro.find("falha injetada"), std::string::npos) << erro;
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE "
                       "SEQUENCIAL_TITULO_RECEBER = " +
                       std::to_string(titulo)),
                  (std::vector<std::string>{"0"}));
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE "
                       "ID_CREDITO_INDEFINIDO BETWEEN " +
                       std::to_string(base) + " AND " + std::to_string(base + 9)),
                  (std::vector<std::string>{"0"}));
        // The two credits whose receipts had gone in before the failure, the ones that could have
        // kept a date.
        EXPECT_EQ(Identificacao(std::to_string(base + 1) + ", " + std::to_string(base + 2)),
                  (std::vector<std::string>{std::to_string(base + 1) + "|-", std::to_string(base + 2) + "|-"}));
        if (transacaoDoHost) {
            // The screen must undo its own writes without ending the transaction it was opened in.
            EXPECT_TRUE(database.InTransaction());
            EXPECT_EQ(Rows("SELECT NOME_FANTASIA FROM VALMO_FIN.CLIENTE WHERE "
                           "CODIGO_CLIENTE = 303"),
                      (std::vector<std::string>{"PENDENTE DO HOST"}));
            // Comes before the trigger is dropped, as a drop made inside the transaction would be
            // undone with it.
            database.Rollback();
        }
        // The trigger's name is fixed, so the second round could not create it again while the
        // first one's exists.
        ASSERT_EQ(sqlite3_exec(database.Engine().Native(), "DROP TRIGGER falha_injetada", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
}

// The chosen item is checked before the credits: with both missing after the settlement, the
// message asks for the title, and only once it is chosen again does the one about credits appear.
TEST_F(SettlementTest, ASettlementNeedsAChosenItemAndCreditsAndTheNextChoiceReadsTheItemAgain) {
    Titulo(6301, "50");
    Credito(301, "50");
    Credito(302, "20");
    std::vector<std::string> vistos;
    AbreBaixa();
    // Nothing chosen.
    Adiciona({301})
        .Click("SpeedButton3")
        .Expect("Escolha o título a baixar antes de gravar.")
        // Sair of the value dialog leaves the screen's values as they were.
        .Type("edPesquisa", "6301")
        .Click("b_baixardetalhe")
        .Type("Edit3", "5")
        .Focus("Edit10")
        .Click("B_Sair")
        .Do([&vistos](ui::TForm& form) { vistos.push_back(Campo(form, "valor_liquido_titulo")); })
        .Click("SpeedButton3")
        .Do([&vistos](ui::TForm& form) { vistos.push_back(Campo(form, "valor_liquido_titulo")); })
        // After the settlement nothing is chosen; the same title chosen again is read again.
        .Click("SpeedButton3")
        .Expect("Escolha o título a baixar antes de gravar.")
        .Type("edPesquisa", "6301")
        .Focus("Edit1")
        .Click("SpeedButton3")
        .Expect("Adicione os créditos que pagam a baixa.")
        .Do([&vistos](ui::TForm& form) {
            // The title was paid in full, so a fresh reading gives 0 for both values, where
            // remembered ones would still say 50.
            vistos.push_back(Campo(form, "valor_liquido_titulo") + " " +
                             Control<ui::TLabel>(form, "lblValorAberto").Caption());
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"50", "50", "0 0,00"}));
    // A single receipt: the refused clicks before and after the settlement wrote none.
    EXPECT_EQ(Recebimentos(6301), (std::vector<std::string>{"50|50|0|0|0|0|301"}));
}

TEST_F(SettlementTest, TheCreditsOfferedArePendingNotReversedAndTheirOpenAmountsCountDevolutions) {
    std::vector<std::string> vistos;
    // Notes each offered credit as key:open amount, in the grid's order.
    const auto disponiveis = [&vistos](ui::TForm& form) {
        db::TQuery& q = Control<db::TQuery>(form, "qryCreditoIndefinido");
        std::string linha;
        for (q.First(); !q.Eof(); q.Next())
            linha += (linha.empty() ? "" : " ") + q.FieldByName("ID_CREDITO_INDEFINIDO").AsString() + ":" +
                     q.FieldByName("VALOR").AsString();
        vistos.push_back(linha);
    };
    AbreBaixa().Do(disponiveis);
    // Credit 5 of 780,00 is explained for 300,00 by a devolution; an amount above what is open is refused.
    Adiciona({5})
        .Do(disponiveis)
        .Do([](ui::TForm& form) {
            db::TQuery& q = Control<db::TQuery>(form, "qryCredito");
            q.Edit();
            // One cent above the 480,00 still open, that is 780,00 less 300,00.
            q.FieldByName("VALOR_ABERTO").SetAsFloat(480.01);
            // The refusal shows its message inside the post.
            try {
                // The refused post ends in EAbort, caught here so that the script can go on to the
                // message. Other exceptions still get through.
                q.Post();
            } catch (const rtl::EAbort&) {
            }
        })
        .Expect("O valor digitado é maior que o valor em aberto do crédito, favor corrigir.")
        .Do([&vistos](ui::TForm& form) {
            db::TQuery& q = Control<db::TQuery>(form, "qryCredito");
            // The refused row is still being edited with 480,01 in it. Cancel brings back the
            // 480,00 read next.
            q.Cancel();
            vistos.push_back(q.FieldByName("VALOR_ABERTO").AsString() + " " +
                             Control<ui::TLabel>(form, "lblTotalCreditos").Caption());
        })
        .Click("btnRemove")
        .Do(disponiveis)
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // Credit 3 is reversed and 2 identified: neither is offered; 6 is the second company's.
    EXPECT_EQ(vistos, (std::vector<std::string>{"1:1500 4:1000 5:480 6:17,4", "1:1500 4:1000 6:17,4", "480 480,00",
                                                "1:1500 4:1000 5:480 6:17,4"}));
}

// Cheque 8002, number 611, has a net value of 600,00, which credits 401 and 402 pay as 250 + 350.
TEST_F(SettlementTest, AChequeIsSettledByOneMovementAndLinkACreditAndItsErrorsAreRefused) {
    Credito(401, "250");
    Credito(402, "350");
    std::vector<std::string> vistos;
    AbreBaixa()
        .Select("PageControl1", 1)
        // A settled cheque and one of another company are never found.
        .Type("ePesqCheque", "8001")
        .Focus("ComboBox2")
        .Expect("Cheque Inexistente nesta empresa!")
        .Type("ePesqCheque", "8004")
        .Focus("ComboBox2")
        .Expect("Cheque Inexistente nesta empresa!")
        .Select("ComboBox2", 1)
        .Do([&vistos](ui::TForm& form) {
            vistos.push_back(std::to_string(Control<ui::TEdit>(form, "edConta").Visible()));
        })
        .Type("edBanco", "341")
        .Type("edAgencia", "0745")
        .Type("edConta", "30011-9")
        .Type("ePesqCheque", "611")
        .Focus("ComboBox2")
        .Do([&vistos](ui::TForm& form) {
            vistos.push_back(Control<ui::TLabel>(form, "lblNumeroCheque").Caption() + " " +
                             Control<ui::TLabel>(form, "lblVrLiquidoCh").Caption());
        });
    Adiciona({401})
        .Click("SpeedButton3")
        .Expect("A soma dos créditos excede ou é inferior ao valor líquido do "
                "cheque. Verifique!");
    // Credit 401 stayed in the working set after the refusal, so adding 402 completes the 600,00.
    Adiciona({402}).Click("SpeedButton3").Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"1", "611 600,00"}));
    // Each movement takes the key and date of the credit's own bank movement: 81000 + 401 gives
    // 81401, dated 15/12/2026. Only the identification date checked below is today's.
    EXPECT_EQ(Rows("SELECT m.SEQUENCIAL_MOVIMENTO_BANCARIO, m.TIPO, m.VALOR_BRUTO, "
                   "m.VALOR_LIQUIDO, m.ACRESCIMO1, "
                   "m.DESCONTO1, TO_CHAR(m.DATA, 'DD/MM/YYYY'), "
                   "l.ID_CREDITO_INDEFINIDO FROM "
                   "VALMO_FIN.MOVIMENTO_CHEQUE_PRE m, "
                   "VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE l WHERE "
                   "l.SEQUENCIAL_MOVIMENTO_BANCARIO = m.SEQUENCIAL_MOVIMENTO_BANCARIO "
                   "AND l.SEQUENCIAL_CHEQUE_PRE = "
                   "m.SEQUENCIAL_CHEQUE_PRE AND m.SEQUENCIAL_CHEQUE_PRE = 8002 ORDER "
                   "BY 1"),
              (std::vector<std::string>{"81401|1|250|250|0|0|15/12/2026|401", "81402|1|350|350|0|0|15/12/2026|402"}));
    EXPECT_EQ(Identificacao("401, 402"), (std::vector<std::string>{"401|" + Today(), "402|" + Today()}));
}

} // namespace

} // namespace hosttest
