// The detail screen's tabs through the list's export and the scripted user: the titles list as its grid
// shows it, the titles search reset on show, the cheques tab's search reset, criterion layout and list, the
// devolutions list, and the identification date stamped and cleared from the three lists' sums.
#include "credit_fixture.h"
#include "host/demo_credits.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/lists.h"

namespace hosttest {

namespace {

class CreditTabsTest : public CreditTest {
protected:
    // The rows of one of the screen's lists, the given fields as displayed, joined by "|", rows by "; ".
    static std::string Lista(ui::TForm& form, const char* query, const std::vector<const char*>& campos) {
        db::TQuery& q = Control<db::TQuery>(form, query);
        std::string linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string linha;
            for (const char* campo : campos)
                linha += (linha.empty() ? "" : "|") + q.FieldByName(campo).DisplayText();
            linhas += (linhas.empty() ? "" : "; ") + linha;
        }
        return linhas;
    }
};

TEST_F(CreditTabsTest, TheTitlesListShowsTheApprovedTitlesOfTheCredit) {
    struct Case {
        int empresa;
        const char* conta;
        int credito;
        const char* grade;    // DBGrid1's cells, "|" between columns, "; " between rows
        const char* outros;   // CLIENTE, the receipt's amounts and quote, the accounts and the work columns
        const char* pendente; // the pending value, which every linked receipt reduces
    };
    const Case cases[] = {
        // A receipt without accounts of a title without cedente nor sales order.
        {1, "12345-6", host::kDemoCreditoIdentificado,
         "6001|004512-1|DM|004512-1 - AGROPECUARIA BOA VISTA LTDA||830,00|23,50|8,00|845,50|||",
         "301 - AGROPECUARIA BOA VISTA LTDA|845,50|20,00|3,50|8,00|0,00|1,0000|||||||0,00|0,00", "0,00"},
        // The title awaiting approval is left out; the approved one shows its cedente, accounts and sales order.
        {2, "77001-2", host::kDemoCreditoTitulos,
         "6004|004520-1|DM|004520-1 - AGROPECUARIA BOA VISTA LTDA -|COOP SAO JOAO|60,00|3,50|1,00|62,50|9401|"
         "FRG-2026/118|PO-55120",
         "302 - AGROPECUARIA BOA VISTA LTDA - FILIAL|100,00|3,50|0,00|1,00|0,00|1,0000|3101|JUROS RECEBIDOS||"
         "4102|DESCONTOS CONCEDIDOS||0,00|0,00",
         "17,40"},
    };
    std::vector<std::string> titulos, grades, outros, pendentes;
    for (const Case& c : cases) {
        user.Do([&c](ui::TForm& form) {
                Control<ui::TDBLookupComboBox>(form, "DBLookupComboBox1").SetKeyValue(rtl::Variant(c.empresa));
            })
            .Type("Edit2", c.conta)
            .Focus("AdrockDateTimeEdit1");
        Run(true, true, true)
            .Do([&c](ui::TForm& form) { Pick(form, c.credito); })
            .Click("B_Altera")
            .Do([&](ui::TForm& form) {
                auto& grade = Control<ui::TDBGrid>(form, "DBGrid1");
                std::string linha, linhas;
                for (int coluna = 0; coluna < grade.ColumnCount(); ++coluna)
                    linha += (coluna ? "|" : "") + grade.ColumnTitle(coluna);
                titulos.push_back(linha);
                for (int row = 0; row < grade.RowCount(); ++row) {
                    linha.clear();
                    for (int coluna = 0; coluna < grade.ColumnCount(); ++coluna)
                        linha += (coluna ? "|" : "") + grade.CellText(row, coluna);
                    linhas += (linhas.empty() ? "" : "; ") + linha;
                }
                grades.push_back(linhas);
                outros.push_back(Lista(form, "Q_Titulo",
                                       {"CLIENTE", "VALOR", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                                        "VALOR_COTACAO", "CONTA_CA1", "DESCRICAO_CONTA_CA1", "CONTA_CA2", "CONTA_CD1",
                                        "DESCRICAO_CONTA_CD1", "CONTA_CD2", "VALOR_ABERTO", "VALOR_ABERTO_DIA"}));
                pendentes.push_back(Control<ui::TLabel>(form, "lValorPendente").Caption());
            })
            .Click("B_Sair");
        // Opening the "Indefinido" credit 2 cleared its customer.
        if (c.credito == host::kDemoCreditoIdentificado)
            user.Answer(ui::mrNo, "Dados alterados. Deseja gravar o registro?");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(grades.size(), std::size(cases));
    for (size_t i = 0; i < grades.size(); ++i) {
        EXPECT_EQ(titulos[i], "Chave|Título|Espécie|Cliente|Cedente|Bruto|Acréscimos|Descontos|Líquido|Ordem Venda|"
                              "No. Referência Frigorífico|No. Referência Cliente");
        EXPECT_EQ(grades[i], cases[i].grade) << cases[i].credito;
        EXPECT_EQ(outros[i], cases[i].outros) << cases[i].credito;
        EXPECT_EQ(pendentes[i], cases[i].pendente) << cases[i].credito;
    }
}

TEST_F(CreditTabsTest, TheChequesTabResetsItsSearchAndLaysItOutByCriterion) {
    struct Case {
        int criterio;       // chosen in ComboBox2 after typing a search; -1 right after changing to the tab
        const char* estado; // "criterion|ePesqCheque left,width,text|bank edits and labels shown|focused"
    };
    const Case cases[] = {
        {-1, "0|155,345,|off|ComboBox2"},
        {1, "1|422,75,|on|ComboBox2"},
        {2, "2|155,345,|off|ComboBox2"},
        {0, "0|155,345,|off|ComboBox2"},
    };
    std::vector<std::string> seen;
    std::string mostra, cheques;
    const auto estado = [&seen](ui::TForm& form) {
        auto& pesquisa = Control<ui::TEdit>(form, "ePesqCheque");
        std::string visiveis;
        for (const char* nome : {"edBanco", "edAgencia", "edConta", "Label10", "Label11", "Label12"})
            visiveis += Control<ui::TControl>(form, nome).Visible() ? "on" : "off";
        const bool todos = visiveis == "onononononon", nenhum = visiveis == "offoffoffoffoffoff";
        auto* ativo = form.ActiveControl();
        seen.push_back(std::to_string(Control<ui::TComboBox>(form, "ComboBox2").ItemIndex()) + "|" +
                       std::to_string(pesquisa.Left) + "," + std::to_string(pesquisa.Width) + "," + pesquisa.Text() +
                       "|" +
                       (todos    ? "on"
                        : nenhum ? "off"
                                 : visiveis) +
                       "|" + (ativo && ativo->Name() == "ComboBox2" ? "ComboBox2" : ""));
    };
    // Credit 5 of the first account explained in part by a movement of the cheque 8001.
    Exec("INSERT INTO VALMO_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_MOVIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, "
         "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
         "VALOR_LIQUIDO) VALUES (8102, 8001, 80005, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 200, 0, 0, 0, 0, 200)");
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 5); })
        .Click("B_Altera")
        .Do([&mostra](ui::TForm& form) {
            mostra = std::to_string(Control<ui::TComboBox>(form, "ComboBox1").ItemIndex()) + "|" +
                     Control<ui::TComboBox>(form, "ComboBox1").Text() + "|" +
                     form.GetClassInfo().FindProperty("baixa_detalhes")->get(form).AsString();
        })
        .Select("PageControl1", 2)
        .Select("PageControl1", 1)
        .Do([&cheques](ui::TForm& form) {
            cheques = Lista(form, "Q_Cheque",
                            {"SEQUENCIAL_CHEQUE_PRE", "NUMERO_CHEQUE", "CODIGO_ESPECIE", "CLIENTE", "VALOR_BRUTO",
                             "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR", "VALOR_ABERTO"});
        });
    for (const Case& c : cases) {
        if (c.criterio >= 0) user.Type("ePesqCheque", "457").Select("ComboBox2", c.criterio);
        user.Do(estado);
    }
    user.Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(mostra, "0|Chave|0");
    // The cheque is open for what its movements up to the movement's date left.
    EXPECT_EQ(cheques, "8001|000457|CHP|303 - COOPERATIVA MISTA SAO JOAO|200,00|0,00|0,00|200,00|2.000,00|1.800,00");
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].estado) << cases[i].criterio;
}

