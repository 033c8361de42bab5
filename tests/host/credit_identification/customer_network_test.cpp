// The customer network rules that the detail screen's save runs over the titles linked to a credit, on a
// table of customers: a head office and its branch sharing CGC_MATRIZ, and a cooperative on its own.
#include "base/edit_base/detail_grid2.h"
#include "credit_fixture.h"

namespace hosttest {

namespace {

constexpr const char* kForaDaRede =
    "Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do Cliente "
    "ou Rede do Cliente da Identificação de Crédito! Por favor, efetue a correção para prosseguir!";

struct Titulo {
    int key;           // 6001 of customer 301, 6002 of 302 (301's branch), 6003 of 303
    const char* baixa; // DATA_BAIXA: "past", "today" or "open"
    int cedente = 0;
};

struct Case {
    const char* name;
    const char* tipo; // the credit's type, also the one it was created with
    int cliente;      // the credit's customer, 0 for none
    std::vector<Titulo> titulos;
    bool refused; // the save refused with the network message, the screen left open
};

// The statements that give credit 1 the case's type, customer and linked titles.
std::vector<std::string> Statements(const Case& c) {
    std::vector<std::string> sql = {
        "DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1",
        "DELETE FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001",
        std::string("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = '") + c.tipo + "', TIPO_CRIACAO = '" + c.tipo +
            "', CODIGO_CLIENTE = " + (c.cliente ? std::to_string(c.cliente) : "NULL") +
            " WHERE ID_CREDITO_INDEFINIDO = 1"};
    int receipt = 7100;
    for (const Titulo& t : c.titulos) {
        const std::string baixa = std::string(t.baixa) == "open"    ? "NULL"
                                  : std::string(t.baixa) == "today" ? "TRUNC(SYSDATE)"
                                                                    : "TO_DATE('01/12/2026', 'DD/MM/YYYY')";
        ++receipt;
        sql.push_back("UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_BAIXA = " + baixa +
                      ", CODIGO_CEDENTE = " + (t.cedente ? std::to_string(t.cedente) : "NULL") +
                      " WHERE SEQUENCIAL_TITULO_RECEBER = " + std::to_string(t.key));
        sql.push_back("INSERT INTO VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
                      "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, "
                      "DESCONTO2, VALOR_LIQUIDO, USUARIO, DATA_CRIACAO) VALUES (" +
                      std::to_string(receipt) + ", " + std::to_string(t.key) +
                      ", 80001, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100, 0, 0, 0, 0, 100, "
                      "'VALMO', TO_DATE('01/12/2026', 'DD/MM/YYYY'))");
        sql.push_back("INSERT INTO VALMO_FIN.CREDITO_IDENTIFICADO VALUES (" + std::to_string(receipt) + ", 1, " +
                      std::to_string(receipt) + ")");
    }
    return sql;
}

TEST_F(CreditTest, TheLinkedTitlesMustBelongToTheCustomerOrItsNetwork) {
    const Case cases[] = {
        {"without a customer, titles of one network", "I", 0, {{6001, "past"}, {6002, "past"}}, false},
        {"without a customer, a title outside the first one's network", "I", 0, {{6001, "past"}, {6003, "past"}}, true},
        {"without a customer, the first customer has a title settled today",
         "I",
         0,
         {{6001, "today"}, {6003, "past"}},
         false},
        {"an advance of a customer, a settled title of another network",
         "A",
         301,
         {{6001, "past"}, {6003, "past"}},
         true},
        {"an advance of a customer, an open title of another network",
         "A",
         301,
         {{6001, "past"}, {6003, "open"}},
         false},
        {"an advance of a customer, a title of another customer ceded by the branch",
         "A",
         301,
         {{6001, "past"}, {6003, "past", 302}},
         false},
        {"an advance of the cooperative, its own title", "A", 303, {{6003, "past"}}, false},
    };
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            for (const std::string& sql : Statements(c))
                Exec(sql);
        });
        Run(true, true, true).Do([](ui::TForm& form) { Pick(form, 1); }).Click("B_Altera").Click("B_Grava");
        if (c.refused) {
            user.Expect(kForaDaRede).CloseForm();
            expected.push_back(kForaDaRede);
        }
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.MessageTexts(), expected);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(CreditTest, ANetworkRefusalOnSavingClearsTheCreditsCustomer) {
    // Credit 1 is explained by the settled 6001 of customer 301 and the open 6003 of the cooperative: the
    // open title passes the customer rule, but lies outside the first title's network.
    const Case c{"network", "I", 0, {{6001, "past"}, {6003, "open"}}, true};
    for (const std::string& sql : Statements(c))
        Exec(sql);
    std::string cliente;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 1); })
        .Click("B_Altera")
        .Do([](ui::TForm& form) {
            db::TQuery& credito = *dynamic_cast<base::TF_DetailGrid2&>(form).MainTable;
            credito.FieldByName("CODIGO_CLIENTE").SetAsInteger(301);
            credito.FieldByName("RAZAO_SOCIAL_CLIENTE").SetAsString("AGROPECUARIA BOA VISTA LTDA");
        })
        .Click("B_Grava")
        .Expect(kForaDaRede)
        .Do([&cliente](ui::TForm& form) {
            db::TQuery& credito = *dynamic_cast<base::TF_DetailGrid2&>(form).MainTable;
            cliente = credito.FieldByName("CODIGO_CLIENTE").AsString() + "|" +
                      credito.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString();
        })
        .CloseForm()
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(cliente, "|");
}

} // namespace

} // namespace hosttest
