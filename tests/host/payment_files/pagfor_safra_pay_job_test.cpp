// The host's pay job on the demo payments of the Bradesco Pagfor 500 and Safra 400 writers: the file
// written as by the writers' own tests, but for the date and time of writing in the header, and the
// payment marked as sent.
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

// The file with the header's clock positions (first..last, 1-based) blanked.
std::string WithoutClock(std::string file, int first, int last) {
    if (file.size() >= static_cast<size_t>(last)) file.replace(first - 1, last - first + 1, last - first + 1, ' ');
    return file;
}

TEST_F(HostProgram, PayWritesTheDemoPaymentsOfPagforAndSafraAndMarksThemSent) {
    struct Case {
        const char* bank;
        int payment;
        const char* fixture;
        int clockFirst; // the header's date and time of writing
        int clockLast;
    };
    const Case cases[] = {{"bradesco", 11, "pagfor_demo.REM", 79, 92}, {"safra", 12, "safra_demo.REM", 95, 100}};
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string() + "/";
    std::filesystem::create_directory(remessa);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        const std::string name = PayJob(file, c.bank, c.payment, remessa);
        ASSERT_FALSE(name.empty());
        const std::string written = FileText(remessa + name);
        const std::string expected =
            FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/" + c.fixture);
        EXPECT_EQ(WithoutClock(written, c.clockFirst, c.clockLast), WithoutClock(expected, c.clockFirst, c.clockLast));
        EXPECT_EQ(SituacaoDoPagamento(file, c.payment), "E/" + name.substr(0, 8));
    }
}

} // namespace
