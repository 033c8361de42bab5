// Two clerks printing the same duplicatas on the print component on one database, each a host program on a
// terminal held at its printer set-up: a duplicata is printed and marked only while its situation is still as the
// list read it, and once however many rows list it.
#include "host_sessions_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using hosttest::HostOnTerminal;
using hosttest::ProgramRun;

class DuplicataSessions : public hosttest::HostSessionsPrinter {
protected:
    // A clerk printing the duplicatas still 'G', held at the special-conditions question.
    std::unique_ptr<HostOnTerminal> ClerkAtTheQuestion() const {
        auto clerk = ClerkRunning("duplicatas brolvaten");
        clerk->WaitFor("[input] ");
        return clerk;
    }

    // Answers the question; the clerk is then held at the first duplicata's printer set-up.
    static void Answer(HostOnTerminal& clerk) {
        clerk.Type("");
        clerk.WaitFor("[printer] Printer set-up");
    }

    // A clerk held at the first duplicata's printer set-up.
    std::unique_ptr<HostOnTerminal> Clerk() const {
        auto clerk = ClerkAtTheQuestion();
        Answer(*clerk);
        return clerk;
    }

    // Accepts the set-up of both duplicatas; what the run showed to its end.
    static ProgramRun AcceptBoth(HostOnTerminal& clerk) {
        clerk.Type("OK");
        clerk.WaitFor("[printer] Printer set-up");
        clerk.Type("OK");
        clerk.WaitFor("duplicatas marked: ");
        return clerk.End();
    }

    std::string Situations() const {
        return hosttest::QueryFile(file, "SELECT SEQUENCIAL_TITULO_RECEBER, SITUACAO_DUPLICATA FROM "
                                         "VALMO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (5001, 5002) "
                                         "ORDER BY 1");
    }
};

constexpr const char* kNoLongerToPrint = "[warning] Estas duplicatas não estavam mais por imprimir (outra sessão as "
                                        "imprimiu depois que a lista foi lida) e não foram impressas nem marcadas de "
                                        "novo: ";

// Guards the mends: clerk A, whose duplicatas clerk B printed while A waited at the set-up, prints and marks
// neither, names both, shows no page and counts none of B's marks (exit status 1); B's run is as one clerk's.
TEST_F(DuplicataSessions, ADuplicataAnotherSessionPrintedMeanwhileIsNeitherPrintedNorMarkedAgain) {
    auto a = Clerk();
    auto b = Clerk();
    const ProgramRun ofB = AcceptBoth(*b);
    EXPECT_EQ(ofB.status, 0) << ofB.output;
    EXPECT_NE(ofB.output.find("duplicatas marked: 2\n"), std::string::npos) << ofB.output;
    EXPECT_EQ(ofB.output.find("[warning]"), std::string::npos) << ofB.output;
    ASSERT_EQ(Situations(), "5001\tI\n5002\tI\n");
    ASSERT_EQ(hosttest::Names(printer).size(), 2u);

    const ProgramRun ofA = AcceptBoth(*a);
    EXPECT_NE(ofA.output.find("[warning] Estas duplicatas não estavam mais por imprimir (outra sessão as imprimiu "
                              "depois que a lista foi lida) e não foram impressas nem marcadas de novo: 000123-1, "
                              "000124-1."),
              std::string::npos)
        << ofA.output;
    EXPECT_EQ(Situations(), "5001\tI\n5002\tI\n");
    EXPECT_EQ(hosttest::Names(printer).size(), 2u);
    EXPECT_EQ(ofA.status, 1) << ofA.output;
    EXPECT_NE(ofA.output.find("duplicatas marked: 0\n"), std::string::npos) << ofA.output;
    EXPECT_EQ(ofA.output.find("REPRESENTANTE.:"), std::string::npos) << ofA.output;
}

