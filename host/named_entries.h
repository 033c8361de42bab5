// A job's table of named entries (layouts, screens, banks), found by the name on its command line.
#pragma once

#include "platform/rtl/exceptions.h"

#include <string>

namespace host {

// The entry whose `name` is the name; else raises "JOB: unknown WHAT NAME (one of A, B ...)".
template <typename Entry, size_t N>
const Entry& FindByName(const Entry (&entries)[N], const std::string& name, const std::string& job,
                        const std::string& what) {
    for (const Entry& entry : entries)
        if (name == entry.name) return entry;
    std::string known;
    for (const Entry& entry : entries)
        known += (known.empty() ? "" : ", ") + std::string(entry.name);
    throw rtl::Exception(job + ": unknown " + what + " " + name + " (one of " + known + ")");
}

} // namespace host
