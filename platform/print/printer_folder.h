// The printer folder hand-off: a spooler watching the folder sees a printer file whole or not at all.
#pragma once

#include <string>

namespace print {

// Copies the file into the folder under a hidden name that does not end in the file's extension, then renames
// it to the file's name, or to its stem with -1, -2 ... when that name is taken, never replacing a file there.
// Raises EPrinterError saying what failed; the hidden copy is removed then.
void CopyIntoPrinterFolder(const std::string& path, const std::string& folder);

} // namespace print
