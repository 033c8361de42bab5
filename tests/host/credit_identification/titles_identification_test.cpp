// The titles tab of the credit detail screen driven by the scripted user on the demo credits: the quick
// addition with its valuation, receipt and link, the credit's identification date and first customer, a
// failing addition rolled back with the pending value recounted, the refusals of the search, of the
// accounts and of over-identification, the update right that suffices for a title added to an existing
// credit, the receipt's user and creation date, the consultation and the undo of an identification.
#include "credit_fixture.h"
#include "host/demo_credits.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/lists.h"
#include "platform/ui/stdctrls.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace hosttest {

namespace {

using ui::mrNo;
using ui::mrYes;

constexpr const char* kReceipt =
    "SELECT r.SEQUENCIAL_TITULO_RECEBER, r.VALOR_BRUTO, r.ACRESCIMO1, r.ACRESCIMO2, r.DESCONTO1, r.DESCONTO2, "
    "r.VALOR_LIQUIDO, r.CONTA_ACRESCIMO1, r.CONTA_ACRESCIMO2, r.CONTA_DESCONTO1, r.CONTA_DESCONTO2, "
    "TO_CHAR(r.DATA, 'DD/MM/YYYY'), r.CODIGO_TIPO_BAIXA, r.MOEDA_RECEBIMENTO, ci.ID_CREDITO_INDEFINIDO "
    "FROM VALMO_FIN.RECEBIMENTO_TITULO r, VALMO_FIN.CREDITO_IDENTIFICADO ci "
    "WHERE ci.ID_RECEBIMENTO_TITULO (+) = r.ID_RECEBIMENTO_TITULO AND r.SEQUENCIAL_MOVIMENTO_BANCARIO = 80001 "
    "ORDER BY r.ID_RECEBIMENTO_TITULO";

class TitlesTest : public CreditTest {
protected:
    explicit TitlesTest(const std::string& path = ":memory:") : CreditTest(path) {}

    // Opens the pending credit 1 (1500,00 of 15/12/2026 on account 12345-6) with the titles' identification
    // date.
    ui::ScriptedDriver& OpenCredit(int dia, int credito = host::kDemoCreditoPendente) {
        user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
        return Run(true, true, true)
            .Do([credito](ui::TForm& form) { Pick(form, credito); })
            .Click("B_Altera")
            .Do([dia](ui::TForm& form) {
                Control<ui::TDateTimeEdit>(form, "cxDateEdit1").SetDate(rtl::EncodeDate(2026, 12, dia));
            });
    }

    // Searches the title by the criterion and adds it without the dialog.
    ui::ScriptedDriver& Baixa(const std::string& pesquisa, int criterio = 0) {
        return user.Select("ComboBox1", criterio).Type("edPesquisa", pesquisa).Click("b_baixar");
    }

    std::vector<std::string> Credito(int credito = host::kDemoCreditoPendente) {
        return Rows("SELECT TO_CHAR(DATA_IDENTIFICACAO, 'DD/MM/YYYY'), CLIENTE_PRIMEIRA_IDENTIFICACAO FROM "
                    "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = " +
                    std::to_string(credito));
    }

    // The demo's titles and parameters as they were.
    void FillDemoAgain() {
        Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL, SITUACAO_APROVACAO = NULL WHERE "
             "SEQUENCIAL_TITULO_RECEBER = 6003");
        if (Rows("SELECT COUNT(*) FROM VALMO_FIN.PARAMETROS")[0] == "0")
            Exec("INSERT INTO VALMO_FIN.PARAMETROS (CODIGO_EMPRESA, REC_ACRESCIMO1, REC_DESCONTO2, "
                 "REC_DESCONTO2_ABATIMENTO) VALUES (1, 501, 502, 1)");
    }

    static std::string Pendente(ui::TForm& form) { return Control<ui::TLabel>(form, "lValorPendente").Caption(); }
};

