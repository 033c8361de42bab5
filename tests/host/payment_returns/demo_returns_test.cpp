// The host program's return job on the demo database: each bank's return of its demo payment matches the
// demo's items (titles and HSBC's transfer) and prints the screen the reader filled.
#include "tests/host/host_program_run.h"

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::RunHost;

TEST_F(HostProgram, ReturnOfEachBanksDemoPaymentMatchesItsItems) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string returns = std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/";
    for (const char* bank : {"hsbc", "itau", "real", "santander"}) {
        const hosttest::ProgramRun run =
            RunHost("--db " + file + " return " + bank + " " + returns + bank + "_demo.ret");
        EXPECT_EQ(run.status, 0) << bank;
        EXPECT_EQ(run.output, FileText(returns + bank + "_demo.out")) << bank;
    }
}

} // namespace
