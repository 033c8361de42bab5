// A job's table of named entries (layouts, screens, banks), found by the name on its command line.
#pragma once

#include "platform/rtl/exceptions.h"

#include <string>
#include <vector>

namespace host {

// Raises "JOB: unknown WHAT NAME (one of A, B ...)".
[[noreturn]] inline void RaiseUnknownName(const std::string& job, const std::string& what, const std::string& name,
                                          const std::vector<std::string>& known) {
    std::string list;
    for (const std::string& entry : known)
        list += (list.empty() ? "" : ", ") + entry;
    throw rtl::Exception(job + ": unknown " + what + " " + name + " (one of " + list + ")");
}

// The entries' names in their order.
template <typename Entry, size_t N> std::vector<std::string> EntryNames(const Entry (&entries)[N]) {
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        names.emplace_back(entry.name);
    return names;
}

// The entry whose `name` is the name; else raises "JOB: unknown WHAT NAME (one of A, B ...)".
template <typename Entry, size_t N>
const Entry& FindByName(const Entry (&entries)[N], const std::string& name, const std::string& job,
                        const std::string& what) {
    for (const Entry& entry : entries)
        if (name == entry.name) return entry;
    RaiseUnknownName(job, what, name, EntryNames(entries));
}

} // namespace host
