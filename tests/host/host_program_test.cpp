// The host program as a person runs it: its command line, init on a file, and the demo job end to end.
#include "host/command_line.h"

#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct ProgramRun {
    int status;
    std::string output; // standard output and standard error
};

ProgramRun RunHost(const std::string& arguments, const std::string& program = VALMO_HOST_PROGRAM) {
    const std::string command = program + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw rtl::Exception("cannot run " + command);
    ProgramRun run{0, {}};
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(HostCommandLine, ReadsOptionsBeforeTheJobAndLeavesTheRestToIt) {
    const host::CommandLine line =
        host::ParseCommandLine({"--db", "a.db", "--answers", "ans.txt", "--settings", "s.ini", "init", "--force"});
    EXPECT_EQ(line.database, "a.db");
    EXPECT_EQ(line.answers, "ans.txt");
    EXPECT_EQ(line.settings, "s.ini");
    EXPECT_EQ(line.job, "init");
    EXPECT_EQ(line.args, std::vector<std::string>{"--force"});
    EXPECT_EQ(host::ParseCommandLine({"demo"}).database, "valmo.db");
    EXPECT_TRUE(host::ParseCommandLine({"--help"}).help);
}

TEST(HostCommandLine, BadCommandLinesNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    const Case cases[] = {
        {{"--db"}, "The option --db needs a file name"},
        {{"--verbose", "demo"}, "Unknown option --verbose"},
        {{}, "No job named (valmo-host --help lists the jobs)"},
    };
    for (const Case& c : cases) {
        try {
            host::ParseCommandLine(c.words);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

class HostProgram : public testing::Test {
protected:
    ~HostProgram() override { std::filesystem::remove_all(folder); }
    const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-host-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    const std::string file = (folder / "erp.db").string();
};

TEST_F(HostProgram, InitCreatesTheDatabaseAndReplacesItOnlyWithForce) {
    EXPECT_EQ(RunHost("--db " + file + " init").status, 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    const ProgramRun refused = RunHost("--db " + file + " init");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("exists; use init --force to replace it"), std::string::npos) << refused.output;
    EXPECT_EQ(RunHost("--db " + file + " init --force").status, 0);
}

TEST_F(HostProgram, DemoLoadsThePluginHandsItTheConnectionAndReleasesIt) {
    const ProgramRun demo = RunHost("demo");
    EXPECT_EQ(demo.status, 0) << demo.output;
    EXPECT_NE(demo.output.find("DBSync: the library took the connection; session rows left: 0"), std::string::npos)
        << demo.output;
    EXPECT_NE(demo.output.find("plug-in unloaded"), std::string::npos) << demo.output;
    EXPECT_EQ(demo.output.find("[error]"), std::string::npos) << demo.output;
}

TEST_F(HostProgram, HelpListsTheJobsAndAnUnknownJobIsAnError) {
    const ProgramRun help = RunHost("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("init [--force]"), std::string::npos);
    const ProgramRun unknown = RunHost("--db " + file + " pagar");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("[error] Unknown job pagar"), std::string::npos) << unknown.output;
}

// Guards the mend: the library's load cannot fail, so an unreadable translation file beside the host's
// executable is raised by the first export the host calls (DBSync), and the job ends with an error.
TEST_F(HostProgram, ATranslationFileBesideTheProgramIsLoadedOrItsErrorRaisedByDBSync) {
    const std::filesystem::path program = folder / "valmo-host";
    std::filesystem::copy_file(VALMO_HOST_PROGRAM, program);
    struct Case {
        const char* name;
        const char* text;
        int status;
    };
    const Case cases[] = {
        {"two languages", "[Portuguese]\nscxGridNoDataInfoText=Sem dados\n[Spanish]\nscxGridNoDataInfoText=Sin datos\n",
         0},
        {"a line outside a section", "scxGridNoDataInfoText=Sem dados\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / "traducaodevexpress.ini") << c.text;
        const ProgramRun demo = RunHost("demo", program.string());
        EXPECT_EQ(demo.status, c.status) << demo.output;
        EXPECT_EQ(demo.output.find("[error]") != std::string::npos, c.status != 0) << demo.output;
        EXPECT_EQ(demo.output.find("traducaodevexpress.ini") != std::string::npos, c.status != 0) << demo.output;
    }
}

} // namespace
