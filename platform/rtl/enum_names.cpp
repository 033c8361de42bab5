// Enumeration names for resources and property setters.
#include "platform/rtl/enum_names.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

namespace rtl {

// Maps enumeration values to identifiers and back by their position in the name list. Reading goes
// through Find, which Value turns into an error when nothing matches and SetValue calls for each
// item of a set; the two parsers wrap these for published properties.
const std::string& EnumNames::Name(int value) const {
    if (value < 0 || value >= static_cast<int>(names_.size()))
        throw Exception(type_ + " value out of range (" + std::to_string(value) + ")");
    return names_[value];
}

int EnumNames::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (SameText(names_[i], name)) return static_cast<int>(i);
    return -1;
}

int EnumNames::Value(std::string_view name) const {
    const int found = Find(Trim(name));
    if (found < 0) throw Exception("'" + std::string(name) + "' is not a valid " + type_);
    return found;
}

int EnumNames::SetValue(std::string_view text) const {
    std::string inner = Trim(text);
    if (!inner.empty() && inner.front() == '[') inner.erase(0, 1);
    if (!inner.empty() && inner.back() == ']') inner.pop_back();
    int mask = 0;
    size_t start = 0;
    while (start <= inner.size()) {
        const size_t comma = inner.find(',', start);
        const std::string item =
            Trim(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // Empty items are skipped, so "[]" gives 0; by AlignmentNames, "[taLeftJustify, taCenter]"
        // sets bits 0 and 2, which is 5.
        if (!item.empty()) mask |= 1 << Value(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return mask;
}

std::function<Variant(std::string_view)> EnumNames::Parser() const {
    // The lambda holds its own copy of the names, so the parser may outlive this object.
    return [names = *this](std::string_view text) { return Variant(names.Value(text)); };
}

std::function<Variant(std::string_view)> EnumNames::SetParser() const {
    return [names = *this](std::string_view text) { return Variant(names.SetValue(text)); };
}

const EnumNames& AlignmentNames() {
    static const EnumNames names{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
    return names;
}

} // namespace rtl
