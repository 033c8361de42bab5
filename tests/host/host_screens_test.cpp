// Screens worked through the host program by the answers file's steps: the cheque list filled and added to,
// the add dialog's amounts, a misspelt name stopping the job at its line, the credit list of the pending
// credits, and what `show` prints of a form.
#include "host_program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using hosttest::ProgramRun;

class HostScreens : public hosttest::HostProgram {
protected:
    HostScreens() { EXPECT_EQ(hosttest::RunHost("--db " + file + " init").status, 0); }

    ProgramRun Screen(const std::string& name, const std::string& steps) {
        return RunWithAnswers("screen " + name, steps);
    }
};

// Bank 756 brings its agency and account; the printed cheque 999 is added to the unprinted ones, and two
// rows are chosen.
const std::string kCheques = "# the cheques of bank 756\n"
                             "> set AdrockSpinEdit1 756\n"
                             "> press AdrockSpinEdit1 Tab\n"
                             "> set Edit1 1234\n"
                             "> press Edit1 Tab\n"
                             "> set AdrockSpinEdit2 12345\n"
                             "> press AdrockSpinEdit2 Tab\n"
                             "> click b_executa\n"
                             "> click b_adiciona\n"
                             "> choose AdrockRadioGroup1 Impressos\n"
                             "> set AdrockDateTimeEdit1 01/01/2026\n"
                             "> set AdrockDateTimeEdit2 31/12/2026\n"
                             "> click b_executa\n"
                             "> rows DBGrid1 2\n"
                             "> click B_Sair\n"
                             "> click b_cancela\n"
                             "> rows DBGrid1 4 2\n"
                             "> show\n";

