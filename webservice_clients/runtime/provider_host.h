// Provider hosts of the deployment, which some services' namespace URIs hold: read from a setting and checked
// to be a host name.
#pragma once

#include <string>
#include <string_view>

namespace rtl {
class Settings;
}

namespace soap {

// The setting's value, the placeholder when it is not set: letters, digits, dots and hyphens with an optional
// ":port". Raises Exception naming the setting, its value and the provider when the value is no host name.
std::string ProviderHost(const rtl::Settings& settings, std::string_view setting, std::string_view placeholder,
                         std::string_view provider);

} // namespace soap
