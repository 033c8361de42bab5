// The cheque value dialog of the credit detail screen, opened on a cheque movement of the cheques tab: the
// parameter flags and default accounts, the recomputation in both entry modes, and the movement date that
// must not be before the cheque's last movement, also when the save is chosen on closing.
#include "base/edit_base/detail_grid2.h"
#include "credit_fixture.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbctrls.h"

namespace hosttest {

namespace {

using ui::mrNo;
using ui::mrYes;

class ChequeDialogTest : public CreditTest {
protected:
    ChequeDialogTest() {
        // Credit 5 explained in part by a movement of the cheque 8001 dated 10/12; the cheque's other
        // movement is of 15/12.
        Exec("INSERT INTO VALMO_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_MOVIMENTO_BANCARIO, "
             "DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
             "VALOR_LIQUIDO) VALUES (8001, 80005, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 200, 0, 0, 0, 0, 200)");
    }

    // Opens credit 5 on its cheques tab and the cheque dialog on its movement, in the given mode.
    ui::ScriptedDriver& OpenDialog(int tag) {
        user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
        return Run(true, true, true)
            .Do([](ui::TForm& form) { Pick(form, 5); })
            .Click("B_Altera")
            .Select("PageControl1", 1)
            .Do([tag](ui::TForm& form) {
                auto& dialogo = Control<base::TF_DetailGrid2>(form, "F_Identificacao_Credito_Cheque");
                dialogo.Tag = tag;
                dialogo.AlteraRegistro(Control<db::TQuery>(form, "Q_Cheque"));
            });
    }

    // Which of the amount and account edits and lookup buttons are enabled, as "+" and "-".
    static std::string Habilitados(ui::TForm& form) {
        std::string s;
        for (const char* nome : {"DBEdit7", "DBEdit11", "b_ca1", "DBEdit8", "DBEdit12", "b_ca2", "DBEdit9", "DBEdit13",
                                 "b_cd1", "DBEdit10", "DBEdit14", "b_cd2"})
            s += Control<ui::TControl>(form, nome).Enabled() ? "+" : "-";
        return s;
    }

    static std::string Campo(ui::TForm& form, const char* campo) {
        return dynamic_cast<base::TF_DetailGrid2&>(form).MainTable->FieldByName(campo).AsString();
    }
};

TEST_F(ChequeDialogTest, TheParameterFlagsEnableTheAmountsAndAccountsAndNetEntryComputesTheGross) {
    // Net 1.000,00 with additions 10,00 and 5,00 and discount 2,50: gross 987,50, and the amounts get the
    // company's default accounts.
    std::vector<std::string> seen;
    OpenDialog(0)
        .Do([&seen](ui::TForm& form) {
            seen.push_back(form.Caption());
            seen.push_back(OrdemDeTabulacao(form));
            seen.push_back(Habilitados(form));
        })
        .Click("Radio_Liquido")
        .Type("DBEdit6", "1000")
        .Focus("DBEdit7")
        .Type("DBEdit7", "10")
        .Focus("DBEdit8")
        .Type("DBEdit8", "5")
        .Focus("DBEdit9")
        .Type("DBEdit9", "2,5")
        .Focus("DBEdit6")
        .Do([&seen](ui::TForm& form) {
            for (const char* campo :
                 {"VALOR_BRUTO", "CONTA_CA1", "DESCRICAO_CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"})
                seen.push_back(Campo(form, campo));
        })
        .Click("B_Sair")
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .Click("B_Sair");
    // A company without parameters locks every amount and account.
    user.Do([this](ui::TForm&) { Exec("DELETE FROM VALMO_FIN.PARAMETROS"); });
    Run(true, true, true)
        .Do([](ui::TForm& form) { Pick(form, 5); })
        .Click("B_Altera")
        .Select("PageControl1", 1)
        .Do([](ui::TForm& form) {
            auto& dialogo = Control<base::TF_DetailGrid2>(form, "F_Identificacao_Credito_Cheque");
            dialogo.Tag = 0;
            dialogo.AlteraRegistro(Control<db::TQuery>(form, "Q_Cheque"));
        })
        .Do([&seen](ui::TForm& form) { seen.push_back(Habilitados(form)); })
        .Click("B_Sair")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"Detalhes Identificação Crédito Cheques", kTabulacaoDeCheque,
                                              "++++++++++++", "987,5", "3101", "JUROS RECEBIDOS", "4103", "4102", "",
                                              "------------"}));
}

