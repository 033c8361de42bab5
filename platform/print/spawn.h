// Hand-off programs run without a shell, and device copies made by a child process, each waited for up to a
// bound.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace print {

// How a waited-for program ended.
struct ProgramEnd {
    bool running = false; // still running at the bound, left to finish
    bool signalled = false;
    int code = 0; // the exit status, or the signal that ended it
};

// Runs argv[0] (searched in PATH) with argv, its standard input from /dev/null and its standard output and
// error into logFd, and waits at most `bound` for its end. A program still running then is left to finish, and
// `removeWhenDone` (when not empty) is removed once it has ended. Raises EPrinterError naming the program when
// it cannot start or cannot be waited for.
ProgramEnd RunWithin(const std::vector<std::string>& argv, std::chrono::seconds bound, int logFd,
                     const std::string& removeWhenDone);

// Copies what inputFd reads to outputFd in a child process that runs no program, holding none of this
// process's standard streams, and waits at most `bound` for its end; a copy still running then is left to
// finish. A failed read or write ends the copy with the error number as its exit status. Raises EPrinterError
// when the child cannot be started or waited for.
ProgramEnd CopyWithin(int inputFd, int outputFd, std::chrono::seconds bound);

} // namespace print
