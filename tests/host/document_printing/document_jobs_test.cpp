// The host program's boletos and screen jobs on a demo database file: each layout's titles printed and
// numbered once, the PDF written, the cheque screen opened and closed, and the refusals.
#include "host_job.h"

#include "host/demo_data.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The cases run in order on one database file, so each depends on what the earlier ones printed.
TEST(DocumentJobs, BoletosOfTheDemoTitlesAndTheChequeScreen) {
    std::string pattern = (fs::temp_directory_path() / "valmo-document-jobs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    fs::create_directory(dir / "printer");
    std::ofstream(dir / "settings.ini") << "VALMO_PRINTER_FOLDER=" << (dir / "printer").string() << "\n";
    setenv("VALMO_SETTINGS", (dir / "settings.ini").c_str(), 1);
    const std::string database = (dir / "valmo.db").string();
    host::CreateDemoDatabase(database, false);
    const std::string pdf = (dir / "boletos.pdf").string();

    struct Case {
        std::vector<std::string> words;
        int status;
        std::string output; // a line the job prints, or the error it raises
    };
    // The first bradesco run numbers the one title of that layout, so the same words then find
    // nothing and give status 1. The real layout still has its own title to number. Status 2 marks
    // the cases whose job raises an error, which RunHostJob turns into output.
    const Case cases[] = {
        {{"boletos", "bradesco", "--pdf", pdf}, 0, "titles numbered: 1\n"},
        {{"boletos", "bradesco", "--pdf", pdf}, 1, "no unprinted titles of company 1 for the layout bradesco\n"},
        {{"boletos", "real", "--pdf", pdf}, 0, "titles numbered: 1\n"},
        {{"boletos", "itau"},
         2,
         "boletos: unknown layout itau (one of banco_do_brasil, bradesco, credinosp, real, pirokan)"},
        {{"screen", "cheques"}, 0, "screen closed: cheques\n"},
        {{"screen", "contas"}, 2, "screen: unknown screen contas (one of cheques, creditos)"},
    };
    ui::ScriptedDriver user;
    // The two acceptances serve the two runs that print, and the closing serves the cheque screen.
    // The three refused runs use no step.
    user.AcceptPrint().AcceptPrint().CloseForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        std::vector<std::string> words = {"--db", database};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const hosttest::JobRun run = hosttest::RunHostJob(words);
        EXPECT_EQ(run.status, c.status) << run.output;
        // The job may print other lines too, so the expected text is searched for inside the
        // output.
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
    std::ifstream written(pdf, std::ios::binary);
    // Four zero characters stand in the buffer first, so a PDF that was not written fails the
    // comparison.
    std::string head(4, '\0');
    written.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    // One file for each of the two runs that printed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "printer"), {}), 2);
    EXPECT_EQ(user.Problems(), "");
    unsetenv("VALMO_SETTINGS");
    fs::remove_all(dir);
}

} // namespace
