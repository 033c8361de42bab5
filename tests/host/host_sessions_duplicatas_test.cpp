// Two clerks printing the same duplicatas on the print component on one database, each a host program on a
// terminal held at its printer set-up: a duplicata is printed and marked only while its situation is still as the
// list read it.
#include "host_sessions_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using hosttest::HostOnTerminal;
using hosttest::ProgramRun;

class DuplicataSessions : public hosttest::HostSessionsPrinter {
protected:
    // A clerk printing the duplicatas still 'G', held at the first one's printer set-up.
    std::unique_ptr<HostOnTerminal> Clerk() const {
        auto clerk = ClerkRunning("duplicatas brolvaten");
        clerk->WaitFor("[input] ");
        clerk->Type("");
        clerk->WaitFor("[printer] Printer set-up");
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

// Guards the mend: clerk A, whose duplicatas clerk B printed while A waited at the set-up, prints and marks
// neither and names both; B's run is as one clerk's.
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
}

} // namespace
