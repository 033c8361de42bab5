// Starting hand-off programs without a shell: detached, or waited for up to a bound.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace print {

// Runs argv[0] (searched in PATH) with argv; its standard input reads inputPath ("/dev/null" when empty) and
// its standard output writes outputFd when not -1. Returns once the program runs; raises EPrinterError naming
// the program when it cannot start.
void SpawnDetached(const std::vector<std::string>& argv, const std::string& inputPath = {}, int outputFd = -1);

// How a waited-for program ended.
struct ProgramEnd {
    bool running = false; // still running at the bound, left to finish
    bool signalled = false;
    int code = 0; // the exit status, or the signal that ended it
};

// Runs the program as SpawnDetached does (standard input from /dev/null) and waits at most `bound` for its end.
// A program still running then is left to finish, and `removeWhenDone` (when not empty) is removed once it has
// ended. Raises EPrinterError naming the program when it cannot start or cannot be waited for.
ProgramEnd RunWithin(const std::vector<std::string>& argv, std::chrono::seconds bound,
                     const std::string& removeWhenDone);

} // namespace print
