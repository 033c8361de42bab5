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
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The database's own integrity check ("ok" when it passes; a missing file passes), read without the
// project's layers, which would write their system tables.
inline std::string IntegrityCheck(const std::string& file) {
    if (!std::filesystem::exists(file)) return "ok";
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        result.clear();
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            result = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// As RunHost, with each file the program writes limited to `bytes` and SIGXFSZ ignored, so that a write past
// the limit fails as it does on a full disk (the limit set between the sizes that matter to the test).
inline ProgramRun RunHostOnFullDisk(const std::string& arguments, rlim_t bytes) {
    const std::string command = std::string(VALMO_HOST_PROGRAM) + " " + arguments;
    int ends[2];
    if (pipe(ends) != 0) throw rtl::Exception("cannot run " + command);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    ProgramRun run{-1, {}};
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = read(ends[0], buffer.data(), buffer.size())) > 0;)
        run.output.append(buffer.data(), static_cast<size_t>(n));
    close(ends[0]);
    int raw = 0;
    waitpid(child, &raw, 0);
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    return run;
}

// The command that runs the program as the unprivileged user nobody, to whom a root-owned file is read-only
// (file modes do not stop root); empty where setpriv cannot do that here.
inline std::string AsNobody() {
    const std::string setpriv = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    if (std::system((setpriv + "true 2>/dev/null").c_str()) != 0) return {};
    return setpriv + VALMO_HOST_PROGRAM;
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
