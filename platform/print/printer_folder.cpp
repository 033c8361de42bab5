// Copies into a printer folder: a hidden working name, then a rename that never replaces a file.
#include "platform/print/printer_folder.h"

#include "platform/print/handoff.h"
#include "platform/rtl/file_placing.h"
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

// Reads the source whole, writes it to a working file in the target folder, syncs and closes that,
// and only then renames it, so the final name appears with complete contents. A failed read, write
// or rename becomes an EPrinterError with the system's error text, and once the working file
// exists it is unlinked first.
std::string Reason(int error) { return std::strerror(error); }

// The number goes between stem and extension: job.txt with n = 2 gives job-2.txt.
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
    const int fd = rtl::CreateWorkingFile(folder, name.string(), working);
    if (fd == -1) throw EPrinterError("The printer folder " + folder + " cannot be written: " + Reason(errno));
    bool written = rtl::WriteAllBytes(fd, bytes) && fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    int error = written ? 0 : errno;
    // close can report a late write error; it counts only when nothing failed before, so the first
    // error is the one told.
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
        if (rtl::RenameWithoutReplacing(working, target.string())) return;
        // A taken name moves on to the next number; another error ends the search.
        if (errno == EEXIST) continue;
        const int renameError = errno;
        unlink(working.c_str());
        throw EPrinterError("The printer file " + target.string() + " cannot be put in the printer folder: " +
                            Reason(renameError));
    }
}

} // namespace print
