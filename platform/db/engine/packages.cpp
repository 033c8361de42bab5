// The registry of package functions, roles and session tables.
#include "platform/db/engine/packages.h"

#include "platform/db/engine/connection.h"
#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace db {

namespace {

// Keeps one process-wide set of maps, filled by the Register functions and read by the lookups,
// with names folded to upper case on both sides so that case does not matter. Each access holds
// the registry's mutex, which is released before a new function is handed to the open connections.
// Functions live behind unique_ptr, so a pointer given out stays valid when the map grows or its
// entry is replaced.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<PackageFunction>> functions;  // by upper-case name
    std::map<std::string, std::string> roles;                            // role -> setting name
    std::set<std::string> sessionTables;                                 // upper-case storage names
};

Registry& TheRegistry() {
    static Registry* registry = new Registry;  // outlives the static destructors of every module
    return *registry;
}

} // namespace

void RegisterPackageFunction(PackageFunction function) {
    Registry& r = TheRegistry();
    // Folded before the lookup, since the same string is the map key and, moved with the function,
    // its stored name.
    function.name = rtl::UpperCase(function.name);
    PackageFunction* installed;
    {
        std::lock_guard lock(r.mutex);
        auto& slot = r.functions[function.name];
        if (slot) *slot = std::move(function);  // the same address: connections keep calling it
        else slot = std::make_unique<PackageFunction>(std::move(function));
        installed = slot.get();
    }
    // Called after the lock is released: std::mutex is not recursive, so an installation that came
    // back to the registry would deadlock under it.
    Connection::InstallInLiveConnections(*installed);
}

const PackageFunction* FindPackageFunction(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const auto found = r.functions.find(rtl::UpperCase(name));
    return found == r.functions.end() ? nullptr : found->second.get();
}

std::vector<const PackageFunction*> PackageFunctions() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<const PackageFunction*> out;
    // The map's order, so the list comes out sorted by upper-case name.
    for (const auto& [name, f] : r.functions) out.push_back(f.get());
    return out;
}

void RegisterRole(std::string role, std::string passwordSetting) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // A role registered again takes the new setting name.
    r.roles[rtl::UpperCase(role)] = std::move(passwordSetting);
}

std::optional<std::string> RolePasswordSetting(std::string_view role) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const auto found = r.roles.find(rtl::UpperCase(role));
    if (found == r.roles.end()) return std::nullopt;
    return found->second;
}

void RegisterSessionTable(std::string storageName) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.sessionTables.insert(rtl::UpperCase(storageName));
}

bool IsSessionTable(std::string_view storageName) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.sessionTables.contains(rtl::UpperCase(storageName));
}

void RaiseApplicationError(int code, std::string_view text) {
    int number = code < 0 ? -code : code;
    // The sign is gone by now, so -20001 and 20001 both raise ORA-20001; a code outside the range,
    // such as 100, becomes 20000.
    if (number < 20000 || number > 20999) number = 20000;
    RaiseOracle(number, text);
}

} // namespace db