TEST_F(TitlesTest, AQuickAdditionValuesTheTitleAndLinksItsReceiptToTheCredit) {
    // 6002 (1200,00, due 20/12, 2% until 18/12) identified on 30/12: ten days late, a fine of 24,00 and
    // interest of 4,00 into addition 1, the 2% discount (its date is after the credit's) into discount 1,
    // the gap to the updated value 1228,00 into addition 1. 6003 (1500,00, abatement 10,00) on 15/12: not
    // late, the abatement into discount 2 and the gap into addition 1.
    std::vector<std::string> pendentes;
    OpenCredit(30);
    Baixa("6002").Do([&pendentes](ui::TForm& form) { pendentes.push_back(Pendente(form)); });
    // The first customer changed the credit's row.
    user.Click("B_Sair").Answer(mrYes, "Dados alterados. Deseja gravar o registro?").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows(kReceipt), (std::vector<std::string>{"6002|1200|52|0|24|0|1228|501||502||30/12/2026|2|1|1"}));
    EXPECT_EQ(pendentes, (std::vector<std::string>{"272,00"}));
    // Not yet identified to its value; the first customer is the title's.
    EXPECT_EQ(Credito(), (std::vector<std::string>{"|302"}));
}

TEST_F(TitlesTest, AnAdditionBeyondTheCreditIsRefusedToTheCentAndWritesNothing) {
    // 6002 on 30/12 settles at 1228,00: a credit of 1227,99 refuses it, one of 1228,00 is identified by it.
    struct Case {
        const char* valor;
        bool refused;
        std::vector<std::string> credito;
    };
    const Case cases[] = {
        // The header saved before the addition writes the list's 0 for no first customer.
        {"1227.99", true, {"|0"}},
        {"1228", false, {Today() + "|302"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pendentes;
        user.Do([this, &c](ui::TForm&) {
            Exec(std::string("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET VALOR = ") + c.valor +
                 " WHERE ID_CREDITO_INDEFINIDO = 1");
        });
        OpenCredit(30);
        Baixa("6002");
        if (c.refused)
            user.Expect("ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do "
                        "crédito!");
        user.Do([&pendentes](ui::TForm& form) {
            pendentes.push_back(Pendente(form));
            pendentes.push_back(std::to_string(Control<db::TQuery>(form, "Q_Titulo").RecordCount()));
        });
        user.Click("B_Sair");
        if (!c.refused) user.Answer(mrYes, "Dados alterados. Deseja gravar o registro?");
        user.CloseForm();
        Open();
        EXPECT_EQ(user.Problems(), "") << c.valor;
        EXPECT_EQ(Rows(kReceipt).size(), c.refused ? 0u : 1u) << c.valor;
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1"),
                  (std::vector<std::string>{c.refused ? "0" : "1"}))
            << c.valor;
        // The refused addition leaves the totals recounted without it.
        EXPECT_EQ(pendentes, (std::vector<std::string>{c.refused ? "1.227,99" : "0,00", c.refused ? "0" : "1"}))
            << c.valor;
        EXPECT_EQ(Credito(), c.credito) << c.valor;
    }
}

TEST_F(TitlesTest, AFullIdentificationDatesTheCreditAndItsUndoClearsDateAndFirstCustomer) {
    // 6003 on 15/12: not late, its abatement into discount 2, the gap to the updated 1500,00 into
    // addition 1; the credit of 1500,00 is then identified today.
    std::vector<std::string> grade, depois;
    OpenCredit(15);
    Baixa("6003").Do([&grade](ui::TForm& form) {
        auto& grid = Control<ui::TDBGrid>(form, "DBGrid1");
        for (int row = 0; row < grid.RowCount(); ++row) {
            std::string linha;
            for (int col = 0; col < 9; ++col)
                linha += grid.CellText(row, col) + "|";
            grade.push_back(linha);
        }
        grade.push_back(Pendente(form));
    });
    user.Click("B_Sair").Answer(mrYes, "Dados alterados. Deseja gravar o registro?");
    std::vector<std::string> identificado;
    user.Do([this, &identificado](ui::TForm&) { identificado = Credito(); });
    // The undo, on the credit opened again.
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, host::kDemoCreditoPendente); })
        .Click("B_Altera")
        // Ctrl+Del on the grid undoes its current identification.
        .Focus("DBGrid1")
        .Key(ui::VK_DELETE, ui::ssCtrl)
        .Answer(mrYes, "Deseja realmente excluir este registro?")
        .Do([&depois](ui::TForm& form) {
            depois.push_back(std::to_string(Control<db::TQuery>(form, "Q_Titulo").RecordCount()));
            depois.push_back(Pendente(form));
        })
        .Click("B_Sair")
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(grade, (std::vector<std::string>{"6003|004514-1|DM|004514-1 - COOPERATIVA MISTA SAO JOAO||1.500,00|10,00|"
                                               "10,00|1.500,00|",
                                               "0,00"}));
    EXPECT_EQ(identificado, (std::vector<std::string>{Today() + "|303"}));
    EXPECT_EQ(depois, (std::vector<std::string>{"0", "1.500,00"}));
    EXPECT_EQ(Rows(kReceipt), std::vector<std::string>{});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1"),
              (std::vector<std::string>{"0"}));
    EXPECT_EQ(Credito(), (std::vector<std::string>{"|"}));
}

