// The host's pay job on the demo payments of the Bradesco Pagfor 500 and Safra 400 writers: the file
// written as by the writers' own tests, but for the date and time of writing in the header, and the
// payment marked as sent.
#include "host/demo_data.h"
#include "tests/host/host_program_run.h"

#include "platform/db/database.h"
#include "platform/db/query.h"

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
        const ProgramRun run =
            RunHost("--db " + file + " pay " + c.bank + " " + std::to_string(c.payment) + " --dir " + remessa);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string path = run.output.substr(run.output.rfind('\n', run.output.size() - 2) + 1);
        const std::string written = ReadFile(path.substr(0, path.size() - 1));
        const std::string expected =
            ReadFile(std::string(VALMO_TEST_DATA) + "/host/payment_files/fixtures/" + c.fixture);
        EXPECT_EQ(WithoutClock(written, c.clockFirst, c.clockLast), WithoutClock(expected, c.clockFirst, c.clockLast));
        db::TDatabase database(nullptr);
        host::OpenHostDatabase(database, file);
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().SetText("SELECT SITUACAO FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                        std::to_string(c.payment));
        q.Open();
        EXPECT_EQ(q.Fields()[0].AsString(), "E");
    }
}

} // namespace
