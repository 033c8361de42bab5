// The folder of one benchmark run: made unique under the system's temporary place and removed at exit, so
// that runs at once on the machine do not write over each other's files.
#pragma once

#include "host/temporary_folder.h"

#include <filesystem>

namespace bench {

inline const std::filesystem::path& RunFolder() {
    static const host::TemporaryFolder folder("valmo_bench-");
    return folder.Path();
}

} // namespace bench
