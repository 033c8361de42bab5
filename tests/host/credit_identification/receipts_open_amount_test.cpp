// A receipt is saved only up to what its title still has to receive, read under the save's write lock: a
// settlement and an addition whose title was received meanwhile are refused with their screen's message and
// write nothing, while the valuation at the base date stays as it was and the rest of a partly received title
// can still be settled.
#include "host/demo_credits.h"
#include "settlement_fixture.h"

namespace hosttest {

namespace {

constexpr const char* kAcimaDoAberto = "O valor bruto não pode ser maior que o valor em aberto do título.";
constexpr const char* kAcimaDoTitulo = "Total de Valor Bruto maior que Valor do Título!";

class ReceiptsTest : public SettlementTest {
protected:
    // Another clerk's receipt of the title, saved today (after the base dates of the credits here).
    void RecebidoHoje(int titulo, const char* valor) {
        Exec("INSERT INTO VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA, "
             "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (VALMO_FIN.SQ_RECEB_TITULO.NEXTVAL, " +
             std::to_string(titulo) + ", TRUNC(SYSDATE), " + valor + ", " + valor + ")");
    }

    std::vector<std::string> Recebido(int titulo) {
        return Rows("SELECT VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO(" + std::to_string(titulo) + ") FROM DUAL");
    }

    // The open value of the day and the net value the working set must match, as the title tab shows them.
    static std::string Valores(ui::TForm& form) {
        return Control<ui::TLabel>(form, "lblValorAberto").Caption() + " " +
               Control<ui::TLabel>(form, "lblValorLiquido").Caption();
    }
};

// Guards the mend of a settlement that counted only the receipts dated up to its base date.
TEST_F(ReceiptsTest, ASettlementOfATitleReceivedMeanwhileIsRefusedAndWritesNothing) {
    Titulo(6501, "300");
    Credito(501, "300");
    AbreBaixa();
    Adiciona({501})
        .Type("edPesquisa", "6501")
        .Focus("Edit1")
        .Do([this](ui::TForm&) { RecebidoHoje(6501, "300"); })
        .Click("SpeedButton3")
        .Expect(kAcimaDoAberto)
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Recebimentos(6501), std::vector<std::string>{});
    EXPECT_EQ(Identificacao("501"), (std::vector<std::string>{"501|-"}));
    EXPECT_EQ(Recebido(6501), (std::vector<std::string>{"300"}));
}

// A receipt dated after the base date does not change the title's values at the base date; what the title still
// has to receive is settled by lowering the gross value in the title dialog.
TEST_F(ReceiptsTest, APartlyReceivedTitleKeepsItsValuesAtTheBaseDateAndItsRestCanBeSettled) {
    Titulo(6502, "100");
    Credito(502, "100");
    Credito(503, "60");
    RecebidoHoje(6502, "40");
    std::vector<std::string> vistos;
    AbreBaixa();
    Adiciona({502})
        .Type("edPesquisa", "6502")
        .Focus("Edit1")
        .Do([&vistos](ui::TForm& form) { vistos.push_back(Valores(form)); })
        .Click("SpeedButton3")
        .Expect(kAcimaDoAberto)
        .Click("btnRemove");
    Adiciona({503});
    Valoriza("6502", "Edit1", "60")
        .Do([&vistos](ui::TForm& form) { vistos.push_back(Valores(form)); })
        .Click("SpeedButton3")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    // Valued at 15/12 the title is open for 100,00; today for 60,00.
    EXPECT_EQ(vistos, (std::vector<std::string>{"60,00 100,00", "60,00 60,00"}));
    EXPECT_EQ(Recebimentos(6502), (std::vector<std::string>{"60|60|0|0|0|0|503"}));
    EXPECT_EQ(Recebido(6502), (std::vector<std::string>{"100"}));
    EXPECT_EQ(Rows("SELECT VALMO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(6502, TRUNC(SYSDATE)) FROM DUAL"),
              (std::vector<std::string>{"0"}));
}

// Guards the mend of the additions, which saved the title's open value at the identification date whatever had
// been received after it.
TEST_F(ReceiptsTest, AnAdditionOfATitleReceivedMeanwhileIsRefusedAndWritesNothing) {
    const auto credito = [](ui::TForm& form) {
        Pick(form, host::kDemoCreditoPendente);
        Control<ui::TControl>(form, "B_Altera").Click();
    };
    user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
    Run(true, true, true);
    // The detailed addition, its dialog open while the title is received; then the quick addition, both on the
    // credit's date.
    for (const std::string botao : {"b_baixardetalhe", "b_baixar"}) {
        user.Do(credito).Do([](ui::TForm& form) {
            Control<ui::TDateTimeEdit>(form, "cxDateEdit1").SetDate(rtl::EncodeDate(2026, 12, 15));
        });
        user.Type("edPesquisa", "6003").Click(botao);
        if (botao == "b_baixardetalhe")
            user.Do([this](ui::TForm&) { RecebidoHoje(6003, "1500"); })
                .Click("B_Grava")
                .Expect(kAcimaDoTitulo)
                .Click("B_Sair")
                .Answer(ui::mrNo, "Dados alterados. Deseja gravar o registro?");
        else
            user.Expect(kAcimaDoTitulo);
        user.Click("B_Sair");
    }
    user.CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 80001"),
              (std::vector<std::string>{"0"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO WHERE ID_CREDITO_INDEFINIDO = 1"),
              (std::vector<std::string>{"0"}));
    EXPECT_EQ(Recebido(6003), (std::vector<std::string>{"1500"}));
}

} // namespace

} // namespace hosttest
