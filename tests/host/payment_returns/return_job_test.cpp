// The host program's return job on the demo database: the Bradesco Pagfor 500, Unibanco and Safra returns
// of the demo payments 11, 13 and 12 matched to their title and transfer items, the boleto by its tracking
// code.
#include "tests/host/host_program_run.h"

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

TEST_F(HostProgram, ReturnJobReadsTheDemoPaymentsOfEachBank) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string returns = std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/";
    for (const char* bank : {"bradesco", "unibanco", "safra"}) {
        const std::string fixture = returns + "demo_" + bank;
        const ProgramRun run = RunHost("--db " + file + " return " + bank + " " + fixture + ".ret");
        EXPECT_EQ(run.status, 0) << bank;
        EXPECT_EQ(run.output, FileText(fixture + ".out")) << bank;
    }
}

} // namespace
