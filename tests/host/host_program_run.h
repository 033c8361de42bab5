// Runs the host program as a person runs it, in a folder of its own that goes with the test.
#pragma once

#include "host/demo_data.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "tests/host/database_rows.h"
#include "tests/host/todays_dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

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

// The names of a folder's entries, sorted; none for a folder that does not exist.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::exists(folder))
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The whole file as bytes.
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whole when it is the reference file but for the digits the clock writes (the time of writing).
inline bool SameBarTheClock(const std::string& file, const std::string& reference) {
    if (file.size() != reference.size()) return false;
    for (size_t i = 0; i < file.size(); ++i)
        if (file[i] != reference[i] && !(std::isdigit(static_cast<unsigned char>(file[i])) &&
                                         std::isdigit(static_cast<unsigned char>(reference[i]))))
            return false;
    return true;
}

// Runs one statement on the database file.
inline void RunSql(const std::string& file, const std::string& sql) {
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file);
    ExecSql(database, sql);
}

// The rows of a query on the database file, a line each, the fields tab-separated.
inline std::string QueryFile(const std::string& file, const std::string& sql) {
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file);
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.Open();
    std::string rows;
    for (; !q.Eof(); q.Next())
        for (int i = 0; i < q.Fields().Count(); ++i)
            rows += q.Fields()[i].AsString() + (i + 1 < q.Fields().Count() ? "\t" : "\n");
    return rows;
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

// A child process under way and the end of the pipe its standard output and error go to.
struct ChildRun {
    pid_t pid;
    int output;
};

// Starts `start` in a child process whose standard output and error go to the run's pipe. `start` sets the
// child up and replaces it with the program; a child that returns from it ends with status 127.
inline ChildRun StartInChild(const std::function<void()>& start) {
    int ends[2];
    // Close-on-exec, so that no other child holds the pipe open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw rtl::Exception("no pipe for the host program");
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        start();
        _exit(127);
    }
    close(ends[1]);
    return {child, ends[0]};
}

// Reads the child's output into `output` until it holds `text` (true) or to its end (false).
inline bool ReadChildOutputUntil(const ChildRun& child, const std::string& text, std::string& output) {
    std::array<char, 512> buffer{};
    while (text.empty() || output.find(text) == std::string::npos) {
        const ssize_t n = read(child.output, buffer.data(), buffer.size());
        if (n <= 0) return false;
        output.append(buffer.data(), static_cast<size_t>(n));
    }
    return true;
}

// Reads the rest of the child's output after `output`, read already, and waits for its end. The status is
// -1 when the child was killed.
inline ProgramRun FinishChild(const ChildRun& child, std::string output = {}) {
    ProgramRun run{-1, std::move(output)};
    ReadChildOutputUntil(child, {}, run.output);
    close(child.output);
    int raw = 0;
    waitpid(child.pid, &raw, 0);
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    return run;
}

// Runs `start` as StartInChild does, to the child's end.
inline ProgramRun RunInChild(const std::function<void()>& start) { return FinishChild(StartInChild(start)); }

// As RunHost, with each file the program writes limited to `bytes` and SIGXFSZ ignored, so that a write past
// the limit fails as it does on a full disk (the limit set between the sizes that matter to the test).
inline ProgramRun RunHostOnFullDisk(const std::string& arguments, rlim_t bytes) {
    const std::string command = std::string(VALMO_HOST_PROGRAM) + " " + arguments;
    return RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    });
}

