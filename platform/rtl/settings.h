// Deployment settings of the library: NAME=VALUE lines of the file named by the environment variable
// VALMO_SETTINGS. Values are never logged or shown; a missing file or name gives the caller's default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

class Settings {
public:
    // Reads the file named by VALMO_SETTINGS; none named reads nothing. A named file that cannot be read
    // raises EInOutError naming the file.
    static Settings FromEnvironment();
    // Lines are NAME=VALUE; blank lines and lines starting with '#' or ';' are skipped; names match
    // case-insensitively; blanks around names and values are dropped.
    static Settings FromText(std::string_view text);

    std::string Value(std::string_view name, std::string_view fallback = {}) const;
    bool Has(std::string_view name) const;

    // A line that is neither blank nor a comment: its number (from 1), the name before its first '=' and
    // the value after it; no value when the line has no '='.
    struct Entry {
        int line = 0;
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Entry> Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace rtl
