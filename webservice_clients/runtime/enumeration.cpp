// Conversions between enumeration values and their wire texts.
#include "webservice_clients/runtime/enumeration.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <string>

namespace soap {

namespace {

std::string Named(const EnumerationType& enumeration) {
    return "the enumeration " + std::string(enumeration.XsdName());
}

} // namespace

std::string_view ToWire(const EnumerationType& enumeration, EnumValue value) {
    // The bound is tested before the unchecked index below. With three identifiers, ordinals 0 to
    // 2 pass and 3 raises.
    if (value.ordinal >= enumeration.identifiers.size())
        throw rtl::Exception(rtl::IntToStr(value.ordinal) + " is no ordinal of " + Named(enumeration) + ", which has " +
                             rtl::IntToStr(static_cast<int64_t>(enumeration.identifiers.size())) + " values");
    return enumeration.identifiers[value.ordinal];
}

EnumValue FromWire(const EnumerationType& enumeration, std::string_view text) {
    // The position of the identifier in the list is the ordinal, so reordering the identifiers
    // changes the value a text reads back as.
    for (size_t i = 0; i < enumeration.identifiers.size(); ++i)
        if (enumeration.identifiers[i] == text) return EnumValue{static_cast<uint8_t>(i)};
    // From here on the call fails in any case. The second scan only improves the message, naming
    // the first identifier that differs in letter case.
    std::string message = "\"" + std::string(text) + "\" is no value of " + Named(enumeration);
    for (std::string_view identifier : enumeration.identifiers)
        if (rtl::SameText(identifier, text)) {
            message += " (its value \"" + std::string(identifier) + "\" differs in letter case)";
            break;
        }
    throw rtl::Exception(message);
}

} // namespace soap
