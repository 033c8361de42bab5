// The host program: parses its command line, installs the console driver and runs the job.
#include "host/command_line.h"
#include "host/jobs.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/console_driver.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string PluginPath() {
    if (const char* dir = std::getenv("VALMO_PLUGIN_DIR")) return std::string(dir) + "/libvalmo_banco.so";
    return std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so";
}

} // namespace

int main(int argc, char** argv) {
    try {
        const host::CommandLine line = host::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (line.help) {
            std::cout << host::Usage();
            return 0;
        }
        if (!line.settings.empty()) setenv("VALMO_SETTINGS", line.settings.c_str(), 1);
        std::vector<ui::AnswerLine> answers;
        if (!line.answers.empty()) answers = ui::ConsoleDriver::ReadAnswersFile(line.answers);
        ui::ConsoleDriver driver(std::cerr, std::move(answers));
        const ui::DriverScope scope(driver);
        return host::RunJob({line, PluginPath(), std::cout});
    } catch (const rtl::EAbort&) {
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "[error] " << e.what() << "\n";
        return 2;
    }
}
