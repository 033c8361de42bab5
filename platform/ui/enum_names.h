// Names of an enumeration's values, in order, so that resources can set enumerated and set properties by
// identifier ("alClient", "[fsBold, fsItalic]").
#pragma once

#include "platform/rtl/variant.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class EnumNames {
public:
    EnumNames(std::initializer_list<const char*> names) : names_(names.begin(), names.end()) {}
    // The value's name; raises Exception for a value out of range.
    const std::string& Name(int value) const;
    // Case-insensitive; -1 when unknown.
    int Find(std::string_view name) const;
    // Parses an identifier to its position, raising Exception "unknown value X" when it is none of them.
    std::function<rtl::Variant(std::string_view)> Parser() const;
    // Parses a set "[a, b]" to a bit mask (bit n for the n-th name).
    std::function<rtl::Variant(std::string_view)> SetParser() const;

private:
    std::vector<std::string> names_;
};

} // namespace ui
