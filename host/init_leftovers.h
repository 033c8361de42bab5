// The files an init leaves when it is stopped while it builds the database: the database it was building
// beside the file ("FILE.init-XXXXXX") and that database's journal files.
#pragma once

#include <string>
#include <vector>

namespace host {

// The name the database is built under beside `database`, before mkstemp makes it unique.
std::string BuildingPattern(const std::string& database);

// Removes the files of every init of `database` that was stopped, leaving those of an init that is still
// building (it holds a lock on its file); returns the paths removed. A file that cannot be removed raises
// rtl::EInOutError naming it.
std::vector<std::string> RemoveStoppedInitFiles(const std::string& database);

} // namespace host
