// The host program's duplicatas job on demo database files: the printer file twice (the second time through
// the packing list) until nothing is left to print, the print component once, and an unknown layout.
#include "host_job.h"

#include "host/demo_data.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(DuplicatasJob, BothPrintoutsOfTheDemoDuplicatas) {
    std::string pattern = (fs::temp_directory_path() / "valmo-duplicatas-job-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    fs::create_directory(dir / "printer");
    std::ofstream(dir / "settings.ini") << "VALMO_PRINTER_FOLDER=" << (dir / "printer").string() << "\n";
    setenv("VALMO_SETTINGS", (dir / "settings.ini").c_str(), 1);
    const std::string file = (dir / "file.db").string(), component = (dir / "component.db").string();
    host::CreateDemoDatabase(file, false);
    host::CreateDemoDatabase(component, false);

    struct Case {
        std::string database;
        std::vector<std::string> words;
        int status;
        std::string output; // a line the job prints, or the error it raises
    };
    const Case cases[] = {
        {file, {"duplicatas", "kellomarsh"}, 0, "file: " + (dir / "Dup.txt").string() + "\nduplicatas marked: 1\n"},
        {file, {"duplicatas", "kellomarsh"}, 0, "duplicatas marked: 1\n"},
        {file, {"duplicatas", "kellomarsh"}, 1, "no duplicatas to print\n"},
        {component,
         {"duplicatas", "brolvaten"},
         0,
         "REPRESENTANTE.: 9 - SUL VENDAS REPRESENTACOES\nduplicatas marked: 2\n"},
        {component, {"duplicatas", "itau"}, 2, "duplicatas: unknown layout itau (one of kellomarsh, brolvaten)"},
    };
    ui::ScriptedDriver user;
    user.CancelInput().AcceptPrint().AcceptPrint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[1]);
        std::vector<std::string> words = {"--db", c.database};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const hosttest::JobRun run = hosttest::RunHostJob(words);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    }
    // Two printer files and two print jobs reached the printer.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "printer"), {}), 4);
    EXPECT_EQ(user.Problems(), "");
    unsetenv("VALMO_SETTINGS");
    fs::current_path(previous);
    fs::remove_all(dir);
}

} // namespace
