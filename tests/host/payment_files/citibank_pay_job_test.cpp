// The host's pay job on the Citibank demo payment: the file written as by the writer's own test (the
// Citibank lines carry no clock), the path printed and the payment marked as sent.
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

TEST_F(HostProgram, PayWritesTheCitibankDemoPaymentAndMarksItSent) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string() + "/";
    std::filesystem::create_directory(remessa);
    const std::string name = PayJob(file, "citibank", 14, remessa);
    ASSERT_EQ(name.substr(0, 2), "PG");
    EXPECT_EQ(FileText(remessa + name),
              FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/citibank_demo.REM"));
    EXPECT_EQ(SituacaoDoPagamento(file, 14), "E/" + name.substr(0, 8));
}

} // namespace
