// The host program's settings file as a person meets it: one that cannot be read, and lines that name no
// setting anyone reads.
#include "host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

namespace fs = std::filesystem;

// A settings file that exists but cannot be read whole stops the job before it does anything, whether the
// command line or the environment names it (reading /proc/self/mem from its start fails with EIO).
TEST_F(HostProgram, AnUnreadableSettingsFileStopsTheJobNamingIt) {
    const fs::path unreadable = folder / "settings.ini";
    fs::create_symlink("/proc/self/mem", unreadable);
    const std::string error = "[error] Cannot read the settings file " + unreadable.string() + ": Input/output error\n";
    const std::string init = "--db " + file + " init";
    for (const std::string& program :
         {std::string(VALMO_HOST_PROGRAM " --settings ") + unreadable.string(),
          "VALMO_SETTINGS=" + unreadable.string() + " " VALMO_HOST_PROGRAM}) {
        const ProgramRun run = RunHost(init, program);
        EXPECT_EQ(run.status, 2) << program;
        EXPECT_EQ(run.output, error) << program;
        EXPECT_FALSE(fs::exists(file)) << program;
    }
}

// A misspelt name or a line without "=" would silently leave a setting at its default: the job is refused,
// naming the line and every known name, and showing no value.
TEST_F(HostProgram, ASettingsLineThatIsNotAKnownNameIsRefused) {
    const std::string known =
        "; the known names are VALMO_PRINTER_COMMAND, VALMO_PRINTER_DEVICE, VALMO_PRINTER_FOLDER, "
        "VALMO_PRINTER_TIMEOUT, VALMO_ROLE_PASSWORD, SERVER NAME, USER NAME, PASSWORD, route monitoring host, "
        "meat traceability host, freight payment host\n";
    const std::string settings = (folder / "settings.ini").string();
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"# printer\n\nVALMO_PRINTER_COMAND=lp -d epson\n",
         "[error] The settings file " + settings + ", line 3, names the unknown setting \"VALMO_PRINTER_COMAND\"" +
             known},
        {"valmo_role_password = s3cr=t\ns3cret\n",
         "[error] The settings file " + settings + ", line 2, is not NAME=VALUE (it has no \"=\")" + known},
    };
    for (const Case& c : cases) {
        Write("settings.ini", c.text);
        const ProgramRun run = RunHost("--db " + file + " --settings " + settings + " init");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, c.error);
        EXPECT_FALSE(fs::exists(file));
    }
    // Names match in any letter case, with blanks around them.
    Write("settings.ini", "  valmo_printer_folder = " + folder.string() + "\nServer Name=erp\n");
    EXPECT_EQ(RunHost("--db " + file + " --settings " + settings + " init").status, 0);
}

} // namespace
