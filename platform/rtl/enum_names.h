// Names of an enumeration's values, in order, so that resources and property setters can write enumerated
// and set properties by identifier ("alClient", "[fsBold, fsItalic]").
#pragma once

#include "platform/rtl/variant.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

class EnumNames {
public:
    // type is the enumeration's own name ("TAlign"), which errors name.
    EnumNames(std::string type, std::initializer_list<const char*> names)
        : type_(std::move(type)), names_(names.begin(), names.end()) {}
    // The value's name; raises Exception for a value out of range.
    const std::string& Name(int value) const;
    // Case-insensitive; -1 when unknown.
    int Find(std::string_view name) const;
    // As Find, blanks around ignored; raises Exception "'x' is not a valid <type>" when unknown.
    int Value(std::string_view name) const;
    // A property's value: a name as Value reads it, or the number itself.
    int ValueOf(const Variant& v) const { return v.IsText() ? Value(v.AsString()) : v.AsInteger(); }
    // A set "[a, b]" (brackets optional) as a bit mask (bit n for the n-th name); raises as Value for an
    // unknown name.
    int SetValue(std::string_view text) const;
    // Value and SetValue as the parsers of a published property.
    std::function<Variant(std::string_view)> Parser() const;
    std::function<Variant(std::string_view)> SetParser() const;

private:
    std::string type_;
    std::vector<std::string> names_;
};

// taLeftJustify, taRightJustify, taCenter: the alignment that controls, grids and reports share.
const EnumNames& AlignmentNames();

} // namespace rtl