TEST_F(TitlesTest, TheSearchAndTheFillingOfANewTitleRefuseWithTheirMessages) {
    struct Case {
        const char* what;
        std::string change; // made in the database first
        std::string pesquisa;
        int criterio, dia;
        const char* mensagem;
    };
    const Case cases[] = {
        {"an unknown key", "", "9999", 0, 15, "Título receber inexistente nesta empresa!"},
        {"an unknown number", "", "000000-0", 1, 15, "Título receber inexistente nesta empresa!"},
        {"a settled title",
         "UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('01/12/2026', 'DD/MM/YYYY') "
         "WHERE SEQUENCIAL_TITULO_RECEBER = 6003",
         "6003", 0, 15, "Título receber inexistente nesta empresa!"},
        {"a title awaiting approval",
         "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 6003", "6003",
         0, 15, "Atenção! Não é permitido incluir Títulos a Receber originados de Notas de Saída não autorizada!"},
        {"an identification before the credit", "", "6003", 0, 14,
         "Data da Identificação não pode ser menor que a data de entrada do crédito!"},
        {"a company without parameters", "DELETE FROM VALMO_FIN.PARAMETROS", "004514-1", 1, 15,
         "Parâmetros Financeiros inexistente nesta empresa!"},
    };
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            if (!c.change.empty()) Exec(c.change);
        });
        OpenCredit(c.dia);
        Baixa(c.pesquisa, c.criterio).Expect(c.mensagem).Click("B_Sair");
        user.Do([this, &c](ui::TForm&) {
            EXPECT_EQ(Rows(kReceipt), std::vector<std::string>{}) << c.what;
            FillDemoAgain();
        });
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(TitlesTest, ATitleOfAnotherLocalCompanyMovesOnlyWhenTheUserAgrees) {
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    const char* pergunta = "O Título não pertence a mesma empresa da conta seleciona.Deseja alterar a empresa local "
                           "(2) para a mesma empresa da conta (1)?";
    std::vector<std::string> local;
    OpenCredit(15);
    Baixa("6003").Answer(mrNo, pergunta).Do([this, &local](ui::TForm&) {
        local.push_back(Rows("SELECT CODIGO_EMPRESA_LOCAL FROM VALMO_FIN.TITULO_RECEBER WHERE "
                             "SEQUENCIAL_TITULO_RECEBER = 6003")[0]);
        local.push_back(std::to_string(Rows(kReceipt).size()));
    });
    Baixa("6003").Answer(mrYes, pergunta).Click("B_Sair").Answer(mrYes, "Dados alterados. Deseja gravar o registro?");
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(local, (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(Rows("SELECT CODIGO_EMPRESA_LOCAL FROM VALMO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 6003"),
              (std::vector<std::string>{"1"}));
    EXPECT_EQ(Rows(kReceipt).size(), 1u);
}

TEST_F(TitlesTest, AFailingQuickAdditionRollsBackTheReceiptTheLinkAndTheCompanyChange) {
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    // The link cannot be written: its sequence is gone.
    Exec("DROP SEQUENCE VALMO_FIN.SQ_CREDITO_IDENTIFICADO");
    std::string erro;
    std::vector<std::string> grade;
    OpenCredit(15);
    Baixa("6003")
        .Answer(mrYes, "O Título não pertence a mesma empresa da conta seleciona.Deseja alterar a empresa local (2) "
                       "para a mesma empresa da conta (1)?")
        .Do([&erro](ui::TForm& form) { erro = Control<ui::TMemo>(form, "Memo1").Text(); })
        .CloseForm(ui::mrOk)
        .Do([&grade](ui::TForm& form) {
            grade.push_back(std::to_string(Control<db::TQuery>(form, "Q_Titulo").RecordCount()));
            grade.push_back(Pendente(form));
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // The header's save before the addition stands.
    EXPECT_EQ(erro, "ORA-02289: sequence does not exist\rOs dados do crédito foram gravados; a baixa do título não: "
                    "faça-a de novo depois de corrigir a causa do erro.");
    EXPECT_EQ(grade[0], "0");
    // The pending value no longer counts the title that the amount check had counted in.
    EXPECT_EQ(grade[1], "1.500,00");
    EXPECT_EQ(Rows(kReceipt), std::vector<std::string>{});
    EXPECT_EQ(Rows("SELECT CODIGO_EMPRESA_LOCAL FROM VALMO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 6003"),
              (std::vector<std::string>{"2"}));
}

// Guards the mend that a title added to an existing credit is a change of that credit: the update right
// suffices without the insert right, for the quick and the detailed addition.
TEST_F(TitlesTest, ATitleAddedToAnExistingCreditNeedsTheUpdateRightOnly) {
    host::database::SetRights(database.Engine(), true, false, false);
    // Room for both titles, of one customer.
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET VALOR = 5000 WHERE ID_CREDITO_INDEFINIDO = 1");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 302 WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    OpenCredit(30);
    Baixa("6002");
    user.Type("edPesquisa", "6003").Click("b_baixardetalhe").Click("B_Grava");
    user.Click("B_Grava").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows("SELECT r.SEQUENCIAL_TITULO_RECEBER, ci.ID_CREDITO_INDEFINIDO FROM VALMO_FIN.RECEBIMENTO_TITULO r, "
                   "VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO AND "
                   "r.SEQUENCIAL_MOVIMENTO_BANCARIO = 80001 ORDER BY 1"),
              (std::vector<std::string>{"6002|1", "6003|1"}));
}

// Guards the host database's defaults: a receipt the screen writes records the database user and the moment
// of its insert.
TEST_F(TitlesTest, AReceiptRecordsItsUserAndCreationDate) {
    OpenCredit(30);
    Baixa("6002");
    user.Click("B_Sair").Answer(mrYes, "Dados alterados. Deseja gravar o registro?").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows("SELECT USUARIO, TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY') FROM VALMO_FIN.RECEBIMENTO_TITULO "
                   "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001"),
              (std::vector<std::string>{"VALMO|" + Today()}));
}

TEST_F(TitlesTest, EachAccountOfANewTitleMustBeAnActiveLastLevelAccountOfTheCompany) {
    // 6002 on 30/12 gets additions 1 and 2 (the fine also into addition 2) and discount 1; 6003 on 15/12
    // gets addition 1 and discount 2. The default accounts come from the parameters: 500 is a group, 503 is
    // no longer active, 505 belongs to a company the first one has no part in, 504 is the second company's,
    // of which the first is a branch.
    Exec("INSERT INTO VALMO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA) "
         "VALUES (505, 3, 5101, 'OUTRA EMPRESA', 1)");
    Exec("UPDATE VALMO_FIN.PARAMETROS SET REC_ACRESCIMO2_MULTA = 1");
    struct Case {
        const char* parametro;
        const char* titulo;
        int dia;
        const char* mensagem; // nullptr: accepted
    };
    const Case cases[] = {
        {"REC_ACRESCIMO1 = 500", "6002", 30, "A conta acréscimo 1 não é do último nível !"},
        {"REC_ACRESCIMO1 = 503", "6002", 30, "A conta acréscimo 1 não está ativa !"},
        {"REC_ACRESCIMO1 = 505", "6002", 30, "A conta acréscimo 1 não está ativa !"},
        {"REC_ACRESCIMO2 = 500", "6002", 30, "A conta acréscimo 2 não é do último nível !"},
        {"REC_ACRESCIMO2 = 503", "6002", 30, "A conta acréscimo 2 não está ativa !"},
        {"REC_DESCONTO1 = 500", "6002", 30, "A conta desconto 1 não é do último nível !"},
        {"REC_DESCONTO1 = 503", "6002", 30, "A conta desconto 1 não está ativa !"},
        {"REC_DESCONTO2 = 500", "6003", 15, "A conta desconto 2 não é do último nível !"},
        {"REC_DESCONTO2 = 505", "6003", 15, "A conta desconto 2 não está ativa !"},
        {"REC_DESCONTO2 = 504", "6003", 15, nullptr},
    };
    std::vector<std::string> receipts;
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            Exec("UPDATE VALMO_FIN.PARAMETROS SET REC_ACRESCIMO1 = 501, REC_ACRESCIMO2 = 504, REC_DESCONTO1 = 502, "
                 "REC_DESCONTO2 = 502");
            Exec(std::string("UPDATE VALMO_FIN.PARAMETROS SET ") + c.parametro);
        });
        OpenCredit(c.dia);
        Baixa(c.titulo);
        if (c.mensagem) user.Expect(c.mensagem);
        user.Do([this, &receipts](ui::TForm&) {
                const auto rows = Rows(kReceipt);
                receipts.push_back(rows.empty() ? "" : rows[0]);
            })
            .Click("B_Sair");
        if (!c.mensagem) user.Answer(mrYes, "Dados alterados. Deseja gravar o registro?");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(receipts.size(), std::size(cases));
    for (size_t i = 0; i + 1 < receipts.size(); ++i)
        EXPECT_EQ(receipts[i], "") << cases[i].parametro;
    // The second company's account, reached as the first one's parent company, is taken by its key.
    EXPECT_EQ(receipts.back(), "6003|1500|10|0|0|10|1500|501|||504|15/12/2026|2|1|1");
}

