// The host program's pay job on Banco do Brasil's and Santander's demo payments: the file written by the
// library's export, byte for byte but for the clock, and the payment marked as sent.
#include "tests/host/payment_files/pay_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::PayJob;
using hosttest::RunHost;
using hosttest::SituacaoDoPagamento;

// The host's clock is the real one: the file header's date and time (positions 144-157) and the time of
// Santander's segments B (211-214) are taken from the expected file.
void TakeClock(std::string& written, const std::string& expected) {
    const size_t line = 242;
    for (size_t at = 0; at + line <= written.size() && at + line <= expected.size(); at += line) {
        if (at == 0) written.replace(143, 14, expected.substr(143, 14));
        if (written.compare(at, 3, "033") == 0 && written[at + 7] == '3' && written[at + 13] == 'B')
            written.replace(at + 210, 4, expected.substr(at + 210, 4));
    }
}

TEST_F(HostProgram, PayWritesTheDemoPaymentsOfBancoDoBrasilAndSantanderAndMarksThemSent) {
    struct Case {
        const char* bank;
        int payment;
        const char* fixture;
        const char* extension;
    };
    const Case cases[] = {{"brasil", 15, "brasil_demo.REM", ".REM"}, {"santander", 19, "santander_demo.TXT", ".TXT"}};
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string();
    std::filesystem::create_directory(remessa);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        const std::string name = PayJob(file, c.bank, c.payment, remessa);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name.substr(0, 2) + name.substr(8), std::string("PG") + c.extension);
        std::string written = FileText(remessa + "/" + name);
        const std::string expected =
            FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/" + c.fixture);
        TakeClock(written, expected);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(SituacaoDoPagamento(file, c.payment), "E/" + name.substr(0, 8));
    }
}

} // namespace
