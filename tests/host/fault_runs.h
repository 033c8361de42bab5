// The host program run with the write-fault object (tests/write_faults) preloaded: a run that a fault stops,
// and a run held at a named call while the test runs another.
#pragma once

#include "host_program_run.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace hosttest {

// The write-fault object, then the objects this process was preloaded with (libfaketime's moved clock), which
// the program keeps.
inline std::string PreloadsWithFaults() {
    const char* given = std::getenv("LD_PRELOAD");
    return std::string(VALMO_WRITE_FAULTS) + (given && *given ? std::string(":") + given : "");
}

// Starts the host program with the arguments in the folder, the write-fault object preloaded beside this
// process's preloads, with its settings ("VALMO_FAULT_AT=3" ...) and none of this process's own.
inline ChildRun StartWithFaults(const std::filesystem::path& folder, const std::vector<std::string>& args,
                                const std::vector<std::string>& settings) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("VALMO_FAULT_", 0) != 0 && std::string_view(*e).rfind("LD_PRELOAD=", 0) != 0)
            env.emplace_back(*e);
    env.push_back("LD_PRELOAD=" + PreloadsWithFaults());
    env.insert(env.end(), settings.begin(), settings.end());
    std::vector<char*> envp, argv = {const_cast<char*>(VALMO_HOST_PROGRAM)};
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = args;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    return StartInChild([&] {
        if (chdir(folder.c_str()) == 0) execve(VALMO_HOST_PROGRAM, argv.data(), envp.data());
    });
}

// As StartWithFaults, to the run's end.
inline ProgramRun RunWithFaults(const std::filesystem::path& folder, const std::vector<std::string>& args,
                                const std::vector<std::string>& settings) {
    return FinishChild(StartWithFaults(folder, args, settings));
}

// The host program held at the first call named CALL whose path contains TEXT ("fsync .gravando"), before
// the call runs, until Release; a run that ends before it gets there is not held.
class HeldRun {
public:
    // `more`: further settings of the write-fault object (VALMO_FAULT_NTH).
    HeldRun(const std::filesystem::path& folder, const std::vector<std::string>& args, const std::string& call,
            const std::vector<std::string>& more = {})
        : fifo_(folder / ("held-" + std::to_string(++Count()) + ".fifo")) {
        if (mkfifo(fifo_.c_str(), 0600) != 0) throw rtl::Exception("cannot make the FIFO " + fifo_.string());
        std::vector<std::string> settings = {"VALMO_FAULT_AT=" + call, "VALMO_FAULT_MODE=PAUSE",
                                             "VALMO_FAULT_FIFO=" + fifo_.string(), "VALMO_FAULT_REPORT=/dev/stderr"};
        settings.insert(settings.end(), more.begin(), more.end());
        child_ = StartWithFaults(folder, args, settings);
    }
    ~HeldRun() {
        if (!finished_) Release();
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

    // Waits until the run is held at the call (true) or has ended without getting there (false).
    bool Held() {
        if (held_ == 0) held_ = ReadChildOutputUntil(child_, "paused ", output_) ? 1 : -1;
        return held_ == 1;
    }
    // What the run printed so far.
    const std::string& Output() const { return output_; }
    // Lets the held call run, and waits for the run's end.
    ProgramRun Release() {
        if (Held()) {
            // The run has said it waits and opens the FIFO for reading (or is about to): the two openings
            // wait for each other.
            const int fd = open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd != -1) {
                [[maybe_unused]] const ssize_t written = write(fd, "x", 1);
                close(fd);
            }
        }
        finished_ = true;
        return FinishChild(child_, output_);
    }

private:
    static int& Count() {
        static int count = 0;
        return count;
    }

    std::filesystem::path fifo_;
    ChildRun child_{};
    std::string output_;
    int held_ = 0; // 1 held, -1 ended first
    bool finished_ = false;
};

} // namespace hosttest
