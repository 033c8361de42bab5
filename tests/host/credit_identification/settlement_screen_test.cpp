// The settlement screen's frame and searches: the company shown as on the credit list, the account typed or
// refused, the captions beside the filters, the title search, sorting both grids by a column's title, and the cheque
// tab coming back on the criterion "Chave".
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/lists.h"
#include "platform/ui/screen_steps.h"
#include "settlement_fixture.h"

#include <algorithm>

namespace hosttest {

namespace {

class SettlementScreenTest : public SettlementTest {
protected:
    // The account labels: name, bank code and name, agency code and name.
    static std::string Conta(ui::TForm& form) {
        std::string s;
        for (const char* label : {"Label21", "Label25", "Label26", "Label24", "Label27"})
            s += (s.empty() ? "" : "|") + Control<ui::TLabel>(form, label).Caption();
        return s;
    }

    // The person selects the whole text of an edit that a refusal focused again, to type over it.
    static std::function<void(ui::TForm&)> Seleciona(const char* edit) {
        return [edit](ui::TForm& form) { Control<ui::TEdit>(form, edit).SelectAll(); };
    }

    // The keys of the grid's rows in its order.
    static std::string Chaves(ui::TForm& form, const char* grid) {
        db::TDataSet& q = *Control<ui::TDBGrid>(form, grid).DataSource()->DataSet();
        std::string s;
        for (q.First(); !q.Eof(); q.Next())
            s += (s.empty() ? "" : " ") + q.FieldByName("ID_CREDITO_INDEFINIDO").AsString();
        return s;
    }
};

// Guards the mend that the company reads "(01)" here as on the credit list, not Oracle's "( 01)" of "09".
TEST_F(SettlementScreenTest, TheCompanyShowsItsCodeAsTheListDoesAndTheFiltersHaveTheirCaptions) {
    const auto empresas = [](ui::TForm& form, std::vector<std::string>& vistas) {
        db::TQuery& q = Control<db::TQuery>(form, "Q_Empresa");
        for (q.First(); !q.Eof(); q.Next())
            vistas.push_back(q.FieldByName("RAZAO_SOCIAL").AsString());
    };
    std::vector<std::string> lista, baixa;
    std::string tela;
    user.Do([&](ui::TForm& form) { empresas(form, lista); });
    AbreBaixa()
        .Do([&](ui::TForm& form) {
            empresas(form, baixa);
            tela = ui::steps::FormState(form);
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    const std::vector<std::string> esperadas = {"(01) VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA",
                                                "(02) VALMO COMERCIO E DISTRIBUICAO LTDA"};
    // The list orders its companies by name.
    std::sort(lista.begin(), lista.end());
    EXPECT_EQ(lista, esperadas);
    EXPECT_EQ(baixa, esperadas);
    for (const char* visto : {"DBLookupComboBox2 [Empresa]: (01) VALMO", "Edit1 [Conta]: ", "Banco", "Agência",
                              "AdrockDateTimeEdit3 [Data]: ", "Créditos", "ComboBox1 [Critério]: Chave"})
        EXPECT_NE(tela.find(visto), std::string::npos) << visto << "\n" << tela;
}

// Guards the mend that both value dialogs show the base date and the day as dates, not as day numbers.
TEST_F(SettlementScreenTest, TheValueDialogsShowTheBaseDateAndTheDayAsDates) {
    std::string base;
    std::vector<std::string> datas;
    const auto le = [&datas](const char* dataBase, const char* dia) {
        return [&datas, dataBase, dia](ui::TForm& form) {
            datas.push_back(Control<ui::TLabel>(form, dataBase).Caption() + " " +
                            Control<ui::TLabel>(form, dia).Caption());
        };
    };
    Run(true, false, false)
        .Do([&base](ui::TForm& form) {
            base = rtl::FormatDateTime("dd/mm/yyyy", List(form).FieldByName("DATA").AsDateTime());
        })
        .Click("btnPorTitulo")
        .Type("edPesquisa", "6003")
        .Click("b_baixardetalhe")
        .Do(le("lblValorAbertoEm", "lblValorAbertoDiaEm"))
        .Click("B_Sair")
        .Select("PageControl1", 1)
        .Type("ePesqCheque", "8002")
        .Focus("ComboBox2")
        .Click("b_baixardetalheCh")
        .Do(le("DBText10", "DBText12"))
        .Click("B_Sair")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(datas, (std::vector<std::string>{base + " " + Today(), base + " " + Today()}));
}

TEST_F(SettlementScreenTest, TheAccountTypedShowsItsBankAndAgencyAndOneNotOfTheScreensCompanyIsRefused) {
    struct Case {
        const char* conta; // typed over the edit's text
        bool recusada;
        const char* visto; // the edit's text, the account labels, the focus
    };
    const Case cases[] = {
        // Two accounts of the first company share this number: the first one's.
        {"12345-6", false,
         "12345-6 BB COBRANCA|1|Banco do Brasil S.A.|3064|PASSO FUNDO CENTRO "
         "AdrockDateTimeEdit3"},
        {"\b", false, " < Todas >|-|-|-|- AdrockDateTimeEdit3"},
        {"00000-0", true, "00000-0 -|-|-|-|- Edit1"},
        // The second company's account.
        {"77001-2", true, "77001-2 -|-|-|-|- Edit1"},
    };
    std::vector<std::string> vistos, esperados;
    AbreBaixa();
    for (const Case& c : cases) {
        user.Do(Seleciona("Edit1")).Type("Edit1", c.conta).Focus("AdrockDateTimeEdit3");
        if (c.recusada) user.Expect("Número de Conta Corrente Inválido !");
        user.Do([&vistos](ui::TForm& form) {
            const std::string foco = form.ActiveControl() ? form.ActiveControl()->Name() : "-";
            vistos.push_back(Control<ui::TEdit>(form, "Edit1").Text() + " " + Conta(form) + " " + foco);
        });
        esperados.push_back(c.visto);
    }
    user.Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, esperados);
}

TEST_F(SettlementScreenTest, TheTitleSearchRefusesATitleNotFoundAndTakesTheFirstKeyOfANumberTwoTitlesShare) {
    // The later key is stored first.
    Titulo(6602, "70");
    Titulo(6601, "40");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'DUP-1' WHERE SEQUENCIAL_TITULO_RECEBER IN (6601, 6602)");
    std::vector<std::string> vistos;
    const auto titulo = [&vistos](ui::TForm& form) {
        const std::string foco = form.ActiveControl() ? form.ActiveControl()->Name() : "-";
        vistos.push_back(Control<ui::TLabel>(form, "lblTitulo").Caption() + " " +
                         Control<ui::TLabel>(form, "lblValorAberto").Caption() + " " + foco);
    };
    AbreBaixa()
        // The refused exit keeps the focus in the search.
        .Type("edPesquisa", "999999")
        .Focus("Edit1")
        .Expect("Título não encontrado.")
        .Do(titulo)
        .Do(Seleciona("edPesquisa"))
        .Type("edPesquisa", "\b")
        .Select("ComboBox1", 1)
        .Type("edPesquisa", "NADA")
        .Focus("Edit1")
        .Expect("Título não encontrado.")
        .Do(titulo)
        .Do(Seleciona("edPesquisa"))
        .Type("edPesquisa", "DUP-1")
        .Focus("Edit1")
        .Do(titulo)
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"  edPesquisa", "  edPesquisa", "DUP-1 40,00 DBLookupComboBox2"}));
}

