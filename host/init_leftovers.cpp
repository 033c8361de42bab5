// Finding and removing what a stopped init left beside the database file.
#include "host/init_leftovers.h"

#include "platform/rtl/exceptions.h"

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace host {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuilding = ".init-";
constexpr size_t kUniqueLength = 6; // mkstemp's XXXXXX

// Whether an init is still building the file: it holds the file's lock for as long as it builds.
bool StillBuilding(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd == -1) return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

} // namespace

std::string BuildingPattern(const std::string& database) { return database + kBuilding + "XXXXXX"; }

std::vector<std::string> RemoveStoppedInitFiles(const std::string& database) {
    const fs::path place(database);
    const fs::path folder = place.parent_path().empty() ? fs::path(".") : place.parent_path();
    const std::string prefix = place.filename().string() + kBuilding;
    // Each stopped build's files by the name of the database it built: that file and its journals.
    std::map<fs::path, std::vector<fs::path>> builds;
    std::error_code listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, listing)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < prefix.size() + kUniqueLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        builds[folder / name.substr(0, prefix.size() + kUniqueLength)].push_back(entry.path());
    }
    std::vector<std::string> removed;
    for (const auto& [building, files] : builds) {
        if (StillBuilding(building)) continue;
        for (const fs::path& file : files) {
            std::error_code error;
            fs::remove(file, error);
            if (error)
                throw rtl::EInOutError("Cannot remove " + file.string() + ", left by an init that was stopped: " +
                                           error.message(),
                                       error.value());
            removed.push_back(file.string());
        }
    }
    return removed;
}

} // namespace host
