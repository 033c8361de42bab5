// Clerks whose printouts go into a printer folder of the test's, each a host program on a terminal that the test
// answers step by step.
#pragma once

#include "host_program_session.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hosttest {

class HostSessionsPrinter : public HostProgramOnDemo {
protected:
    HostSessionsPrinter() { std::filesystem::create_directory(printer); }

    // A clerk on a terminal running the job ("screen cheques", "boletos ..."), its printouts going into the folder.
    std::unique_ptr<HostOnTerminal> ClerkRunning(const std::string& job) const {
        return std::make_unique<HostOnTerminal>(
            "--db " + file + " --settings " + Write("settings.ini", "VALMO_PRINTER_FOLDER=" + printer.string() + "\n") +
            " " + job);
    }

    // The text of each printout the folder received.
    std::vector<std::string> Printouts() const {
        std::vector<std::string> texts;
        for (const std::string& name : Names(printer)) texts.push_back(FileText((printer / name).string()));
        return texts;
    }

    const std::filesystem::path printer = folder / "printer";
};

} // namespace hosttest
