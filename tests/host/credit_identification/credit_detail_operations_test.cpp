// The detail screen's operations that the titles tab calls, reached through the list's export and the
// detail screen's published methods: the receipt currency of titles, the network rule of a searched title and
// the payment order control the titles tab reads.
#include "credit_fixture.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/lists.h"
#include "platform/ui/stdctrls.h"

#include <any>
#include <functional>

namespace hosttest {

namespace {

constexpr const char* kForaDaRede =
    "Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do Cliente "
    "ou Rede do Cliente da Identificação de Crédito! Por favor, verifique.";

// The published operation of the form with that name and signature.
template <typename R, typename... A> std::function<R(A...)> Operation(ui::TForm& form, const char* name) {
    const rtl::MethodInfo* method = form.GetClassInfo().FindMethod(name);
    if (!method) throw rtl::Exception(std::string("no ") + name + " on " + form.Name());
    return std::any_cast<std::function<R(A...)>>(method->bind(form));
}

// Runs a published operation of the form; true when it ended with a silent abort.
template <typename... A> bool Call(ui::TForm& form, const char* name, A... args) {
    try {
        Operation<void, A...>(form, name)(args...);
    } catch (const rtl::EAbort&) {
        return true;
    }
    return false;
}

TEST_F(CreditTest, TheTitlesSearchTellsTheApprovalStateAndTheSentCollectionInstruction) {
    // 6002 awaits approval and carries a bank number; 6003 was refused but is settled, so it is not searched.
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P', NUMERO_TITULO_BANCO = 99887766 "
         "WHERE SEQUENCIAL_TITULO_RECEBER = 6002");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N', DATA_BAIXA = TO_DATE('10/12/2026', "
         "'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    // Only 6001's collection instruction (code 1) went out in a remessa.
    Exec("INSERT INTO VALMO_FIN.INSTRUCAO_TITULO VALUES (1, 6001, 1, 55, NULL)");
    Exec("INSERT INTO VALMO_FIN.INSTRUCAO_TITULO VALUES (2, 6002, 1, NULL, NULL)");
    Exec("INSERT INTO VALMO_FIN.INSTRUCAO_TITULO VALUES (3, 6003, 2, 56, NULL)");
    struct Case {
        int criterio;
        const char* pesquisa;
        const char* situacao;
    };
    const Case cases[] = {
        {0, "6002", "P"},     {1, " 004513-1 ", "P"}, {2, "99887766", "P"}, {0, "6001", "A"},
        {0, "6002x", "A"},    {1, "004514-1", "A"},   {0, "9999", "A"},     {1, "6002", "A"},
    };
    std::vector<std::string> seen;
    std::vector<double> enviadas;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true).Do([](ui::TForm& form) { Pick(form, 5); }).Click("B_Altera").Do([&](ui::TForm& form) {
        for (const Case& c : cases) {
            Control<ui::TComboBox>(form, "ComboBox1").SetItemIndex(c.criterio);
            Control<ui::TEdit>(form, "edPesquisa").SetText(c.pesquisa);
            seen.push_back(Operation<std::string>(form, "SituacaoAprovacaoTitulo")());
        }
        for (double titulo : {6001.0, 6002.0, 6003.0})
            enviadas.push_back(Operation<double, double>(form, "InstrucaoCobrancaEnviada")(titulo));
    });
    user.Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].situacao) << cases[i].criterio << " '" << cases[i].pesquisa << "'";
    EXPECT_EQ(enviadas, (std::vector<double>{6001, 0, 0}));
}

TEST_F(CreditTest, TheReceiptCurrencyOfATitleIsRecordedOnceAndUpdated) {
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true).Do([](ui::TForm& form) { Pick(form, 5); }).Click("B_Altera").Do([](ui::TForm& form) {
        for (auto [moeda, titulo] : {std::pair{2.0, 6001.0}, std::pair{2.0, 6002.0}, std::pair{1.0, 6001.0}})
            Call(form, "AtualizaMoeda", moeda, titulo);
    });
    user.Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(Rows("SELECT CHAVE, MOEDA FROM VALMO_FIN.TEMP_MOEDA_LIQUIDACAO ORDER BY CHAVE"),
              (std::vector<std::string>{"6001|1", "6002|2"}));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(CreditTest, ASearchedTitleMustShareTheNetworkOfTheLinkedTitles) {
    // Credit 2 is explained by title 6001 of customer 301; 302 is 301's branch, 303 stands alone. Credit 5
    // has no titles.
    struct Case {
        int credito;
        double cliente, cedente;
        bool refused;
    };
    const Case cases[] = {
        {2, 301, 0, false},  {2, 302, 0, false},   {2, 303, 0, true},
        {2, 303, 301, true}, {2, 301, 303, false}, {5, 303, 0, false},
    };
    std::vector<bool> seen, focused;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    for (const Case& c : cases) {
        Run(true, true, true)
            .Do([&c](ui::TForm& form) { Pick(form, c.credito); })
            .Click("B_Altera")
            .Do([&c, &seen, &focused](ui::TForm& form) {
                seen.push_back(Call(form, "ValidaRedeNovoTitulo", c.cliente, c.cedente));
                focused.push_back(form.ActiveControl() && form.ActiveControl()->Name() == "edPesquisa");
            });
        if (c.refused) user.Expect(kForaDaRede);
        user.Click("B_Sair");
        // Opening the "Indefinido" credit 2 cleared its customer.
        if (c.credito == 2) user.Answer(ui::mrNo, "Dados alterados. Deseja gravar o registro?");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(seen.size(), std::size(cases));
    // A refusal sends the focus to the title search for another title.
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], cases[i].refused) << cases[i].credito << " " << cases[i].cliente << " " << cases[i].cedente;
        EXPECT_EQ(focused[i], cases[i].refused)
            << cases[i].credito << " " << cases[i].cliente << " " << cases[i].cedente;
    }
}

TEST_F(CreditTest, ThePaymentOrderControlFollowsTheCompanysExportParameters) {
    struct Case {
        const char* parametro; // the company's ATIVA_CONTROLE_FINANCEIRO_OP; "none" for no row
        const char* item;      // the credit's ID_ORDEM_PAGAMENTO_ITEM
        bool mostra;
    };
    const Case cases[] = {
        {"1", "77", true},     {"0", "77", false},   {"NULL", "77", false},
        {"none", "77", false}, {"1", "NULL", false}, {"1", "0", false},
    };
    std::vector<bool> seen;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            Exec("DELETE FROM VALMO_VEN.PARAMETRO_EXPORTACAO");
            if (std::string(c.parametro) != "none")
                Exec(std::string("INSERT INTO VALMO_VEN.PARAMETRO_EXPORTACAO VALUES (1, ") + c.parametro + ")");
            Exec(std::string("UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET ID_ORDEM_PAGAMENTO_ITEM = ") + c.item +
                 " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80005");
        });
        Run(true, true, true)
            .Do([](ui::TForm& form) { Pick(form, 5); })
            .Click("B_Altera")
            .Do([&seen](ui::TForm& form) {
                seen.push_back(form.GetClassInfo().FindProperty("vMostraOrdemVenda")->get(form).AsBoolean());
            })
            .Click("B_Sair");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].mostra) << cases[i].parametro << " " << cases[i].item;
}

} // namespace

} // namespace hosttest
