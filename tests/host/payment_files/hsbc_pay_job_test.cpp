// The host program's pay job on HSBC's demo payment: the file written by the library's export, byte for byte
// but for the clock, and the payment marked as sent.
#include "tests/host/payment_files/pay_job.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::PayJob;
using hosttest::RunHost;
using hosttest::SituacaoDoPagamento;

TEST_F(HostProgram, PayWritesHsbcsDemoPaymentAndMarksItSent) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string() + "/";
    std::filesystem::create_directory(remessa);
    const std::string name = PayJob(file, "hsbc", 16, remessa);
    ASSERT_EQ(name.substr(0, 2) + name.substr(8), "PG.REM");
    std::string written = FileText(remessa + name);
    const std::string expected = FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/hsbc_demo.REM");
    // The host's clock is the real one: the file header's date and time (positions 144-157) are the expected's.
    if (written.size() > 157) written.replace(143, 14, expected.substr(143, 14));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(SituacaoDoPagamento(file, 16), "E/" + name.substr(0, 8));
}

} // namespace