// Starts the host program with the arguments on a terminal of its own (its standard input, output and error),
// which neither echoes what is typed nor turns line ends into CR LF, so that its output is what the program
// wrote; the child's id, and the test's side of the terminal in `terminal`.
inline pid_t StartHostOnTerminal(const std::string& arguments, int& terminal,
                                 const std::string& program = VALMO_HOST_PROGRAM) {
    const std::string command = program + " " + arguments;
    termios mode{};
    mode.c_iflag = ICRNL;
    mode.c_cflag = CS8 | CREAD;
    mode.c_lflag = ICANON | ISIG;
    mode.c_cc[VEOF] = 4;
    mode.c_cc[VINTR] = 3;
    mode.c_cc[VMIN] = 1;
    cfsetspeed(&mode, B38400);
    const pid_t child = forkpty(&terminal, nullptr, &mode, nullptr);
    if (child < 0) throw rtl::Exception("cannot open a terminal for " + command);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Reads the rest of the program's output from its terminal, closes the terminal and waits for the program: its
// run, `output` being what was read before.
inline ProgramRun FinishOnTerminal(pid_t child, int terminal, std::string output) {
    ProgramRun run{-1, std::move(output)};
    std::array<char, 512> buffer{};
    // Reading ends with EIO once the program and its children have closed the terminal.
    for (ssize_t n; (n = read(terminal, buffer.data(), buffer.size())) > 0;)
        run.output.append(buffer.data(), static_cast<size_t>(n));
    close(terminal);
    int raw = 0;
    waitpid(child, &raw, 0);
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    return run;
}

// As RunHost, on a terminal at which `typed` is typed ahead: lines, and "\x04" (Ctrl+D) at a line's start for
// the end of the input.
inline ProgramRun RunHostOnTerminal(const std::string& arguments, const std::string& typed,
                                    const std::string& program = VALMO_HOST_PROGRAM) {
    int terminal = -1;
    const pid_t child = StartHostOnTerminal(arguments, terminal, program);
    if (write(terminal, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
        throw rtl::Exception("cannot type at the terminal of " + arguments);
    return FinishOnTerminal(child, terminal, {});
}

// The program, the libraries it loads and the plug-in, linked (or copied) into a folder of their own that
// every user can reach: a checkout may sit in a folder only its owner can enter. The folder goes with the
// process.
inline const std::filesystem::path& ProgramCopyForEveryone() {
    namespace fs = std::filesystem;
    struct Copy {
        fs::path folder;
        Copy() {
            std::string pattern = (fs::temp_directory_path() / "valmo-program-XXXXXX").string();
            if (!mkdtemp(pattern.data())) throw rtl::Exception("cannot make a folder for the program's copy");
            folder = pattern;
            fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
            const fs::path program = VALMO_HOST_PROGRAM;
            std::vector<fs::path> files{program};
            for (const fs::directory_entry& entry : fs::directory_iterator(VALMO_PLUGIN_DIR))
                if (entry.path().extension() == ".so") files.push_back(entry.path());
            for (const fs::path& file : files) {
                std::error_code linked;
                fs::create_hard_link(file, folder / file.filename(), linked);
                if (linked) fs::copy_file(file, folder / file.filename());
            }
        }
        ~Copy() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    };
    static const Copy copy;
    return copy.folder;
}

// The command that runs the program as the unprivileged user nobody, to whom a root-owned file is read-only
// (file modes do not stop root); empty where setpriv cannot do that here. Nobody runs its own copy of the
// program, which finds its libraries and the plug-in beside it.
inline std::string AsNobody() {
    const std::string setpriv = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    if (std::system((setpriv + "true 2>/dev/null").c_str()) != 0) return {};
    const std::filesystem::path& folder = ProgramCopyForEveryone();
    const std::string program = (folder / std::filesystem::path(VALMO_HOST_PROGRAM).filename()).string();
    return setpriv + "env LD_LIBRARY_PATH=" + folder.string() + " VALMO_PLUGIN_DIR=" + folder.string() + " " +
           program;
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

    // Runs the job on the test's database with the answers (and screen steps) as its answers file.
    ProgramRun RunWithAnswers(const std::string& job, const std::string& answers) const {
        return RunHost("--db " + file + " --answers " + Write("answers.txt", answers) + " " + job);
    }
};

// A HostProgram whose database init made, with the demo data and the remessa/ folder beside it.
class HostProgramOnDemo : public HostProgram {
protected:
    HostProgramOnDemo() {
        const ProgramRun init = RunHost("--db " + file + " init");
        EXPECT_EQ(init.status, 0) << init.output;
    }
};

} // namespace hosttest
