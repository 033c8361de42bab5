// New manual credits and saved credits through the list's export and the detail screen: a credit accepted
// with the bank movement the database makes for it, each refusal of its history and movement kind, the
// identification date stamped and cleared by the identified totals, and the credit's type.
#include "credit_fixture.h"

namespace hosttest {

namespace {

using ui::mrNo;

// The lower bound of 1000 leaves out the credits the tests here pick by number, such as 1, 2 and
// 5. The join drops a credit without a movement, so a row proves that both were written and
// linked.
constexpr const char* kNewCredit =
    "SELECT ci.ORIGEM, ci.TIPO, ci.VALOR, ci.CODIGO_TIPO_BAIXA, m.SEQUENCIAL_CONTA_CORRENTE, "
    "TO_CHAR(m.DATA, 'DD/MM/YYYY'), m.CODIGO_HISTORICO, m.CODIGO_ESPECIE_MOVIMENTO, m.DOCUMENTO, m.VALOR, "
    "m.ORIGEM, m.CODIGO_EMPRESA FROM VALMO_FIN.CREDITO_INDEFINIDO ci, VALMO_FIN.MOVIMENTO_BANCARIO m "
    "WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = ci.SEQUENCIAL_MOVIMENTO_BANCARIO AND ci.ID_CREDITO_INDEFINIDO >= 1000";

// Only the credit is typed in; the movement is never entered by the script and is read back
// through the credit's key to it.
TEST_F(CreditTest, AManualCreditIsSavedWithTheBankMovementTheDatabaseMakes) {
    Run(true, true, true)
        .Type("Edit2", "12345-6")
        .Focus("AdrockDateTimeEdit1")
        .Click("B_Novo")
        .Type("DBEdit4", "10")
        .Type("DBEdit1", "DEP")
        .Type("DBEdit8", "250,75")
        .Type("AdrockDBDateTimeEdit3", "16/12/2026")
        .Type("DBEdit2", "DOC77")
        .Type("DBEdit3", "2")
        .Click("B_Grava")
        .CloseForm();
    Open();
    // 250,75 stands twice, once from the credit and once from its movement, and the date, history,
    // kind and document typed on the credit must all come back from the movement.
    EXPECT_EQ(Rows(kNewCredit), std::vector<std::string>{"M|I|250,75|2|31|16/12/2026|10|DEP|DOC77|250,75|M|1"});
    EXPECT_EQ(user.Problems(), "");
}

// The refusals are played one after another on the same list, so each must leave nothing behind
// that could disturb the next.
TEST_F(CreditTest, AManualCreditIsRefusedForAnInvalidAccountHistoryOrKind) {
    struct Case {
        const char* historico;
        const char* especie;
        const char* message;
    };
    // History 10 with kind DEP is the pair the accepted credit uses, so 20 fails by its history
    // and CHQ by its kind. The "\\r" in the messages is a backslash followed by the letter r, not
    // a carriage return, and has to match as such.
    const Case cases[] = {
        {"20", "DEP", "ATENÇÃO: Não é pemitido lançar crédito indefinido com Histórico Bancário do tipo \"DÉBITO\" "},
        {"11", "TED",
         "ATENÇÃO: O histórico bancário informado está configurado para gerar crédito indefinido \\re só poderá ser "
         "usado a partir do extrato bancário. \\rPor favor, informe um outro histórico."},
        {"12", "TED",
         "ATENÇÃO: O histórico bancário informado está configurado para transferencia \\rPor favor, informe um "
         "outro histórico."},
        {"13", "DEP",
         "ATENÇÃO: O histórico bancário informado está configurado para transferencia \\rPor favor, informe um "
         "outro histórico."},
        {"10", "CHQ", "ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo \"DÉBITO\" "},
    };
    // Taken before the script plays, to be compared with the count after it.
    const auto movements = Rows("SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO");
    // This has to come before the account is typed, as the refusal expected is the one for a
    // missing account.
    Run(true, true, true).Click("B_Novo").Expect("Número de Conta Corrente Inválido !");
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    // A refusal leaves the credit's screen open with its data unsaved. Closing it raises the
    // question, and mrNo drops the record so that the next B_Novo starts a new one.
    for (const Case& c : cases)
        user.Click("B_Novo")
            .Type("DBEdit4", c.historico)
            .Type("DBEdit1", c.especie)
            .Type("DBEdit8", "100")
            .Click("B_Grava")
            .Expect(c.message)
            .CloseForm()
            .Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    user.CloseForm();
    Open();
    EXPECT_EQ(Rows(kNewCredit), std::vector<std::string>{});
    // kNewCredit finds only movements tied to a credit; the count also catches one written without
    // its credit.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO"), movements);
    EXPECT_EQ(user.Problems(), "");
}

// Each round changes the database, opens the credit and saves it with no edit on the screen, so
// the date can only follow from what the database holds at that moment.
TEST_F(CreditTest, SavingACreditStampsOrClearsItsIdentificationDate) {
    struct Case {
        const char* change; // made in the database before the credit is saved again
        int credit;
        const char* identified; // DATA_IDENTIFICACAO afterwards; "today" for the server's date
    };
    // The order matters, as the first five cases build on each other's rows: receipt 7002 is
    // inserted, linked, lowered to 1499.99, restored to 1500 and unlinked. The last one stands
    // alone on credit 5.
    const Case cases[] = {
        // A receipt of the credit's whole value identifies it once it is linked to the credit.
        {"INSERT INTO VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
         "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
         "VALOR_LIQUIDO, USUARIO, DATA_CRIACAO) VALUES (7002, 6003, 80001, TO_DATE('15/12/2026', 'DD/MM/YYYY'), "
         "1500, 0, 0, 0, 0, 1500, 'VALMO', TO_DATE('15/12/2026', 'DD/MM/YYYY'))",
         1, ""},
        {"INSERT INTO VALMO_FIN.CREDITO_IDENTIFICADO VALUES (2, 1, 7002)", 1, "today"},
        // A cent short clears the date; the whole value to the cent stamps it again.
        {"UPDATE VALMO_FIN.RECEBIMENTO_TITULO SET VALOR_LIQUIDO = 1499.99 WHERE ID_RECEBIMENTO_TITULO = 7002", 1, ""},
        {"UPDATE VALMO_FIN.RECEBIMENTO_TITULO SET VALOR_LIQUIDO = 1500 WHERE ID_RECEBIMENTO_TITULO = 7002", 1, "today"},
        // Without the link the receipt no longer counts: the date is cleared.
        {"DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_IDENTIFICADO = 2", 1, ""},
        // A credit returned as undue gets its devolution movement and keeps a date whatever its totals.
        {"UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = 'V', TIPO_CRIACAO = 'V', HISTORICO_BANCARIO_DEVOLUCAO = 21, "
         "ESPECIE_MOVIMENTO_DEVOLUCAO = 'DEV', DOCUMENTO_DEVOLUCAO = 'DV5', "
         "DATA_DEVOLUCAO = TO_DATE('16/12/2026 10:30', 'DD/MM/YYYY HH24:MI') WHERE ID_CREDITO_INDEFINIDO = 5",
         5, "today"},
    };
    std::vector<std::string> seen;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    for (const Case& c : cases) {
        // The change is a step of the script, so it takes effect just before its own save and not
        // together with the others. The captured reference names an element of cases, which
        // outlives the script.
        user.Do([this, &c](ui::TForm&) { Exec(c.change); });
        Run(true, true, true)
            .Do([&c](ui::TForm& form) { Pick(form, c.credit); })
            .Click("B_Altera")
            .Click("B_Grava")
            .Do([this, &seen, &c](ui::TForm&) {
                // Read right after this round's save, because the next case for the same credit
                // overwrites the date.
                seen.push_back(
                    Rows("SELECT TO_CHAR(DATA_IDENTIFICACAO, 'DD/MM/YYYY') FROM VALMO_FIN.CREDITO_INDEFINIDO "
                         "WHERE ID_CREDITO_INDEFINIDO = " +
                         std::to_string(c.credit))[0]);
            });
    }
    user.CloseForm();
    Open();
    // The loop below runs over seen, so without this a script that stopped early would pass with
    // its last cases unchecked.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], std::string(cases[i].identified) == "today" ? Today() : "") << cases[i].change;
    // Reached through the credit's key to its devolution movement, not the one to its original
    // movement. The devolution was dated 16/12/2026 10:30, but the movement is expected at 00:00.
    EXPECT_EQ(Rows("SELECT m.VALOR, TO_CHAR(m.DATA, 'DD/MM/YYYY HH24:MI'), m.CODIGO_HISTORICO, "
                   "m.CODIGO_ESPECIE_MOVIMENTO, m.DOCUMENTO, m.ORIGEM, m.CODIGO_EMPRESA, m.CODIGO_EMPENHO, "
                   "m.CODIGO_OBJETO_CUSTO, m.COMPLEMENTO FROM VALMO_FIN.MOVIMENTO_BANCARIO m, "
                   "VALMO_FIN.CREDITO_INDEFINIDO ci WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                   "ci.SEQUENCIAL_MOVIMENTO_DEVOLUCAO AND ci.ID_CREDITO_INDEFINIDO = 5"),
              std::vector<std::string>{"780|16/12/2026 00:00|21|DEV|DV5|B|1|7|40|Crédito Indevido"});
    EXPECT_EQ(user.Problems(), "");
}

// Two refusals in one session: credit 2 for a type change without its date, credit 5 for a
// devolution whose kind was left out.
TEST_F(CreditTest, ASavedCreditIsRefusedWithoutItsTypeChangeDateOrItsDevolutionData) {
    const std::string tipoAlterado =
        "Houve alteração no tipo de identificação Crédito, é necessário informar a data de alteração!";
    const std::string semDevolucao = "Não foi possível gerar o movimento bancário da devolução, verifique se todos "
                                     "os campos estão preenchidos!";
    // A credit returned as undue without the movement kind of its devolution.
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = 'V', TIPO_CRIACAO = 'V', HISTORICO_BANCARIO_DEVOLUCAO = 21 "
         "WHERE ID_CREDITO_INDEFINIDO = 5");
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 2); })
        .Click("B_Altera")
        .Select("AdrockDBRadioGroup1", 1)
        .Do([](ui::TForm& form) {
            // The credit's query belongs to the form that owns the detail screen. Choosing the
            // other type fills the date, so it has to be cleared after the selection to bring
            // about the refusal.
            dynamic_cast<ui::TForm&>(*form.Owner())
                .Member<db::TQuery>("Q_Identificao_Credito")
                .FieldByName("DATA_ALTERACAO_TIPO")
                .Clear();
        })
        .Click("B_Grava")
        .Expect(tipoAlterado)
        .CloseForm()
        .Answer(ui::mrNo, "Dados alterados. Deseja gravar o registro?")
        .Do([](ui::TForm& form) { Pick(form, 5); })
        .Click("B_Altera")
        .Click("B_Grava")
        .Expect(semDevolucao)
        .CloseForm()
        // The list's refresh of the row after the screen closes saves it once more.
        .Expect(semDevolucao)
        .CloseForm();
    Open();
    EXPECT_EQ(Rows("SELECT ID_CREDITO_INDEFINIDO, TIPO, CODIGO_CLIENTE, SEQUENCIAL_MOVIMENTO_DEVOLUCAO FROM "
                   "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO IN (2, 5) ORDER BY 1"),
              (std::vector<std::string>{"2|I|301|", "5|V||"}));
    EXPECT_EQ(user.Problems(), "");
}

