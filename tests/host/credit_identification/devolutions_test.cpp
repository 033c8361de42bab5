// The devolutions tab of the credit detail screen driven by the scripted user: a devolution of the pending
// value with its movement and link, the checks of a new devolution in their order, the removal of a link
// that leaves its movement, and the identification date after each.
#include "credit_fixture.h"
#include "host/demo_credits.h"
#include "platform/ui/stdctrls.h"

namespace hosttest {

namespace {

using ui::mrNo;
using ui::mrYes;

// The outer join keeps a movement whose link row is gone and leaves its last two columns null, so
// one query shows both states: linked it ends in "|1|COOP SAO JOAO", unlinked in "||". DV900 is
// the document that Devolve types.
constexpr const char* kDevolucao =
    "SELECT m.SEQUENCIAL_CONTA_CORRENTE, m.CODIGO_HISTORICO, m.CODIGO_ESPECIE_MOVIMENTO, m.CODIGO_EMPENHO, "
    "m.DOCUMENTO, TO_CHAR(m.DATA, 'DD/MM/YYYY'), m.VALOR, m.ORIGEM, m.NOMINAL, l.ID_CREDITO_INDEFINIDO, l.NOMINAL "
    "FROM VALMO_FIN.MOVIMENTO_BANCARIO m, VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO l "
    "WHERE l.SEQUENCIAL_MOVIMENTO_BANCARIO (+) = m.SEQUENCIAL_MOVIMENTO_BANCARIO AND m.DOCUMENTO = 'DV900'";

// Its two readers look at different places: Aba at what the tab shows, Credito at what the
// database holds.
class DevolutionsTest : public CreditTest {
protected:
    // Opens credit 1 (1500,00, nothing identified) on its devolutions tab.
    ui::ScriptedDriver& OpenCredit() {
        user.Type("Edit2", "12345-6").Focus("AdrockDateTimeEdit1");
        return Run(true, true, true)
            .Do([](ui::TForm& form) { Pick(form, host::kDemoCreditoPendente); })
            .Click("B_Altera")
            .Select("PageControl1", 2);
    }

    // Adds a devolution through the dialog with the given history, commitment (none when empty) and value.
    ui::ScriptedDriver& Devolve(const std::string& historico, const std::string& empenho, const std::string& valor) {
        // Ends on B_Grava without expecting an outcome, so the caller chains it. An accepted
        // devolution is followed by steps on the tab, while a refused one leaves its dialog open
        // for the caller to leave with B_Sair.
        user.Click("b_addDevolucao")
            .Type("DBEdit5", historico)
            .Focus("DBEdit7")
            .Type("DBEdit7", "DV900")
            .Type("cxDBDateEdit1", "16/12/2026")
            .Type("DBEdit1", valor);
        if (!empenho.empty()) user.Type("DBEdtEmpenho", empenho);
        // The name is typed in lower case, but the movement and the link are both expected to hold
        // it in capitals.
        return user.Focus("DBEdit2").Type("DBEdit2", "coop sao joao").Click("B_Grava");
    }

    // A null date comes back as an empty string, so an unidentified credit adds nothing after the
    // "|" in the entries built from it.
    std::string Credito() {
        return Rows("SELECT TO_CHAR(DATA_IDENTIFICACAO, 'DD/MM/YYYY') FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE "
                    "ID_CREDITO_INDEFINIDO = 1")[0];
    }

    static std::string Aba(ui::TForm& form) {
        return std::to_string(Control<db::TQuery>(form, "Q_DevolucaoCredito").RecordCount()) + " total " +
               Control<db::TQuery>(form, "Q_Total_Devolucao").FieldByName("VALOR_TOTAL").DisplayText() + " pendente " +
               Control<ui::TLabel>(form, "lValorPendente").Caption();
    }
};

TEST_F(DevolutionsTest, TheLinkedValueIsAcceptedAndItsRemovalLowersTheTotalAtOnceLeavingTheMovement) {
    std::vector<std::string> seen;
    // Joins tab and database in one entry. A devolution of 1500 takes all of the credit's 1500,00,
    // which gives "1 total 1.500,00 pendente 0,00|" and today's date; its removal gives back the
    // pending value and empties the date.
    const auto anota = [this, &seen](ui::TForm& form) { seen.push_back(Aba(form) + "|" + Credito()); };
    OpenCredit();
    Devolve("21", "7", "1500")
        .Do([this, &seen, anota](ui::TForm& form) {
            seen.push_back(Rows(kDevolucao)[0]);
            anota(form);
        })
        .Click("b_delDevolucao")
        .Answer(mrYes, "Deseja excluir registro?")
        .Do([this, &seen, anota](ui::TForm& form) {
            // The movement must still be found here, with only the two link columns empty.
            seen.push_back(Rows(kDevolucao)[0]);
            anota(form);
        })
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"31|21|DEV|7|DV900|16/12/2026|1500|R|COOP SAO JOAO|1|COOP SAO JOAO",
                                              "1 total 1.500,00 pendente 0,00|" + Today(),
                                              "31|21|DEV|7|DV900|16/12/2026|1500|R|COOP SAO JOAO||",
                                              "0 total 0,00 pendente 1.500,00|"}));
}

TEST_F(DevolutionsTest, ANewDevolutionIsCheckedInOrderAndARefusalWritesNothing) {
    struct Case {
        const char* historico;
        const char* empenho;
        const char* valor;
        const char* mensagem;
    };
    // Each case breaks one rule and meets the others: a cent above the credit's 1500,00, then no
    // commitment, then a credit history.
    const Case cases[] = {
        {"21", "7", "1500,01",
         "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o "
         "valor do crédito!"},
        {"21", "", "100", "É necessário informar o empenho !"},
        {"10", "7", "100",
         "ATENÇÃO: Não é pemitido lançar uma Devolução de Crédito com Histórico Bancário do tipo "
         "\"CRÉDITO\" "},
    };
    std::vector<std::string> seen;
    OpenCredit();
    for (const Case& c : cases) {
        // The answer mrNo discards the refused record, so each round starts from the same empty
        // tab.
        Devolve(c.historico, c.empenho, c.valor)
            .Expect(c.mensagem)
            .Click("B_Sair")
            .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
            .Do([this, &seen](ui::TForm& form) { seen.push_back(Aba(form) + "|" + Credito()); });
    }
    // A commitment not visible to the financial module is refused as it is left.
    user.Click("b_addDevolucao")
        .Type("DBEdtEmpenho", "9")
        .Focus("DBEdit2")
        .Expect("Empenho não ativado para Financeiro !!")
        .Do([&seen](ui::TForm& form) { seen.push_back(form.ActiveControl()->Name()); })
        .Click("B_Sair")
        .Answer(mrNo, "Dados alterados. Deseja gravar o registro?")
        .Click("B_Sair")
        .CloseForm();
    Open();
    EXPECT_EQ(user.Problems(), "");
    EXPECT_EQ(Rows(kDevolucao), std::vector<std::string>{});
    // One identical entry for each refused case, since none may change the tab or the date. The
    // last entry is the control that kept the focus when DBEdit2 was asked for.
    std::vector<std::string> esperado(std::size(cases), "0 total 0,00 pendente 1.500,00|");
    esperado.push_back("DBEdtEmpenho");
    EXPECT_EQ(seen, esperado);
}

} // namespace

} // namespace hosttest