// Guards the mend: clerk A, held at the special-conditions question while clerk B printed both duplicatas, takes
// their situations from when its job began: A passes over and names both, and the printer gets each once.
TEST_F(DuplicataSessions, ADuplicataPrintedWhileTheClerkAnswersTheQuestionIsNotPrintedAgain) {
    auto a = ClerkAtTheQuestion();
    auto b = Clerk();
    ASSERT_EQ(AcceptBoth(*b).status, 0);
    ASSERT_EQ(Situations(), "5001\tI\n5002\tI\n");

    Answer(*a);
    const ProgramRun ofA = AcceptBoth(*a);
    EXPECT_NE(ofA.output.find(std::string(kNoLongerToPrint) + "000123-1, 000124-1."), std::string::npos) << ofA.output;
    EXPECT_EQ(ofA.status, 1) << ofA.output;
    EXPECT_EQ(Situations(), "5001\tI\n5002\tI\n");
    EXPECT_EQ(hosttest::Names(printer).size(), 2u);
}

// Guards the mend: clerk A, one of whose two duplicatas clerk B printed while A waited at the set-up, prints and
// marks the other, names the first, counts its own one and ends 0.
TEST_F(DuplicataSessions, ARunAnotherSessionPartlyPreEmptedCountsItsOwnAndEndsWell) {
    // B's selection lacks the second duplicata, which is taken out of it while B selects.
    hosttest::RunSql(file, "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'X' WHERE "
                           "SEQUENCIAL_TITULO_RECEBER = 5002");
    auto b = Clerk();
    hosttest::RunSql(file, "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G' WHERE "
                           "SEQUENCIAL_TITULO_RECEBER = 5002");
    auto a = Clerk();
    b->Type("OK");
    b->WaitFor("duplicatas marked: ");
    ASSERT_EQ(b->End().status, 0);
    ASSERT_EQ(Situations(), "5001\tI\n5002\tG\n");

    const ProgramRun ofA = AcceptBoth(*a);
    EXPECT_EQ(ofA.status, 0) << ofA.output;
    EXPECT_NE(ofA.output.find("duplicatas marked: 1\n"), std::string::npos) << ofA.output;
    EXPECT_NE(ofA.output.find(std::string(kNoLongerToPrint) + "000123-1."), std::string::npos) << ofA.output;
    EXPECT_EQ(Situations(), "5001\tI\n5002\tI\n");
    EXPECT_EQ(hosttest::Names(printer).size(), 2u);
}

// Guards the mend: a title on two rows of its relationships (a second invoice) is printed and marked on its
// first, and its second row asks no set-up and names no other session.
TEST_F(DuplicataSessions, ATitleListedTwiceIsPrintedOnceWithoutAWarning) {
    hosttest::RunSql(file, "INSERT INTO VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                           "SEQUENCIAL_NOTA_SAIDA) VALUES (5002, 6102)");
    const ProgramRun run = hosttest::RunHost(
        "--db " + file + " --settings " + Write("settings.ini", "VALMO_PRINTER_FOLDER=" + printer.string() + "\n") +
        " --answers " + Write("answers.txt", "# none\n") + " duplicatas brolvaten");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("duplicatas marked: 2\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    size_t setUps = 0;
    for (size_t at = 0; (at = run.output.find("[printer] Printer set-up", at)) != std::string::npos; ++at)
        ++setUps;
    EXPECT_EQ(setUps, 2u) << run.output;
    EXPECT_EQ(Situations(), "5001\tI\n5002\tI\n");
    EXPECT_EQ(hosttest::Names(printer).size(), 2u);
}

// Guards the mend: a duplicata on two rows of the printer file's invoice query (a second relationship to its
// invoice, or one to the run's other invoice) is written and marked once, from its first row: the file is the one
// a single row gives.
TEST_F(DuplicataSessions, APrinterFileHoldsADuplicataListedTwiceOnce) {
    const std::string settings = Write("settings.ini", "VALMO_PRINTER_FOLDER=" + printer.string() + "\n");
    const auto printFile = [&](const std::string& name) {
        const std::filesystem::path at = folder / name;
        std::filesystem::create_directory(at);
        const ProgramRun run = hosttest::RunHost("--db " + (at / "erp.db").string() + " --settings " + settings +
                                                     " duplicatas kellomarsh",
                                                 "cd " + at.string() + " && " VALMO_HOST_PROGRAM);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("duplicatas marked: 1\n"), std::string::npos) << run.output;
        EXPECT_EQ(hosttest::QueryFile((at / "erp.db").string(), "SELECT SITUACAO_DUPLICATA FROM "
                                                                "VALMO_FIN.TITULO_RECEBER WHERE "
                                                                "SEQUENCIAL_TITULO_RECEBER = 5001"),
                  "I\n");
        return hosttest::FileText((at / "Dup.txt").string());
    };
    const auto demoIn = [&](const std::string& name) {
        std::filesystem::create_directory(folder / name);
        std::filesystem::copy_file(file, folder / name / "erp.db");
        return (folder / name / "erp.db").string();
    };
    demoIn("one-row");
    const std::string oneRow = printFile("one-row");
    ASSERT_EQ(std::count(oneRow.begin(), oneRow.end(), '\x0f'), 1) << oneRow;
    for (const char* invoice : {"6101", "6102"}) {
        SCOPED_TRACE(invoice);
        hosttest::RunSql(demoIn(invoice), std::string("INSERT INTO VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER "
                                                      "(SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES "
                                                      "(5001, ") +
                                              invoice + ")");
        EXPECT_EQ(printFile(invoice), oneRow);
    }
}

