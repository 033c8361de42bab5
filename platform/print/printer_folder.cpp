// Copies into a printer folder: a hidden working name, then a rename that never replaces a file.
#include "platform/print/printer_folder.h"

#include "platform/print/handoff.h"
#include "platform/rtl/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace print {

namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::strerror(error); }

// A new hidden file in the folder, opened for writing; its path goes to `working`.
int CreateHidden(const fs::path& folder, const std::string& name, std::string& working) {
    static unsigned attempt = 0;
    for (;;) {
        working = (folder / ("." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt++))).string();
        const int fd = open(working.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd != -1 || errno != EEXIST) return fd;
    }
}

// Gives the file its new name unless that name exists; false with errno EEXIST when it does.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system without the no-replace rename: a hard link never replaces either.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

fs::path Numbered(const fs::path& name, int n) {
    return n == 0 ? name : fs::path(name.stem().string() + "-" + std::to_string(n) + name.extension().string());
}

} // namespace

void CopyIntoPrinterFolder(const std::string& path, const std::string& folder) {
    std::string bytes;
    try {
        bytes = rtl::ReadWholeFile(path);
    } catch (const rtl::EInOutError& e) {
        throw EPrinterError("The file " + path + " cannot be read for printing: " + Reason(e.ErrorCode()));
    }
    const fs::path name = fs::path(path).filename();
    std::string working;
    const int fd = CreateHidden(folder, name.string(), working);
    if (fd == -1) throw EPrinterError("The printer folder " + folder + " cannot be written: " + Reason(errno));
    bool written = rtl::WriteAllBytes(fd, bytes) && fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(working.c_str());
        throw EPrinterError("The printer folder " + folder + " cannot be written: " + Reason(error));
    }
    for (int n = 0;; ++n) {
        const fs::path target = fs::path(folder) / Numbered(name, n);
        if (RenameWithoutReplacing(working, target.string())) return;
        if (errno == EEXIST) continue;
        const int renameError = errno;
        unlink(working.c_str());
        throw EPrinterError("The printer file " + target.string() + " cannot be put in the printer folder: " +
                            Reason(renameError));
    }
}

} // namespace print
