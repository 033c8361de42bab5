// The settings file the host names to the library, checked before any job runs.
#pragma once

#include <string>
#include <vector>

namespace host {

// The setting names that the host and the library read.
std::vector<std::string> KnownSettingNames();

// Checks the file VALMO_SETTINGS names, if any: it must be read whole (else rtl::EInOutError naming it) and
// each line that is not blank or a comment must be NAME=VALUE with a known NAME (else rtl::Exception naming
// the file, the line and the known names). A value is never shown.
void CheckSettingsFile();

} // namespace host
