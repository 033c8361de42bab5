// Enumerations published by name, as form resources and property setters write them ("poLandscape").
#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// names[i] is the name of the value i. An unknown name (matched case-insensitively) raises
// Exception("'x' is not a valid <type>").
template <typename E, size_t N>
E EnumFromName(std::string_view name, const char* const (&names)[N], std::string_view type) {
    for (size_t i = 0; i < N; ++i)
        if (SameText(name, names[i])) return static_cast<E>(i);
    throw Exception("'" + std::string(name) + "' is not a valid " + std::string(type));
}

template <typename E, size_t N> const char* EnumName(E value, const char* const (&names)[N]) {
    return names[static_cast<size_t>(value)];
}

} // namespace rtl
