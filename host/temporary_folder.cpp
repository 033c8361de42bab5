// Temporary folders of one run.
#include "host/temporary_folder.h"

#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <cstdlib>

namespace host {

// Creates a uniquely named folder through mkdtemp, which overwrites the six X's of the pattern
// with the final name, and deletes the whole tree on destruction.
TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw rtl::EInOutError("Cannot create a temporary folder in " + pattern, errno);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace host