// Guards the mend: of two printer-file runs, the second begun while the first's printer program held its
// hand-off, the second passes over the duplicata that was still to print when it began, names it, sends no file
// and counts none (exit status 1); the printer gets the first's file alone.
TEST_F(DuplicataSessions, APrinterFileRunPassesOverWhatAnotherSessionPrintedWhileItWaited) {
    // The printer program holds its hand-off until the test lets it go.
    const std::string settings =
        Write("slow-printer.ini", "VALMO_PRINTER_COMMAND=sh -c \"touch " + (folder / "printing").string() +
                                      "; while [ ! -e " + (folder / "go").string() + " ]; do sleep 0.1; done; cp $0 " +
                                      (printer / "dup-$$.txt").string() + "\"\n");
    const auto clerk = [&] {
        return std::make_unique<HostOnTerminal>("--db " + file + " --settings " + settings + " duplicatas kellomarsh",
                                                "cd " + folder.string() + " && " VALMO_HOST_PROGRAM);
    };
    auto first = clerk();
    for (int tries = 0; tries < 12000 && !std::filesystem::exists(folder / "printing"); ++tries)
        usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(folder / "printing")) << first->End().output;
    auto second = clerk();
    second->WaitUntilSleeping();
    Write("go", "");
    first->WaitFor("duplicatas marked: ");
    const ProgramRun ofFirst = first->End();
    second->WaitFor("duplicatas marked: ");
    const ProgramRun ofSecond = second->End();

    EXPECT_EQ(ofFirst.status, 0) << ofFirst.output;
    EXPECT_NE(ofFirst.output.find("duplicatas marked: 1\n"), std::string::npos) << ofFirst.output;
    EXPECT_EQ(ofSecond.status, 1) << ofSecond.output;
    EXPECT_NE(ofSecond.output.find("[warning] Estas duplicatas não estavam mais por imprimir (outra sessão as "
                                   "imprimiu depois que a lista foi lida) e não foram impressas nem marcadas de novo: "
                                   "000123-1."),
              std::string::npos)
        << ofSecond.output;
    EXPECT_NE(ofSecond.output.find("duplicatas marked: 0\n"), std::string::npos) << ofSecond.output;
    EXPECT_EQ(ofSecond.output.find("file: "), std::string::npos) << ofSecond.output;
    EXPECT_EQ(Situations(), "5001\tI\n5002\tG\n");
    const std::vector<std::string> printed = Printouts();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], hosttest::FileText((folder / "Dup.txt").string()));
    EXPECT_NE(printed[0].find("000123-1"), std::string::npos);
}

} // namespace