TEST_F(TitlesTest, TheDetailedAdditionSavesWhatTheDialogGivesAndLinksIt) {
    // 6002 on 30/12 as valued: gross 1200,00, additions 52,00, discount 24,00, net 1228,00. The user first
    // types a net value whose gross would exceed the title (refused), then goes back to the gross entry and
    // types addition 1 of 30,00: net 1206,00.
    std::vector<std::string> dialogo;
    OpenCredit(30);
    user.Select("ComboBox1", 0).Type("edPesquisa", "6002").Click("b_baixardetalhe");
    user.Do([&dialogo](ui::TForm& form) {
            dialogo.push_back(form.Name());
            dialogo.push_back(Control<ui::TControl>(form, "DBEdit1").Enabled() ? "gross typed" : "gross locked");
            dialogo.push_back(Control<ui::TControl>(form, "B_Novo").Visible() ? "novo shown" : "novo hidden");
            // A title in the account's own currency shows no quotation.
            dialogo.push_back(Control<ui::TControl>(form, "Label45").Visible() ? "quote shown" : "quote hidden");
        })
        .Click("Radio_Liquido")
        .Do([&dialogo](ui::TForm& form) {
            dialogo.push_back(Control<ui::TLabel>(form, "Label1").Caption() + " " +
                              Control<ui::TLabel>(form, "Label2").Caption());
        })
        .Type("DBEdit6", "1300")
        .Focus("DBEdit7")
        .Click("B_Grava")
        .Expect("Total de Valor Bruto maior que Valor do Título!")
        .Click("Radio_Bruto")
        .Type("DBEdit1", "1200")
        .Focus("DBEdit7")
        .Type("DBEdit7", "30")
        .Focus("DBEdit9")
        .Click("B_Grava")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(dialogo, (std::vector<std::string>{"F_Identificacao_Credito_Titulo", "gross typed", "novo hidden",
                                                 "quote hidden", "Acréscimo Sugerido 28,00"}));
    EXPECT_EQ(Rows(kReceipt), (std::vector<std::string>{"6002|1200|30|0|24|0|1206|501||502||30/12/2026|2|1|1"}));
    // The detailed addition never sets the first customer.
    EXPECT_EQ(Credito(), (std::vector<std::string>{"|0"}));
}

