// The host's pay job on the Citibank demo payment: the file written as by the writer's own test (the
// Citibank lines carry no clock), the path printed and the payment marked as sent.
#include "host/demo_data.h"
#include "tests/host/host_program_run.h"

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

TEST_F(HostProgram, PayWritesTheCitibankDemoPaymentAndMarksItSent) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string() + "/";
    std::filesystem::create_directory(remessa);
    const ProgramRun run = RunHost("--db " + file + " pay citibank 14 --dir " + remessa);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string path = run.output.substr(run.output.rfind('\n', run.output.size() - 2) + 1);
    EXPECT_EQ(path.rfind(remessa + "PG", 0), 0u) << run.output;
    EXPECT_EQ(FileText(path.substr(0, path.size() - 1)),
              FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/citibank_demo.REM"));
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file);
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText("SELECT SITUACAO FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 14");
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsString(), "E");
}

} // namespace
