// The host program's jobs. Each returns the exit status: 0 when it did what it exists for, 1 when it was
// refused or did not; errors raise.
#pragma once

#include "host/command_line.h"

#include <ostream>
#include <string>

namespace host {

struct JobContext {
    const CommandLine& line;
    std::string pluginPath;
    std::ostream& out;
};

// Runs the job of the command line; an unknown job raises Exception naming it.
int RunJob(const JobContext& context);

} // namespace host