TEST_F(TitlesTest, AConsultationChangesOnlyTheAccountsAndWritesNoLink) {
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET VALOR = 3000 WHERE ID_CREDITO_INDEFINIDO = 1");
    std::vector<std::string> dialogo;
    OpenCredit(30);
    // A double click on the grid opens the consultation.
    Baixa("6002")
        .DoubleClick("DBGrid1")
        .Do([&dialogo](ui::TForm& form) {
            auto& bruto = Control<ui::TDBEdit>(form, "DBEdit1");
            dialogo.push_back(std::string(bruto.ReadOnly ? "values read-only" : "values typed"));
            dialogo.push_back(Control<ui::TDBText>(form, "DBText6").Caption());
        })
        .Type("DBEdit11", "4103")
        .Focus("DBEdit12")
        .Do([&dialogo](ui::TForm& form) { dialogo.push_back(Control<ui::TDBText>(form, "DBText6").Caption()); })
        .Click("B_Grava")
        .Click("B_Sair")
        .Answer(mrYes, "Dados alterados. Deseja gravar o registro?")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(dialogo, (std::vector<std::string>{"values read-only", "JUROS RECEBIDOS", "TARIFAS RECUPERADAS"}));
    EXPECT_EQ(Rows(kReceipt), (std::vector<std::string>{"6002|1200|52|0|24|0|1228|504||502||30/12/2026|2|1|1"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1"),
              (std::vector<std::string>{"1"}));
}

TEST_F(TitlesTest, TheTitleLookupKeepsToTheCustomersNetworkAndReturnsTheCriterionsColumn) {
    struct Case {
        const char* credito; // the change to credit 1 first
        int criterio;
        const char* oferecidos;
        const char* pesquisa; // edPesquisa after the last row is chosen
    };
    const Case cases[] = {
        // An "Indefinido" credit without identifications: every open approved title of any company.
        {"TIPO = 'I', TIPO_CRIACAO = 'I', CODIGO_CLIENTE = NULL", 0, "6001 6002 6003 6004", "6004"},
        // An advance of customer 301: its titles and those of its network.
        {"TIPO = 'A', TIPO_CRIACAO = 'A', CODIGO_CLIENTE = 301", 1, "6001 6002 6004", "004520-1"},
        {"TIPO = 'A', TIPO_CRIACAO = 'A', CODIGO_CLIENTE = 301", 2, "6001 6002 6004", "778899"},
    };
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = 778899 WHERE SEQUENCIAL_TITULO_RECEBER = 6004");
    std::vector<std::string> oferecidos, pesquisas;
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            Exec(std::string("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET ") + c.credito +
                 " WHERE ID_CREDITO_INDEFINIDO = 1");
        });
        OpenCredit(15)
            .Select("ComboBox1", c.criterio)
            .Focus("edPesquisa")
            .Key(ui::VK_F(3))
            .Do([&oferecidos](ui::TForm& lookup) { oferecidos.push_back(Oferecidos(lookup, 0)); })
            .DoubleClick("DBGrid1")
            .Do([&pesquisas](ui::TForm& form) {
                pesquisas.push_back(Control<ui::TEdit>(form, "edPesquisa").Text());
                pesquisas.back() += Control<ui::TControl>(form, "b_baixar").Enabled() ? " +" : " -";
            })
            .Click("B_Sair");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(oferecidos.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(oferecidos[i], cases[i].oferecidos) << i;
        EXPECT_EQ(pesquisas[i], std::string(cases[i].pesquisa) + " +") << i;
    }
}

