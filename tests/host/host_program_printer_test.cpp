// The host program's printer hand-off as a person meets it: a printer command that fails or outlives its wait,
// a device copy that fails or outlives it, a temporary file that cannot be removed, and a recording that fails
// after the hand-off.
#include "host/demo_data.h"
#include "host/demo_documents.h"
#include "host_program_run.h"
#include "tests/host/database_rows.h"
#include "tests/platform/print/printer_gate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using hosttest::HostProgram;
using hosttest::Names;
using hosttest::QueryFile;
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

    // The job with these settings on the database (the test's own when empty), run in the test's folder with
    // its temporary files kept in a folder of the test's own; `environment` goes before the program ("PATH=... ").
    ProgramRun Job(const std::string& settings, const std::string& job, const std::string& environment = "",
                   const std::string& database = "") const {
        return RunHost("--db " + (database.empty() ? file : database) + " --settings " +
                           Write("settings.ini", settings) + " " + job,
                       "cd " + folder.string() + " && " + environment + "TMPDIR=" + temporary.string() +
                           " " VALMO_HOST_PROGRAM);
    }

    // The names the message gives after `lead`, up to the line's end (or the answer of the error dialog that
    // shows it).
    static std::string Named(const ProgramRun& run, const std::string& lead) {
        const size_t at = run.output.find(lead);
        if (at == std::string::npos) return "(not named) " + run.output;
        const size_t from = at + lead.size();
        const std::string named = run.output.substr(from, run.output.find('\n', from) - from);
        return named.substr(0, named.rfind(" -> Cancel"));
    }

    // The job's note that what went to the printer prints again if the job is run again.
    static void ExpectToldItWentToThePrinter(const ProgramRun& run) {
        EXPECT_NE(run.output.find("It went to the printer: running the job again prints it again."), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("Nothing of this job was done"), std::string::npos) << run.output;
    }

    // Updates of the column fail as on a full disk.
    void FailUpdatesOf(const std::string& table, const std::string& column) const {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        const std::string trigger = "CREATE TRIGGER full_disk BEFORE UPDATE OF " + column + " ON \"" + table +
                                    "\" BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END";
        EXPECT_EQ(sqlite3_exec(raw, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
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

// Guards the mend: what a failed printer program wrote is shown as readable text, its log keeping the bytes as
// written.
TEST_F(HostPrinter, WhatAFailedPrinterProgramWroteIsShownAsReadableText) {
    const ProgramRun run = Job(
        "VALMO_PRINTER_COMMAND=sh -c \"printf 'bad \\377\\376 bytes \\033[2J\\033[31mred'; exit 1\"\n", boletos);
    EXPECT_EQ(run.status, 2) << run.output;
    const std::vector<fs::path> left = Temporaries();
    ASSERT_EQ(left.size(), 1u) << run.output; // the program's log
    EXPECT_NE(run.output.find("[error] The printer program sh ended with exit status 1: bad \\xff\\xfe bytes "
                              "\\x1b[2J\\x1b[31mred\n(its output, byte for byte, is kept in " +
                              left[0].string() + ")\n" + kNotHandedOff),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find_first_of("\x1b\xff\xfe"), std::string::npos) << run.output;
    EXPECT_EQ(hosttest::FileText(left[0].string()), "bad \xff\xfe bytes \x1b[2J\x1b[31mred");
    EXPECT_EQ(Count(kNumbered), "0");
}

// Guards the mend: a printer program that succeeded leaves no log behind, whatever it wrote (text a person
// would read as it is or not), and the duplicatas it printed are marked.
TEST_F(HostPrinter, APrinterProgramThatSucceededLeavesNoLogWhateverItWrote) {
    const std::string outputs[] = {
        "printf 'request id is HP-1\\t(1 file(s))\\n'", // a tab, as lp's own answer holds
        "yes queued | head -c 3000",                     // more than is shown of a failure
        "printf 'queued \\033[1mbold'",                  // an escape sequence
        "printf 'fila \\377 cheia'",                     // a byte that is not UTF-8
    };
    for (const std::string& output : outputs) {
        ASSERT_EQ(RunHost("--db " + file + " init --force").status, 0);
        const ProgramRun run = Job("VALMO_PRINTER_COMMAND=sh -c \"" + output + "\"\n", "duplicatas kellomarsh");
        EXPECT_EQ(run.status, 0) << output << "\n" << run.output;
        EXPECT_NE(run.output.find("duplicatas marked: 1\n"), std::string::npos) << run.output;
        EXPECT_EQ(Temporaries(), std::vector<fs::path>{}) << output;
    }
}

// Guards the mend: a device copy runs no program found on the PATH and is waited for; one that fails, or has
// not ended at the bound, marks nothing, and one left to finish still prints the whole file.
TEST_F(HostPrinter, ADeviceCopyIsWaitedForAndOnlyItsSuccessMarksTheDuplicatas) {
    // A `cat` first on the PATH that fails and leaves a mark.
    const fs::path bin = folder / "bin";
    fs::create_directory(bin);
    Write("bin/cat", "#!/bin/sh\ntouch '" + (folder / "cat-ran").string() + "'\nexit 1\n");
    fs::permissions(bin / "cat", fs::perms::owner_all);
    const std::string path = "PATH=" + bin.string() + ":$PATH ";
    const std::string job = "duplicatas kellomarsh";

    // On a copy of the database, a copy to a plain file: the bytes the printer gets.
    const std::string copy = (folder / "copy.db").string();
    fs::copy_file(file, copy);
    const fs::path device = folder / "lp0";
    std::ofstream(device).close();
    const ProgramRun printed = Job("VALMO_PRINTER_DEVICE=" + device.string() + "\n", job, path, copy);
    EXPECT_EQ(printed.status, 0) << printed.output;
    EXPECT_NE(printed.output.find("duplicatas marked: 1\n"), std::string::npos) << printed.output;
    const std::string bytes = hosttest::FileText(device.string());
    EXPECT_EQ(bytes, hosttest::FileText((folder / "Dup.txt").string()));
    EXPECT_FALSE(fs::exists(folder / "cat-ran"));

    // A fifo whose reader, this test, reads nothing until the job has ended: the copy cannot end meanwhile.
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_NE(reader, -1);
    fcntl(reader, F_SETPIPE_SZ, 4096);
    size_t filled = 0;
    for (const std::string block(4096, 'x'); write(reader, block.data(), block.size()) > 0;)
        filled += block.size();
    while (write(reader, "x", 1) == 1)
        ++filled;

    const std::string before = Count(kDuplicatasMarked);
    const std::string notMarked = "\nNenhuma duplicata foi marcada como impressa.";
    const std::pair<std::string, std::string> cases[] = {
        {"VALMO_PRINTER_DEVICE=/dev/full\n",
         "The copy to the printer device /dev/full failed: No space left on device" + notMarked},
        {"VALMO_PRINTER_DEVICE=" + fifo.string() + "\nVALMO_PRINTER_TIMEOUT=1\n",
         "The copy to the printer device " + fifo.string() +
             " had not ended after 1 second (the setting VALMO_PRINTER_TIMEOUT); it was left to finish, so the "
             "printout may still come out" +
             notMarked},
    };
    for (const auto& [settings, error] : cases) {
        const ProgramRun run = Job(settings, job, path);
        EXPECT_EQ(run.status, 2) << settings << run.output;
        EXPECT_NE(run.output.find(error), std::string::npos) << run.output;
        EXPECT_EQ(Count(kDuplicatasMarked), before) << settings;
        EXPECT_EQ(Temporaries(), std::vector<fs::path>{}) << settings;
    }
    EXPECT_FALSE(fs::exists(folder / "cat-ran"));

    // The copy left to finish ends once the fifo is read.
    std::string read;
    std::array<char, 4096> buffer{};
    for (pollfd ready{reader, POLLIN, 0}; read.size() < filled + bytes.size() && poll(&ready, 1, 60000) == 1;)
        if (const ssize_t n = ::read(reader, buffer.data(), buffer.size()); n > 0)
            read.append(buffer.data(), static_cast<size_t>(n));
    close(reader);
    ASSERT_GE(read.size(), filled);
    EXPECT_EQ(read.substr(filled), bytes);
}

// Guards the mend: a command still running at the bound fails the hand-off and is left to finish, writing to a
// log of its own, so that the host's output, read here through a pipe, ends with the host while the program
// still runs; its file goes after it.
TEST_F(HostPrinter, APrinterCommandStillRunningAtTheBoundNumbersNothingAndHoldsNoneOfTheHostsOutput) {
    const fs::path gate = folder / "gate";
    const int openGate = printtest::OpenGate(gate); // the program waits on this test
    ASSERT_NE(openGate, -1);
    // Were the program's output the host's, reading the host's to its end would wait for the gate.
    const ProgramRun run = Job("VALMO_PRINTER_COMMAND=sh -c \"echo queued; echo slow printer >&2; read line < '" +
                                   gate.string() + "'; cp \"\"$0\"\" '" + printer.string() +
                                   "'\"\nVALMO_PRINTER_TIMEOUT=1\n",
                               boletos);
    EXPECT_EQ(run.status, 2) << run.output;
    const std::vector<fs::path> left = Temporaries();
    ASSERT_EQ(left.size(), 2u); // the printer file and the program's log
    const fs::path log = left[0].extension() == ".log" ? left[0] : left[1];
    EXPECT_NE(run.output.find("[error] The printer program sh had not ended after 1 second (the setting "
                              "VALMO_PRINTER_TIMEOUT); it was left to finish, so the printout may still come out; "
                              "its output goes to " +
                              log.string() + "\n" + std::string(kNotHandedOff)),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("queued"), std::string::npos) << run.output;
    EXPECT_EQ(Count(kNumbered), "0");

    ASSERT_TRUE(printtest::ReleaseGateAndAwaitRemoval(openGate, temporary));
    EXPECT_EQ(Printed(), 1u);
    EXPECT_EQ(Temporaries(), std::vector<fs::path>{log});
    EXPECT_EQ(hosttest::FileText(log.string()), "queued\nslow printer\n");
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
// without its number (the run records its titles together, so all of them).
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
    for (size_t i = 0; i < titles.size(); ++i)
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
    EXPECT_EQ(Count(kNumbered), "0");
    EXPECT_NE(run.output.find("Os boletos foram enviados à impressora, mas estes títulos não foram numerados nem "
                              "marcados como impressos: " +
                              expected + ".\n"),
              std::string::npos)
        << run.output;    ExpectToldItWentToThePrinter(run);
}

// Guards the mend: each cheque whose face went to the printer and whose number could not be recorded (the
// pass records its numbers together, so none of them) is named with the number it was printed with, its payee
// and its amount as the face shows them.
TEST_F(HostPrinter, ChequeFacesHandedOffButNotRecordedAreNamedWithTheirNumbersPayeesAndAmounts) {
    constexpr const char* kNumberedCheques = "SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE "
                                             "CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND DOCUMENTO <> '-'";
    const std::string before = Count(kNumberedCheques);
    // The last cheque's number fails as on a full disk.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    const char* trigger = "CREATE TRIGGER full_disk BEFORE UPDATE OF DOCUMENTO ON \"VALMO_FIN.MOVIMENTO_BANCARIO\" "
                          "WHEN NEW.SEQUENCIAL_MOVIMENTO_BANCARIO = 7003 BEGIN SELECT RAISE(ABORT, 'database or disk "
                          "is full'); END";
    EXPECT_EQ(sqlite3_exec(raw, trigger, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
    const ProgramRun run = Job("VALMO_PRINTER_FOLDER=" + printer.string() + "\n",
                               "--answers " + Write("answers.txt", "Deseja imprimir o(s) cheque(s) = Sim\n"
                                                                   "verso(s) = Não\n"
                                                                   "cópia(s) = Não\n"
                                                                   "relação de cheques = Não\n"
                                                                   "> set AdrockSpinEdit1 756\n"
                                                                   "> press AdrockSpinEdit1 Tab\n"
                                                                   "> click b_executa\n"
                                                                   "> click B_Print\n") +
                                   " screen cheques");
    ASSERT_EQ(Printed(), 1u) << run.output;
    EXPECT_EQ(Count(kNumberedCheques), before);
    const std::string list = Named(
        run, "Os cheques foram enviados à impressora, mas o número e o nominal destes cheques não foram gravados: ");
    ASSERT_TRUE(list.ends_with(").")) << list;
    const std::string faces = hosttest::FileText((printer / Names(printer)[0]).string());
    int cheques = 0, previous = 0;
    for (size_t from = 0; from < list.size(); ++cheques) {
        const size_t open = list.find(" (", from), close = list.find(')', open);
        const int number = std::stoi(list.substr(from, open - from));
        const std::string cheque = list.substr(open + 2, close - open - 2);
        const std::string payee = cheque.substr(0, cheque.rfind(", R$ "));
        const std::string amount = cheque.substr(cheque.rfind("R$ ") + 3);
        EXPECT_TRUE(previous == 0 || number == previous + 1) << list;
        EXPECT_NE(faces.find(payee + "*"), std::string::npos) << payee;
        EXPECT_NE(faces.find("(" + amount + ")"), std::string::npos) << amount;
        previous = number;
        from = close + 3; // past "), "
    }
    EXPECT_EQ(cheques, 3) << list;
    ExpectToldItWentToThePrinter(run);
}

// A printer command that copies the file into the printer folder and then has another session ask for the
// database's write lock, which it holds, once it has it, until the test lets it go: the printer took the job
// while another clerk's session waits for the database.
class HeldDatabase : public HostPrinter {
protected:
    HeldDatabase() : openGate(printtest::OpenGate(gate)) {
        EXPECT_NE(openGate, -1);
        // The holder waits for the lock it takes; the probe, which does not wait, fails once it is held.
        Write("hold.sh", "cp \"$1\" '" + printer.string() +
                             "'\n"
                             "{ echo '.timeout 60000'; echo 'BEGIN IMMEDIATE;'; read line < '" +
                             gate.string() + "'; echo 'ROLLBACK;'; } | sqlite3 '" + file +
                             "' >/dev/null 2>&1 &\n"
                             "while sqlite3 '" +
                             file + "' 'BEGIN IMMEDIATE; ROLLBACK;' >/dev/null 2>&1; do sleep 0.01; done\n");
    }
    ~HeldDatabase() override { ReleaseTheDatabase(); }

    ProgramRun HeldJob(const std::string& job, const std::string& answers = "") const {
        std::string line = "--db " + file + " --settings " +
                           Write("settings.ini", "VALMO_PRINTER_COMMAND=sh " + (folder / "hold.sh").string() + "\n");
        if (!answers.empty()) line += " --answers " + Write("answers.txt", answers);
        return RunHost(line + " " + job, "TMPDIR=" + temporary.string() + " " VALMO_HOST_PROGRAM);
    }
    // Lets the holder roll back and waits until the lock is free again.
    void ReleaseTheDatabase() {
        if (openGate == -1) return;
        EXPECT_EQ(write(openGate, "go\n", 3), 3);
        close(openGate);
        openGate = -1;
        const std::string free =
            "until sqlite3 '" + file + "' 'BEGIN IMMEDIATE; ROLLBACK;' >/dev/null 2>&1; do sleep 0.01; done";
        EXPECT_EQ(std::system(free.c_str()), 0);
    }

    const fs::path gate = folder / "gate";
    int openGate;
};

constexpr const char* kDuplicatasNotMarked =
    "As duplicatas foram enviadas à impressora, mas estes títulos não foram marcados como impressos: ";
// Guards the mend: duplicatas that went to the printer and could not be marked afterwards are named (the
// file's are marked together, so all of them).
TEST_F(HostPrinter, DuplicatasOfThePrinterFileHandedOffButNotMarkedAreNamed) {
    const std::string before = Count(kDuplicatasMarked);
    FailUpdatesOf("VALMO_FIN.TITULO_RECEBER", "SITUACAO_DUPLICATA");
    const ProgramRun run = Job("VALMO_PRINTER_FOLDER=" + printer.string() + "\n", "duplicatas kellomarsh");
    EXPECT_EQ(run.status, 2) << run.output;
    ASSERT_EQ(Printed(), 1u);
    EXPECT_EQ(Count(kDuplicatasMarked), before);
    // Every duplicata of the file, in its order: the number stands on line 10 of each block of 36.
    std::istringstream lines(hosttest::FileText((printer / "Dup.txt").string()));
    std::string expected;
    int number = 0;
    for (std::string line; std::getline(lines, line);)
        if (++number % 36 == 10) {
            std::istringstream words(line);
            std::string word, titulo;
            for (int i = 0; i < 3 && words >> word; ++i)
                titulo = word;
            expected += (expected.empty() ? "" : ", ") + titulo;
        }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Named(run, kDuplicatasNotMarked), expected + ".");
    ExpectToldItWentToThePrinter(run);
}

TEST_F(HostPrinter, ADuplicataOfThePrintComponentHandedOffButNotMarkedIsNamed) {
    const std::string first = QueryFile(file, "SELECT NUMERO_TITULO FROM VALMO_FIN.TITULO_RECEBER WHERE "
                                              "SEQUENCIAL_TITULO_RECEBER = (SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM "
                                              "VALMO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'G')");
    ASSERT_FALSE(first.empty());
    const std::string before = Count(kDuplicatasMarked);
    FailUpdatesOf("VALMO_FIN.TITULO_RECEBER", "SITUACAO_DUPLICATA");
    const ProgramRun run = Job("VALMO_PRINTER_FOLDER=" + printer.string() + "\n", "duplicatas brolvaten");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(Printed(), 1u); // the first title's job; the export ends with its error
    EXPECT_EQ(Count(kDuplicatasMarked), before);
    EXPECT_EQ(Named(run, kDuplicatasNotMarked), first.substr(0, first.size() - 1) + ".");
    ExpectToldItWentToThePrinter(run);
}

// Guards the mend: a printout holds the write lock from its set-up to its recording, so another session that
// asks for it while the job is at the printer waits, and everything printed is recorded.
TEST_F(HeldDatabase, AnotherSessionAskingForTheLockAtTheHandOffWaitsUntilThePrintoutIsRecorded) {
    struct Case {
        std::string job;
        const char* recorded; // a count of what the job records
        std::string count;
        const char* said;
    };
    const Case cases[] = {
        {boletos, kNumbered, "3", "titles numbered: 3\n"},
        {"duplicatas kellomarsh", kDuplicatasMarked, "1", "duplicatas marked: 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        ASSERT_EQ(RunHost("--db " + file + " init --force").status, 0);
        fs::remove_all(printer);
        fs::create_directory(printer);
        if (openGate == -1) {
            fs::remove(gate);
            openGate = printtest::OpenGate(gate);
        }
        const ProgramRun run = HeldJob(c.job);
        ReleaseTheDatabase();
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_GE(Printed(), 1u);
        EXPECT_EQ(Count(c.recorded), c.count);
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("It went to the printer"), std::string::npos) << run.output;
    }
}

} // namespace
