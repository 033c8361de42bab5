// The host program's return job on the demo database: each bank's return of its demo payment matches the
// demo's items (titles, transfers and the Pagfor boleto by its tracking code) and prints the screen the
// reader filled.
#include "tests/host/host_program_run.h"

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::RunHost;

TEST_F(HostProgram, ReturnOfEachBanksDemoPaymentMatchesItsItems) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string returns = std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/";
    struct Demo {
        const char* bank;
        const char* fixture; // without its .ret/.out
    };
    for (const Demo& demo : {Demo{"bradesco", "demo_bradesco"}, Demo{"unibanco", "demo_unibanco"},
                             Demo{"safra", "demo_safra"}, Demo{"hsbc", "hsbc_demo"}, Demo{"itau", "itau_demo"},
                             Demo{"real", "real_demo"}, Demo{"santander", "santander_demo"}}) {
        const std::string fixture = returns + demo.fixture;
        const hosttest::ProgramRun run = RunHost("--db " + file + " return " + demo.bank + " " + fixture + ".ret");
        EXPECT_EQ(run.status, 0) << demo.bank;
        EXPECT_EQ(run.output, FileText(fixture + ".out")) << demo.bank;
    }
}

} // namespace
