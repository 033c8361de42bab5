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
          "Label1: Banco\nAdrockSpinEdit1: 756\nb_conta: \nEdit2: BANCOOB\nLabel2: Agência\nEdit1: 1234\n",
          "DBGrid1 (focused; current row 2; selected rows 2, 4):\nDocumento\tNominal\tValor\n-\tAGROPECUARIA BOA VISTA "
          "LTDA\t320,40\n"
          "-\tMETALURGICA PARANA LTDA\t1.500,00\n-\tTRANSPORTES RIO GRANDE S/A\t89,90\n"
          "999\tJOAO CARLOS DE SOUZA\t50,00\n",
          "Label6: Valor Total\nDBEdit1: 1.960,30 (disabled)\n", "[form] Impressão dos Cheques -> Cancel\n"})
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
    EXPECT_NE(run.output.find("999\tJOAO CARLOS DE SOUZA\t50,00\n"), std::string::npos) << run.output;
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
    EXPECT_EQ(bad.output, "[error] Answers line 2: unknown screen step \"push\" (valmo-host --help lists the steps)\n");
}

TEST_F(HostScreens, AScriptListsThePendingCredits) {
    const ProgramRun run = Screen("creditos", "> tick CheckBox1\n> untick CheckBox2\n> untick CheckBox3\n"
                                              "> set AdrockDateTimeEdit1 01/12/2026\n"
                                              "> set AdrockDateTimeEdit2 31/12/2026\n> click b_executa\n> show\n");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* part : {"CheckBox1: [x] Pendentes\nCheckBox2: [ ] Identificados\nCheckBox3: [ ] Estornados\n",
                             "DBGrid1 (current row 1):\nOrigem\tConta\tData\tHistórico\tDocumento\tCliente\tRazão "
                             "Social\tValor\tData Identificação\tValor "
                             "Identificado\tValor Pendente\n"
                             "M\t12345-6\t15/12/2026\tDEPOSITO NAO IDENTIFICADO\t100201\t\t\t1.500,00\t\t\t1.500,00\n"
                             "R\t12345-6\t15/12/2026\tCREDITO DO EXTRATO\t558813\t303\tCOOPERATIVA MISTA SAO "
                             "JOAO\t3.000,00\t\t\t1.000,00\n"
                             "M\t12345-6\t10/12/2026\tDEPOSITO NAO IDENTIFICADO\t100198\t\t\t780,00\t\t\t480,00\n"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

// Guards the mends of `show` and `set`: a label was tied to whatever control followed it, a list box showed no
// items, the focus was not shown, and `set` on the focused control kept its text.
TEST_F(HostScreens, ShowTiesLabelsByTheirFocusControlListsItemsAndMarksTheFocusAndSetReplacesTheText) {
    struct Case {
        std::string steps;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"> click B_Filtro\n> show\n",
         {"PageControl1: Critério de Seleção (focused)\nLabel1: Campos disponíveis\nListFieldWhere: \n"
          "    CLIENTE_PRIMEIRA_IDENTIFICACAO\n    CODIGO_AGENCIA\n",
          "    VL_TOTAL_REC_TITULO\nLabel2: Critério\n"}},
        {"> click btnPorTitulo\n> set Edit1 12345-6\n> set Edit1 \"\"\n> show\n",
         {"DBLookupComboBox2 [Empresa]: (01) VALMO", "Edit1 [Conta]:  (focused)\nb_conta: \n", "Label20: Banco\n",
          "AdrockDateTimeEdit3 [Data]: ", "AdrockDateTimeEdit4: "}},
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
    const size_t from = filter.find("ListFieldWhere: \n"), to = filter.find("Label2: Critério");
    ASSERT_LT(from, to);
    EXPECT_EQ(std::count(filter.begin() + static_cast<std::ptrdiff_t>(from),
                         filter.begin() + static_cast<std::ptrdiff_t>(to), '\n'),
              42);
}

} // namespace
