// Host programs that meet another session on their database file: a sequence draw of its own waits for the
// other session's write and says, once the wait runs out, that the database is busy; init --force leaves a
// database that another session has open as it was; of two inits at once, the second to finish is refused.
#include "fault_runs.h"
#include "host_program_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using hosttest::HostOnTerminal;
using hosttest::ProgramRun;
using hosttest::RunHost;

using BusySessions = hosttest::HostProgramOnDemo;
using FreshFolder = hosttest::HostProgram;

std::string Prompt(const std::string& form) { return "[step] " + form + "> "; }

// How often the traced program found the write-ahead log's write lock taken (a writer's attempt).
size_t RefusedWriteLocks(const std::string& trace) {
    std::ifstream in(trace);
    size_t refused = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("l_start=120, l_len=1}) = -1 EAGAIN") != std::string::npos) ++refused;
    return refused;
}

// Draws the new credits' next number.
long long DrawCredit(const std::string& file) {
    return std::stoll(hosttest::QueryFile(file, "SELECT valmo_fin.sq_credito_indefinido.NEXTVAL FROM DUAL"));
}

// Guards the mend: the new credit's number is drawn by a statement of its own, which waits for another
// session's write as every writer does instead of being refused at once as a sequence that does not exist;
// when the other session keeps the database past the wait, the busy database is the error, with the note.
TEST_F(BusySessions, NovoWaitsForAnotherSessionsWriteAndOnceTheWaitRunsOutSaysTheDatabaseIsBusy) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
    const std::string steps = "> set Edit2 12345-6\n> press Edit2 Tab\n";
    const long long before = DrawCredit(file);
    std::optional<hosttest::HeldWriteTransaction> other(std::in_place, file);
    // Held all along: the draw waits out the busy timeout and draws nothing.
    const ProgramRun refused = RunWithAnswers("screen creditos", steps + "> click B_Novo\n");
    EXPECT_NE(refused.output.find("[form] Mensagem\nORA-00054: resource busy and acquire with NOWAIT specified or "
                                  "timeout expired (the database " +
                                  file +
                                  " is held by another session's unsaved work)\nNenhum número da sequência "
                                  "valmo_fin.sq_credito_indefinido foi tirado; faça de novo quando a outra sessão "
                                  "tiver gravado ou deixado o seu trabalho."),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.output.find("não existe"), std::string::npos) << refused.output;
    // Released once the draw waits for it: the new credit gets its number.
    const std::string trace = (folder / "locks.trace").string();
    // LeakSanitizer, in a sanitized build, cannot run under the tracer.
    HostOnTerminal b("--db " + file + " screen creditos",
                     "strace -f -qq -e trace=fcntl -o " + trace + " env ASAN_OPTIONS=detect_leaks=0 " +
                         VALMO_HOST_PROGRAM);
    b.WaitFor(Prompt("F_Identificacao_Credito"));
    for (const char* step : {"set Edit2 12345-6", "press Edit2 Tab"}) {
        b.Type(step);
        b.WaitFor(Prompt("F_Identificacao_Credito"));
    }
    const size_t attempts = RefusedWriteLocks(trace);
    b.Type("click B_Novo");
    for (int polls = 0; RefusedWriteLocks(trace) == attempts && polls < 6000; ++polls)
        usleep(10000);
    other.reset();
    const std::string opened = b.WaitFor(Prompt("F_Identificacao_Credito_Detalhe"));
    EXPECT_EQ(opened.find("[form] Mensagem"), std::string::npos) << opened;
    const ProgramRun ended = b.End();
    EXPECT_EQ(ended.status, 0) << ended.output;
    // One number went to the new credit, none to the refused draw.
    EXPECT_EQ(DrawCredit(file), before + 2);
}

// A Novo refused by the busy database leaves no half-begun credit behind: once the other session has gone, the
// same clerk's next Novo opens a new credit. The job, which met the error, ends with 2.
TEST_F(BusySessions, ANovoRefusedWhileTheDatabaseWasBusyCanBeClickedAgain) {
    std::optional<hosttest::HeldWriteTransaction> other(std::in_place, file);
    HostOnTerminal b("--db " + file + " screen creditos");
    b.WaitFor(Prompt("F_Identificacao_Credito"));
    for (const char* step : {"set Edit2 12345-6", "press Edit2 Tab"}) {
        b.Type(step);
        b.WaitFor(Prompt("F_Identificacao_Credito"));
    }
    b.Type("click B_Novo");
    b.WaitFor(Prompt("F_Erro"));
    b.Type("click SpeedButton1");
    b.WaitFor(Prompt("F_Identificacao_Credito"));
    other.reset();
    b.Type("click B_Novo");
    const std::string opened = b.WaitFor(Prompt("F_Identificacao_Credito_Detalhe"));
    EXPECT_EQ(opened.find("[form] Mensagem"), std::string::npos) << opened;
    const ProgramRun ended = b.End();
    EXPECT_EQ(ended.status, 2) << ended.output;
}

// Guards the mend: init --force leaves a database that another session has open as it was, whether that
// session has read it (and holds its lock) or has only opened it, as a sqlite3 shell does at its start.
TEST_F(BusySessions, InitForceRefusesADatabaseThatAnotherSessionHasOpen) {
    struct Holder {
        std::string name, arguments, program, ready;
        std::vector<std::string> steps;
    };
    const Holder holders[] = {
        {"a sqlite3 shell that opened the file", file, "sqlite3", "sqlite> ", {}},
        {"a sqlite3 shell that read it", file, "sqlite3", "sqlite> ", {"SELECT COUNT(*) FROM \"DUAL\";"}},
        {"a clerk at the credit screen", "--db " + file + " screen creditos", VALMO_HOST_PROGRAM,
         Prompt("F_Identificacao_Credito"), {}},
    };
    const std::string refusal = "The database file " + file + " is open in another session; close it first.\n";
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.name);
        const std::string before = hosttest::FileText(file);
        HostOnTerminal holder(h.arguments, h.program);
        holder.WaitFor(h.ready);
        for (const std::string& step : h.steps) {
            holder.Type(step);
            holder.WaitFor(h.ready);
        }
        const ProgramRun init = RunHost("--db " + file + " init --force");
        EXPECT_EQ(init.status, 1) << init.output;
        EXPECT_EQ(init.output, refusal);
        EXPECT_EQ(hosttest::FileText(file), before);
        holder.End();
    }
    const ProgramRun init = RunHost("--db " + file + " init --force");
    EXPECT_EQ(init.status, 0) << init.output;
}

// Guards the mend: the new database takes the file's name only where no file is, even one that appeared
// while it was built: the init held before its rename is refused once another init has made the file.
TEST_F(FreshFolder, OfTwoInitsAtOnceTheSecondToFinishLeavesTheFirstsDatabase) {
    hosttest::HeldRun first(folder, {"--db", file, "init"}, "renameat2 .init-");
    ASSERT_TRUE(first.Held()) << first.Output();
    const ProgramRun second = RunHost("--db " + file + " init");
    ASSERT_EQ(second.status, 0) << second.output;
    const std::string made = hosttest::FileText(file);
    const ProgramRun late = first.Release();
    EXPECT_EQ(late.status, 1) << late.output;
    EXPECT_NE(late.output.find("The database file " + file + " exists; use init --force to replace it\n"),
              std::string::npos)
        << late.output;
    EXPECT_EQ(late.output.find("database created"), std::string::npos) << late.output;
    EXPECT_EQ(hosttest::FileText(file), made);
    for (const std::string& name : hosttest::Names(folder))
        EXPECT_EQ(name.find(".init-"), std::string::npos) << name;
}

} // namespace
