// Starting a program without a shell and without waiting for it; finished programs are reaped later.
#pragma once

#include <string>
#include <vector>

namespace print {

// Runs argv[0] (searched in PATH) with argv; its standard input reads inputPath ("/dev/null" when empty) and
// its standard output writes outputFd when not -1. Returns once the program runs; raises EPrinterError naming
// the program when it cannot start.
void SpawnDetached(const std::vector<std::string>& argv, const std::string& inputPath = {}, int outputFd = -1);

} // namespace print
