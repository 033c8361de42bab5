// The demo accounts' remessa folder: remessa/ beside the database file.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace host {

// The absolute folder remessa/ beside the database file.
std::filesystem::path RemessaFolderBeside(const std::string& databasePath);

// Removes the payment files (PG*.REM and PG*.TXT) of the folder, a line "remessa file removed: PATH" each, and
// names every other entry, which stays ("other file kept: PATH"); a folder that does not exist has none. A
// file that cannot be removed raises EInOutError naming it.
void RemoveRemessaFiles(const std::filesystem::path& folder, std::ostream& out);

} // namespace host
