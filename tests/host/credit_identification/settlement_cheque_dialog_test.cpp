// The settlement screen's cheque value dialog: its Grava refuses a positive amount without an account, then hands
// the values and the accounts' keys back to the screen, its Sair hands back nothing, and it writes nothing itself; the
// settlement then writes what it handed back. The settlement's account check wants the last level only.
#include "platform/ui/screen.h"
#include "settlement_fixture.h"

namespace hosttest {

namespace {

class SettlementChequeDialogTest : public SettlementTest {
protected:
    // The screen's net value, addition 1 and discount 1 for the cheque, then its net, additions' and discounts'
    // labels; the accounts' keys show in the movements the settlement writes.
    static std::string Valores(ui::TForm& form) {
        std::string s;
        for (const char* campo : {"valor_liquido_cheque", "acrescimo1", "desconto1"}) s += Campo(form, campo) + " ";
        for (const char* rotulo : {"lblVrLiquidoCh", "lblVrAcrescimoCh", "lblVrDescontoCh"})
            s += Control<ui::TLabel>(form, rotulo).Caption() + " ";
        s.pop_back();
        return s;
    }

    // The settlement screen behind the dialog.
    static ui::TForm& Tela() {
        for (ui::TForm* form : ui::Screen().ShownForms())
            if (form->Name() == "F_Identificacao_Credito_Por_Titulo") return *form;
        throw rtl::Exception("the settlement screen is not shown");
    }

    // The cheque movements written for cheque 8002.
    std::vector<std::string> Movimentos() {
        return Rows("SELECT VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
                    "CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2 "
                    "FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 8002");
    }
};

TEST_F(SettlementChequeDialogTest, GravaRefusesAnAmountWithoutAccountThenHandsTheValuesBackAndSairNothing) {
    // Cheque 8002 is open for 600,00. Account 3102 is of the last level but no longer active; 3101 and 4102 are
    // active, 4103 is the second company's, of which the first is a branch.
    struct Falta {
        const char* valor;
        const char* montante;
        const char* conta;
        const char* numero;
        const char* mensagem;
    };
    const Falta faltas[] = {
        {"DBEdit7", "3", "DBEdit11", "3101", "Falta Conta Acréscimo 1 !"},
        {"DBEdit8", "2", "DBEdit12", "3102", "Falta Conta Acréscimo 2 !"},
        {"DBEdit9", "1", "DBEdit13", "4102", "Falta Conta Desconto 1 !"},
        {"DBEdit10", "0,5", "DBEdit14", "4103", "Falta Conta Desconto 2 !"},
    };
    Credito(601, "603.5");
    std::vector<std::string> vistos;
    const auto valores = [&vistos](ui::TForm& form) { vistos.push_back(Valores(form)); };
    AbreBaixa().Select("PageControl1", 1).Type("ePesqCheque", "8002").Focus("ComboBox2").Do(valores);
    user.Click("b_baixardetalheCh").Do([&vistos](ui::TForm& form) {
        vistos.push_back(form.Caption());
        vistos.push_back(OrdemDeTabulacao(form));
    });
    for (const Falta& f : faltas)
        user.Type(f.valor, f.montante)
            .Type(f.conta, "\b")
            .Click("B_Grava")
            .Expect(f.mensagem)
            .Do([&vistos](ui::TForm&) {
                // Nothing handed back yet; the sums are in the record.
                const db::TQuery& cheque = Control<db::TQuery>(Tela(), "Q_Cheque_Selecionado");
                vistos.push_back(Campo(Tela(), "valor_liquido_cheque") + " " +
                                 cheque.FieldByName("ACRESCIMOS").AsString());
            })
            .Type(f.conta, f.numero);
    user.Click("B_Grava").Do(valores);
    // Sair after changes hands nothing back and leaves the cheque as the last Grava posted it.
    user.Click("b_baixardetalheCh")
        .Type("DBEdit7", "10")
        .Focus("DBEdit11")
        .Click("B_Sair")
        .Do(valores)
        .Do([&vistos](ui::TForm& form) {
            vistos.push_back(Control<db::TQuery>(form, "Q_Cheque_Selecionado").FieldByName("ACRESCIMO1").AsString());
        })
        .Do([this, &vistos](ui::TForm&) { vistos.push_back(std::to_string(Movimentos().size())); });
    Adiciona({601}).Click("SpeedButton3").Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{
                          "600 0 0 600,00 0,00 0,00",
                          "Detalhes Identificação Crédito Cheques",
                          kTabulacaoDeCheque,
                          "600 3",
                          "600 5",
                          "600 5",
                          "600 5",
                          "603,5 3 1 603,50 5,00 1,50",
                          "603,5 3 1 603,50 5,00 1,50",
                          "3",
                          "0",
                      }));
    // The keys of the accounts typed reach the movement: the dialog resolves them before it hands them back.
    EXPECT_EQ(Movimentos(), (std::vector<std::string>{"600|603,5|3|2|1|0,5|501|503|502|504"}));
}

// The settlement checks the level of an account only: a group account is refused pair by pair, a number that names
// no account is taken as none.
TEST_F(SettlementChequeDialogTest, AGroupAccountIsRefusedAndANumberNamingNoAccountTakenAsNone) {
    struct Par {
        const char* valor;
        const char* montante;
        const char* conta;
        const char* mensagem;
    };
    const Par pares[] = {
        {"DBEdit7", "4", "DBEdit11", "A conta acréscimo 1 não é do último nível !"},
        {"DBEdit8", "3", "DBEdit12", "A conta acréscimo 2 não é do último nível !"},
        {"DBEdit9", "2", "DBEdit13", "A conta desconto 1 não é do último nível !"},
        {"DBEdit10", "1", "DBEdit14", "A conta desconto 2 não é do último nível !"},
    };
    Credito(602, "604");
    AbreBaixa().Select("PageControl1", 1).Type("ePesqCheque", "8002").Focus("ComboBox2").Click("b_baixardetalheCh");
    for (const Par& p : pares)
        user.Type(p.valor, p.montante).Type(p.conta, "31").Click("B_Grava").Expect(p.mensagem).Type(p.conta, "9999");
    user.Click("B_Grava");
    Adiciona({602}).Click("SpeedButton3").Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Movimentos(), (std::vector<std::string>{"600|604|4|3|2|1||||"}));
}

} // namespace

} // namespace hosttest
