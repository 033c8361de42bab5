// The answers file as the host program reads it: where a line is split, an answer that leaves its question
// standing, and the host's own closing of a screen after the last step.
#include "host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::RunHost;

namespace fs = std::filesystem;

// The credit of 1.500,00 opened on its devolutions tab, a devolution of 100,00 typed into its dialog and
// left there unsaved.
const std::string kUnsavedDevolution = "> set Edit2 12345-6\n"
                                       "> click AdrockDateTimeEdit1\n"
                                       "> tick CheckBox1\n"
                                       "> set AdrockDateTimeEdit1 01/12/2026\n"
                                       "> set AdrockDateTimeEdit2 31/12/2026\n"
                                       "> click b_executa\n"
                                       "> rows DBGrid1 1\n"
                                       "> click B_Altera\n"
                                       "> choose PageControl1 Devoluções Créditos\n"
                                       "> click b_addDevolucao\n"
                                       "> set DBEdit5 21\n"
                                       "> set DBEdit7 DV900\n"
                                       "> set cxDBDateEdit1 16/12/2026\n"
                                       "> set DBEdit1 100\n"
                                       "> set DBEdtEmpenho 7\n"
                                       "> set DBEdit2 coop sao joao\n";

const char* const kDevolutions = "SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'DV900'";

class HostAnswers : public hosttest::HostProgram {
protected:
    HostAnswers() { EXPECT_EQ(RunHost("--db " + file + " init").status, 0); }

    // The remessa file that payment 1 gets today, written from a copy of the database: on the test's own
    // database that name is then taken.
    std::string TakenRemessa() const {
        const std::string copy = (folder / "copy.db").string();
        fs::copy_file(file, copy);
        const ProgramRun run = RunHost("--db " + copy + " pay cnab240 1");
        EXPECT_EQ(run.status, 0) << run.output;
        std::istringstream lines(run.output);
        std::string path;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with((folder / "remessa").string())) path = line;
        EXPECT_TRUE(fs::exists(path)) << run.output;
        return path;
    }
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// An answer that leaves its question standing would have the job ask it for ever; the line's 1000th answer
// with no screen step in between stops the job instead.
TEST_F(HostAnswers, AnAnswerThatLeavesItsQuestionStandingStopsTheJobNamingItsLine) {
    const std::string taken = TakenRemessa();
    struct Case {
        std::string name, answers, job, asked;
    };
    const Case cases[] = {
        {"a screen the host cannot close", "Dados alterados = Cancel\n" + kUnsavedDevolution, "screen creditos",
         "[confirmation] Dados alterados. Deseja gravar o registro? -> Cancel\n"},
        {"a taken file name chosen again", "Open = " + taken + "\n", "pay cnab240 1", "[file] Open -> " + taken + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunWithAnswers(c.job, c.answers);
        EXPECT_EQ(run.status, 2);
        const std::string line = c.answers.substr(0, c.answers.find('\n'));
        EXPECT_NE(run.output.find("[error] Answers line 1 (" + line +
                                  "): it answered 1000 questions with no screen step in between, so its answer "
                                  "leaves the question standing; the job stops\n"),
                  std::string::npos)
            << run.output.substr(run.output.size() - std::min<size_t>(run.output.size(), 2000));
        EXPECT_EQ(Count(run.output, c.asked), 999u);
    }
    EXPECT_EQ(hosttest::QueryFile(file, kDevolutions), "0\n");
}

// Guards the mend: the closing after the last step took the question's default (Yes) and saved what no step
// asked to save.
TEST_F(HostAnswers, TheHostsClosingAfterTheLastStepSavesNothingNoLineAskedFor) {
    struct Case {
        std::string answers;
        std::string answered;
        std::string devolutions;
    };
    const Case cases[] = {
        {"", "[confirmation] Dados alterados. Deseja gravar o registro? -> No (the host closes the form after the "
             "last step; no step asked for it)\n",
         "0\n"},
        {"Deseja gravar o registro? = Yes\n", "[confirmation] Dados alterados. Deseja gravar o registro? -> Yes\n",
         "1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        const ProgramRun run = RunWithAnswers("screen creditos", c.answers + kUnsavedDevolution);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("[form] Detalhes Devolução Crédito -> Cancel\n" + c.answered), std::string::npos)
            << run.output;
        EXPECT_EQ(hosttest::QueryFile(file, kDevolutions), c.devolutions);
    }
}

// An answer may hold "=": the line is split at its first " = ", or at its first "=" when it has none.
TEST_F(HostAnswers, ALineIsSplitAtItsFirstEqualsSign) {
    const std::string pristine = (folder / "pristine.db").string();
    fs::copy_file(file, pristine);
    const std::string taken = TakenRemessa();
    for (const char* separator : {" = ", "="}) {
        // Each on the database as it was, whose payment 1 meets the taken name.
        fs::copy_file(pristine, file, fs::copy_options::overwrite_existing);
        const std::string chosen = (folder / "remessa" / (std::string("PG") + separator + "1.REM")).string();
        SCOPED_TRACE(chosen);
        const ProgramRun run = RunWithAnswers("pay cnab240 1", std::string("Open") + separator + chosen + "\n");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("[file] Open -> " + chosen + "\n"), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(chosen));
    }
    EXPECT_TRUE(fs::exists(taken));
    EXPECT_NE(RunHost("--help").output.find("\" = \" (at its first \"=\" when it has no \" = \"), so ANSWER may hold \"=\""),
              std::string::npos);
}

} // namespace
