// The demo accounts' remessa folder.
#include "host/remessa_folder.h"

#include "platform/rtl/exceptions.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

// The names the payment writers give their files: PG + day, month and number, ".REM" (Santander ".TXT").
bool IsRemessaFile(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && name.starts_with("PG") && (name.ends_with(".REM") || name.ends_with(".TXT"));
}

} // namespace

std::filesystem::path RemessaFolderBeside(const std::string& databasePath) {
    // The path is made absolute first because a bare file name has no parent: "demo.db" with /work
    // as the current folder gives /work/remessa.
    return std::filesystem::absolute(databasePath).parent_path() / "remessa";
}

void RemoveRemessaFiles(const std::filesystem::path& folder, std::ostream& out) {
    if (!std::filesystem::is_directory(folder)) return;
    // The listing is taken whole before anything is removed, so the directory does not change
    // under its iterator. Sorting then gives the output a steady order, which directory iteration
    // does not promise.
    std::vector<std::filesystem::directory_entry> entries(std::filesystem::directory_iterator(folder), {});
    std::sort(entries.begin(), entries.end());
    for (const std::filesystem::directory_entry& entry : entries) {
        if (!IsRemessaFile(entry)) {
            out << "other file kept: " << entry.path().string() << "\n";
            continue;
        }
        std::error_code error;
        // The first failure ends the run: files removed before it stay removed, and the entries
        // after it in the sorted order are not reached.
        std::filesystem::remove(entry.path(), error);
        if (error)
            throw rtl::EInOutError("Cannot remove the remessa file " + entry.path().string() + ": " + error.message(),
                                   error.value());
        out << "remessa file removed: " << entry.path().string() << "\n";
    }
}

} // namespace host
