// Enumeration names for resources.
#include "platform/ui/enum_names.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

namespace ui {

// Maps the names in an ordered list to their positions and back, and builds parsers that turn
// resource text into a number. Both parsers go through Find, which returns the first match, so of
// two equal names the later one is not reached by text.
const std::string& EnumNames::Name(int value) const {
    if (value < 0 || value >= static_cast<int>(names_.size()))
        throw rtl::Exception("Enumeration value out of range (" + std::to_string(value) + ")");
    return names_[value];
}

int EnumNames::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (rtl::SameText(names_[i], name)) return static_cast<int>(i);
    return -1;
}

std::function<rtl::Variant(std::string_view)> EnumNames::Parser() const {
    // The closure holds its own copy of the list, so it stays valid after a temporary EnumNames is
    // gone.
    return [names = *this](std::string_view text) {
        const int found = names.Find(rtl::Trim(text));
        if (found < 0) throw rtl::Exception("unknown value " + std::string(text));
        return rtl::Variant(found);
    };
}

std::function<rtl::Variant(std::string_view)> EnumNames::SetParser() const {
    return [names = *this](std::string_view text) {
        std::string inner = rtl::Trim(text);
        if (inner.size() < 2 || inner.front() != '[' || inner.back() != ']')
            throw rtl::Exception("unknown value " + std::string(text));
        inner = inner.substr(1, inner.size() - 2);
        int mask = 0;
        size_t start = 0;
        while (start <= inner.size()) {
            const size_t comma = inner.find(',', start);
            const std::string item =
                rtl::Trim(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            // Empty items are skipped, so "[]" gives 0 and a trailing comma changes nothing.
            if (!item.empty()) {
                const int found = names.Find(item);
                if (found < 0) throw rtl::Exception("unknown value " + item);
                // With the BorderIcons names, "[biSystemMenu, biMaximize]" sets bits 0 and 2,
                // giving 5.
                mask |= 1 << found;
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return rtl::Variant(mask);
    };
}

} // namespace ui
