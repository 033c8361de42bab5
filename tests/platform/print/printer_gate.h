// A fifo that a printer command reads a line from before it goes on, so that a test holds the command past
// the hand-off's wait and then lets it finish.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace printtest {

// Makes the fifo at path and opens it for the test (-1 when either fails).
inline int OpenGate(const std::filesystem::path& path) {
    return mkfifo(path.c_str(), 0600) == 0 ? open(path.c_str(), O_RDWR | O_CLOEXEC) : -1;
}

// Lets the command waiting on the gate go on and returns once a file has left the folder (false when the
// watch or the write fails).
inline bool ReleaseGateAndAwaitRemoval(int gate, const std::filesystem::path& folder) {
    const int watch = inotify_init1(IN_CLOEXEC);
    bool released = watch != -1 && inotify_add_watch(watch, folder.c_str(), IN_DELETE) != -1 &&
                    write(gate, "go\n", 3) == 3;
    close(gate);
    alignas(inotify_event) char events[4096];
    released = released && read(watch, events, sizeof events) > 0; // blocks until the file goes
    if (watch != -1) close(watch);
    return released;
}

} // namespace printtest
