// Settlements the screen refuses, writing nothing: amounts whose cents as written do not add up to the net value, an
// item whose loading failed (no financial parameters), and a last credit too small for the additions left to it.
#include "platform/rtl/format.h"
#include "platform/ui/screen_steps.h"
#include "settlement_fixture.h"

namespace hosttest {

namespace {

class SettlementRefusalsTest : public SettlementTest {
protected:
    // Types the amount into the working set's row (from 1).
    static std::function<void(ui::TForm&)> Digita(int linha, std::string valor) {
        return [linha, valor](ui::TForm& form) { ui::steps::TypeInCell(form, "DBGrid2", linha, "Valor", valor); };
    }

    int Escritos() {
        return std::stoi(Rows("SELECT (SELECT COUNT(*) FROM VALMO_FIN.RECEBIMENTO_TITULO) + "
                              "(SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE) + "
                              "(SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO) + "
                              "(SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE) FROM DUAL")
                             .at(0));
    }
};

// Guards the check against the amounts as the receipts carry them: 50,005 is written as 50,01, so two of them make
// 100,02, not the 100,01 their unrounded sum shows.
TEST_F(SettlementRefusalsTest, TheAmountsMustAddUpToTheNetValueAsTheyAreWrittenToTheCent) {
    Titulo(6701, "100.01");
    Credito(701, "60");
    Credito(702, "60");
    const int antes = Escritos();
    std::string total;
    AbreBaixa();
    Adiciona({701, 702})
        .Do(Digita(1, "50,005"))
        .Do(Digita(2, "50,005"))
        .Focus("edPesquisa")
        .Do([&total](ui::TForm& form) { total = Control<ui::TLabel>(form, "lblTotalCreditos").Caption(); })
        .Type("edPesquisa", "6701")
        .Focus("Edit1")
        .Click("SpeedButton3")
        .Expect("A soma dos créditos excede ou é inferior ao valor líquido do título. Verifique!")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Escritos(), antes);
    // The total shown is the one checked.
    EXPECT_EQ(total, "100,02");
}

// Guards against settling the item that failed to load with the values of the one loaded before it: the working set
// matches the earlier item's net value, which the screen used to keep beside the new item's key.
TEST_F(SettlementRefusalsTest, AnItemWhoseLoadingFailsLeavesNoItemChosen) {
    Titulo(6711, "50");
    Titulo(6712, "80");
    Credito(711, "50");
    Credito(712, "550");
    const int antes = Escritos();
    std::vector<std::string> vistos;
    const auto rotulos = [&vistos](const char* numero, const char* liquido) {
        return [&vistos, numero, liquido](ui::TForm& form) {
            vistos.push_back(Control<ui::TLabel>(form, numero).Caption() + "|" +
                             Control<ui::TLabel>(form, liquido).Caption());
        };
    };
    AbreBaixa()
        // Loaded while the company has its parameters: title 6711 and cheque 8002 (600,00).
        .Type("edPesquisa", "6711")
        .Focus("Edit1")
        .Do(rotulos("lblTitulo", "lblValorLiquido"))
        .Select("PageControl1", 1)
        .Type("ePesqCheque", "8002")
        .Focus("ComboBox2")
        .Do(rotulos("lblNumeroCheque", "lblVrLiquidoCh"))
        .Select("PageControl1", 0)
        .Do([this](ui::TForm&) { Exec("DELETE FROM VALMO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"); })
        .Type("edPesquisa", "6712")
        .Focus("Edit1")
        .Expect("Parâmetros Financeiros inexistente nesta empresa!")
        .Do(rotulos("lblTitulo", "lblValorLiquido"));
    Adiciona({711})
        .Click("SpeedButton3")
        .Expect("Escolha o título a baixar antes de gravar.")
        // The search emptied, so that leaving it does not look the title up again.
        .Do([](ui::TForm& form) { Control<ui::TEdit>(form, "edPesquisa").SelectAll(); })
        .Type("edPesquisa", "\b")
        .Select("PageControl1", 1)
        .Type("ePesqCheque", "8003")
        .Focus("ComboBox2")
        .Expect("Parâmetros Financeiros inexistente nesta empresa!")
        .Do(rotulos("lblNumeroCheque", "lblVrLiquidoCh"));
    // With credit 711 the working set matches the cheque loaded before.
    Adiciona({712})
        .Click("SpeedButton3")
        .Expect("Escolha o cheque a baixar antes de gravar.")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"T-6711|50,00", "611|600,00", "|", "|"}));
    EXPECT_EQ(Escritos(), antes);
}

TEST_F(SettlementRefusalsTest, ALastCreditTooSmallForTheAdditionsLeftToItIsRefused) {
    // Late since June: a fine and interest into addition 1.
    Titulo(6721, "100");
    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('01/06/2026', 'DD/MM/YYYY'), "
         "DATA_VENCIMENTO_ORIGINAL = TO_DATE('01/06/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_RECEBER = 6721");
    Credito(721, "200");
    Credito(722, "300");
    const int antes = Escritos();
    std::string acrescimo;
    AbreBaixa();
    Adiciona({721, 722})
        .Type("edPesquisa", "6721")
        .Focus("Edit1")
        // The first credit pays all but 1,00 of the net value; the last cannot carry half the additions.
        .Do([&acrescimo](ui::TForm& form) {
            acrescimo = Control<ui::TLabel>(form, "lblAcrescimo").Caption();
            const double liquido = form.GetClassInfo().FindProperty("valor_liquido_titulo")->get(form).AsDouble();
            Digita(1, rtl::FormatFloat("0.00", liquido - 1))(form);
            Digita(2, "1")(form);
        })
        .Click("SpeedButton3")
        .Expect("O último crédito não comporta os acréscimos que restam dos créditos anteriores. Verifique os "
                "valores dos créditos!")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_GT(rtl::StrToFloat(acrescimo), 2) << acrescimo;
    EXPECT_EQ(Escritos(), antes);
}

} // namespace

} // namespace hosttest
