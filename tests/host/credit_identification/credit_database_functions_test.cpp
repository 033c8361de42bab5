// The database functions the credit identification calls, on the demo credits: the values of titles and
// cheques at a date, the title's description, the currency factor, the accounts' children, the automatic
// withdrawal instruction and the undoing of a title identification.
#include "credit_fixture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace hosttest {

namespace {

// Adds quotations and accounts to the demo data for every test of the class. Index 2 is worth 5
// from 01/12 and 5,5 from 10/12, with nothing earlier, and accounts 2 and 3 name account 1 as
// their parent. The tests below depend on these exact dates and values.
class CreditDatabaseFunctionsTest : public CreditTest {
protected:
    CreditDatabaseFunctionsTest() {
        // The inserts name no columns, so each list of values must follow the tables' column order
        // and count.
        for (const char* sql : {
                 "INSERT INTO VALMO_FIN.COTACAO_INDICE VALUES (1, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 1)",
                 "INSERT INTO VALMO_FIN.COTACAO_INDICE VALUES (2, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 5)",
                 "INSERT INTO VALMO_FIN.COTACAO_INDICE VALUES (2, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 5.5)",
                 "INSERT INTO VALMO_FIS.CONTA_CONTABIL VALUES (1, 1, 11, 'ATIVO', NULL, 1)",
                 "INSERT INTO VALMO_FIS.CONTA_CONTABIL VALUES (2, 1, 12, 'CAIXA', 1, 1)",
                 "INSERT INTO VALMO_FIS.CONTA_CONTABIL VALUES (3, 1, 13, 'BANCOS', 1, 1)",
             })
            Exec(sql);
    }

    // The value of an expression as text.
    std::string Value(const std::string& expression) { return Rows("SELECT TO_CHAR(" + expression + ") FROM DUAL")[0]; }
};

// Returns SQL text to be placed inside an expression, not a date. It covers December 2026 only; a
// test that needs 30/11 subtracts a day from Dia(1).
std::string Dia(int dia) { return "TO_DATE('" + std::to_string(dia) + "/12/2026', 'DD/MM/YYYY')"; }

// A receipt counts from its own day: 6001 is open for 845,5 on the 13th and for 845,5 - 830 = 15,5
// on the 14th. For 6002, ten days late, the fine is 24 (2% of 1200) and the interest 4 (1200 x 1%
// x 10 / 30), giving 1228. An unknown title gives null, shown as an empty text. A conversion takes
// the latest quotation up to the date, so the 12th uses the 5,5 of the 10th, and the inverse 1 / 5
// prints as ",2" because TO_CHAR drops the leading zero.
TEST_F(CreditDatabaseFunctionsTest, TheValuesOfTitlesAndChequesAtADate) {
    // Title 6001 (845.50, due 14/12) had 830 of principal received on 14/12; 6002 (1200, due 20/12) nothing;
    // cheque 8001 (2000) was settled on 15/12. The values come as the ERP session writes numbers: decimal comma.
    const std::pair<std::string, std::string> cases[] = {
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO(6001)", "830"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO(6002)", "0"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(6001, " + Dia(13) + ")", "845,5"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(6001, " + Dia(14) + ")", "15,5"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(6002, " + Dia(20) + ")", "0"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_MORA(6002, " + Dia(20) + ")", "0"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(6002, " + Dia(30) + ")", "24"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_MORA(6002, " + Dia(30) + ")", "4"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(6002, " + Dia(30) + ")", "1228"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(6002, " + Dia(19) + ")", "1200"},
        {"VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(9999, " + Dia(30) + ")", ""},
        {"VALMO_FIN.DESCRICAO_TITULO_RECEBER(6001)", "004512-1 - AGROPECUARIA BOA VISTA LTDA"},
        {"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(8001, " + Dia(14) + ")", "2000"},
        {"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(8001, " + Dia(15) + ")", "0"},
        {"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO(8001, " + Dia(31) + ")", "0"},
        // 600,00 due on 01/12: 14 days of 1% a month on the 15th.
        {"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO(8002, " + Dia(1) + ")", "600"},
        {"VALMO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO(8002, " + Dia(15) + ")", "602,8"},
        {"VALMO_FIN.CONVERSAO_MOEDAS(2, 1, " + Dia(5) + ", 'R')", "5"},
        {"VALMO_FIN.CONVERSAO_MOEDAS(2, 1, " + Dia(12) + ", 'R')", "5,5"},
        {"VALMO_FIN.CONVERSAO_MOEDAS(1, 2, " + Dia(5) + ", 'R')", ",2"},
        {"VALMO_FIN.CONVERSAO_MOEDAS(3, 3, " + Dia(5) + ", 'R')", "1"},
        {"VALMO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(1)", "2"},
        {"VALMO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(2)", "0"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Value(expression), expected) << expression;
}

// Dia(1) - 1 is 30/11/2026, the day before the first quotation of index 2, so there is no earlier
// value to fall back on.
TEST_F(CreditDatabaseFunctionsTest, BadArgumentsAreRefusedWithTheirReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"SELECT VALMO_FIN.CONVERSAO_MOEDAS(2, 1, " + Dia(1) + " - 1, 'R') FROM DUAL",
         "ORA-20001: Índice 2 sem cotação até 30/11/2026."},
        // The link 1 joins the receipt 7001, not 7002.
        {"BEGIN VALMO_FIN.PKG_CREDITO_IDENTIFICADO.EXCLUI_IDENTIFICACAO(7002, 1); END;",
         "ORA-20001: Identificação 1 do recebimento 7002 não encontrada."},
    };
    for (const auto& [sql, message] : cases) {
        try {
            Exec(sql);
            // Reached only when the statement raised no error. It records the failure without
            // stopping, so the remaining cases still run.
            ADD_FAILURE() << sql << " ran";
        } catch (const rtl::Exception& e) {
            // Looks for the reason inside the message because Oracle adds the call stack lines
            // after the raised text.
            EXPECT_THAT(e.Message(), testing::HasSubstr(message)) << sql;
        }
    }
    // The refused call named the existing link 1 with the wrong receipt, so the link must still be
    // there.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_IDENTIFICADO = 1"),
              std::vector<std::string>{"1"});
}

