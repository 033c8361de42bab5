// The host program: parses its command line, installs the console driver and runs the job.
#include "host/command_line.h"
#include "host/jobs.h"
#include "host/settings_check.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/console_driver.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string PluginPath() {
    if (const char* dir = std::getenv("VALMO_PLUGIN_DIR")) return std::string(dir) + "/libvalmo_banco.so";
    return std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so";
}

void PrintError(const std::string& text) { std::cerr << "[error] " << ui::ConsoleText(text) << "\n"; }

// A failed screen step or a looping answer stops the job with status 2, whatever the job made of it, and a
// preview that could not be saved is an error too; steps that no form took leave it undone (1).
int ScriptStatus(const ui::ConsoleDriver& driver, int status) {
    if (!driver.StepFailure().empty()) {
        PrintError(driver.StepFailure());
        return 2;
    }
    if (!driver.UnwrittenPreviews().empty()) return 2;
    const std::vector<std::string> unused = driver.UnusedSteps();
    for (const std::string& step : unused)
        PrintError(step + " was not run: no form was left open for it");
    return unused.empty() || status != 0 ? status : 1;
}

int Run(const host::CommandLine& line) {
    ui::Answers answers;
    if (!line.answers.empty()) answers = ui::ConsoleDriver::ReadAnswersFile(line.answers);
    ui::ConsoleDriver driver(std::cerr, std::move(answers));
    driver.SetStateStream(std::cout);
    if (line.answers.empty() && isatty(STDIN_FILENO)) driver.AskPerson(std::cin);
    const ui::DriverScope scope(driver);
    int status = 0;
    try {
        status = host::RunJob({line, PluginPath(), std::cout});
    } catch (const rtl::EAbort&) {
        status = 1;
    } catch (const std::exception& e) {
        if (driver.StepFailure().empty()) PrintError(e.what());
        status = 2;
    }
    return ScriptStatus(driver, status);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const host::CommandLine line = host::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (line.help) {
            std::cout << host::Usage(PluginPath());
            return 0;
        }
        if (!line.settings.empty()) {
            // The library would read a folder as an empty file, so every setting would take its default.
            if (std::filesystem::is_directory(line.settings))
                throw rtl::EInOutError("Cannot read the settings file " + line.settings + ": it is a folder", EISDIR);
            setenv("VALMO_SETTINGS", line.settings.c_str(), 1);
        }
        host::CheckSettingsFile();
        return Run(line);
    } catch (const rtl::EAbort&) {
        return 1;
    } catch (const std::exception& e) {
        PrintError(e.what());
        return 2;
    }
}
