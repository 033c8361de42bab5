// The settlement's title value dialog driven through its own controls on the demo title 6003 (open at 1.500,00
// at the base date and on the day): gross and net entry handing their values back to the settlement screen, the
// amounts shown as ",0.00" when left, the dialog's refusals, and the account lookup and exits.
#include "base/edit_base/detail_grid2.h"
#include "credit_fixture.h"
#include "platform/rtl/text.h"
#include "platform/ui/data/dbctrls.h"

namespace hosttest {

namespace {

class SettlementTitleDialogTest : public CreditTest {
protected:
    // The list of December's pending credits, the settlement screen and the value dialog of the title 6003.
    ui::ScriptedDriver& AbreDialogo() {
        return Run(true, false, false).Click("btnPorTitulo").Type("edPesquisa", "6003").Click("b_baixardetalhe");
    }

    static std::string Texto(ui::TForm& form, const char* nome) {
        rtl::TComponent* c = form.FindComponent(nome);
        if (auto* edit = dynamic_cast<ui::TCustomEdit*>(c)) return edit->Text();
        return Control<ui::TLabel>(form, nome).Caption();
    }

    // The error dialog's text, then the dialog closed.
    ui::ScriptedDriver& Erro(std::vector<std::string>& vistos) {
        return user.Do([&vistos](ui::TForm& form) { vistos.push_back(Control<ui::TMemo>(form, "Memo1").Text()); })
            .CloseForm(ui::mrOk);
    }
};

TEST_F(SettlementTitleDialogTest, GrossAndNetEntryHandTheirValuesBackToTheSettlementScreen) {
    struct Case {
        const char* what;
        bool liquido;
        const char* valor; // typed into the entry edit
        const char* acrescimo1;
        const char* desconto1;
        // The entry edit entered; the gross, net and suggestion once left, and the account keys of the record.
        std::vector<std::string> dialogo;
        std::string devolvido; // the screen's values and labels after Grava: net, addition 1, discount 1,
                               // gross, additions, discounts, net
    };
    const Case cases[] = {
        {"gross entry: net := gross + additions - discounts",
         false,
         "1400",
         "10",
         "2,5",
         {"1500", "1400 1.407,50   501 502"},
         "1407,5 10 2,5 1.400,00 10,00 2,50 1.407,50"},
        // The entered net edit shows 1500, not the 1.500,00 of its display format, whose cents could not be edited
        // into a number.
        {"net entry: gross := net - additions + discounts, and a discount suggested",
         true,
         "1234,5",
         "10",
         "2,5",
         {"1500", "1.227,00 1234,5 Desconto Sugerido 265,50 501 502"},
         "1234,5 10 2,5 1.227,00 10,00 2,50 1.234,50"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> dialogo;
        std::string devolvido;
        const char* entrada = c.liquido ? "Edit2" : "Edit1";
        AbreDialogo();
        if (c.liquido) user.Click("Radio_Liquido");
        user.Focus(entrada)
            .Do([&dialogo, entrada](ui::TForm& form) { dialogo.push_back(Texto(form, entrada)); })
            .Type(entrada, c.valor)
            .Focus("Edit3")
            .Type("Edit3", c.acrescimo1)
            .Focus("Edit7")
            .Type("Edit7", c.desconto1)
            .Focus(entrada) // entered again: its edit text
            .Do([&dialogo](ui::TForm& form) {
                db::TQuery& titulo = *dynamic_cast<base::TF_DetailGrid2&>(form).MainTable;
                dialogo.push_back(Texto(form, "Edit1") + " " + Texto(form, "Edit2") + " " + Texto(form, "Label1") +
                                  " " + Texto(form, "lblAcresDesc") + " " +
                                  titulo.FieldByName("CONTA_ACRESCIMO1").AsString() + " " +
                                  titulo.FieldByName("CONTA_DESCONTO1").AsString());
            })
            .Click("B_Grava")
            .Do([&devolvido](ui::TForm& form) {
                for (const char* campo : {"valor_liquido_titulo", "acrescimo1", "desconto1"})
                    devolvido += Campo(form, campo) + " ";
                for (const char* rotulo : {"lblValorBruto", "lblAcrescimo", "lblDesconto"})
                    devolvido += Texto(form, rotulo) + " ";
                devolvido += Texto(form, "lblValorLiquido");
            })
            .Click("B_Sair")
            .CloseForm();
        Open();
        EXPECT_EQ(user.Problems(), "") << c.what;
        EXPECT_EQ(dialogo, c.dialogo) << c.what;
        EXPECT_EQ(devolvido, c.devolvido) << c.what;
    }
}

TEST_F(SettlementTitleDialogTest, AnAmountLeftIsShownAsItsNumberWithTwoDecimalsAndTheGrandTotalIsHandedBack) {
    struct Case {
        const char* digitado; // "\b" empties the edit
        const char* mostrado; // the amount, the net value and the account's description once left
    };
    const Case cases[] = {
        {"7", "7,00 1.507,00 JUROS RECEBIDOS"},
        {",5", "0,50 1.500,50 JUROS RECEBIDOS"},
        {"-3", "-3,00 1.497,00 JUROS RECEBIDOS"},
        {"\b", "0,00 1.500,00 "}, // an empty amount reads 0 and loses its account
        {"1234,5", "1.234,50 2.734,50 JUROS RECEBIDOS"},
    };
    std::vector<std::string> mostrados, esperados;
    std::string devolvido;
    AbreDialogo();
    for (const Case& c : cases) {
        esperados.push_back(c.mostrado);
        user.Type("Edit3", c.digitado).Focus("Edit5").Do([&mostrados](ui::TForm& form) {
            mostrados.push_back(Texto(form, "Edit3") + " " + Texto(form, "Edit2") + " " +
                                rtl::Trim(Texto(form, "lblDescrCA1")));
        });
    }
    // The rewritten 1.234,50 is not written back into the field: the post keeps 1234,5.
    user.Click("B_Grava")
        .Do([&devolvido](ui::TForm& form) {
            devolvido = Campo(form, "acrescimo1") + " " + Campo(form, "valor_liquido_titulo");
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(mostrados, esperados);
    EXPECT_EQ(devolvido, "1234,5 2734,5");
}

TEST_F(SettlementTitleDialogTest, TheDialogRefusesAGrossAboveTheOpenValueATextThatIsNoNumberAndAGroupAccount) {
    std::vector<std::string> vistos;
    const auto foco = [&vistos](ui::TForm& form) {
        vistos.push_back(form.ActiveControl()->Name() + " " + Texto(form, form.ActiveControl()->Name().c_str()));
    };
    AbreDialogo()
        .Type("Edit1", "1500,01")
        .Focus("Edit3")
        .Expect("O valor bruto não pode ser maior que o valor em aberto do título.")
        .Do(foco)
        // Equal to the open value of the day is accepted.
        .Type("Edit1", "1500")
        .Focus("Edit3")
        .Do(foco)
        .Type("Edit3", "abc")
        .Focus("Edit4");
    Erro(vistos).Do(foco);
    // The net value typed with its thousands separator is no number either.
    user.Type("Edit3", "5").Focus("Edit4").Click("Radio_Liquido").Type("Edit2", "1.400,50").Focus("Edit3");
    Erro(vistos).Do(foco);
    // The group account 31 has accounts under it; the values Grava copied into the screen before the post stay.
    user.Type("Edit2", "1400,5")
        .Type("Edit4", "31")
        .Focus("Edit3")
        .Click("B_Grava")
        .Expect("A conta acréscimo 1 não é do último nível !")
        .Do([&vistos](ui::TForm& form) { vistos.push_back(form.Name()); })
        .Click("B_Sair")
        .Do([&vistos](ui::TForm& form) { vistos.push_back(Campo(form, "valor_liquido_titulo")); })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos,
              (std::vector<std::string>{"Edit1 1500,01", "Edit3 0", "'abc' is not a valid floating point value",
                                        "Edit3 abc", "'1.400,50' is not a valid floating point value", "Edit2 1.400,50",
                                        "F_Identificacao_Credito_Por_Titulo_Detalhe", "1400,5"}));
}

TEST_F(SettlementTitleDialogTest, TheAccountLookupOffersInactiveAccountsTooAndAnAccountLeftGivesItsKey) {
    // 503 (3102) is of the last level but no longer active; 500 (31) is a group.
    std::vector<std::string> vistos;
    const auto conta = [&vistos](ui::TForm& form) {
        db::TQuery& titulo = *dynamic_cast<base::TF_DetailGrid2&>(form).MainTable;
        vistos.push_back(Texto(form, "Edit6") + "|" + rtl::Trim(Texto(form, "lblDescrCA2")) + "|" +
                         titulo.FieldByName("CONTA_ACRESCIMO2").AsString());
    };
    // An amount of addition 2 gets the company's default account 4103 with its description and key.
    AbreDialogo()
        .Type("Edit5", "4")
        .Focus("Edit8")
        .Do(conta)
        .Focus("Edit6")
        .Key(ui::VK_F(3))
        .Do([&vistos](ui::TForm& lookup) {
            vistos.push_back(Oferecidos(lookup, 1));
            db::TQuery& linhas = Control<db::TQuery>(lookup, "Query");
            for (linhas.First(); linhas.Fields()[1].AsString() != "3102";)
                linhas.Next();
        })
        .DoubleClick("DBGrid1")
        .Do(conta)
        // Emptied, the account keeps its description and key; a number without an account loses both.
        .Focus("Edit8")
        .Type("Edit6", "\b")
        .Focus("Edit8")
        .Do(conta)
        .Type("Edit6", "9999")
        .Focus("Edit8")
        .Do(conta)
        .Click("B_Sair")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"4103|TARIFAS RECUPERADAS|504", "3101 4102 3102 4103",
                                                "3102|MULTAS RECEBIDAS|503", "|MULTAS RECEBIDAS|503", "9999||"}));
}

} // namespace

} // namespace hosttest
