// Files written under a working name beside their place and then given their name, so that a reader never
// finds one cut short under its name.
#pragma once

#include <string>
#include <sys/types.h>

namespace rtl {

// Creates a new hidden file in the folder for writing ("." + name + a number of this process's), never an
// existing one, with the mode (less the umask); returns its descriptor (closed on exec), and its path in
// `working`; -1 with errno set when the folder takes no file.
int CreateWorkingFile(const std::string& folder, const std::string& name, std::string& working, mode_t mode = 0644);

// Gives the file its new name unless that name exists; false with errno EEXIST when it does, or with the
// rename's errno. Where the system cannot rename so, the file is linked under the new name and its old name
// removed.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

} // namespace rtl
