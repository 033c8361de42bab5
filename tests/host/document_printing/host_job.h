// Running one of the host program's jobs as valmo-host does, with the plug-in of the build.
#pragma once

#include "host/command_line.h"
#include "host/jobs.h"
#include "platform/rtl/exceptions.h"

#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

struct JobRun {
    int status;
    std::string output; // what the job printed, or the message of the error it raised
};

// The words of the command line after the program's name; an error the job raises gives status 2.
inline JobRun RunHostJob(const std::vector<std::string>& words) {
    const host::CommandLine line = host::ParseCommandLine(words);
    std::ostringstream out;
    try {
        const int status = host::RunJob({line, std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so", out});
        return {status, out.str()};
    } catch (const rtl::Exception& e) {
        return {2, out.str() + e.Message()};
    }
}

} // namespace hosttest
