// The host program on a terminal that a test types at line by line, reading what it prints until a text
// shows up, so that one process can be held at a screen while another works on the same database.
#pragma once

#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace hosttest {

class HostAtTerminal {
public:
    // Starts `valmo-host ARGUMENTS` in the folder on a terminal that neither echoes nor turns line ends
    // into CR LF.
    HostAtTerminal(const std::string& folder, const std::string& arguments) {
        const std::string command = "cd '" + folder + "' && exec " + VALMO_HOST_PROGRAM + " " + arguments;
        termios mode{};
        mode.c_iflag = ICRNL;
        mode.c_cflag = CS8 | CREAD;
        mode.c_lflag = ICANON | ISIG;
        mode.c_cc[VEOF] = 4;
        mode.c_cc[VINTR] = 3;
        mode.c_cc[VMIN] = 1;
        cfsetspeed(&mode, B38400);
        child_ = forkpty(&terminal_, nullptr, &mode, nullptr);
        if (child_ < 0) throw rtl::Exception("cannot open a terminal for " + command);
        if (child_ == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~HostAtTerminal() {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (terminal_ >= 0) close(terminal_);
    }
    HostAtTerminal(const HostAtTerminal&) = delete;
    HostAtTerminal& operator=(const HostAtTerminal&) = delete;

    // Reads until the output since the last wait holds `text`; what was read comes back. A program that ends
    // or stays silent for a minute first fails the test with what it printed.
    std::string WaitFor(const std::string& text) {
        for (;;) {
            const size_t found = output_.find(text, read_);
            if (found != std::string::npos) {
                std::string seen = output_.substr(read_, found + text.size() - read_);
                read_ = found + text.size();
                return seen;
            }
            pollfd ready{terminal_, POLLIN, 0};
            char buffer[512];
            const ssize_t n = poll(&ready, 1, 60000) == 1 ? read(terminal_, buffer, sizeof buffer) : 0;
            if (n <= 0) {
                ADD_FAILURE() << "the program did not print \"" << text << "\"; it printed:\n" << output_.substr(read_);
                return output_.substr(read_);
            }
            output_.append(buffer, static_cast<size_t>(n));
        }
    }

    // Types the line (its line end added).
    void Type(const std::string& line) {
        const std::string typed = line + "\n";
        if (write(terminal_, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
            ADD_FAILURE() << "cannot type " << line;
    }

    // Ends the input (Ctrl+D), reads the rest and gives the exit status (-1 when killed).
    int Finish() {
        if (write(terminal_, "\x04", 1) != 1) ADD_FAILURE() << "cannot end the input";
        char buffer[512];
        for (ssize_t n; (n = read(terminal_, buffer, sizeof buffer)) > 0;) output_.append(buffer, static_cast<size_t>(n));
        int raw = 0;
        waitpid(child_, &raw, 0);
        child_ = -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    const std::string& Output() const { return output_; }

private:
    pid_t child_ = -1;
    int terminal_ = -1;
    std::string output_;
    size_t read_ = 0;
};

} // namespace hosttest
