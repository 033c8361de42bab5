// The host program on a terminal without an answers file: the person types a screen's steps, the paths of
// file dialogs and the answers to questions and printer set-ups.
#include "host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hosttest::ProgramRun;
using hosttest::RunHost;
using hosttest::RunHostOnTerminal;

namespace fs = std::filesystem;

class HostTerminal : public hosttest::HostProgram {
protected:
    HostTerminal() {
        EXPECT_EQ(RunHost("--db " + file + " init").status, 0);
        fs::create_directory(printer);
    }
    // The arguments that run the job on the test's database with its printer folder.
    std::string OnPrinter(const std::string& job) const {
        return "--db " + file + " --settings " + Write("settings.ini", "VALMO_PRINTER_FOLDER=" + printer.string()) +
               " " + job;
    }

    const fs::path printer = folder / "printer";
};

// The form named as it opens; steps with and without ">", an empty line, a mistyped step told and asked
// again, a step the form refuses, `show` when the person wants it; the end of the input closes the form as
// after a script's last step.
TEST_F(HostTerminal, APersonTypesTheStepsOfAScreenAndTheEndOfTheInputClosesIt) {
    const ProgramRun run = RunHostOnTerminal("--db " + file + " screen cheques",
                                             "set AdrockSpinEdit1 756\n"
                                             "> press AdrockSpinEdit1 Tab\n"
                                             "\n"
                                             "push b_executa\n"
                                             "click b_exclui\n"
                                             "show\n"
                                             "\x04");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string prompt = "[step] F_Impressao_Cheque_Ferlane> ";
    for (const std::string& part :
         {"[form] Impressão dos Cheques\n" + prompt + prompt + prompt + prompt +
              "[error] Answers line 4: unknown screen step \"push\" (the step help lists the steps, as valmo-host "
              "--help does)\n" +
              prompt +
              "[error] Cannot click b_exclui: it is disabled\n" + prompt + "form: Impressão dos Cheques",
          std::string("AdrockSpinEdit1 [Banco]: 756\n"), std::string("Edit2 [Banco]: BANCOOB\n"),
          prompt + "\n[form] Impressão dos Cheques -> Cancel\n", std::string("screen closed: cheques\n")})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

// Payment 1's file name taken, the writer's file dialog asks the person for another path.
TEST_F(HostTerminal, AFileDialogAsksThePersonForThePath) {
    const std::string copy = (folder / "copy.db").string();
    fs::copy_file(file, copy);
    ASSERT_EQ(RunHost("--db " + copy + " pay cnab240 1").status, 0);
    const std::string chosen = (folder / "remessa" / "PESSOA.REM").string();
    const ProgramRun run = RunHostOnTerminal("--db " + file + " pay cnab240 1", chosen + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[file] Open (a path, Enter: Cancel) [file] Open -> " + chosen + "\n"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(chosen));
}

// Guards the mends of the console: `help` lists the steps with an example each; a question takes Sim, Não,
// S and N beside Yes and No, and tells an answer it cannot use with the answers it takes; a preview is named
// by its report's title.
TEST_F(HostTerminal, HelpListsTheStepsAndAQuestionTakesPortugueseAnswersAndSaysWhichItTakes) {
    const ProgramRun run = RunHostOnTerminal("--db " + file + " screen cheques",
                                             "help\n"
                                             "set AdrockSpinEdit1 756\n"
                                             "press AdrockSpinEdit1 Tab\n"
                                             "click b_executa\n"
                                             "click B_Print\n"
                                             "talvez\n" // the faces
                                             "n\n"
                                             "Não\n" // the backs
                                             "N\n"   // the copies
                                             "S\n"   // the list of issued cheques
                                             "\x04",
                                             "cd " + folder.string() + " && " VALMO_HOST_PROGRAM);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string faces = "[confirmation] Deseja imprimir o(s) cheque(s) ? (Yes/No, Enter: ";
    for (const std::string& part :
         {std::string("screen steps (one a line, with or without \">\"; CONTROL is a component name):\n"),
          std::string("  set CONTROL TEXT          e.g. set AdrockSpinEdit1 756\n"),
          std::string("  click NAME                e.g. click b_executa\n"),
          std::string("  help                      e.g. help\n"),
          std::string("[error] \"talvez\" is no answer to this question; it takes Yes (Sim, S), No (Não, N), or "
                      "Enter for "),
          std::string("[confirmation] Deseja imprimir o(s) cheque(s) ? -> No\n"),
          std::string("[confirmation] Deseja imprimir o(s) verso(s) do(s) cheque(s) ? -> No\n"),
          std::string("[confirmation] Deseja imprimir a(s) cópia(s) de cheque(s) ? -> No\n"),
          std::string("[confirmation] Deseja imprimir a relação de cheques emitidos ? -> Yes\n"),
          std::string("[preview] Relação Cheques Emitidos -> ./preview-1.pdf\n")})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
    EXPECT_NE(run.output.find(faces), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(folder / "preview-1.pdf"));
}

// Guards the mend: the end of the input at a question answers it No and ends the steps, so every later
// question is answered No and nothing goes to the printer; the pass runs to its end and the form is closed.
TEST_F(HostTerminal, TheEndOfTheInputAtAQuestionAnswersItNoAndPrintsNothing) {
    const std::string numbered = "SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE CODIGO_ESPECIE_MOVIMENTO = "
                                 "'CHE' AND DOCUMENTO <> '-'";
    const std::string before = hosttest::QueryFile(file, numbered);
    const ProgramRun run = RunHostOnTerminal(OnPrinter("screen cheques"), "set AdrockSpinEdit1 756\n"
                                                                          "press AdrockSpinEdit1 Tab\n"
                                                                          "click b_executa\n"
                                                                          "click B_Print\n"
                                                                          "\x04");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string ended = " (the end of the input; nothing more is asked)\n";
    for (const std::string& part :
         {"[confirmation] Deseja imprimir o(s) cheque(s) ? (Yes/No, Enter: Yes) \n[confirmation] Deseja imprimir "
          "o(s) cheque(s) ? -> No" +
              ended,
          "[confirmation] Deseja imprimir o(s) verso(s) do(s) cheque(s) ? -> No" + ended,
          "[confirmation] Deseja imprimir a(s) cópia(s) de cheque(s) ? -> No" + ended,
          "[confirmation] Deseja imprimir a relação de cheques emitidos ? -> No" + ended,
          std::string("[form] Impressão dos Cheques -> Cancel\n"), std::string("screen closed: cheques\n")})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
    EXPECT_EQ(run.output.find("[printer]"), std::string::npos) << run.output;
    EXPECT_EQ(hosttest::Names(printer), std::vector<std::string>{});
    EXPECT_EQ(hosttest::QueryFile(file, numbered), before);
}

// Guards the mend: a person at the terminal accepts or declines the printer set-up; with an answers file the
// set-up is accepted without asking, as before.
TEST_F(HostTerminal, APrinterSetUpAsksThePersonOkOrCancel) {
    struct Case {
        std::string answers, typed, shown;
        size_t printed;
    };
    const std::string ask = "[printer] Printer set-up (OK/Cancel, Enter: OK) ";
    const Case cases[] = {
        {"", "Cancelar\n", ask + "[printer] Printer set-up -> Cancel\n", 0},
        {"", "talvez\nok\n",
         ask + "[error] \"talvez\" is no answer to this question; it takes OK, Cancel (Cancelar), or Enter for OK\n" +
             ask + "[printer] Printer set-up -> OK\n",
         1},
        {"", "\n", ask + "[printer] Printer set-up -> OK\n", 1},
        {"", "\x04", ask + "\n[printer] Printer set-up -> Cancel (the end of the input; nothing more is asked)\n", 0},
        {"--answers " + Write("answers.txt", "# none\n") + " ", "", "[printer] Printer set-up -> OK\n", 1},
    };
    const std::string copy = (folder / "copy.db").string();
    fs::copy_file(file, copy);
    for (const Case& c : cases) {
        fs::copy_file(copy, file, fs::copy_options::overwrite_existing);
        fs::remove_all(printer);
        fs::create_directory(printer);
        const ProgramRun run =
            RunHostOnTerminal(c.answers + OnPrinter("boletos banco_do_brasil --pdf " + (folder / "b.pdf").string()),
                              c.typed);
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << c.typed << "\n" << run.output;
        EXPECT_EQ(hosttest::Names(printer).size(), c.printed) << c.typed;
        if (c.printed) {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("titles numbered: 3\n"), std::string::npos) << run.output;
        }
    }
}

} // namespace
