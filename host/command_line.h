// The host program's command line: valmo-host [--db FILE] [--answers FILE] [--settings FILE] JOB [ARGS...].
#pragma once

#include <string>
#include <vector>

namespace host {

struct CommandLine {
    bool help = false;
    std::string database = "valmo.db";
    std::string answers;  // empty: no answers file
    std::string settings; // empty: VALMO_SETTINGS as the environment has it
    std::string job;
    std::vector<std::string> args;
};

// The text --help prints: the command line, the jobs with their arguments (the banks as the plug-in at
// that path exports them), the settings with their defaults and the answers file's format.
std::string Usage(const std::string& pluginPath);
// Raises Exception naming the option when an option lacks its value or no job is named.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

} // namespace host
