// Reading the settings file.
#include "platform/rtl/settings.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rtl {

namespace {

bool Lookup(std::string_view text, std::string_view name, std::string& value) {
    TStringList lines;
    lines.SetText(text);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos || !SameText(Trim(line.substr(0, eq)), Trim(name))) continue;
        value = Trim(line.substr(eq + 1));
        return true;
    }
    return false;
}

} // namespace

Settings Settings::FromEnvironment() {
    const char* path = std::getenv("VALMO_SETTINGS");
    if (!path || !*path) return Settings();
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EInOutError(std::string("Cannot read the settings file ") + path + ": " + std::strerror(errno), errno);
    std::ostringstream content;
    content << file.rdbuf();
    return FromText(content.str());
}

Settings Settings::FromText(std::string_view text) {
    Settings settings;
    settings.text_ = std::string(text);
    return settings;
}

std::string Settings::Value(std::string_view name, std::string_view fallback) const {
    std::string value;
    return Lookup(text_, name, value) ? value : std::string(fallback);
}

bool Settings::Has(std::string_view name) const {
    std::string value;
    return Lookup(text_, name, value);
}

} // namespace rtl
