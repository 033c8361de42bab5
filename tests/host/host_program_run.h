// Runs the host program as a person runs it, in a folder of its own that goes with the test.
#pragma once

#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace hosttest {

struct ProgramRun {
    int status;
    std::string output; // standard output and standard error
};

inline ProgramRun RunHost(const std::string& arguments, const std::string& program = VALMO_HOST_PROGRAM) {
    const std::string command = program + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw rtl::Exception("cannot run " + command);
    ProgramRun run{0, {}};
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The whole file as bytes.
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HostProgram : public testing::Test {
protected:
    ~HostProgram() override { std::filesystem::remove_all(folder); }
    const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "valmo-host-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    const std::string file = (folder / "erp.db").string();

    // Writes a file of the test's folder; its path.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

} // namespace hosttest
