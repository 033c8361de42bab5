// The host program on a terminal that the test answers as it goes: the test waits until the program shows a
// step's prompt or a question and types the next line only then, so that another program can act while this
// one waits for its person; and another session's write transaction on the database file.
#pragma once

#include "host_program_run.h"

#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace hosttest {

class HostOnTerminal {
public:
    // The program may be another one (a sqlite3 shell), or the host program under a tracer.
    explicit HostOnTerminal(const std::string& arguments, const std::string& program = VALMO_HOST_PROGRAM)
        : child_(StartHostOnTerminal(arguments, terminal_, program)) {}
    ~HostOnTerminal() {
        if (terminal_ < 0) return;
        kill(child_, SIGKILL);
        FinishOnTerminal(child_, terminal_, {});
    }
    HostOnTerminal(const HostOnTerminal&) = delete;
    HostOnTerminal& operator=(const HostOnTerminal&) = delete;

    // Reads until the output, past what the last wait found, shows the text; what it read to the text's end.
    // Raises, with the output, when the program ends first or shows nothing for two minutes (a program that
    // waits for something else).
    std::string WaitFor(const std::string& text) {
        for (;;) {
            const size_t found = output_.find(text, from_);
            if (found != std::string::npos) {
                std::string seen = output_.substr(from_, found + text.size() - from_);
                from_ = found + text.size();
                return seen;
            }
            pollfd ready{terminal_, POLLIN, 0};
            std::array<char, 512> buffer{};
            const ssize_t n = poll(&ready, 1, 120000) == 1 ? read(terminal_, buffer.data(), buffer.size()) : -1;
            if (n <= 0) throw rtl::Exception("the program did not show \"" + text + "\":\n" + output_);
            output_.append(buffer.data(), static_cast<size_t>(n));
        }
    }

    // Waits until the program sleeps in a system call of its own (as it does while it waits for another
    // session's lock), not in a read of its terminal; raises when it does not within two minutes. The program
    // runs under the terminal's shell, as its child or in its place.
    void WaitUntilSleeping() const {
        for (int tries = 0; tries < 12000; ++tries) {
            for (const pid_t pid : {child_, ChildOf(child_)}) {
                std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
                long number = -1;
                if (pid > 0 && syscall >> number && (number == SYS_nanosleep || number == SYS_clock_nanosleep))
                    return;
            }
            usleep(10000);
        }
        throw rtl::Exception("the program did not wait for the database:\n" + output_);
    }

    // Types a line at the terminal.
    void Type(const std::string& line) {
        const std::string typed = line + "\n";
        if (write(terminal_, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
            throw rtl::Exception("cannot type at the program's terminal");
    }

    // Ends the input (Ctrl+D), which closes the open forms as after a script's last step, and waits for the end.
    ProgramRun End() {
        if (write(terminal_, "\x04", 1) != 1) throw rtl::Exception("cannot end the program's input");
        const int terminal = std::exchange(terminal_, -1);
        return FinishOnTerminal(child_, terminal, std::move(output_));
    }

private:
    // The first process found whose parent is `parent`; 0 for none.
    static pid_t ChildOf(pid_t parent) {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
            // After the name in brackets: the state, then the parent's id.
            std::istringstream rest(line.substr(line.rfind(')') + 1));
            char state = 0;
            pid_t ppid = 0;
            if (rest >> state >> ppid && ppid == parent) return std::atoi(entry.path().filename().c_str());
        }
        return 0;
    }

    int terminal_ = -1;
    pid_t child_;
    std::string output_;
    size_t from_ = 0;
};

// Another session's write transaction on the file, held until it goes out of scope, as a sqlite3 shell's.
class HeldWriteTransaction {
public:
    // `write`: the transaction's write, in SQLite's own SQL.
    explicit HeldWriteTransaction(const std::string& file,
                                  const std::string& write = "UPDATE \"VALMO_FIN.PAGAMENTO_ELETRONICO\" SET "
                                                             "NUMERO_PAGAMENTO = NUMERO_PAGAMENTO") {
        sqlite3_open(file.c_str(), &db_);
        const std::string sql = "BEGIN IMMEDIATE; " + write;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    // Commits the write, as the other session's save ends.
    void Commit() {
        EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~HeldWriteTransaction() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    HeldWriteTransaction(const HeldWriteTransaction&) = delete;
    HeldWriteTransaction& operator=(const HeldWriteTransaction&) = delete;

private:
    sqlite3* db_ = nullptr;
};

} // namespace hosttest
