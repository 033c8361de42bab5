// The host program's printer hand-off as a person meets it: a printer command that fails or outlives its wait,
// a temporary file that cannot be removed, and a recording that fails after the hand-off.
#include "host/demo_data.h"
#include "host/demo_documents.h"
#include "host_program_run.h"
#include "tests/host/database_rows.h"
#include "tests/platform/print/printer_gate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

namespace fs = std::filesystem;

constexpr const char* kNumbered = "SELECT COUNT(*) FROM VALMO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'";
constexpr const char* kDuplicatasMarked =
    "SELECT COUNT(*) FROM VALMO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I'";
constexpr const char* kNotHandedOff = "Nenhum título foi numerado nem marcado como impresso.";

class HostPrinter : public HostProgram {
protected:
    HostPrinter() {
        fs::create_directory(temporary);
        fs::create_directory(printer);
        EXPECT_EQ(RunHost("--db " + file + " init").status, 0);
    }

    std::string Count(const std::string& sql) const {
        db::TDatabase database(nullptr);
        host::OpenHostDatabase(database, file);
        return hosttest::QueryRows(database, sql).at(0);
    }

    // The job with these settings, its temporary files kept in a folder of the test's own.
    ProgramRun Job(const std::string& settings, const std::string& job) const {
        return RunHost("--db " + file + " --settings " + Write("settings.ini", settings) + " " + job,
                       "TMPDIR=" + temporary.string() + " " VALMO_HOST_PROGRAM);
    }

    std::vector<fs::path> Temporaries() const { return {fs::directory_iterator(temporary), {}}; }
    size_t Printed() const { return static_cast<size_t>(std::distance(fs::directory_iterator(printer), {})); }

    const fs::path temporary = folder / "tmp";
    const fs::path printer = folder / "printer";
    const std::string boletos = "boletos banco_do_brasil --pdf " + (folder / "b.pdf").string();
};

// Guards the mend: a printer command is waited for, and only its success lets the titles be numbered.
TEST_F(HostPrinter, APrinterCommandThatFailsNumbersAndMarksNothing) {
    struct Case {
        std::string command, job, error, marked;
    };
    const Case cases[] = {
        {"false", boletos, "The printer program false ended with exit status 1\n" + std::string(kNotHandedOff),
         kNumbered},
        {"sh -c \"kill -TERM $$\"", boletos,
         "The printer program sh was ended by signal 15 (Terminated)\n" + std::string(kNotHandedOff), kNumbered},
        {"false", "duplicatas kellomarsh", "ended with exit status 1\nNenhuma duplicata foi marcada como impressa.",
         kDuplicatasMarked},
        {"false", "duplicatas brolvaten", "ended with exit status 1\nA duplicata ", kDuplicatasMarked},
    };
    for (const Case& c : cases) {
        const std::string before = Count(c.marked);
        const ProgramRun run = Job("VALMO_PRINTER_COMMAND=" + c.command + "\n", c.job);
        EXPECT_EQ(run.status, 2) << c.job << "\n" << run.output;
        EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
        EXPECT_EQ(Count(c.marked), before) << c.job;
        EXPECT_EQ(Temporaries(), std::vector<fs::path>{}) << c.job;
    }
    // The same job with a command that succeeds, whose temporary file goes once it has ended.
    const ProgramRun run = Job("VALMO_PRINTER_COMMAND=cp -t " + printer.string() + "\n", boletos);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("titles numbered: 3\n"), std::string::npos) << run.output;
    EXPECT_EQ(Printed(), 1u);
    EXPECT_EQ(Temporaries(), std::vector<fs::path>{});
}