TEST_F(TitlesTest, ABarCodeIsSearchedByTheIdItsBankCutsOutOrWhole) {
    // Bank 001 keeps a title's id in characters 20 to 29 of its bar codes.
    Exec("UPDATE VALMO_FIN.BANCO SET POS_ID_TITULO_CODIGO_BARRA = 20, TAM_ID_TITULO_CODIGO_BARRA = 10 "
         "WHERE CODIGO_BANCO = 1");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = 1234567890 WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = 99887766 WHERE SEQUENCIAL_TITULO_RECEBER = 6002");
    struct Case {
        std::string codigo;
        const char* titulo; // the title whose receipt is written; nullptr for none
    };
    const Case cases[] = {
        {"0019999999999999999" + std::string("1234567890") + "000000000000000", "6003"},
        // A bank without a row: the whole code.
        {"99887766", "6002"},
        // Bank 001's id finds nothing, and neither does the whole code.
        {"0019999999999999999" + std::string("5555555555") + "000000000000000", nullptr},
    };
    std::vector<std::string> titulos;
    for (const Case& c : cases) {
        OpenCredit(15);
        Baixa(c.codigo, 2);
        if (!c.titulo) user.Expect("Título receber inexistente nesta empresa!");
        user.Do([this, &titulos](ui::TForm&) {
                const auto rows = Rows("SELECT SEQUENCIAL_TITULO_RECEBER FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE "
                                       "SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
                titulos.push_back(rows.empty() ? "" : rows[0]);
                Exec("DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1");
                Exec("DELETE FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
            })
            .Click("B_Sair");
        if (c.titulo) user.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(titulos, (std::vector<std::string>{"6003", "6002", ""}));
}

TEST_F(TitlesTest, ATitleWhoseCollectionInstructionWentOutGetsAWithdrawalInstruction) {
    Exec("INSERT INTO VALMO_FIN.INSTRUCAO_TITULO VALUES (1, 6003, 1, 55, NULL)");
    OpenCredit(15);
    Baixa("6003").Click("B_Sair").Answer(mrYes, "Dados alterados. Deseja gravar o registro?").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA FROM VALMO_FIN.INSTRUCAO_TITULO "
                   "ORDER BY SEQUENCIAL_INSTRUCAO_TITULO"),
              (std::vector<std::string>{"6003|1", "6003|2"}));
}

TEST_F(TitlesTest, ACreditIdentifiedBeyondItsValueCanNeitherBeSavedNorLeft) {
    // Receipts linked to credit 1 whose net values add up as the case says.
    struct Case {
        const char* what;
        const char* valor; // the credit's value
        std::vector<const char*> liquidos;
        bool refused;
    };
    const Case cases[] = {
        {"a cent beyond", "100", {"60", "40.01"}, true},
        {"to the cent", "100", {"60", "40"}, false},
        {"many cents", "0.82", std::vector<const char*>(82, "0.01"), false},
    };
    const char* excede =
        "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do crédito!";
    std::vector<std::string> identificados;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            Exec("DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1");
            Exec("DELETE FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
            Exec(std::string("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET VALOR = ") + c.valor +
                 ", DATA_IDENTIFICACAO = NULL WHERE ID_CREDITO_INDEFINIDO = 1");
            int chave = 20000;
            for (const char* liquido : c.liquidos) {
                const std::string k = std::to_string(++chave);
                Exec("INSERT INTO VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
                     "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
                     "VALOR_LIQUIDO) VALUES (" +
                     k + ", 6002, 80001, TO_DATE('15/12/2026', 'DD/MM/YYYY'), " + liquido + ", 0, 0, 0, 0, " + liquido +
                     ")");
                Exec("INSERT INTO VALMO_FIN.CREDITO_IDENTIFICADO VALUES (" + k + ", 1, " + k + ")");
            }
        });
        Run(true, true, true)
            .Do([](ui::TForm& form) { Pick(form, host::kDemoCreditoPendente); })
            .Click("B_Altera")
            .Click("B_Grava");
        if (c.refused) {
            // Neither the save nor the close goes through until the excess is gone.
            user.Expect(excede).Click("B_Sair").Expect(excede).CloseForm().Expect(excede);
            user.Do([this](ui::TForm&) {
                    Exec("DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_IDENTIFICADO = 20002");
                })
                .Click("B_Sair");
        }
        user.Do([this, &identificados](ui::TForm&) {
            identificados.push_back(
                Rows("SELECT TO_CHAR(DATA_IDENTIFICACAO, 'DD/MM/YYYY') FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE "
                     "ID_CREDITO_INDEFINIDO = 1")[0]);
        });
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // A saved credit whose items add up to its value to the cent is identified today.
    EXPECT_EQ(identificados, (std::vector<std::string>{"", Today(), Today()}));
}