// Switches the type there and back before saving, to show that the panels and the date follow each
// choice and not just the first.
TEST_F(CreditTest, TheTypeOfACreditDecidesItsCustomerAndTypeChangeDate) {
    std::vector<std::string> seen;
    // An entry reads type, customer, customer panel, date panel, date. "A||cliente|alteracao|data"
    // is thus type A with no customer, both panels shown and the date filled; "I||-|-|" has both
    // hidden and the date null.
    const auto record = [&seen](ui::TForm& form) {
        db::TQuery& credito = List(*dynamic_cast<ui::TForm*>(form.Owner()));
        seen.push_back(credito.FieldByName("TIPO").AsString() + "|" + credito.FieldByName("CODIGO_CLIENTE").AsString() +
                       "|" + (Control<ui::TControl>(form, "pnlCliente").Visible() ? "cliente" : "-") + "|" +
                       (Control<ui::TControl>(form, "PnlDataAlteracao").Visible() ? "alteracao" : "-") + "|" +
                       (credito.FieldByName("DATA_ALTERACAO_TIPO").IsNull() ? "" : "data"));
    };
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 2); })
        .Click("B_Altera")
        .Do(record)
        .Select("AdrockDBRadioGroup1", 1)
        .Do(record)
        .Select("AdrockDBRadioGroup1", 0)
        .Do(record)
        .Select("AdrockDBRadioGroup1", 1)
        .Click("B_Grava")
        .CloseForm();
    Open();
    // An "Indefinido" credit loses its customer when it is opened.
    EXPECT_EQ(seen, (std::vector<std::string>{"I||-|-|", "A||cliente|alteracao|data", "I||-|-|"}));
    EXPECT_EQ(Rows("SELECT TIPO, CODIGO_CLIENTE, TO_CHAR(DATA_ALTERACAO_TIPO, 'DD/MM/YYYY') FROM "
                   "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = 2"),
              std::vector<std::string>{"A||" + Today()});
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
