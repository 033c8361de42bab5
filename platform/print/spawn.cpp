// posix_spawn of hand-off programs; their ends are collected at the next start so they leave no zombie behind.
#include "platform/print/spawn.h"

#include "platform/print/handoff.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace print {

namespace {

std::mutex startedMutex;
std::vector<pid_t> started;

void ReapFinished() {
    std::erase_if(started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

} // namespace

void SpawnDetached(const std::vector<std::string>& argv, const std::string& inputPath, int outputFd) {
    if (argv.empty() || argv[0].empty()) throw EPrinterError("The printer hand-off has no program to run");
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, 0, inputPath.empty() ? "/dev/null" : inputPath.c_str(), O_RDONLY,
                                     0);
    if (outputFd != -1) posix_spawn_file_actions_adddup2(&files.actions, outputFd, 1);

    std::lock_guard lock(startedMutex);
    ReapFinished();
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], &files.actions, nullptr, args.data(), environ);
    if (error != 0)
        throw EPrinterError("The printer hand-off could not start " + argv[0] + ": " + std::strerror(error));
    started.push_back(pid);
}

} // namespace print