TEST_F(TitlesTest, TheReceiptCurrencyIsRecordedForInternationalAccountsOrControlledPaymentOrders) {
    struct Case {
        const char* config;     // VALMO.CONFIG_VALMO.CONTA_MOEDA_INTERNACIONAL
        const char* exportacao; // the company's ATIVA_CONTROLE_FINANCEIRO_OP, with a payment order on the credit
        std::vector<std::string> moedas;
    };
    const Case cases[] = {
        {"NULL", "0", {}},
        {"'1'", "0", {"6003|1"}},
        {"'1.1.02'", "0", {}},
        {"NULL", "1", {"6003|1"}},
    };
    std::vector<std::vector<std::string>> seen;
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            Exec("DELETE FROM VALMO_FIN.TEMP_MOEDA_LIQUIDACAO");
            Exec(std::string("UPDATE VALMO.CONFIG_VALMO SET CONTA_MOEDA_INTERNACIONAL = ") + c.config);
            Exec("DELETE FROM VALMO_VEN.PARAMETRO_EXPORTACAO");
            Exec(std::string("INSERT INTO VALMO_VEN.PARAMETRO_EXPORTACAO VALUES (1, ") + c.exportacao + ")");
            Exec("UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET ID_ORDEM_PAGAMENTO_ITEM = 77 WHERE "
                 "SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
        });
        OpenCredit(15);
        Baixa("6003").Do([this, &seen](ui::TForm&) {
            seen.push_back(Rows("SELECT CHAVE, MOEDA FROM VALMO_FIN.TEMP_MOEDA_LIQUIDACAO"));
            Exec("DELETE FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1");
            Exec("DELETE FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001");
        });
        user.Click("B_Sair").Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].moedas) << cases[i].config << " " << cases[i].exportacao;
}

