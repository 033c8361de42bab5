// posix_spawn of hand-off programs and fork of device copies; the ends of children not waited for are
// collected at the next start so they leave no zombie behind.
#include "platform/print/spawn.h"

#include "platform/print/handoff.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace print {

namespace {

std::mutex startedMutex;
std::vector<pid_t> started;

void ReapFinished() {
    std::erase_if(started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Collected later, by ReapFinished.
void LeaveRunning(pid_t pid) {
    std::lock_guard lock(startedMutex);
    started.push_back(pid);
}

struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

// The program's standard input reads /dev/null, its standard output and error write logFd.
pid_t Start(const std::vector<std::string>& argv, int logFd) {
    if (argv.empty() || argv[0].empty()) throw EPrinterError("The printer hand-off has no program to run");
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files.actions, logFd, 1);
    posix_spawn_file_actions_adddup2(&files.actions, logFd, 2);

    std::lock_guard lock(startedMutex);
    ReapFinished();
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], &files.actions, nullptr, args.data(), environ);
    if (error != 0)
        throw EPrinterError("The printer hand-off could not start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

// True once the process behind the descriptor has ended, false when the deadline came first.
bool EndsBefore(int pidfd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ended{pidfd, POLLIN, 0};
        const int ready = poll(&ended, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return false;
    }
}

// A child of this process that removes the file once the program behind the descriptor has ended. It runs
// only system calls that are safe after fork, and holds none of this process's standard streams open.
void RemoveWhenEnded(int pidfd, const std::string& path) {
    const pid_t watcher = fork();
    if (watcher == 0) {
        const int null = open("/dev/null", O_RDWR);
        for (int fd = 0; fd <= 2; ++fd)
            dup2(null, fd);
        pollfd ended{pidfd, POLLIN, 0};
        while (poll(&ended, 1, -1) == -1 && errno == EINTR) {
        }
        unlink(path.c_str());
        _exit(0);
    }
    if (watcher > 0) LeaveRunning(watcher);
}

// The child's side of CopyWithin: only system calls that are safe after fork. The copy reads its standard
// input and writes its standard output; every other descriptor of this process is closed, its standard error
// is /dev/null. Returns the exit status: 0, or the error number of the read or write that failed.
int CopyInChild(int inputFd, int outputFd) {
    const int input = fcntl(inputFd, F_DUPFD, 3);
    const int output = fcntl(outputFd, F_DUPFD, 3);
    const int null = open("/dev/null", O_WRONLY);
    if (input == -1 || output == -1 || null == -1 || dup2(input, 0) == -1 || dup2(output, 1) == -1 ||
        dup2(null, 2) == -1)
        return errno;
    syscall(SYS_close_range, 3u, ~0u, 0u);
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(0, buffer, sizeof buffer);
        if (n == 0) return 0;
        if (n == -1) {
            if (errno == EINTR) continue;
            return errno;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = write(1, buffer + done, static_cast<size_t>(n - done));
            if (written == -1 && errno != EINTR) return errno;
            if (written > 0) done += written;
        }
    }
}

pid_t StartCopy(int inputFd, int outputFd) {
    std::lock_guard lock(startedMutex);
    ReapFinished();
    const pid_t pid = fork();
    if (pid == 0) _exit(CopyInChild(inputFd, outputFd));
    if (pid == -1) throw EPrinterError(std::string("The copy to the printer cannot start: ") + std::strerror(errno));
    return pid;
}

// Waits for the child until the deadline; one still running then is left to finish (and `removeWhenDone`
// removed once it has). `what` names the child in an error.
ProgramEnd WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, const std::string& what,
                     const std::string& removeWhenDone) {
    // A descriptor that becomes readable when the child ends (glibc's wrapper lacks C linkage in C++).
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd == -1) {
        const std::string reason = std::strerror(errno);
        LeaveRunning(pid);
        throw EPrinterError(what + " was started but cannot be waited for (" + reason +
                            "); the printout may still come out");
    }
    ProgramEnd end;
    if (EndsBefore(pidfd, deadline)) {
        int status = 0;
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
        end.signalled = WIFSIGNALED(status);
        end.code = end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    } else {
        end.running = true;
        if (!removeWhenDone.empty()) RemoveWhenEnded(pidfd, removeWhenDone);
        LeaveRunning(pid);
    }
    close(pidfd);
    return end;
}

} // namespace

ProgramEnd RunWithin(const std::vector<std::string>& argv, std::chrono::seconds bound, int logFd,
                     const std::string& removeWhenDone) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    return WaitUntil(Start(argv, logFd), deadline, "The printer program " + argv[0], removeWhenDone);
}

ProgramEnd CopyWithin(int inputFd, int outputFd, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    return WaitUntil(StartCopy(inputFd, outputFd), deadline, "The copy to the printer", {});
}

} // namespace print
