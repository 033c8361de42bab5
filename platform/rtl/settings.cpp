// Reading the settings file.
#include "platform/rtl/settings.h"

#include "platform/rtl/string_list.h"
#include "platform/rtl/text.h"
#include "platform/rtl/whole_file.h"

#include <cstdlib>

namespace rtl {

namespace {

// Parses settings text into entries in line order and answers lookups by scanning them from the
// top. Entries without '=' are kept for Entries() but passed over here, so Has is false for them
// and Value gives the fallback. When a name occurs twice, the first line that has a value wins.
bool Lookup(const std::vector<Settings::Entry>& entries, std::string_view name, std::string& value) {
    for (const Settings::Entry& entry : entries) {
        if (!entry.value || !SameText(entry.name, Trim(name))) continue;
        value = *entry.value;
        return true;
    }
    return false;
}

} // namespace

Settings Settings::FromEnvironment() {
    const char* path = std::getenv("VALMO_SETTINGS");
    if (!path || !*path) return Settings();
    return FromText(ReadWholeFile(path, "Cannot read the settings file"));
}

Settings Settings::FromText(std::string_view text) {
    TStringList lines;
    lines.SetText(text);
    Settings settings;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const size_t eq = line.find('=');
        Entry& entry = settings.entries_.emplace_back();
        entry.line = i + 1;
        entry.name = Trim(line.substr(0, eq));
        // Only the first '=' splits: "A=b=c" has the value "b=c". "A=" stores an empty value,
        // which counts as present, so Value returns it and not the fallback.
        if (eq != std::string::npos) entry.value = Trim(line.substr(eq + 1));
    }
    return settings;
}

std::string Settings::Value(std::string_view name, std::string_view fallback) const {
    std::string value;
    return Lookup(entries_, name, value) ? value : std::string(fallback);
}

bool Settings::Has(std::string_view name) const {
    std::string value;
    return Lookup(entries_, name, value);
}

} // namespace rtl
