// The settings file's check: readable, and only known names, so a misspelt name cannot silently take a default.
#include "host/settings_check.h"

#include "frame/data_module_library.h"
#include "platform/print/handoff.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"
#include "platform/rtl/text.h"
#include "webservice_clients/minor/minor.h"
#include "webservice_clients/route_monitoring/route_monitoring.h"

#include <algorithm>
#include <cstdlib>

namespace host {

// Checks the settings file against a fixed list of names. KnownSettingNames gathers the names from
// the constants of the modules that use them, and CheckSettingsFile compares each entry with that
// list and raises at the first bad one. A new setting must be added to the list, or a file that
// uses it is rejected.
std::vector<std::string> KnownSettingNames() {
    return {print::kPrinterCommandSetting,
            print::kPrinterDeviceSetting,
            print::kPrinterFolderSetting,
            print::kPrinterWaitSetting,
            frame::kRolePasswordSetting,
            frame::kServerNameSetting,
            frame::kUserNameSetting,
            frame::kPasswordSetting,
            std::string(route_monitoring::kHostSetting),
            std::string(minor::kTraceabilityHostSetting),
            std::string(minor::kFreightPaymentHostSetting)};
}

void CheckSettingsFile() {
    const char* path = std::getenv("VALMO_SETTINGS");
    // An unset variable and an empty one both mean that there is no settings file, which is not an
    // error.
    if (!path || !*path) return;
    const std::vector<std::string> known = KnownSettingNames();
    std::string names;
    // Joined once with ", " for the two messages below; the first name gets no separator.
    for (const std::string& name : known)
        names += (names.empty() ? "" : ", ") + name;
    for (const rtl::Settings::Entry& entry : rtl::Settings::FromEnvironment().Entries()) {
        const std::string where = "The settings file " + std::string(path) + ", line " + std::to_string(entry.line);
        // Tested before the name, so a line without "=" is reported as malformed and not as an
        // unknown setting.
        if (!entry.value)
            throw rtl::Exception(where + ", is not NAME=VALUE (it has no \"=\"); the known names are " + names);
        if (std::none_of(known.begin(), known.end(),
                         [&](const std::string& name) { return rtl::SameText(name, entry.name); }))
            throw rtl::Exception(where + ", names the unknown setting \"" + entry.name + "\"; the known names are " +
                                 names);
    }
}

} // namespace host
