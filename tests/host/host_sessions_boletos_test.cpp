// Two clerks printing the boletos of the same titles on one database, each a host program on a terminal held at
// its printer set-up: a run prints and numbers only the titles still as it read them when it began.
#include "host_sessions_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using hosttest::HostOnTerminal;
using hosttest::ProgramRun;

class BoletoSessions : public hosttest::HostSessionsPrinter {
protected:
    // A clerk printing the Banco do Brasil boletos, held at the printer set-up.
    std::unique_ptr<HostOnTerminal> Clerk(const std::string& pdf) const {
        auto clerk = ClerkRunning("boletos banco_do_brasil --pdf " + (folder / pdf).string());
        clerk->WaitFor("[printer] Printer set-up");
        return clerk;
    }

    // Accepts the set-up; what the run showed to its end.
    static ProgramRun Accept(HostOnTerminal& clerk) {
        clerk.Type("OK");
        clerk.WaitFor("titles numbered: ");
        return clerk.End();
    }

    std::string Titles() const {
        return hosttest::QueryFile(file, "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, SITUACAO FROM "
                                         "VALMO_FIN.TITULO_RECEBER WHERE CODIGO_BANCO = 1 ORDER BY 1");
    }
};

constexpr const char* kByAnotherSession = "[warning] Estes títulos foram numerados ou marcados como impressos por outra "
                                          "sessão depois que a lista foi lida e não foram impressos nem numerados de "
                                          "novo: ";

// Guards the mends: clerk A's run, begun while clerk B's run of two of its three titles waited at its set-up,
// prints and numbers only the third, with the bank number of its place in A's run, names the two and counts
// the one; B's run is as one clerk's.
TEST_F(BoletoSessions, ARunPrintsAndNumbersOnlyTheTitlesAnotherSessionHasNotPrinted) {
    // B's list lacks the third title, which is taken out of its selection while B reads it.
    hosttest::RunSql(file, "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO = 'X' WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    auto b = Clerk("b.pdf");
    hosttest::RunSql(file, "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    auto a = Clerk("a.pdf");

    const ProgramRun ofB = Accept(*b);
    EXPECT_EQ(ofB.status, 0) << ofB.output;
    EXPECT_NE(ofB.output.find("titles numbered: 2\n"), std::string::npos) << ofB.output;
    EXPECT_EQ(ofB.output.find("[warning]"), std::string::npos) << ofB.output;
    ASSERT_EQ(Titles(), "6001\t1\tI\n6002\t2\tI\n6003\t\t\n");

    const ProgramRun ofA = Accept(*a);
    EXPECT_EQ(ofA.status, 0) << ofA.output;
    EXPECT_NE(ofA.output.find(std::string(kByAnotherSession) +
                              "004512-1 (número bancário 1), 004513-1 (número bancário 2)."),
              std::string::npos)
        << ofA.output;
    EXPECT_NE(ofA.output.find("titles numbered: 1\n"), std::string::npos) << ofA.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "a.pdf"));
    EXPECT_EQ(Titles(), "6001\t1\tI\n6002\t2\tI\n6003\t3\tI\n");
    const std::vector<std::string> printed = Printouts();
    ASSERT_EQ(printed.size(), 2u);
    const std::string& ofAPrinted = printed[0].find("004514-1") != std::string::npos ? printed[0] : printed[1];
    const std::string& ofBPrinted = &ofAPrinted == &printed[0] ? printed[1] : printed[0];
    EXPECT_NE(ofAPrinted.find("004514-1"), std::string::npos);
    EXPECT_EQ(ofAPrinted.find("004512-1"), std::string::npos);
    EXPECT_EQ(ofAPrinted.find("004513-1"), std::string::npos);
    EXPECT_NE(ofBPrinted.find("004512-1"), std::string::npos);
    EXPECT_NE(ofBPrinted.find("004513-1"), std::string::npos);
    EXPECT_EQ(ofBPrinted.find("004514-1"), std::string::npos);
}