TEST_F(CreditDatabaseFunctionsTest, UndoingAnIdentificationRemovesItsReceiptAndLinkAndReopensTheTitle) {
    // Settles the title first; otherwise an empty DATA_BAIXA at the end would not show that the
    // undo cleared it.
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('14/12/2026', 'DD/MM/YYYY') "
         "WHERE SEQUENCIAL_TITULO_RECEBER = 6001");
    Exec("BEGIN VALMO_FIN.PKG_CREDITO_IDENTIFICADO.EXCLUI_IDENTIFICACAO(7001, 1); END;");
    // One row answers for all three effects: no receipt 7001, no link left for credit 2, and a
    // null settlement date turned into 'open'. The title's own row must remain, or the query would
    // return nothing.
    EXPECT_EQ(Rows("SELECT (SELECT COUNT(*) FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE ID_RECEBIMENTO_TITULO = 7001) "
                   "|| '|' || (SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 2) "
                   "|| '|' || NVL(TO_CHAR(DATA_BAIXA), 'open') FROM VALMO_FIN.TITULO_RECEBER "
                   "WHERE SEQUENCIAL_TITULO_RECEBER = 6001"),
              std::vector<std::string>{"0|0|open"});
}

// Code 1 is the collection instruction and code 2 the withdrawal. A withdrawal is added when the
// collection was sent and no withdrawal is still waiting to be sent.
TEST_F(CreditDatabaseFunctionsTest, AWithdrawalIsGeneratedOnceAndOnlyAfterASentCollectionInstruction) {
    struct Case {
        const char* before; // the title's instructions, "code:remittance" ("-" for none sent)
        const char* after;
    };
    // "1:-" gets nothing because the collection was never sent, while "1:55" gains "2:-". With
    // "2:-" already waiting nothing is added, but after "2:56", a withdrawal already sent, a new
    // "2:-" follows.
    const Case cases[] = {
        {"", ""}, {"1:-", "1:-"}, {"1:55", "1:55 2:-"}, {"1:55 2:-", "1:55 2:-"}, {"1:55 2:56", "1:55 2:56 2:-"},
    };
    for (const Case& c : cases) {
        Exec("DELETE FROM VALMO_FIN.INSTRUCAO_TITULO");
        int key = 0;
        // Splits the list at its spaces; the empty case yields no items and so leaves the title
        // without instructions.
        std::istringstream before(c.before);
        for (std::string item; before >> item;) {
            // Takes "1:55" apart by position, code "1" and remittance "55", so a code in the cases
            // must have a single digit.
            const std::string remessa = item.substr(2) == "-" ? "NULL" : item.substr(2);
            Exec("INSERT INTO VALMO_FIN.INSTRUCAO_TITULO VALUES (" + std::to_string(++key) + ", 6001, " +
                 item.substr(0, 1) + ", " + remessa + ", NULL)");
        }
        Exec("BEGIN VALMO_FIN.PKG_INSTRUCAO_TITULO.GERAR_INSTRUCAO_RETIRADA_AUTO(6001); END;");
        std::string after;
        // Rebuilds the notation of the cases in key order. The generated instruction is expected
        // last, so its key must be higher than those inserted above.
        for (const std::string& row :
             Rows("SELECT CODIGO_INSTRUCAO_COBRANCA || ':' || NVL(TO_CHAR(SEQUENCIAL_REMESSA), '-') FROM "
                  "VALMO_FIN.INSTRUCAO_TITULO ORDER BY SEQUENCIAL_INSTRUCAO_TITULO"))
            after += (after.empty() ? "" : " ") + row;
        EXPECT_EQ(after, c.after) << c.before;
    }
}

} // namespace

} // namespace hosttest