TEST_F(ChequeDialogTest, AMovementDateBeforeTheChequesLastMovementMustBeMovedOnOrTheSaveIsRefused) {
    const char* pergunta = "A última data de movimentação deste cheque (15/12/2026)\ré maior do que a data do crédito "
                           "(10/12/2026)\rDeseja informar uma data válida ?";
    const char* recusa = "Data do movimento inválida. Baixa não efetuada.";
    std::vector<std::string> datas;
    OpenDialog(1)
        .Click("B_Grava")
        .Answer(mrNo, pergunta)
        .Expect(recusa)
        .Do([&datas](ui::TForm& form) { datas.push_back(form.Name() + " " + Campo(form, "DATA")); })
        // A date still before the last movement: the question comes again.
        .Click("B_Grava")
        .Answer(mrYes, pergunta)
        .Do([&datas](ui::TForm& form) { datas.push_back(form.Caption()); })
        .Type("DATA", "12/12/2026")
        .Click("B_OK")
        .Answer(mrNo, "A última data de movimentação deste cheque (15/12/2026)\ré maior do que a data do crédito "
                      "(12/12/2026)\rDeseja informar uma data válida ?")
        .Expect(recusa)
        .Do([&datas](ui::TForm& form) { datas.push_back(form.Name() + " " + Campo(form, "DATA")); })
        .Click("B_Sair")
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .Do([&datas](ui::TForm& form) {
            datas.push_back(std::to_string(Control<base::TF_DetailGrid2>(form, "F_Identificacao_Credito_Cheque").Tag));
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(datas, (std::vector<std::string>{"F_Identificacao_Credito_Cheque 10/12/2026",
                                               "Detalhes Identificação Crédito Cheques",
                                               "F_Identificacao_Credito_Cheque 12/12/2026", "0"}));
    EXPECT_EQ(Rows("SELECT TO_CHAR(DATA, 'DD/MM/YYYY') FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE "
                   "SEQUENCIAL_CHEQUE_PRE = 8001 AND SEQUENCIAL_MOVIMENTO_BANCARIO = 80005"),
              (std::vector<std::string>{"10/12/2026"}));
}

// Guards the mend that Yes on closing runs the dialog's own save: a refused movement date writes nothing and
// keeps the dialog open.
TEST_F(ChequeDialogTest, YesOnClosingRunsTheDialogsOwnSave) {
    const char* recusa = "Data do movimento inválida. Baixa não efetuada.";
    const char* pergunta = "A última data de movimentação deste cheque (15/12/2026)\ré maior do que a data do crédito "
                           "(12/12/2026)\rDeseja informar uma data válida ?";
    std::vector<std::string> abertos;
    OpenDialog(1)
        .Do([](ui::TForm& form) {
            dynamic_cast<base::TF_DetailGrid2&>(form).MainTable->FieldByName("DATA").SetAsDateTime(
                rtl::EncodeDate(2026, 12, 12));
        })
        .Click("B_Sair")
        .Answer(mrYes, "Dados alterados. Deseja gravar o registro?")
        .Answer(mrNo, pergunta)
        .Expect(recusa)
        .Do([&abertos](ui::TForm& form) { abertos.push_back(form.Name() + " " + Campo(form, "DATA")); })
        .Click("B_Sair")
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(abertos, (std::vector<std::string>{"F_Identificacao_Credito_Cheque 12/12/2026"}));
    EXPECT_EQ(Rows("SELECT TO_CHAR(DATA, 'DD/MM/YYYY') FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE WHERE "
                   "SEQUENCIAL_CHEQUE_PRE = 8001 AND SEQUENCIAL_MOVIMENTO_BANCARIO = 80005"),
              (std::vector<std::string>{"10/12/2026"}));
}

TEST_F(ChequeDialogTest, TheAccountLookupOffersTheActiveLastLevelAccountsOfTheCompanyAndItsParent) {
    // 500 is a group and 503 no longer active; 504 is the second company's, of which the first is a branch.
    std::vector<std::string> seen;
    OpenDialog(0)
        .Focus("DBEdit11")
        .Key(ui::VK_F(3))
        .Do([&seen](ui::TForm& lookup) { seen.push_back(Oferecidos(lookup, 1)); })
        .DoubleClick("DBGrid1")
        .Do([&seen](ui::TForm& form) {
            seen.push_back(Campo(form, "CONTA_CA1") + "|" + Campo(form, "DESCRICAO_CONTA_CA1"));
        })
        // A number that names no account of the company empties the description.
        .Do([](ui::TForm& form) { Control<ui::TDBEdit>(form, "DBEdit11").SetText("9999"); })
        .Focus("DBEdit12")
        .Do([&seen](ui::TForm& form) {
            seen.push_back(Campo(form, "CONTA_CA1") + "|" + Campo(form, "DESCRICAO_CONTA_CA1"));
        })
        // Without an amount, the recomputation of Sair clears the account: nothing is left to save.
        .Click("B_Sair")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"3101 4102 4103", "4103|TARIFAS RECUPERADAS", "9999|"}));
}

} // namespace

} // namespace hosttest
