// The host program's pay job on HSBC's demo payment: the file written by the library's export, byte for byte
// but for the clock, and the payment marked as sent.
#include "host/demo_data.h"
#include "tests/host/host_program_run.h"

#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

TEST_F(HostProgram, PayWritesHsbcsDemoPaymentAndMarksItSent) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string();
    std::filesystem::create_directory(remessa);
    const ProgramRun sent = RunHost("--db " + file + " pay hsbc 16 --dir " + remessa);
    ASSERT_EQ(sent.status, 0) << sent.output;
    // The line that pay prints: the file's path.
    const std::string path = sent.output.substr(sent.output.rfind('\n', sent.output.size() - 2) + 1);
    const std::string name = std::filesystem::path(path.substr(0, path.size() - 1)).filename();
    EXPECT_EQ(name.substr(0, 2) + name.substr(8), "PG.REM") << sent.output;
    std::string written = FileText(remessa + "/" + name);
    const std::string expected = FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/hsbc_demo.REM");
    // The host's clock is the real one: the file header's date and time (positions 144-157) are the expected's.
    if (written.size() > 157) written.replace(143, 14, expected.substr(143, 14));
    EXPECT_EQ(written, expected);
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file);
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText("SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                    "WHERE SEQUENCIAL_PAGAMENTO = 16");
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsString(), "E/" + name.substr(0, 8));
}

} // namespace
