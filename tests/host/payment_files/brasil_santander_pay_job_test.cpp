// The host program's pay job on Banco do Brasil's and Santander's demo payments: the file written by the
// library's export, byte for byte but for the clock, and the payment marked as sent.
#include "host/demo_data.h"
#include "tests/host/host_program_run.h"

#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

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
    db::TDatabase database(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        const std::string payment = std::to_string(c.payment);
        const ProgramRun sent = RunHost("--db " + file + " pay " + c.bank + " " + payment + " --dir " + remessa);
        ASSERT_EQ(sent.status, 0) << sent.output;
        // The line that pay prints: the file's path.
        const std::string path = sent.output.substr(sent.output.rfind('\n', sent.output.size() - 2) + 1);
        const std::string name = std::filesystem::path(path.substr(0, path.size() - 1)).filename();
        EXPECT_EQ(name.substr(0, 2) + name.substr(8), std::string("PG") + c.extension) << sent.output;
        std::string written = ReadFile(remessa + "/" + name);
        const std::string expected =
            ReadFile(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/" + c.fixture);
        TakeClock(written, expected);
        EXPECT_EQ(written, expected);
        host::OpenHostDatabase(database, file);
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().SetText("SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                        "WHERE SEQUENCIAL_PAGAMENTO = " +
                        payment);
        q.Open();
        EXPECT_EQ(q.Fields()[0].AsString(), "E/" + name.substr(0, 8));
        database.Close();
    }
}

} // namespace
