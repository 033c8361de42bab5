// The host program's pay job on Banco Real's demo payment: the file written by the library's export, byte for
// byte but for the file header's date and time of writing, the payment marked as sent and the log left empty.
#include "host/demo_data.h"
#include "tests/host/host_program_run.h"

#include "platform/db/database.h"
#include "platform/db/query.h"

#include <filesystem>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

TEST_F(HostProgram, PayWritesTheDemoPaymentOfBancoRealAndMarksItSent) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = (folder / "remessa").string();
    std::filesystem::create_directory(remessa);
    const ProgramRun sent = RunHost("--db " + file + " pay real 18 --dir " + remessa);
    ASSERT_EQ(sent.status, 0) << sent.output;
    // The last line that pay prints: the file's path, "PG" + today's day and month + "00.REM".
    const std::string path = sent.output.substr(sent.output.rfind('\n', sent.output.size() - 2) + 1);
    const std::string name = std::filesystem::path(path.substr(0, path.size() - 1)).filename();
    EXPECT_EQ(name.substr(0, 2) + name.substr(6), "PG00.REM") << sent.output;
    EXPECT_NE(sent.output.find("[information] Arquivo " + remessa + "/" + name + " gerado !"), std::string::npos)
        << sent.output;
    std::string written = FileText(remessa + "/" + name);
    const std::string expected = FileText(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/real_demo.REM");
    ASSERT_GT(written.size(), 157u);
    written.replace(143, 14, expected.substr(143, 14)); // the header's date and time (144-157)
    EXPECT_EQ(written, expected);
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file);
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText("SELECT SITUACAO || '/' || NOME_ARQUIVO || '/' || "
                    "(SELECT COUNT(*) FROM VALMO_FIN.LOG_REMESSA_PAGFOR) FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                    "WHERE SEQUENCIAL_PAGAMENTO = 18");
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsString(), "E/" + name.substr(0, 8) + "/0");
}

} // namespace
