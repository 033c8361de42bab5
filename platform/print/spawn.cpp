// posix_spawn of hand-off programs; the ends of programs not waited for are collected at the next start so
// they leave no zombie behind.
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

// The program's standard output and error go to the descriptors given, /dev/null where one is -1.
pid_t Start(const std::vector<std::string>& argv, const std::string& inputPath, int outputFd, int errorFd) {
    if (argv.empty() || argv[0].empty()) throw EPrinterError("The printer hand-off has no program to run");
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, 0, inputPath.empty() ? "/dev/null" : inputPath.c_str(), O_RDONLY,
                                     0);
    for (const auto& [fd, target] : {std::pair{outputFd, 1}, std::pair{errorFd, 2}}) {
        if (fd != -1)
            posix_spawn_file_actions_adddup2(&files.actions, fd, target);
        else
            posix_spawn_file_actions_addopen(&files.actions, target, "/dev/null", O_WRONLY, 0);
    }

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

} // namespace

void SpawnDetached(const std::vector<std::string>& argv, const std::string& inputPath, int outputFd) {
    LeaveRunning(Start(argv, inputPath, outputFd, -1));
}

ProgramEnd RunWithin(const std::vector<std::string>& argv, std::chrono::seconds bound, int logFd,
                     const std::string& removeWhenDone) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    const pid_t pid = Start(argv, {}, logFd, logFd);
    // A descriptor that becomes readable when the program ends (glibc's wrapper lacks C linkage in C++).
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd == -1) {
        const std::string reason = std::strerror(errno);
        LeaveRunning(pid);
        throw EPrinterError("The printer program " + argv[0] + " was started but cannot be waited for (" + reason +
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

} // namespace print