TEST_F(HostScreens, AScriptFillsTheChequeListAddsACheckAndPrintsTheListWithItsTotal) {
    const ProgramRun run = Screen("cheques", kCheques);
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* part :
         {"[step] line 2: set AdrockSpinEdit1 756\n", "form: Impressão dos Cheques (F_Impressao_Cheque_Ferlane)\n",
          "AdrockSpinEdit1 [Banco]: 756\nb_conta: Pesquisa Número das Contas (hint)\nEdit2 [Banco]: BANCOOB\n"
          "Edit1 [Agência]: 1234\n",
          "DBGrid1 (focused; current row 2; selected rows 2, 4):\n"
          "Documento | Nominal                     | Valor\n"
          "-         | AGROPECUARIA BOA VISTA LTDA | 320,40\n"
          "-         | METALURGICA PARANA LTDA     | 1.500,00\n"
          "-         | TRANSPORTES RIO GRANDE S/A  | 89,90\n"
          "999       | JOAO CARLOS DE SOUZA        | 50,00\n",
          "b_executa: Executa a consulta (hint)\n", "AdrockSpinEdit3 [Inicial]: ",
          "DBEdit1 [Valor Total]: 1.960,30 (disabled)\n", "[form] Impressão dos Cheques -> Cancel\n"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

// Guards the mend that the add dialog's amounts read as the screen's list reads them.
TEST_F(HostScreens, TheAddDialogShowsItsChequesAmountsWithTwoDecimals) {
    std::string steps = kCheques;
    const std::string rows = "> rows DBGrid1 2\n";
    steps.replace(steps.find(rows), rows.size(), "> show\n");
    const ProgramRun run = Screen("cheques", steps);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("form: Adicionar Cheques (F_Impressao_Cheque_Adiciona_Ferlane)\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Nº   | Nominal              | Valor\n1000 | MARIA APARECIDA LIMA | 75,00\n"
                              "999  | JOAO CARLOS DE SOUZA | 50,00\n"),
              std::string::npos)
        << run.output;
}

TEST_F(HostScreens, AStepThatCannotBeTakenStopsTheJobWithItsLine) {
    struct Case {
        std::string from, to;
        std::string message;
    };
    const Case cases[] = {
        {"> click B_Sair\n", "> click B_Sari\n",
         "[error] Answers line 15 (click B_Sari): F_Impressao_Cheque_Adiciona_Ferlane has no component B_Sari\n"},
        {"> click b_executa\n> click b_adiciona\n", "> click b_exclui\n",
         "[error] Answers line 8 (click b_exclui): Cannot click b_exclui: it is disabled\n"},
        {"> show\n", "> tick Edit2\n", "[error] Answers line 18 (tick Edit2): Edit2 is a TEdit, not a check box\n"},
    };
    for (const Case& c : cases) {
        std::string steps = kCheques;
        steps.replace(steps.find(c.from), c.from.size(), c.to);
        const ProgramRun run = Screen("cheques", steps);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    const ProgramRun bad = Screen("cheques", "> set AdrockSpinEdit1 756\n> push b_executa\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output, "[error] Answers line 2: unknown screen step \"push\" (the step help lists the steps, as "
                          "valmo-host --help does)\n");
}

TEST_F(HostScreens, AScriptListsThePendingCredits) {
    const ProgramRun run = Screen("creditos", "> tick CheckBox1\n> untick CheckBox2\n> untick CheckBox3\n"
                                              "> set AdrockDateTimeEdit1 01/12/2026\n"
                                              "> set AdrockDateTimeEdit2 31/12/2026\n> click b_executa\n> show\n");
    EXPECT_EQ(run.status, 0) << run.output;
    // Every cell of the grid in its column, the empty ones too.
    for (const char* part :
         {"DBLookupComboBox1 [Empresa]: (01) VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA\nEdit2 [Conta]: \n"
          "b_Conta: Pesquisa Contas Correntes (hint)\nLabel14: < Todas >\n",
          "AdrockDateTimeEdit1 [Período]: 01/12/2026\nAdrockDateTimeEdit2 [até]: 31/12/2026 (focused)\n",
          "CheckBox1: [x] Pendentes\nCheckBox2: [ ] Identificados\nCheckBox3: [ ] Estornados\n",
          "DBGrid1 (current row 1):\n"
          "Origem | Conta   | Data       | Histórico                 | Documento | Cliente | Razão Social               "
          "| Valor    | Data Identificação | Valor Identificado | Valor Pendente\n"
          "M      | 12345-6 | 15/12/2026 | DEPOSITO NAO IDENTIFICADO | 100201    |         |                            "
          "| 1.500,00 |                    |                    | 1.500,00\n"
          "R      | 12345-6 | 15/12/2026 | CREDITO DO EXTRATO        | 558813    | 303     | COOPERATIVA MISTA SAO JOAO "
          "| 3.000,00 |                    |                    | 1.000,00\n"
          "M      | 12345-6 | 10/12/2026 | DEPOSITO NAO IDENTIFICADO | 100198    |         |                            "
          "| 780,00   |                    |                    | 480,00\n"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

// Guards the mends of `show` and `set`: a label was tied to whatever control followed it, a list box showed no
// items, the focus was not shown, and `set` on the focused control kept its text. A control shows the label
// tied to it, else the nearest label before it, unless a control with a label of its own or a value label
// ("-") stands between them.
TEST_F(HostScreens, ShowTiesLabelsByTheirFocusControlListsItemsAndMarksTheFocusAndSetReplacesTheText) {
    struct Case {
        std::string steps;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"> click B_Filtro\n> show\n",
         {"PageControl1: Critério de Seleção (focused)\nListFieldWhere [Campos disponíveis]: \n"
          "    CLIENTE_PRIMEIRA_IDENTIFICACAO\n    CODIGO_AGENCIA\n",
          "    VL_TOTAL_REC_TITULO\nMemoWhere [Critério]: \n", "SpeedButton1: Limpar\n"}},
        {"> click btnPorTitulo\n> set Edit1 12345-6\n> set Edit1 \"\"\n> show\n",
         {"DBLookupComboBox2 [Empresa]: (01) VALMO", "Edit1 [Conta]:  (focused)\nb_conta: \n", "Label20: Banco\n",
          "AdrockDateTimeEdit3 [Data]: ", "AdrockDateTimeEdit4: ", "Label1: Número\nlblTitulo: \n"}},
        {"> click btnPorTitulo\n> set Edit1 12345-6\n> set Edit1 9\n> show\n", {"Edit1 [Conta]: 9 (focused)\n"}},
    };
    std::vector<std::string> outputs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const ProgramRun run = Screen("creditos", c.steps);
        EXPECT_EQ(run.status, 0) << run.output;
        for (const std::string& part : c.parts)
            EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
        outputs.push_back(run.output);
    }
    // The filter offers every field of the credit list: its line, then 41 items.
    const std::string& filter = outputs[0];
    const size_t from = filter.find("ListFieldWhere [Campos disponíveis]: \n"), to = filter.find("MemoWhere [Critério]");
    ASSERT_LT(from, to);
    EXPECT_EQ(std::count(filter.begin() + static_cast<std::ptrdiff_t>(from),
                         filter.begin() + static_cast<std::ptrdiff_t>(to), '\n'),
              42);
}

// Guards the mend of the cheque dialog's formats: its additions and discounts read with two decimals, as the
// title dialog's do; the detail screen's header edits read with their labels.
TEST_F(HostScreens, TheChequeDialogShowsItsAdditionsAndDiscountsWithTwoDecimals) {
    const ProgramRun run = Screen("creditos", "> set Edit2 12345-6\n> press Edit2 Tab\n"
                                              "> set AdrockDateTimeEdit1 01/12/2026\n"
                                              "> set AdrockDateTimeEdit2 31/12/2026\n> click b_executa\n"
                                              "> rows DBGrid1 1\n> click B_Altera\n> show\n"
                                              "> choose PageControl1 Cheques\n> set ePesqCheque 8002\n"
                                              "> click b_baixardetalheCh\n> set DBEdit7 10\n> press DBEdit7 Tab\n"
                                              "> show\n");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* part : {"DBEdit1 [Espécie]: DEP (disabled)\nDBEdit4 [Histórico]: 10 (disabled)\n"
                             "DBEdit8 [Valor]: 1.500,00 (disabled)\n",
                             "form: Detalhes Identificação Crédito Cheques (F_Identificacao_Credito_Cheque)\n",
                             "DBEdit7 [Acréscimo]: 10,00\n", "DBEdit8 [Acréscimo]: 0,00\n",
                             "DBEdit9 [Desconto]: 0,00\n", "DBEdit10 [Desconto]: 0,00\n",
                             "DBText14 [Cliente]: 301 - AGROPECUARIA BOA VISTA LTDA\n"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

} // namespace
