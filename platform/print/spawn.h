// Starting hand-off programs without a shell: detached, or waited for up to a bound.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace print {

// Runs argv[0] (searched in PATH) with argv; its standard input reads inputPath ("/dev/null" when empty), its
// standard output writes outputFd and its standard error goes to /dev/null, so that it holds none of this
// process's standard streams. Returns once the program runs; raises EPrinterError naming the program when it
// cannot start.
void SpawnDetached(const std::vector<std::string>& argv, const std::string& inputPath, int outputFd);

// How a waited-for program ended.
struct ProgramEnd {
    bool running = false; // still running at the bound, left to finish
    bool signalled = false;
    int code = 0; // the exit status, or the signal that ended it
};

// Runs the program with its standard input from /dev/null and its standard output and error into logFd, and
// waits at most `bound` for its end. A program still running then is left to finish, and `removeWhenDone`
// (when not empty) is removed once it has ended. Raises EPrinterError naming the program when it cannot start
// or cannot be waited for.
ProgramEnd RunWithin(const std::vector<std::string>& argv, std::chrono::seconds bound, int logFd,
                     const std::string& removeWhenDone);

} // namespace print