TEST_F(SettlementScreenTest, BothGridsSortByTheClickedColumnAscendingThenDescending) {
    Credito(601, "30");
    Credito(602, "10");
    Credito(603, "20");
    std::vector<std::string> vistos;
    const auto clica = [&vistos](const char* grid) {
        return [&vistos, grid](ui::TForm& form) {
            ui::steps::ClickTitle(form, grid, "Valor");
            vistos.push_back(Chaves(form, grid));
        };
    };
    AbreBaixa().Do(clica("DBGrid1")).Do(clica("DBGrid1")).Do(clica("DBGrid1"));
    Adiciona({601, 602, 603}).Do(clica("DBGrid2")).Do(clica("DBGrid2")).Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // The first company's pending credits: 1 (1.500,00), 4 (1.000,00), 5 (480,00); 6 is the second company's (17,40).
    EXPECT_EQ(vistos, (std::vector<std::string>{"602 6 603 601 5 4 1", "1 4 5 601 603 6 602", "602 6 603 601 5 4 1",
                                                "602 603 601", "601 603 602"}));
}

TEST_F(SettlementScreenTest, TheChequeTabComesBackOnTheCriterionChaveWithTheAccountEditsHidden) {
    std::vector<std::string> vistos;
    const auto criterio = [&vistos](ui::TForm& form) {
        std::string s = std::to_string(Control<ui::TComboBox>(form, "ComboBox2").ItemIndex());
        for (const char* c : {"edBanco", "edAgencia", "edConta", "Label35", "Label36", "Label37"})
            s += Control<ui::TControl>(form, c).Visible() ? "+" : "-";
        vistos.push_back(s + " " + std::to_string(Control<ui::TEdit>(form, "ePesqCheque").Width));
    };
    AbreBaixa()
        .Select("PageControl1", 1)
        .Do(criterio)
        .Select("ComboBox2", 1)
        .Do(criterio)
        .Select("PageControl1", 0)
        .Select("PageControl1", 1)
        .Do(criterio)
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"0------ 370", "1++++++ 90", "0------ 370"}));
}

} // namespace

} // namespace hosttest
