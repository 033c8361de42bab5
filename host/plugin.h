// The plug-in as the host uses it: loaded with dlopen, handed the host's connection by DBSync and released
// by LibExit before it is unloaded; and the session rows through which the host passes its connection
// parameters.
#pragma once

#include "platform/db/database.h"
#include "platform/rtl/dynamic_library.h"

#include <string>
#include <utility>
#include <vector>

namespace host {

// Writes each parameter as the session row "*BDE*" + name, its value, and its position as N_VALUE.
void WriteSessionRows(db::TDatabase& database, const std::vector<std::pair<std::string, std::string>>& params);
// The rows left in VALMO.VALMO_SESSION.
int SessionRowCount(db::TDatabase& database);

class Plugin {
public:
    // Loads the library; raises EInOutError with the loader's message when it cannot be loaded.
    explicit Plugin(const std::string& path);
    void DBSync(db::TDatabase& database) const;
    void LibExit() const;
    const rtl::DynamicLibrary& Library() const { return library_; }

private:
    rtl::DynamicLibrary library_;
};

} // namespace host
