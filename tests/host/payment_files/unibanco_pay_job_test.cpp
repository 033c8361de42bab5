// The host program's pay job on Unibanco's demo payment: the file written by the library's export, byte for
// byte but for today's date, and the payment marked as sent.
#include "tests/host/payment_files/pay_job.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::PayJob;
using hosttest::RunHost;
using hosttest::SituacaoDoPagamento;

// The host's clock is the real one: today's date of the header (positions 85-90) and of the type "2"
// details (83-88) is taken from the expected file.
void TakeToday(std::string& written, const std::string& expected) {
    const size_t line = 322;
    for (size_t at = 0; at + line <= written.size() && at + line <= expected.size(); at += line) {
        if (at == 0) written.replace(84, 6, expected.substr(84, 6));
        if (written[at] == '2') written.replace(at + 82, 6, expected.substr(at + 82, 6));
    }
}

TEST_F(HostProgram, PayWritesTheDemoPaymentOfUnibancoAndMarksItSent) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string() + "/";
    std::filesystem::create_directory(remessa);
    const std::string name = PayJob(file, "unibanco", 13, remessa);
    ASSERT_EQ(name.substr(0, 2) + name.substr(6), "PG00.REM");
    std::string written = FileText(remessa + name);
    const std::string expected =
        FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/unibanco_demo.REM");
    TakeToday(written, expected);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(SituacaoDoPagamento(file, 13), "E/" + name.substr(0, 8));
}

} // namespace