// Guards the mend: when its PDF cannot be written once the boletos went to the printer, a run names the titles
// it printed and numbered itself, not those another session numbered while it waited at its set-up.
TEST_F(BoletoSessions, APdfThatCannotBeWrittenNamesOnlyTheTitlesTheRunNumbered) {
    // B's list lacks the third title, which is taken out of its selection while B reads it.
    hosttest::RunSql(file, "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO = 'X' WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    auto b = Clerk("b.pdf");
    hosttest::RunSql(file,
                     "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    std::filesystem::create_directory(folder / "gone");
    auto a = Clerk("gone/a.pdf");
    ASSERT_EQ(Accept(*b).status, 0);
    std::filesystem::remove_all(folder / "gone");

    a->Type("OK");
    a->WaitFor("[error] ");
    const ProgramRun ofA = a->End();
    EXPECT_EQ(ofA.status, 2) << ofA.output;
    EXPECT_NE(ofA.output.find("\nThe boletos were printed and numbered: 004514-1.\n"), std::string::npos) << ofA.output;
    EXPECT_EQ(Titles(), "6001\t1\tI\n6002\t2\tI\n6003\t3\tI\n");
    EXPECT_EQ(Printouts().size(), 2u);
}

// Guards the mends: a run whose titles another session printed while it waited at its set-up prints nothing,
// numbers nothing again and names them all, and ends as a run with nothing to print: it numbered none, exit
// status 1, no PDF.
TEST_F(BoletoSessions, ARunWhoseTitlesAnotherSessionPrintedPrintsNothing) {
    auto a = Clerk("a.pdf");
    auto b = Clerk("b.pdf");
    const ProgramRun ofB = Accept(*b);
    EXPECT_NE(ofB.output.find("titles numbered: 3\n"), std::string::npos) << ofB.output;
    const std::string numbered = "6001\t1\tI\n6002\t2\tI\n6003\t3\tI\n";
    ASSERT_EQ(Titles(), numbered);

    const ProgramRun ofA = Accept(*a);
    EXPECT_NE(ofA.output.find(std::string(kByAnotherSession) + "004512-1 (número bancário 1), 004513-1 (número "
                                                               "bancário 2), 004514-1 (número bancário 3)."),
              std::string::npos)
        << ofA.output;
    EXPECT_EQ(Titles(), numbered);
    EXPECT_EQ(Printouts().size(), 1u);
    EXPECT_EQ(ofA.status, 1) << ofA.output;
    EXPECT_NE(ofA.output.find("titles numbered: 0\n"), std::string::npos) << ofA.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "a.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder / "b.pdf"));
}

// Guards the mend: a title another session numbered, marked or deleted while clerk A's run waited at its set-up
// is named by what it now holds, not by the number A's run would have given it; A prints and numbers the other
// two with the numbers of their places in its run.
TEST_F(BoletoSessions, ATitleAnotherSessionChangedIsNamedByTheNumberItNowHolds) {
    const struct {
        const char* change; // of title 6001, 004512-1, by another session
        const char* named;
    } cases[] = {
        {"UPDATE VALMO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = 777, SITUACAO = 'I' WHERE "
         "SEQUENCIAL_TITULO_RECEBER = 6001",
         "004512-1 (número bancário 777)."},
        {"UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO = 'I' WHERE SEQUENCIAL_TITULO_RECEBER = 6001",
         "004512-1 (sem número bancário)."},
        {"DELETE FROM VALMO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 6001", "004512-1 (excluído)."},
    };
    const std::string demo = Write("demo.db", hosttest::FileText(file));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        for (const char* left : {"-wal", "-shm"})
            std::filesystem::remove(file + left);
        std::filesystem::copy_file(demo, file, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove_all(printer);
        std::filesystem::create_directory(printer);
        auto a = Clerk("a.pdf");
        hosttest::RunSql(file, c.change);
        const ProgramRun ofA = Accept(*a);
        EXPECT_EQ(ofA.status, 0) << ofA.output;
        EXPECT_NE(ofA.output.find(std::string(kByAnotherSession) + c.named), std::string::npos) << ofA.output;
        EXPECT_NE(ofA.output.find("titles numbered: 2\n"), std::string::npos) << ofA.output;
        EXPECT_EQ(hosttest::QueryFile(file, "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, SITUACAO FROM "
                                            "VALMO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (6002, 6003) "
                                            "ORDER BY 1"),
                  "6002\t2\tI\n6003\t3\tI\n");
        const std::vector<std::string> printed = Printouts();
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].find("004512-1"), std::string::npos);
        EXPECT_NE(printed[0].find("004513-1"), std::string::npos);
        EXPECT_NE(printed[0].find("004514-1"), std::string::npos);
    }
}

} // namespace