TEST_F(CreditTabsTest, TheIdentificationDateFollowsTheSumOfTheThreeListsToTheCent) {
    // Credit 5 (780,00) keeps its devolution of 300,00; a title receipt and a cheque movement join it.
    struct Case {
        std::vector<std::string> changes; // made in the database before the credit is opened and saved
        const char* listas;               // titles / cheques / devolutions as listed
        bool identificado;
    };
    const std::string cheque = "INSERT INTO VALMO_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_MOVIMENTO_CHEQUE, "
                               "SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, ACRESCIMO1, "
                               "ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO) VALUES (8102, 8001, 80005, "
                               "TO_DATE('10/12/2026', 'DD/MM/YYYY'), ";
    const Case cases[] = {
        {{"INSERT INTO VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
          "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO) "
          "VALUES (7002, 6003, 80005, 280, 0, 0, 0, 0, 280)",
          "INSERT INTO VALMO_FIN.CREDITO_IDENTIFICADO VALUES (2, 5, 7002)", cheque + "200, 0, 0, 0, 0, 200)"},
         "004514-1|280,00 / 000457|200,00 / DV100198|300,00",
         true},
        // One item removed: the date is cleared.
        {{"DELETE FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE SEQUENCIAL_MOVIMENTO_CHEQUE = 8102"},
         "004514-1|280,00 /  / DV100198|300,00",
         false},
        // A sum short only beyond the second decimal prints as the value and counts as equal.
        {{cheque + "199.999, 0, 0, 0, 0, 199.999)"}, "004514-1|280,00 / 000457|200,00 / DV100198|300,00", true},
    };
    std::vector<std::string> listas, datas;
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    for (const Case& c : cases) {
        user.Do([this, &c](ui::TForm&) {
            for (const std::string& sql : c.changes)
                Exec(sql);
        });
        Run(true, true, true)
            .Do([](ui::TForm& form) { Pick(form, 5); })
            .Click("B_Altera")
            .Select("PageControl1", 1)
            .Select("PageControl1", 2)
            .Do([&listas](ui::TForm& form) {
                listas.push_back(Lista(form, "Q_Titulo", {"NUMERO_TITULO", "VALOR_LIQUIDO"}) + " / " +
                                 Lista(form, "Q_Cheque", {"NUMERO_CHEQUE", "VALOR_LIQUIDO"}) + " / " +
                                 Lista(form, "Q_DevolucaoCredito", {"DOCUMENTO", "VALOR"}));
            })
            .Click("B_Grava")
            .Do([this, &datas](ui::TForm&) {
                datas.push_back(Rows("SELECT TO_CHAR(DATA_IDENTIFICACAO, 'DD/MM/YYYY') FROM "
                                     "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = 5")[0]);
            });
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    ASSERT_EQ(datas.size(), std::size(cases));
    for (size_t i = 0; i < datas.size(); ++i) {
        EXPECT_EQ(listas[i], cases[i].listas) << i;
        EXPECT_EQ(datas[i], cases[i].identificado ? Today() : "") << i;
    }
}

} // namespace

} // namespace hosttest
