// The settlement screen's working set: each row carries the open amounts' total and the row count, in the order of
// the open amounts, and the blank row that the grid appends below the last one vanishes at once.
#include "platform/ui/screen_steps.h"
#include "platform/ui/types.h"
#include "platform/ui/user_actions.h"
#include "settlement_fixture.h"

namespace hosttest {

namespace {

class WorkingSetTest : public SettlementTest {
protected:
    // The working set's row count as the grid sees it, whether a row is being edited, then its rows as
    // "id:open amount:total:count" in their order.
    static std::string Conjunto(ui::TForm& form) {
        db::TQuery& q = Control<db::TQuery>(form, "qryCredito");
        std::string linhas = std::to_string(q.RowCount()) + (q.Editing() ? " editing" : "") + ":";
        for (q.First(); !q.Eof(); q.Next())
            linhas += " " + q.FieldByName("ID_CREDITO_INDEFINIDO").AsString() + ":" +
                      q.FieldByName("VALOR_ABERTO").AsString() + ":" +
                      q.FieldByName("TOTAL_VALOR_ABERTO").AsString() + ":" + q.FieldByName("QTDE_REG").AsString();
        return linhas;
    }
};

TEST_F(WorkingSetTest, EachRowCarriesTheOpenAmountsTotalAndTheRowCount) {
    // Credit 5 of 780,00 is open for 480,00 after its devolution of 300,00.
    Credito(501, "25");
    Credito(502, "35.5");
    std::vector<std::string> vistos;
    const auto conjunto = [&vistos](ui::TForm& form) { vistos.push_back(Conjunto(form)); };
    AbreBaixa();
    Adiciona({502}).Do(conjunto);
    Adiciona({5, 501}).Do(conjunto).Click("B_Sair").CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"1: 502:35,5:35,5:1",
                                                "3: 501:25:540,5:3 502:35,5:540,5:3 5:480:540,5:3"}));
}

TEST_F(WorkingSetTest, TheBlankRowAppendedBelowTheLastCreditVanishesAtOnce) {
    Credito(511, "25");
    Credito(512, "35");
    std::vector<std::string> vistos;
    AbreBaixa();
    Adiciona({511, 512})
        .Focus("DBGrid2")
        .Do([](ui::TForm& form) { Control<db::TQuery>(form, "qryCredito").Last(); })
        .Key(ui::VK_DOWN)
        .Do([&vistos](ui::TForm& form) {
            vistos.push_back(Conjunto(form));
            vistos.push_back(Control<ui::TLabel>(form, "lblTotalCreditos").Caption());
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"2: 511:25:60:2 512:35:60:2", "60,00"}));
    // The working set itself is unchanged.
    EXPECT_EQ(Rows("SELECT NUMERO FROM VALMO.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY 1"),
              (std::vector<std::string>{"511", "512"}));
}

TEST_F(WorkingSetTest, ALowerAmountTypedIsPostedWhenTheUserMovesToAnotherColumn) {
    Credito(521, "25");
    Credito(522, "35");
    std::vector<std::string> vistos;
    // Without moving the cursor, which would post the row.
    const auto conjunto = [&vistos](ui::TForm& form) {
        db::TQuery& q = Control<db::TQuery>(form, "qryCredito");
        vistos.push_back(q.FieldByName("ID_CREDITO_INDEFINIDO").AsString() + ":" +
                         q.FieldByName("VALOR_ABERTO").AsString() + (q.Editing() ? " editing " : " ") +
                         Control<ui::TLabel>(form, "lblTotalCreditos").Caption());
    };
    AbreBaixa();
    Adiciona({521, 522})
        .Do([](ui::TForm& form) { ui::steps::TypeInCell(form, "DBGrid2", 2, "Valor", "20"); })
        .Do(conjunto)
        .Do([](ui::TForm& form) { ui::user::ClickCell(Control<ui::TDBGrid>(form, "DBGrid2"), 1, 2); })
        .Do(conjunto)
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(vistos, (std::vector<std::string>{"522:20 editing 60,00", "522:20 45,00"}));
}

} // namespace

} // namespace hosttest