TEST_F(TitlesTest, ATitleOutsideTheCustomersNetworkIsRefusedByEitherAddition) {
    // An advance of customer 301: the cooperative's settled 6003 lies outside its network.
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = 'A', TIPO_CRIACAO = 'A', CODIGO_CLIENTE = 301 WHERE "
         "ID_CREDITO_INDEFINIDO = 1");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('01/12/2026', 'DD/MM/YYYY') WHERE "
         "SEQUENCIAL_TITULO_RECEBER = 6003");
    OpenCredit(15)
        .Select("ComboBox1", 1)
        .Type("edPesquisa", "004514-1")
        .Click("b_baixar")
        .Expect("Atenção! Não é permitido informar títulos de clientes ou cedentes diferentes do cliente ou da mesma "
                "rede de cliente da Identificação de Crédito!")
        .Click("b_baixardetalhe")
        .Expect("Atenção! Não é permitido informar títulos de clientes diferente do Cliente informado na "
                "Identificação de Crédito ou que não pertençam a mesma rede!")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows(kReceipt), std::vector<std::string>{});
}

// The titles tab on a database file, with another session on it that can hold the database's write lock.
class TitlesBesideAnotherSessionTest : public TitlesTest {
protected:
    TitlesBesideAnotherSessionTest() : TitlesBesideAnotherSessionTest(NovaPasta()) {}
    ~TitlesBesideAnotherSessionTest() override {
        outra.Close();
        std::filesystem::remove_all(pasta);
    }

    // From the next reopening of the titles' list (the undo's, right after its delete) the other session holds
    // the write lock, until the test rolls it back.
    void OutraSessaoTravaAoReabrirOsTitulos(ui::TForm& form) {
        db::TQuery& titulos = Control<db::TQuery>(form, "Q_Titulo");
        titulos.AfterOpen = [this, antes = titulos.AfterOpen](db::TDataSet* d) {
            if (antes) antes(d);
            if (outra.InTransaction()) return;
            outra.StartTransaction();
            outra.LockForWrite();
        };
    }

    db::TDatabase outra{nullptr};

private:
    explicit TitlesBesideAnotherSessionTest(const std::filesystem::path& p)
        : TitlesTest((p / "erp.db").string()), pasta(p) {
        host::OpenHostDatabase(outra, (pasta / "erp.db").string());
    }
    static std::filesystem::path NovaPasta() {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-credits-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    const std::filesystem::path pasta;
};

// An undo whose delete was saved when the credit's own update met another session's work says what stands and
// what is left; the credit's next save, once the other session has gone, records the rest.
TEST_F(TitlesBesideAnotherSessionTest, AnUndoCutByABusyDatabaseSaysWhatStandsAndTheNextSaveEndsIt) {
    OpenCredit(15);
    Baixa("6003");
    user.Click("B_Sair").Answer(mrYes, "Dados alterados. Deseja gravar o registro?");
    std::vector<std::string> identificado;
    std::string erro;
    user.Do([this, &identificado](ui::TForm&) { identificado = Credito(); });
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, host::kDemoCreditoPendente); })
        .Click("B_Altera")
        .Do([this](ui::TForm& form) { OutraSessaoTravaAoReabrirOsTitulos(form); })
        .Focus("DBGrid1")
        .Key(ui::VK_DELETE, ui::ssCtrl)
        .Answer(mrYes, "Deseja realmente excluir este registro?")
        .Do([&erro](ui::TForm& form) { erro = Control<ui::TMemo>(form, "Memo1").Text(); })
        .CloseForm(ui::mrOk)
        .Do([this](ui::TForm&) { outra.Rollback(); })
        // The save closes the credit; the list is left.
        .Click("B_Grava")
        .Click("B_Sair");
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(identificado, (std::vector<std::string>{Today() + "|303"}));
    EXPECT_NE(erro.find("ORA-00054"), std::string::npos) << erro;
    EXPECT_NE(erro.find("A exclusão do título foi gravada, mas falta atualizar no crédito a data de identificação e "
                        "o cliente da primeira identificação; grave o crédito quando a outra sessão tiver gravado ou "
                        "deixado o seu trabalho."),
              std::string::npos)
        << erro;
    EXPECT_EQ(Rows(kReceipt), std::vector<std::string>{});
    EXPECT_EQ(Credito(), (std::vector<std::string>{"|"}));
}

} // namespace

} // namespace hosttest
