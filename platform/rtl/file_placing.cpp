// Working names beside a file's place, and renames that never replace a file.
#include "platform/rtl/file_placing.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace rtl {

int CreateWorkingFile(const std::string& folder, const std::string& name, std::string& working, mode_t mode) {
    static std::atomic<unsigned> attempt = 0;
    for (;;) {
        working = (std::filesystem::path(folder) /
                   ("." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt++)))
                      .string();
        const int fd = open(working.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd != -1 || errno != EEXIST) return fd;
    }
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system (or kernel) without the no-replace rename: a hard link never replaces either. Once it is
    // in place, an old name that stays is only a second name of the file.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

} // namespace rtl