// A command still running at the bound fails the hand-off; it is left to finish, and its file goes after it.
TEST_F(HostPrinter, APrinterCommandStillRunningAtTheBoundNumbersNothingAndIsLeftToFinish) {
    const fs::path gate = folder / "gate";
    const int openGate = printtest::OpenGate(gate); // the program waits on this test
    ASSERT_NE(openGate, -1);
    // The program lets go of the host's output at once, so that the test reads the host's end.
    const ProgramRun run = Job("VALMO_PRINTER_COMMAND=sh -c \"exec >/dev/null 2>&1; read line < '" + gate.string() +
                                   "'; cp \"\"$0\"\" '" + printer.string() + "'\"\nVALMO_PRINTER_TIMEOUT=1\n",
                               boletos);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("[error] The printer program sh had not ended after 1 second (the setting "
                              "VALMO_PRINTER_TIMEOUT); it was left to finish, so the printout may still come out\n" +
                              std::string(kNotHandedOff)),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Count(kNumbered), "0");
    ASSERT_EQ(Temporaries().size(), 1u);

    ASSERT_TRUE(printtest::ReleaseGateAndAwaitRemoval(openGate, temporary));
    EXPECT_EQ(Printed(), 1u);
    EXPECT_EQ(Temporaries(), std::vector<fs::path>{});
}

// A temporary file left after a hand-off that worked is named; the titles are numbered and the job succeeds.
TEST_F(HostPrinter, ATemporaryFileThatCannotBeRemovedIsNamedAndTheTitlesAreNumbered) {
    // The program leaves a non-empty folder where the file was, which a removal cannot take.
    const ProgramRun run = Job("VALMO_PRINTER_COMMAND=sh -c \"cp \"\"$0\"\" '" + printer.string() +
                                   "'; rm \"\"$0\"\"; mkdir \"\"$0\"\"; touch \"\"$0\"\"/x\"\n",
                               boletos);
    EXPECT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(Temporaries().size(), 1u);
    EXPECT_NE(run.output.find("[warning] The printer's temporary file " + Temporaries()[0].string() +
                              " could not be removed (Directory not empty); it may be deleted by hand\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("titles numbered: 3\n"), std::string::npos) << run.output;
    EXPECT_EQ(Printed(), 1u);
}

// Guards the mend: a recording that fails after the hand-off names each title that went to the printer
// without its number.
TEST_F(HostPrinter, ARecordingThatFailsAfterTheHandOffNamesEachTitleNotRecorded) {
    // The titles as the job takes them, and the bank numbers it gives them.
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file);
    const std::vector<std::string> titles = hosttest::QueryRows(
        database, "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO FROM VALMO_FIN.TITULO_RECEBER "
                  "WHERE CODIGO_EMPRESA = 1 AND SITUACAO IS NULL AND CODIGO_BANCO = " +
                      std::to_string(host::kDemoBoletoBancoDoBrasil) + " ORDER BY NUMERO_TITULO");
    const int first = std::stoi(hosttest::QueryRows(
        database, "SELECT NVL(MAX(NUMERO_TITULO_BANCO), 0) + 1 FROM VALMO_FIN.TITULO_RECEBER").at(0));
    database.Close();
    ASSERT_EQ(titles.size(), 3u);
    std::string expected;
    for (size_t i = 2; i < titles.size(); ++i)
        expected += (expected.empty() ? "" : ", ") + titles[i].substr(titles[i].find('|') + 1) +
                    " (número bancário " + std::to_string(first + static_cast<int>(i)) + ")";

    // The third title's update fails as on a full disk.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    const std::string trigger = "CREATE TRIGGER full_disk BEFORE UPDATE OF SITUACAO ON \"VALMO_FIN.TITULO_RECEBER\" "
                                "WHEN NEW.SEQUENCIAL_TITULO_RECEBER = " +
                                titles[2].substr(0, titles[2].find('|')) +
                                " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END";
    EXPECT_EQ(sqlite3_exec(raw, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);

    const ProgramRun run = Job("VALMO_PRINTER_FOLDER=" + printer.string() + "\n", boletos);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(Printed(), 1u);
    EXPECT_EQ(Count(kNumbered), "2");
    EXPECT_NE(run.output.find("Os boletos foram enviados à impressora, mas estes títulos não foram numerados nem "
                              "marcados como impressos: " +
                              expected + ".\n"),
              std::string::npos)
        << run.output;
}

} // namespace
